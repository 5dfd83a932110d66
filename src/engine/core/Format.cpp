/*
 * Writes numbers and text in the style of a locale and fills them into patterns. `Format::Fill`
 * finds the places and passes each argument to `ToText`, which picks the `Show` for its type.
 * Integers and floating-point numbers both become plain decimal text, and `Arrange` rounds, pads
 * and groups that text according to the `Style` that `ParseStyle` made. The selected locale is one
 * value shared by the whole process.
 */
#include "engine/core/Format.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/core.h>

#include "engine/core/Strings.h"

namespace vantrel {
namespace {

Locale& SelectedLocale() {
    static Locale locale = Locale::ForLanguage("en");
    return locale;
}

// The defaults, used for an empty style, show every decimal given and add nothing.
struct Style {
    size_t leastWholeDigits = 1;
    size_t leastDecimals = 0;
    size_t mostDecimals = std::string::npos;
    bool isGrouped = false;
};

// Needs a style with at least its letter, which the callers have checked. The number after it is
// held between 0 and 99.
size_t PrecisionOf(std::string_view style, int64_t fallback) {
    return std::clamp<int64_t>(Strings::ParseInteger(style.substr(1)).value_or(fallback), 0, 99);
}

Style ParseStyle(std::string_view text) {
    if (text.empty()) return {};
    // "F3" gives exactly three decimals, and "N" alone gives two, with the whole part grouped.
    if (text[0] == 'N' || text[0] == 'F') return {1, PrecisionOf(text, 2), PrecisionOf(text, 2), text[0] == 'N'};
    if (text[0] == 'D') return {PrecisionOf(text, 1), 0, 0};

    const size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view decimals = point == text.npos ? "" : text.substr(point + 1);
    // "#,##0.0#" has one '0' before the point and one after it, and two characters after it in
    // all: at least one whole digit, one or two decimals, grouped.
    return {static_cast<size_t>(std::ranges::count(whole, '0')), static_cast<size_t>(std::ranges::count(decimals, '0')),
            decimals.size(), whole.find(',') != whole.npos};
}

void AddOneToLastDigit(std::string& digits) {
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
        // A '9' steps past the digits, becomes '0' and carries to the left, so "199" turns into
        // "200". When every digit carries, "99" becomes "00" and then gets its leading 1.
        if (++*digit <= '9') return;
        *digit = '0';
    }
    digits.insert(0, "1");
}

/// Rounds the shortest decimal form rather than the binary value, so that 2.675 shows as 2.68.
std::string Arrange(std::string_view plain, const Style& style, const Locale& locale) {
    const bool isNegative = plain.starts_with('-');
    plain.remove_prefix(isNegative);
    const size_t point = plain.find('.');
    const std::string_view given = point == plain.npos ? "" : plain.substr(point + 1);

    const size_t kept = std::min(given.size(), style.mostDecimals);
    std::string digits = std::string(plain.substr(0, point)).append(given.substr(0, kept));
    if (kept < given.size() && given[kept] >= '5') AddOneToLastDigit(digits);
    // Checked after rounding, so -0.004 at two decimals does not show as a negative zero.
    const bool isZero = digits.find_first_not_of('0') == digits.npos;

    // Split from the end, since rounding may have added a digit: 9.995 at two decimals is "999",
    // then "1000", and gives "10" and "00".
    std::string whole = digits.substr(0, digits.size() - kept);
    std::string decimals = digits.substr(digits.size() - kept);
    // When all are zeros the search gives `npos`, and adding 1 wraps it to 0, which erases
    // everything. The next line restores the zeros that the style demands.
    decimals.erase(decimals.find_last_not_of('0') + 1);
    decimals.resize(std::max(decimals.size(), style.leastDecimals), '0');
    if (whole.size() < style.leastWholeDigits) whole.insert(0, style.leastWholeDigits - whole.size(), '0');
    if (style.isGrouped) {
        // Goes from right to left so that a separator does not shift the places still to come.
        // "1234567" is split at 4 and then at 1.
        for (int at = static_cast<int>(whole.size()) - 3; at > 0; at -= 3) whole.insert(at, locale.groupSeparator);
    }
    return (isNegative && !isZero ? "-" : "") + whole + (decimals.empty() ? "" : locale.decimalSeparator + decimals);
}

std::string Show(const std::string& text, std::string_view, const Locale&) {
    return text;
}

std::string Show(int64_t number, std::string_view style, const Locale& locale) {
    if (style.starts_with('X')) return fmt::format("{:0{}X}", number, PrecisionOf(style, 1));
    return Arrange(std::to_string(number), ParseStyle(style), locale);
}

std::string Show(std::floating_point auto number, std::string_view style, const Locale& locale) {
    // These have no digits for `Arrange` to work on.
    if (!std::isfinite(number)) return std::isnan(number) ? "NaN" : number > 0 ? "∞" : "-∞";
    // Enough for any `double` in this form: up to 309 whole digits for the largest, and about 324
    // decimals for the smallest.
    char plain[400];
    char* const end = std::to_chars(plain, std::end(plain), number, std::chars_format::fixed).ptr;
    return Arrange({plain, end}, ParseStyle(style), locale);
}

}  // namespace

Locale Locale::ForLanguage(std::string_view code) {
    if (code == "es") return {"es", ",", ".", "dd/MM/yyyy"};
    return {std::string(code)};
}

const Locale& Locale::Selected() {
    return SelectedLocale();
}

void Locale::Select(Locale locale) {
    // Assigned in place, so references obtained from `Selected` see the new locale as well.
    SelectedLocale() = std::move(locale);
}

std::string Format::Argument::ToText(std::string_view style, const Locale& locale) const {
    return std::visit([&](const auto& value) { return Show(value, style, locale); }, _value);
}

std::string Format::Number(const Argument& number, std::string_view style, const Locale& locale) {
    return number.ToText(style, locale);
}

std::string Format::Fill(std::string_view pattern, std::span<const Argument> arguments, const Locale& locale) {
    std::string text;
    while (!pattern.empty()) {
        const size_t close = pattern[0] == '{' ? pattern.find('}') : pattern.npos;
        const std::string_view place = close == pattern.npos ? "" : pattern.substr(1, close - 1);
        const size_t colon = place.find(':');
        // -1 marks text that is not a place, which is then copied as it stands.
        const int64_t index = Strings::ParseInteger(place.substr(0, colon)).value_or(-1);

        const std::string_view style = colon == place.npos ? "" : place.substr(colon + 1);
        // An optional place: "{1:? (#)}" writes " (5)" when the second argument is 5, and nothing
        // when there is no second argument.
        if (index >= 0 && style.starts_with('?')) {
            if (index < std::ssize(arguments))
                text += Strings::Replace(style.substr(1), "#", arguments[index].ToText("", locale));
            pattern.remove_prefix(close + 1);
        } else if (index >= 0 && index < std::ssize(arguments)) {
            text += arguments[index].ToText(style, locale);
            pattern.remove_prefix(close + 1);
        } else {
            text += pattern[0];
            // A doubled brace is written once and skipped as a pair, so "{{0}}" comes out as
            // "{0}". A plain place without an argument also ends up here and stays visible.
            pattern.remove_prefix(pattern.starts_with("{{") || pattern.starts_with("}}") ? 2 : 1);
        }
    }
    return text;
}

}  // namespace vantrel
