/*
 * Splits tagged text into spans of one look. The parser keeps a stack each for size, colour and
 * strike, whose top entries give the look of the next span. An accepted tag changes a stack or
 * adds a sprite, and ends the current span; a rejected one falls through to become plain text. A
 * span is created when its first text arrives, so tags with nothing between them leave no empty
 * spans.
 */
#include "engine/text/RichText.h"

#include "engine/core/Strings.h"

namespace vantrel::RichText {
namespace {

constexpr double MAX_SIZE_VALUE = 2000;

/// What follows `prefix` in the tag, without quotes.
std::optional<std::string_view> ValueOf(std::string_view tag, std::string_view prefix) {
    if (!tag.starts_with(prefix)) return std::nullopt;
    tag.remove_prefix(prefix.size());
    // The length test keeps a single quote mark from counting as both the opening and the closing
    // one.
    if (tag.size() >= 2 && tag.front() == '"' && tag.back() == '"') tag = tag.substr(1, tag.size() - 2);
    if (tag.empty() || tag.find('"') != std::string_view::npos) return std::nullopt;
    return tag;
}

class Parser {
public:
    explicit Parser(float baseSize) : _sizes{baseSize} {}

    std::vector<TextSpan> Run(std::string_view text) {
        while (!text.empty()) {
            // The search starts after the first character, so a second "<" ends the attempt: in
            // "<<s>" the first "<" is plain text and "<s>" is still a tag.
            const size_t end = text.find_first_of("<>", 1);
            const bool isTag = text[0] == '<' && end != std::string_view::npos && text[end] == '>';
            if (isTag && Apply(text.substr(1, end - 1))) {
                _isSpanOpen = false;
                text.remove_prefix(end + 1);
                continue;
            }
            // Takes at least one character, even when that is a "<", so the loop moves on.
            const std::string_view plain = text.substr(0, text.find('<', 1));
            if (!std::exchange(_isSpanOpen, true)) AddSpan();
            _spans.back().text += plain;
            text.remove_prefix(plain.size());
        }
        return std::move(_spans);
    }

private:
    /// False for what is not a tag after all.
    bool Apply(std::string_view tag) {
        if (tag == "/size") return Close(_sizes);
        if (tag == "/color") return Close(_colors);
        if (tag == "/s") return Close(_strikes);
        if (tag == "s") {
            _strikes.push_back(true);
            return true;
        }
        if (const auto size = ValueOf(tag, "size=")) return OpenSize(*size);
        if (const auto text = ValueOf(tag, "color=")) {
            const std::optional<Color> color = Color::Parse(*text);
            // A colour that cannot be read pushes nothing, so the stack still matches the tags
            // that were accepted.
            if (color) _colors.push_back(color);
            return color.has_value();
        }
        const auto sprite = ValueOf(tag, "sprite name=");
        if (sprite) AddSpan().sprite = *sprite;
        return sprite.has_value();
    }

    bool OpenSize(std::string_view text) {
        const bool isPercent = text.ends_with('%');
        // Text that is not a number becomes 0, which the range check rejects.
        const double number = Strings::ParseNumber(text.substr(0, text.size() - isPercent)).value_or(0);
        if (!(number > 0 && number <= MAX_SIZE_VALUE)) return false;
        // A percentage refers to the base size, not to the enclosing tag: with a base of 20, 50%
        // inside <size=40> gives 10.
        _sizes.push_back(static_cast<float>(isPercent ? _sizes.front() * number / 100 : number));
        return true;
    }

    static bool Close(auto& stack) {
        // The first entry is the look outside all tags and must stay, since `AddSpan` reads the
        // top of each stack. A closing tag without an opening one is therefore shown as text.
        if (stack.size() == 1) return false;
        stack.pop_back();
        return true;
    }

    TextSpan& AddSpan() {
        return _spans.emplace_back(TextSpan{{}, {}, _sizes.back(), _colors.back(), _strikes.back()});
    }

    std::vector<float> _sizes;
    std::vector<std::optional<Color>> _colors{std::nullopt};
    std::vector<bool> _strikes{false};
    std::vector<TextSpan> _spans;
    bool _isSpanOpen = false;
};

}  // namespace

std::vector<TextSpan> Parse(std::string_view text, float baseSize) {
    return Parser(baseSize).Run(text);
}

std::string Plain(std::string_view text) {
    std::string plain;
    // Sprites have empty text and add nothing. The base size does not affect which tags are
    // accepted, so any will do.
    for (const TextSpan& span : Parse(text, 1)) plain += span.text;
    return plain;
}

}  // namespace vantrel::RichText
