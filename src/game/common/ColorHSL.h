#pragma once

#include "engine/math/Color.h"

namespace vantrel {

class Fields;

/// The colour of a paint or a vinyl, as the garage's sliders set it. Every field normally lies in 0..1.
struct ColorHSL {
    float hue = 0;  ///< A fraction of a turn.
    float saturation = 0;
    float lightness = 0;  ///< The value of the HSV model: 1 is the full colour, not white.
    float alpha = 1;

    ColorHSL() = default;
    ColorHSL(float h, float s, float l, float a) : hue(h), saturation(s), lightness(l), alpha(a) {}
    explicit ColorHSL(Color rgba);

    void Describe(Fields& fields);

    /// Not limited: a lightness above 1 gives channels above 1.
    Color GetRGBA() const { return Color::FromHsv(hue, saturation, lightness, alpha); }
    ColorHSL ChangeAlpha(float newAlpha) const { return {hue, saturation, lightness, newAlpha}; }

    /// Field by field, within rounding.
    bool IsEquals(const ColorHSL& other) const;
    /// Also true for greys that differ only in hue.
    bool IsEqualsInRGBA(const ColorHSL& other) const { return GetRGBA() == other.GetRGBA(); }
};

}  // namespace vantrel
