#pragma once

namespace ovm
{
// Attack/decay/sustain envelope with a release that reuses the decay rate.
// Advanced once per internal (oversampled) sample.
struct Envelope
{
    enum Stage : int { Idle = 0, Attack = 1, Decay = 2, Release = 3 };

    int stage = Idle;
    float level = 0.0f;
    float attackCoef = 0.0f;
    float decayCoef = 0.0f;
    float sustain = 1.0f;

    void reset() noexcept
    {
        stage = Idle;
        level = 0.0f;
        attackCoef = 0.0f;
        decayCoef = 0.0f;
        sustain = 1.0f;
    }

    // A new attack starts from the current level.
    void startAttack() noexcept { stage = Attack; }

    void startRelease() noexcept
    {
        if (stage != Idle)
            stage = Release;
    }

    void process() noexcept
    {
        switch (stage)
        {
            case Attack:
                level += (1.25f - level) * attackCoef;
                if (level >= 1.0f)
                {
                    level = 1.0f;
                    stage = Decay;
                }
                break;
            case Decay:
                level += (sustain - level) * decayCoef;
                break;
            case Release:
                level -= decayCoef * level;
                if (level < 0.00001f)
                {
                    stage = Idle;
                    level = 0.0f;
                }
                break;
            default:
                break;
        }
    }
};
}
