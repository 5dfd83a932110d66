/*
 * Converts between UTF-8 and code points, and measures, cuts and changes case on the code points.
 * Trimming, splitting, joining and replacing work on the bytes directly, since an ASCII byte never
 * occurs inside a longer UTF-8 character. Numbers are parsed without regard to the locale.
 */
#include "engine/core/Strings.h"

#include <charconv>
#include <cmath>

namespace vantrel::Strings {
namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;

/// Takes one character off the front of `text`.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) return lead;
    // 0x80 to 0xBF only continue a character, 0xC0 and 0xC1 could only start overlong forms, and
    // leads above 0xF4 would pass U+10FFFF.
    if (lead < 0xC2 || lead > 0xF4) return REPLACEMENT;

    const size_t following = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    // Up to the end only the lead byte has been taken, so after a failure the bytes behind it are
    // read again as characters of their own.
    if (text.size() < following) return REPLACEMENT;
    // Keeps the payload bits of the lead. For the bytes C3 A9, 0xC3 & 0x1F is 3, and 3 << 6 | 0x29
    // gives 0xE9, "é".
    char32_t character = lead & (0x3F >> following);
    for (const char byte : text.substr(0, following)) {
        if ((byte & 0xC0) != 0x80) return REPLACEMENT;
        character = character << 6 | (byte & 0x3F);
    }

    // The lowest character that needs each length. E0 80 80 decodes to 0, below 0x800, and is
    // refused as overlong.
    constexpr char32_t LOWEST[] = {0, 0x80, 0x800, 0x10000};
    const bool isSurrogate = character >= 0xD800 && character <= 0xDFFF;
    if (character < LOWEST[following] || character > 0x10FFFF || isSurrogate) return REPLACEMENT;
    text.remove_prefix(following);
    return character;
}

bool IsCapital(char32_t c) {
    // 0xD7 is the multiplication sign, which sits among the capitals. ToUpper asks about c - 0x20,
    // so the division sign 0xF7 is left alone too.
    return (c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7);
}

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    // from_chars takes no leading plus. "+5" is read as 5, but "+-5" keeps its plus and fails.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

}  // namespace

std::u32string Decode(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters.push_back(TakeCharacter(text));
    return characters;
}

std::string Encode(std::u32string_view characters) {
    std::string text;
    for (const char32_t c : characters) {
        const int following = c < 0x80 ? 0 : c < 0x800 ? 1 : c < 0x10000 ? 2 : 3;
        constexpr unsigned LEAD[] = {0, 0xC0, 0xE0, 0xF0};
        text.push_back(static_cast<char>(LEAD[following] | c >> 6 * following));
        for (int i = following - 1; i >= 0; --i) text.push_back(static_cast<char>(0x80 | (c >> 6 * i & 0x3F)));
    }
    return text;
}

size_t Length(std::string_view text) {
    return Decode(text).size();
}

std::string Cut(std::string_view text, size_t first, size_t count) {
    const std::u32string characters = Decode(text);
    return first < characters.size() ? Encode(characters.substr(first, count)) : "";
}

std::string ToUpper(std::string_view text) {
    std::u32string characters = Decode(text);
    for (char32_t& c : characters) {
        // For characters below 0x20 the unsigned subtraction wraps to a huge value, which is no
        // capital.
        if (IsCapital(c - 0x20)) c -= 0x20;
    }
    return Encode(characters);
}

std::string ToLower(std::string_view text) {
    std::u32string characters = Decode(text);
    for (char32_t& c : characters) {
        if (IsCapital(c)) c += 0x20;
    }
    return Encode(characters);
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view SPACE = " \t\r\n";
    const size_t first = text.find_first_not_of(SPACE);
    // The result is a view into the caller's text, which must outlive it.
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(SPACE) - first + 1);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    // Starts with one part, so an empty text gives one empty part and "a,,b" gives three.
    std::vector<std::string> parts(1);
    for (const char c : text) {
        if (c == separator) {
            parts.emplace_back();
        } else {
            parts.back().push_back(c);
        }
    }
    return parts;
}

std::string Join(std::span<const std::string> parts, std::string_view separator) {
    std::string text;
    for (size_t i = 0; i < parts.size(); ++i) text.append(i > 0 ? separator : "").append(parts[i]);
    return text;
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // The search goes on behind each match, so text that was put in is not searched again. An
    // empty `from` changes nothing.
    for (size_t at = 0; !from.empty() && (at = text.find(from)) != text.npos; text.remove_prefix(at + from.size())) {
        result.append(text.substr(0, at)).append(to);
    }
    return result.append(text);
}

std::optional<int64_t> ParseInteger(std::string_view text) {
    return Parse<int64_t>(text);
}

std::optional<double> ParseNumber(std::string_view text) {
    const std::optional<double> number = Parse<double>(text);
    // from_chars also accepts "inf" and "nan", which are refused here.
    return number && std::isfinite(*number) ? number : std::nullopt;
}

}  // namespace vantrel::Strings
