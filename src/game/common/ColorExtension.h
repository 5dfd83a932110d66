#pragma once

#include <string>

#include "engine/math/Color.h"

namespace vantrel {

namespace ColorExtension {

/// Rounds down.
inline int ToByte(float channel) {
    return FloorToInt(Saturate(channel) * 255);
}
/// "#RRGGBBAA".
std::string ToHex(Color color);
/// Rich text in that colour.
std::string TagString(Color color, std::string_view text);
/// Each of red, green and blue by at most `maxDelta`. The alpha stays.
Color MoveTowards(Color current, Color target, float maxDelta);

}  // namespace ColorExtension

}  // namespace vantrel
