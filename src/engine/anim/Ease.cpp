#include "engine/anim/Ease.h"

#include "engine/math/Math.h"

namespace vantrel {

namespace {

using Shape = float (*)(float);

float Quad(float t) {
    return t * t;
}
float Cubic(float t) {
    return t * t * t;
}
float Sine(float t) {
    return 1 - std::cos(t * PI / 2);
}

/// Dips a tenth below the start.
float Back(float t) {
    return t * t * (2.7f * t - 1.7f);
}
/// For each half of the way, so that the overshoot is still a tenth of the whole.
float DeepBack(float t) {
    return t * t * (3.6f * t - 2.6f);
}

float Out(Shape in, float t) {
    return 1 - in(1 - t);
}
float InOut(Shape in, float t) {
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

float Elastic(float t) {
    return 1 - std::exp(-6 * t) * (1 - t) * std::cos(t * 6.5f * PI);
}

/// A fall and three bounces, each half as long as the one before.
float Bounce(float t) {
    float sinceTop = t * 2.75f, halfLength = 1;
    while (sinceTop > halfLength && halfLength > 0.125f) {
        sinceTop -= halfLength * 1.5f;
        halfLength /= 2;
    }
    return 1 - Square(halfLength) + Square(sinceTop);
}

}  // namespace

float ApplyEase(Ease ease, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::Step: return 0;
        case Ease::InQuad: return Quad(t);
        case Ease::OutQuad: return Out(Quad, t);
        case Ease::InOutQuad: return InOut(Quad, t);
        case Ease::InCubic: return Cubic(t);
        case Ease::OutCubic: return Out(Cubic, t);
        case Ease::InOutCubic: return InOut(Cubic, t);
        case Ease::InSine: return Sine(t);
        case Ease::OutSine: return Out(Sine, t);
        case Ease::InOutSine: return InOut(Sine, t);
        case Ease::InBack: return Back(t);
        case Ease::OutBack: return Out(Back, t);
        case Ease::InOutBack: return InOut(DeepBack, t);
        case Ease::OutElastic: return Elastic(t);
        case Ease::OutBounce: return Bounce(t);
    }
    return t;
}

}  // namespace vantrel
