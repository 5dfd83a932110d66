/*
 * Fills the fields from an RGBA colour by way of HSV, and lists and compares them one by one.
 */
#include "game/common/ColorHSL.h"

#include "engine/data/Fields.h"

namespace vantrel {

ColorHSL::ColorHSL(Color rgba) : alpha(rgba.a) {
    const Vec3 hsv = rgba.ToHsv();
    hue = hsv.x;
    saturation = hsv.y;
    lightness = hsv.z;
}

void ColorHSL::Describe(Fields& fields) {
    fields("hue", hue);
    fields("saturation", saturation);
    fields("lightness", lightness);
    fields("alpha", alpha);
}

// Hue is compared as a plain number, so hues 0 and 1 differ.
bool ColorHSL::IsEquals(const ColorHSL& other) const {
    return IsClose(hue, other.hue) && IsClose(saturation, other.saturation) && IsClose(lightness, other.lightness) &&
           IsClose(alpha, other.alpha);
}

}  // namespace vantrel
