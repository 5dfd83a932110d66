#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

/// Text with tags, which nest: <size=80%> (of the label's size), <size=40>, <color=#RRGGBB>, <color=#RRGGBBAA> and <s>,
/// each with its closing tag, and <sprite name=Star>, whose name may be quoted. Anything else is plain text.
namespace vantrel::RichText {

/// A stretch of text, or one sprite, that has the same look throughout.
struct TextSpan {
    std::string text;
    std::string sprite;
    float size = 0;
    std::optional<Color> color;
    bool isStruck = false;

    bool operator==(const TextSpan&) const = default;
};

std::vector<TextSpan> Parse(std::string_view text, float baseSize);

/// What a reader sees of it, without the sprites.
std::string Plain(std::string_view text);

}  // namespace vantrel::RichText
