/*
 * Keeps all settings in one map in memory that the whole process shares, and ties it to a JSON
 * file. `Open` chooses the file and replaces the map, the setters mark it as changed, and `Save`
 * writes the whole map if it is marked. Until `Open` has named a file, values live in memory only
 * and `Save` does nothing.
 */
#include "engine/platform/Preferences.h"

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/data/Documents.h"
#include "engine/platform/Files.h"

namespace vantrel::Preferences {
namespace {

std::filesystem::path storeFile;
Value store = Value::Map();
bool isChanged = false;

}  // namespace

bool Has(std::string_view key) {
    return store.Find(key) != nullptr;
}

std::string GetText(std::string_view key, std::string_view fallback) {
    const Value* value = store.Find(key);
    return value && value->IsText() ? value->AsText() : std::string(fallback);
}

int64_t GetInteger(std::string_view key, int64_t fallback) {
    const Value* value = store.Find(key);
    return value && value->GetKind() == Value::Kind::Integer ? value->AsInteger() : fallback;
}

float GetFloat(std::string_view key, float fallback) {
    const Value* value = store.Find(key);
    // Integers count too, so a stored 2 reads as 2.0. `GetInteger` is stricter and gives its
    // fallback for a stored 2.5.
    const bool isNumber =
        value && (value->GetKind() == Value::Kind::Number || value->GetKind() == Value::Kind::Integer);
    return isNumber ? value->AsFloat() : fallback;
}

void SetText(std::string_view key, std::string text) {
    store.Set(key, std::move(text));
    isChanged = true;
}

void SetInteger(std::string_view key, int64_t integer) {
    store.Set(key, integer);
    isChanged = true;
}

void SetFloat(std::string_view key, float number) {
    store.Set(key, number);
    isChanged = true;
}

void Remove(std::string_view key) {
    store.Remove(key);
    isChanged = true;
}

void Save() {
    if (!isChanged || storeFile.empty()) return;
    try {
        Files::Write(storeFile, ToJson(store));
        // Cleared only after the write has succeeded, so the next `Save` tries again after a
        // failure.
        isChanged = false;
    } catch (const FileError& error) {
        Log::Error("The stored settings were not saved: {}", error.what());
    }
}

void Open(const std::filesystem::path& file) {
    storeFile = file;
    // Emptied before anything is read, so a missing or unreadable file leaves no settings of the
    // previous one.
    store = Value::Map();
    isChanged = false;
    std::error_code isUnknown;
    if (!std::filesystem::exists(file, isUnknown)) return;

    try {
        Value read = ParseJson(Files::Read(file), file.string());
        if (!read.IsMap()) read.Fail("expected a map");
        store = std::move(read);
    } catch (const std::runtime_error& error) {
        // `FileError` is a runtime error as well, so failed reads and malformed text both end
        // here. Moving the file away keeps the next `Save` from replacing it.
        Log::Error("The stored settings cannot be read and start afresh: {}", error.what());
        RunGuarded(nullptr, [&] { Files::MoveAside(file); });
    }
}

}  // namespace vantrel::Preferences
