/*
 * Writes a colour as hex text or a rich-text tag, and steps its red, green and blue towards
 * another colour.
 */
#include "game/common/ColorExtension.h"

#include <fmt/core.h>

namespace vantrel {

std::string ColorExtension::ToHex(Color color) {
    // ToByte clamps and rounds down, so 0.5 becomes 127 and prints as 7F.
    return fmt::format("#{:02X}{:02X}{:02X}{:02X}", ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a));
}

std::string ColorExtension::TagString(Color color, std::string_view text) {
    return fmt::format("<color={}>{}</color>", ToHex(color), text);
}

Color ColorExtension::MoveTowards(Color current, Color target, float maxDelta) {
    return {vantrel::MoveTowards(current.r, target.r, maxDelta), vantrel::MoveTowards(current.g, target.g, maxDelta),
            vantrel::MoveTowards(current.b, target.b, maxDelta), current.a};
}

}  // namespace vantrel
