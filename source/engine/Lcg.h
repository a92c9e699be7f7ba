#pragma once

#include <cstdint>

// The linear congruential generator (Numerical Recipes' constants) behind the
// drift generators and the arpeggiator's random order. Internal linkage, as
// the lane types that run it several voices at once (Lanes.h).
namespace ovm
{
namespace
{
constexpr std::uint32_t lcgMultiplier = 1664525u;
constexpr std::uint32_t lcgIncrement = 1013904223u;

// A seed's top 24 bits scaled to [0, 2): minus 1, a uniform draw in [-1, 1).
constexpr float seedScale = 1.0f / 8388608.0f;

inline std::uint32_t nextSeed (std::uint32_t s) noexcept { return s * lcgMultiplier + lcgIncrement; }
inline float seedToUniform (std::uint32_t s) noexcept { return (float) (s >> 8) * seedScale - 1.0f; }
}
}
