#pragma once

#include <array>

namespace ovm
{
inline constexpr int decimationTaps = 64;

// The 64-tap low-pass FIR that takes the voice from 4x to the host rate:
// a windowed sinc at 0.105 x the internal rate, three-term cosine
// window (0.42, 0.5, 0.08), computed in double, stored as float, then
// normalised to unity gain at DC.
std::array<float, decimationTaps> computeDecimationCoefficients();

// The coefficients above, computed once for the whole module.
const std::array<float, decimationTaps>& decimationCoefficients();
}
