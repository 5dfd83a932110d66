#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace vantrel {

/// How a language writes numbers and dates.
struct Locale {
    std::string code;
    std::string decimalSeparator = ".";
    std::string groupSeparator = ",";
    std::string datePattern = "MM/dd/yyyy";

    /// Conventions for a language code such as "en" or "es".
    static Locale ForLanguage(std::string_view code);

    /// The one for whatever is shown.
    static const Locale& Selected();
    static void Select(Locale locale);
};

/// Text for the screen. For logs and paths use `fmt::format`.
namespace Format {

/// A number or a text to be put into a pattern.
class Argument {
public:
    Argument(std::integral auto number) : _value(static_cast<int64_t>(number)) {}
    Argument(bool flag) : _value(flag ? "True" : "False") {}
    Argument(float number) : _value(number) {}
    Argument(double number) : _value(number) {}
    Argument(const char* text) : _value(std::string(text)) {}
    Argument(std::string_view text) : _value(std::string(text)) {}
    Argument(std::string text) : _value(std::move(text)) {}

    std::string ToText(std::string_view style, const Locale& locale) const;

private:
    std::variant<int64_t, float, double, std::string> _value;
};

/// Styles: "N2" (grouped, two decimals), "F1" (not grouped), "D3" (padded), "X2" (hexadecimal), pictures such as "00",
/// "0.00" and "0.##", and "" (shortest). Halves are shown rounded away from zero.
std::string Number(const Argument& number, std::string_view style = "", const Locale& locale = Locale::Selected());

/// Fills "{0}" and "{1:00}". "{{" and "}}" are braces. A place without an argument stays as it is written, but for
/// one such as "{0:? (# left)}": its text, with "#" standing for the argument, shows only when the argument is given.
std::string Fill(std::string_view pattern, std::span<const Argument> arguments,
                 const Locale& locale = Locale::Selected());

template <class... Args>
std::string Text(std::string_view pattern, const Args&... args) {
    return Fill(pattern, std::array<Argument, sizeof...(Args)>{Argument(args)...});
}

}  // namespace Format
}  // namespace vantrel
