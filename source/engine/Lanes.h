#pragma once

// Lane types for the voice kernels: the same DSP code runs on plain scalars
// (the step-by-step parts of the one-voice kernel) or on several voices side by
// side in SSE2 registers (LanesAvx2.h adds eight-voice AVX2 registers). Each
// lane type bundles
//   F  float lanes, MF their comparison masks,
//   D  double lanes (envelopes, glide, LFO phase), MD their masks,
//   U  32-bit unsigned lanes (the drift generators).
//
// Everything here has internal linkage, and calls no inline function of the
// standard library (builtins instead): the AVX2 kernel is compiled with other
// instruction-set flags, and a shared inline function would let the linker
// pick the AVX2 copy for the baseline code as well.
#include "Lcg.h"

#include <cstdint>

#include <emmintrin.h>

// Multiply-adds are fused where the translation unit is compiled for FMA (the
// AVX2 kernels); MSVC's /arch:AVX2 implies FMA without saying so.
#if defined(__FMA__) || (defined(_MSC_VER) && defined(__AVX2__))
 #define CQ74_LANES_FMA 1
 #include <immintrin.h>
#else
 #define CQ74_LANES_FMA 0
#endif

// For the maths the kernels call inside their loops: a call there would spill
// every live register (all vector registers are the caller's to save), so the
// compiler may not choose to keep one out of line.
#if defined(_MSC_VER) && ! defined(__clang__)
 #define CQ74_INLINE __forceinline
#else
 #define CQ74_INLINE inline __attribute__ ((always_inline))
#endif

