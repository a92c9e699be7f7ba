// The ping-pong delay and the reverb (the soft clipper is in
// BlockProcessing.cpp).
#include "processor/CorvaneQuilletProcessor.h"

#include <cmath>

void CorvaneQuilletProcessor::processDelay (float* left, float* right, int n) noexcept
{
    const float mix = raw (Param::dlyMix);
    const float fb = raw (Param::dlyFb);
    const int L = (int) delayLeft.size();
    float* lineLeft = delayLeft.data();
    float* lineRight = delayRight.data();

    // The delay time in samples is kept within [4, L - 4], which leaves room for interpolation.
    float target = raw (Param::dlyTime) * delaySampleRate;
    target = target < 4.0f ? 4.0f : std::min (target, (float) (L - 4));
    // A negative smoothed time means no block has run yet, so the delay starts at its target
    // instead of gliding to it.
    if (delaySmoothedTime < 0.0f)
        delaySmoothedTime = target;

    const float a = 1.0f - std::exp (-21991.148f / delaySampleRate); // one pole at 3500 Hz
    const float dry = 1.0f - 0.35f * mix;

    for (int i = 0; i < n; ++i)
    {
        const float inL = left[i];
        const float inR = right[i];

        // Each sample moves 0.0005 of the way to the target, a time constant of about 2000
        // samples, so time changes bend the pitch rather than click.
        delaySmoothedTime += (target - delaySmoothedTime) * 0.0005f;
        float r = (float) delayWriteIndex - delaySmoothedTime;
        if (r < 0.0f)
            r += (float) L;
        if (r >= (float) L) // a read position just below 0 can round up to L itself
            r -= (float) L;
        const int k = (int) r;
        const float f = r - (float) k;
        const int k1 = (k + 1) % L;

        const float readL = lineLeft[k] + f * (lineLeft[k1] - lineLeft[k]);
        const float readR = lineRight[k] + f * (lineRight[k1] - lineRight[k]);

        delayFeedbackState[0] += (readL - delayFeedbackState[0]) * a;
        delayFeedbackState[1] += (readR - delayFeedbackState[1]) * a;

        // The ping-pong path: the left line takes the mono input plus the right tap's feedback,
        // and the right line takes only the left tap's feedback. tanh bounds each recirculation.
        lineLeft[delayWriteIndex] = (inL + inR) * 0.5f + std::tanh (fb * delayFeedbackState[1]);
        lineRight[delayWriteIndex] = std::tanh (fb * delayFeedbackState[0]);
        delayWriteIndex = (delayWriteIndex + 1) % L;

        // At mix 1 the dry level falls to 0.65.
        left[i] = inL * dry + readL * mix;
        right[i] = inR * dry + readR * mix;
    }
}

void CorvaneQuilletProcessor::processReverb (float* left, float* right, int n) noexcept
{
    const float size = raw (Param::revSize);
    const float tone = raw (Param::revTone);
    const float mix = raw (Param::revMix);

    juce::Reverb::Parameters parameters;
    // Size 0 to 1 maps to room 0.35 to 0.98, and tone 0 to 1 maps to damping 0.85 down to 0.05.
    parameters.roomSize = 0.35f + 0.63f * size;
    parameters.damping = 0.85f - 0.8f * tone;
    parameters.wetLevel = 0.5f * mix;
    parameters.dryLevel = 1.0f - 0.45f * mix;
    parameters.width = 1.0f;
    parameters.freezeMode = 0.0f;
    reverb.setParameters (parameters);

    // Below a mix of 0.001 the reverb is not run, and the signal passes through unchanged.
    if (mix > 0.001f && n > 0)
        reverb.processStereo (left, right, n);
}
