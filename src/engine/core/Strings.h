#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// Text is UTF-8 everywhere. Lengths and cuts count characters, not bytes.
namespace vantrel::Strings {

/// Each byte that is not valid UTF-8 becomes U+FFFD.
std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);

size_t Length(std::string_view text);
std::string Cut(std::string_view text, size_t first, size_t count = std::string::npos);

/// Covers the Latin-1 letters, which is all that English and Spanish need.
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);

std::string_view Trim(std::string_view text);
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(std::span<const std::string> parts, std::string_view separator);
std::string Replace(std::string_view text, std::string_view from, std::string_view to);

/// The whole text must be the number, written with a point whatever the locale.
std::optional<int64_t> ParseInteger(std::string_view text);
std::optional<double> ParseNumber(std::string_view text);

}  // namespace vantrel::Strings
