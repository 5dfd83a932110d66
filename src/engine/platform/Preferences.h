#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

/// Small stored key-value settings. They are written by `Save`, on going to the background and on quitting.
namespace vantrel::Preferences {

bool Has(std::string_view key);
/// The fallback also serves when the key holds another kind of value.
std::string GetText(std::string_view key, std::string_view fallback = "");
int64_t GetInteger(std::string_view key, int64_t fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);

void SetText(std::string_view key, std::string text);
void SetInteger(std::string_view key, int64_t integer);
void SetFloat(std::string_view key, float number);
void Remove(std::string_view key);

/// A failure is logged.
void Save();

/// Replaces the settings with those of the file. One that cannot be read is logged and moved aside.
void Open(const std::filesystem::path& file);

}  // namespace vantrel::Preferences
