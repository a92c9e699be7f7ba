/*
 * Eight-voice versions of the SSE2 lane types and free functions from Lanes.h, with the same names
 * and signatures, so a kernel written against a lane type resolves to these overloads when
 * instantiated with Avx2Lanes. Doubles need two 256-bit registers, so D8 and MD8 carry a lo half
 * (voices 0-3) and a hi half (voices 4-7), and every double operation handles the halves
 * separately. Comparisons give masks whose lanes are all ones or all zeros, and select, anyOf, &&
 * and || consume those masks.
 */
#pragma once

// Eight voices in AVX2 registers, with fused multiply-add. Include only from a
// translation unit compiled for AVX2 and FMA (VoiceKernelAvx2.cpp); the
// processor calls it only where the CPU has both.
#include "Lanes.h"

#include <immintrin.h>

namespace ovm
{
namespace
{
// The implicit conversions from __m256 and from float let a scalar constant in kernel code
// broadcast to all eight lanes.
struct F8
{
    __m256 v;
    F8() = default;
    F8 (__m256 x) : v (x) {}
    F8 (float x) : v (_mm256_set1_ps (x)) {}
};

struct MF8
{
    __m256 v;
};

struct D8 // eight doubles in two registers
{
    __m256d lo, hi;
    D8() = default;
    D8 (__m256d l, __m256d h) : lo (l), hi (h) {}
    D8 (double x) : lo (_mm256_set1_pd (x)), hi (_mm256_set1_pd (x)) {}
};

// The lo and hi halves line up with those of D8, so a mask from comparing D8 values selects per
// voice.
struct MD8
{
    __m256d lo, hi;
};

struct U8
{
    __m256i v;
};

inline F8 operator+ (F8 a, F8 b) noexcept { return _mm256_add_ps (a.v, b.v); }
inline F8 operator- (F8 a, F8 b) noexcept { return _mm256_sub_ps (a.v, b.v); }
inline F8 operator* (F8 a, F8 b) noexcept { return _mm256_mul_ps (a.v, b.v); }
inline F8 operator/ (F8 a, F8 b) noexcept { return _mm256_div_ps (a.v, b.v); }
inline F8 operator- (F8 a) noexcept { return _mm256_xor_ps (a.v, _mm256_set1_ps (-0.0f)); }
// The _OQ predicates are ordered and quiet: a NaN in either operand gives a false lane, as the
// SSE2 comparisons do, so every lane type treats NaN voices alike.
inline MF8 operator< (F8 a, F8 b) noexcept { return { _mm256_cmp_ps (a.v, b.v, _CMP_LT_OQ) }; }
inline MF8 operator<= (F8 a, F8 b) noexcept { return { _mm256_cmp_ps (a.v, b.v, _CMP_LE_OQ) }; }
inline MF8 operator> (F8 a, F8 b) noexcept { return { _mm256_cmp_ps (a.v, b.v, _CMP_GT_OQ) }; }
inline MF8 operator>= (F8 a, F8 b) noexcept { return { _mm256_cmp_ps (a.v, b.v, _CMP_GE_OQ) }; }
inline MF8 isEqual (F8 a, F8 b) noexcept { return { _mm256_cmp_ps (a.v, b.v, _CMP_EQ_OQ) }; }
inline MF8 operator&& (MF8 a, MF8 b) noexcept { return { _mm256_and_ps (a.v, b.v) }; }
inline MF8 operator|| (MF8 a, MF8 b) noexcept { return { _mm256_or_ps (a.v, b.v) }; }
inline bool anyOf (MF8 m) noexcept { return _mm256_movemask_ps (m.v) != 0; }
// blendv takes the lane from its second source where the mask lane's sign bit is set, hence the b,
// a order. With all-ones or all-zeros mask lanes this matches the and/andnot/or select in Lanes.h.
inline F8 select (MF8 m, F8 a, F8 b) noexcept { return _mm256_blendv_ps (b.v, a.v, m.v); }
inline F8 lanesMin (F8 a, F8 b) noexcept { return _mm256_min_ps (a.v, b.v); }
inline F8 lanesMax (F8 a, F8 b) noexcept { return _mm256_max_ps (a.v, b.v); }
// Always fused here, so results can differ in the last bit from the SSE2 path when that path is
// built without FMA.
inline F8 mulAdd (F8 a, F8 b, F8 c) noexcept { return _mm256_fmadd_ps (a.v, b.v, c.v); }
// Rounds in floating point, ties to even, without the SSE2 version's trip through 32-bit integers;
// _MM_FROUND_NO_EXC keeps the inexact flag from being raised.
inline F8 roundNearest (F8 x) noexcept { return _mm256_round_ps (x.v, _MM_FROUND_TO_NEAREST_INT | _MM_FROUND_NO_EXC); }
// Example: x = 3 gives shifted = 12582915, whose bits are 0x4b400003. Adding shifterToExponent
// gives 130, and shifting by 23 yields 0x41000000, which is 8.0f = 2^3.
inline F8 pow2OfShifted (F8 shifted) noexcept
{
    return _mm256_castsi256_ps (_mm256_slli_epi32 (_mm256_add_epi32 (_mm256_castps_si256 (shifted.v), _mm256_set1_epi32 ((int) shifterToExponent)), 23));
}
// Adds the upper four lanes onto the lower four, then reuses the four-lane horizontal sum. The
// order of additions differs from a left-to-right sum, so the last bit may differ.
inline float laneSum (F8 a) noexcept
{
    return laneSum (F4 (_mm_add_ps (_mm256_castps256_ps128 (a.v), _mm256_extractf128_ps (a.v, 1))));
}

inline D8 operator+ (D8 a, D8 b) noexcept { return { _mm256_add_pd (a.lo, b.lo), _mm256_add_pd (a.hi, b.hi) }; }
inline D8 operator- (D8 a, D8 b) noexcept { return { _mm256_sub_pd (a.lo, b.lo), _mm256_sub_pd (a.hi, b.hi) }; }
inline D8 operator* (D8 a, D8 b) noexcept { return { _mm256_mul_pd (a.lo, b.lo), _mm256_mul_pd (a.hi, b.hi) }; }
inline MD8 operator< (D8 a, D8 b) noexcept { return { _mm256_cmp_pd (a.lo, b.lo, _CMP_LT_OQ), _mm256_cmp_pd (a.hi, b.hi, _CMP_LT_OQ) }; }
inline MD8 operator>= (D8 a, D8 b) noexcept { return { _mm256_cmp_pd (a.lo, b.lo, _CMP_GE_OQ), _mm256_cmp_pd (a.hi, b.hi, _CMP_GE_OQ) }; }
inline MD8 isEqual (D8 a, D8 b) noexcept { return { _mm256_cmp_pd (a.lo, b.lo, _CMP_EQ_OQ), _mm256_cmp_pd (a.hi, b.hi, _CMP_EQ_OQ) }; }
inline MD8 operator&& (MD8 a, MD8 b) noexcept { return { _mm256_and_pd (a.lo, b.lo), _mm256_and_pd (a.hi, b.hi) }; }
inline MD8 operator|| (MD8 a, MD8 b) noexcept { return { _mm256_or_pd (a.lo, b.lo), _mm256_or_pd (a.hi, b.hi) }; }
// ORing the halves first lets one movemask cover all eight voices.
inline bool anyOf (MD8 m) noexcept { return _mm256_movemask_pd (_mm256_or_pd (m.lo, m.hi)) != 0; }
inline D8 select (MD8 m, D8 a, D8 b) noexcept { return { _mm256_blendv_pd (b.lo, a.lo, m.lo), _mm256_blendv_pd (b.hi, a.hi, m.hi) }; }
// The lo half becomes float lanes 0-3 and the hi half lanes 4-7, so voice order is kept.
inline F8 toFloat (D8 a) noexcept { return _mm256_insertf128_ps (_mm256_castps128_ps256 (_mm256_cvtpd_ps (a.lo)), _mm256_cvtpd_ps (a.hi), 1); }

// AVX2 has a low 32-bit multiply, so no even/odd split is needed. The result wraps modulo 2^32
// like the scalar nextSeed, so each lane follows the scalar sequence from the same seed.
inline U8 nextSeed (U8 s) noexcept
{
    return { _mm256_add_epi32 (_mm256_mullo_epi32 (s.v, _mm256_set1_epi32 ((int) lcgMultiplier)), _mm256_set1_epi32 ((int) lcgIncrement)) };
}
inline F8 seedToUniform (U8 s) noexcept
{
    // After the logical shift the value is below 2^24, so the signed conversion sees a
    // non-negative number and is exact.
    const __m256 r = _mm256_cvtepi32_ps (_mm256_srli_epi32 (s.v, 8));
    return _mm256_sub_ps (_mm256_mul_ps (r, _mm256_set1_ps (seedScale)), _mm256_set1_ps (1.0f));
}
inline U8 select (MF8 m, U8 a, U8 b) noexcept
{
    // Integer lanes are blended through float casts; blendv looks only at each mask lane's sign
    // bit, so the bit patterns of a and b pass through unchanged.
    return { _mm256_castps_si256 (_mm256_blendv_ps (_mm256_castsi256_ps (b.v), _mm256_castsi256_ps (a.v), m.v)) };
}

// Each load or store touches eight consecutive elements at p, with doubles split into two groups
// of four, and none of them needs alignment.
struct Avx2Lanes
{
    static constexpr int width = 8;
    using F = F8;
    using D = D8;
    using U = U8;

    static F loadF (const float* p) noexcept { return _mm256_loadu_ps (p); }
    static D loadD (const double* p) noexcept { return { _mm256_loadu_pd (p), _mm256_loadu_pd (p + 4) }; }
    static U loadU (const std::uint32_t* p) noexcept { return { _mm256_loadu_si256 (static_cast<const __m256i*> (static_cast<const void*> (p))) }; }
    static void store (float* p, F v) noexcept { _mm256_storeu_ps (p, v.v); }
    static void store (double* p, D v) noexcept
    {
        _mm256_storeu_pd (p, v.lo);
        _mm256_storeu_pd (p + 4, v.hi);
    }
    static void store (std::uint32_t* p, U v) noexcept { _mm256_storeu_si256 (static_cast<__m256i*> (static_cast<void*> (p)), v.v); }
};
}
}
