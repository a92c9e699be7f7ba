// The 64-tap decimation filter.
#include "engine/Decimation.h"
#include "engine/MonoVoice.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>

namespace
{
// Magnitude response in dB at `fraction` of the internal rate.
double responseDb (const std::array<float, ovm::decimationTaps>& h, double fraction)
{
    // Evaluates the filter's transfer function at one frequency as the sum of h[n]·e^(-j2πfn),
    // with f in cycles per internal sample. At f = 0 every term is just h[n], so the result is
    // 20·log10 of the tap sum.
    std::complex<double> sum;
    for (int n = 0; n < ovm::decimationTaps; ++n)
        sum += (double) h[(size_t) n] * std::polar (1.0, -2.0 * 3.14159265358979323846 * fraction * n);
    return 20.0 * std::log10 (std::abs (sum));
}
}

TEST (Decimation, CoefficientsAreSymmetric)
{
    const auto h = ovm::computeDecimationCoefficients();
    // Tap n must equal tap 63 - n, pairing 0 with 63 up to 31 with 32. A symmetric set of taps
    // gives a linear-phase filter.
    for (int n = 0; n < 32; ++n)
        EXPECT_EQ (h[(size_t) n], h[(size_t) (63 - n)]) << n;
}

TEST (Decimation, UnityGainAtDc)
{
    const auto h = ovm::computeDecimationCoefficients();
    double sum = 0.0;
    for (float c : h)
        sum += c;
    // Taps that sum to 1 give 0 dB at DC, which the Response test checks again through responseDb.
    EXPECT_NEAR (sum, 1.0, 1e-6);
}

TEST (Decimation, CentreTaps)
{
    const auto h = ovm::computeDecimationCoefficients();
    EXPECT_NEAR (h[31], 0.20601, 0.00001);
    // The two middle taps are equal and no tap is larger, so the peak of the kernel lies between
    // indices 31 and 32.
    EXPECT_EQ (h[31], h[32]);
    for (float c : h)
        EXPECT_LE (c, h[31]);
}

TEST (Decimation, Response)
{
    const auto h = ovm::computeDecimationCoefficients();
    EXPECT_NEAR (responseDb (h, 0.0), 0.0, 1e-5);
    // Fractions are of the internal rate, which the comments put at four times the host rate:
    // 0.105 is 0.42 of the host rate, and 0.125 is the host's Nyquist.
    EXPECT_NEAR (responseDb (h, 0.105), -6.0, 0.3);       // 0.42 x the host rate
    EXPECT_NEAR (responseDb (h, 0.125), -21.0, 1.0);      // the host's Nyquist frequency
    EXPECT_LT (responseDb (h, 0.25), -60.0);              // well into the stop band
    EXPECT_NEAR (responseDb (h, 0.05), 0.0, 0.1);         // flat pass band (9.6 kHz at 48 kHz)
}

TEST (Decimation, EveryVoiceCarriesTheSameCoefficients)
{
    const auto h = ovm::computeDecimationCoefficients();
    ovm::MonoVoice voice;
    for (int n = 0; n < ovm::decimationTaps; ++n)
        EXPECT_EQ (voice.firCoeffs[n], h[(size_t) n]);
}
