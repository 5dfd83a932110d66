#pragma once

namespace vantrel {

/// `In` starts slowly, `Out` ends slowly. `Back` and `Elastic` overshoot.
enum class Ease {
    Linear,
    Step,  ///< Holds the first value and jumps at the end.
    // clang-format off
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InSine, OutSine, InOutSine,
    InBack, OutBack, InOutBack,
    // clang-format on
    OutElastic,
    OutBounce,
};

/// The share of the way that is covered after the share `t` of the time. Exactly 0 and 1 at the ends and beyond them.
float ApplyEase(Ease ease, float t);

}  // namespace vantrel