namespace ovm
{
namespace
{
// ---- plain scalars: the step-by-step parts of the one-voice kernel ----

// a == b, NaN unequal, without the compiler's warning about comparing floats.
inline bool isEqual (float a, float b) noexcept { return a <= b && a >= b; }
inline float select (bool m, float a, float b) noexcept { return m ? a : b; }
inline std::uint32_t select (bool m, std::uint32_t a, std::uint32_t b) noexcept { return m ? a : b; }
inline bool anyOf (bool m) noexcept { return m; }
inline float lanesMin (float a, float b) noexcept { return a < b ? a : b; }
inline float lanesMax (float a, float b) noexcept { return a > b ? a : b; }
inline float mulAdd (float a, float b, float c) noexcept
{
#if CQ74_LANES_FMA && defined(_MSC_VER) && ! defined(__clang__)
    return _mm_cvtss_f32 (_mm_fmadd_ss (_mm_set_ss (a), _mm_set_ss (b), _mm_set_ss (c)));
#elif CQ74_LANES_FMA
    return __builtin_fmaf (a, b, c); // a builtin, not std::fma, which is an inline function with external linkage
#else
    return a * b + c;
#endif
}

// Nearest integer (ties to even, the default rounding mode) of |x| < 2^31.
inline float roundNearest (float x) noexcept { return (float) _mm_cvtss_si32 (_mm_set_ss (x)); }

// Adding roundingShifter to |x| < 2^22 leaves round(x) in the low bits of the
// sum; 2^round(x) is then built from those bits (round(x) in [-126, 127]).
constexpr float roundingShifter = 12582912.0f; // 1.5 x 2^23
constexpr std::uint32_t shifterToExponent = 127u - 0x4b400000u; // minus the shifter's bits, plus the bias

inline float pow2OfShifted (float shifted) noexcept
{
    return __builtin_bit_cast (float, (__builtin_bit_cast (std::uint32_t, shifted) + shifterToExponent) << 23);
}

struct ScalarLanes
{
    static constexpr int width = 1;
    using F = float;
    using D = double;
    using U = std::uint32_t;
};

// ---- four voices in SSE2 registers ----

struct F4
{
    __m128 v;
    F4() = default;
    F4 (__m128 x) : v (x) {}
    F4 (float x) : v (_mm_set1_ps (x)) {}
};

struct MF4
{
    __m128 v;
};

struct D4 // four doubles in two registers
{
    __m128d lo, hi;
    D4() = default;
    D4 (__m128d l, __m128d h) : lo (l), hi (h) {}
    D4 (double x) : lo (_mm_set1_pd (x)), hi (_mm_set1_pd (x)) {}
};

struct MD4
{
    __m128d lo, hi;
};

struct U4
{
    __m128i v;
};

inline F4 operator+ (F4 a, F4 b) noexcept { return _mm_add_ps (a.v, b.v); }
inline F4 operator- (F4 a, F4 b) noexcept { return _mm_sub_ps (a.v, b.v); }
inline F4 operator* (F4 a, F4 b) noexcept { return _mm_mul_ps (a.v, b.v); }
inline F4 operator/ (F4 a, F4 b) noexcept { return _mm_div_ps (a.v, b.v); }
inline F4 operator- (F4 a) noexcept { return _mm_xor_ps (a.v, _mm_set1_ps (-0.0f)); }
inline MF4 operator< (F4 a, F4 b) noexcept { return { _mm_cmplt_ps (a.v, b.v) }; }
inline MF4 operator<= (F4 a, F4 b) noexcept { return { _mm_cmple_ps (a.v, b.v) }; }
inline MF4 operator> (F4 a, F4 b) noexcept { return { _mm_cmpgt_ps (a.v, b.v) }; }
inline MF4 operator>= (F4 a, F4 b) noexcept { return { _mm_cmpge_ps (a.v, b.v) }; }
inline MF4 isEqual (F4 a, F4 b) noexcept { return { _mm_cmpeq_ps (a.v, b.v) }; }
inline MF4 operator&& (MF4 a, MF4 b) noexcept { return { _mm_and_ps (a.v, b.v) }; }
inline MF4 operator|| (MF4 a, MF4 b) noexcept { return { _mm_or_ps (a.v, b.v) }; }
inline bool anyOf (MF4 m) noexcept { return _mm_movemask_ps (m.v) != 0; }
inline F4 select (MF4 m, F4 a, F4 b) noexcept { return _mm_or_ps (_mm_and_ps (m.v, a.v), _mm_andnot_ps (m.v, b.v)); }
// Minimum and maximum take the second operand when the first is NaN.
inline F4 lanesMin (F4 a, F4 b) noexcept { return _mm_min_ps (a.v, b.v); }
inline F4 lanesMax (F4 a, F4 b) noexcept { return _mm_max_ps (a.v, b.v); }
inline F4 mulAdd (F4 a, F4 b, F4 c) noexcept
{
#if CQ74_LANES_FMA
    return _mm_fmadd_ps (a.v, b.v, c.v);
#else
    return a * b + c;
#endif
}
inline F4 roundNearest (F4 x) noexcept { return _mm_cvtepi32_ps (_mm_cvtps_epi32 (x.v)); }
inline F4 pow2OfShifted (F4 shifted) noexcept
{
    return _mm_castsi128_ps (_mm_slli_epi32 (_mm_add_epi32 (_mm_castps_si128 (shifted.v), _mm_set1_epi32 ((int) shifterToExponent)), 23));
}
inline float laneSum (F4 a) noexcept
{
    const __m128 pairs = _mm_add_ps (a.v, _mm_movehl_ps (a.v, a.v));
    return _mm_cvtss_f32 (_mm_add_ss (pairs, _mm_shuffle_ps (pairs, pairs, 1)));
}

inline D4 operator+ (D4 a, D4 b) noexcept { return { _mm_add_pd (a.lo, b.lo), _mm_add_pd (a.hi, b.hi) }; }
inline D4 operator- (D4 a, D4 b) noexcept { return { _mm_sub_pd (a.lo, b.lo), _mm_sub_pd (a.hi, b.hi) }; }
inline D4 operator* (D4 a, D4 b) noexcept { return { _mm_mul_pd (a.lo, b.lo), _mm_mul_pd (a.hi, b.hi) }; }
inline MD4 operator< (D4 a, D4 b) noexcept { return { _mm_cmplt_pd (a.lo, b.lo), _mm_cmplt_pd (a.hi, b.hi) }; }
inline MD4 operator>= (D4 a, D4 b) noexcept { return { _mm_cmpge_pd (a.lo, b.lo), _mm_cmpge_pd (a.hi, b.hi) }; }
inline MD4 isEqual (D4 a, D4 b) noexcept { return { _mm_cmpeq_pd (a.lo, b.lo), _mm_cmpeq_pd (a.hi, b.hi) }; }
inline MD4 operator&& (MD4 a, MD4 b) noexcept { return { _mm_and_pd (a.lo, b.lo), _mm_and_pd (a.hi, b.hi) }; }
inline MD4 operator|| (MD4 a, MD4 b) noexcept { return { _mm_or_pd (a.lo, b.lo), _mm_or_pd (a.hi, b.hi) }; }
inline bool anyOf (MD4 m) noexcept { return _mm_movemask_pd (_mm_or_pd (m.lo, m.hi)) != 0; }
inline D4 select (MD4 m, D4 a, D4 b) noexcept
{
    return { _mm_or_pd (_mm_and_pd (m.lo, a.lo), _mm_andnot_pd (m.lo, b.lo)),
             _mm_or_pd (_mm_and_pd (m.hi, a.hi), _mm_andnot_pd (m.hi, b.hi)) };
}
inline F4 toFloat (D4 a) noexcept { return _mm_movelh_ps (_mm_cvtpd_ps (a.lo), _mm_cvtpd_ps (a.hi)); }

// SSE2 has no 32-bit multiply: the even and odd lanes go through the
// 32 x 32 -> 64-bit multiply separately.
inline U4 nextSeed (U4 s) noexcept
{
    const __m128i a = _mm_set1_epi32 ((int) lcgMultiplier);
    const __m128i even = _mm_mul_epu32 (s.v, a);
    const __m128i odd = _mm_mul_epu32 (_mm_srli_epi64 (s.v, 32), a);
    const __m128i product = _mm_unpacklo_epi32 (_mm_shuffle_epi32 (even, _MM_SHUFFLE (0, 0, 2, 0)),
                                                _mm_shuffle_epi32 (odd, _MM_SHUFFLE (0, 0, 2, 0)));
    return { _mm_add_epi32 (product, _mm_set1_epi32 ((int) lcgIncrement)) };
}
inline F4 seedToUniform (U4 s) noexcept
{
    const __m128 r = _mm_cvtepi32_ps (_mm_srli_epi32 (s.v, 8));
    return _mm_sub_ps (_mm_mul_ps (r, _mm_set1_ps (seedScale)), _mm_set1_ps (1.0f));
}
inline U4 select (MF4 m, U4 a, U4 b) noexcept
{
    const __m128i mask = _mm_castps_si128 (m.v);
    return { _mm_or_si128 (_mm_and_si128 (mask, a.v), _mm_andnot_si128 (mask, b.v)) };
}

struct Sse2Lanes
{
    static constexpr int width = 4;
    using F = F4;
    using D = D4;
    using U = U4;

    static F loadF (const float* p) noexcept { return _mm_loadu_ps (p); }
    static D loadD (const double* p) noexcept { return { _mm_loadu_pd (p), _mm_loadu_pd (p + 2) }; }
    static U loadU (const std::uint32_t* p) noexcept { return { _mm_loadu_si128 (static_cast<const __m128i*> (static_cast<const void*> (p))) }; }
    static void store (float* p, F v) noexcept { _mm_storeu_ps (p, v.v); }
    static void store (double* p, D v) noexcept
    {
        _mm_storeu_pd (p, v.lo);
        _mm_storeu_pd (p + 2, v.hi);
    }
    static void store (std::uint32_t* p, U v) noexcept { _mm_storeu_si128 (static_cast<__m128i*> (static_cast<void*> (p)), v.v); }
};
}
}
