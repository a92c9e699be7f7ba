#pragma once

namespace ovm
{
// Attack/decay/sustain envelope with a release that reuses the decay rate.
// Advanced once per internal (oversampled) sample. The level is a double: in
// float a long decay stops short of its sustain level once a step is smaller
// than half a float step (10 s at 48 kHz stalled 0.0125 above it).
struct Envelope
{
    enum Stage : int { Idle = 0, Attack = 1, Decay = 2, Release = 3 };

    int stage = Idle;
    double level = 0.0;
    float attackCoef = 0.0f;
    float decayCoef = 0.0f;
    float sustain = 1.0f;

    void reset() noexcept
    {
        stage = Idle;
        level = 0.0;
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
                level += (1.25 - level) * attackCoef;
                if (level >= 1.0)
                {
                    level = 1.0;
                    stage = Decay;
                }
                break;
            case Decay:
                level += (sustain - level) * decayCoef;
                break;
            case Release:
                level -= decayCoef * level;
                if (level < 0.00001)
                {
                    stage = Idle;
                    level = 0.0;
                }
                break;
            default:
                break;
        }
    }
};
}
