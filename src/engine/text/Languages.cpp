/*
 * Looks texts up by key in the selected language. The tables are read on the first lookup and hold
 * one row per key, with one text for each language in the order of `All`, so the selected index
 * picks directly from any row. Mistakes in the files are gathered as problems while loading goes
 * on with substitutes. `Use` changes the index and the locale together, and `Select` adds saving
 * and the event.
 */
#include "engine/text/Languages.h"

#include "engine/content/ContentFiles.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/Preferences.h"

namespace vantrel {

REGISTER_SYSTEM(Languages);

namespace {

constexpr std::string_view PREFERENCE = "language";

/// The digits of the "{0}" places in a pattern.
std::set<char> PlacesOf(std::string_view pattern) {
    std::set<char> places;
    for (size_t i = 0; i + 1 < pattern.size(); ++i) {
        if (pattern[i] == '{' && pattern[i + 1] >= '0' && pattern[i + 1] <= '9') places.insert(pattern[i + 1]);
    }
    return places;
}

}  // namespace

std::string LocalizedText::Pattern() const {
    return key.empty() ? std::string() : Languages::Translate(key);
}

void Codec<LocalizedText>::Read(LocalizedText& field, const Value& value, Reader& reader) {
    // A null in a file is read as no text, not as a mistake.
    field.key = value.IsNull() ? std::string() : value.AsText();
    if (!field.empty() && reader.GetMode() == Reader::Authored) Languages::onKeyRead(field, value.source);
}

Value Codec<LocalizedText>::Write(const LocalizedText& field) {
    return field.key;
}

Languages::Languages() {
    // Tries the saved choice, then the device's language, then the first in the list. `Use` rather
    // than `Select` keeps a default from being saved as if the player had picked it.
    if (!Use(Preferences::GetText(PREFERENCE)) && !Use(Application::GetDevice().language)) Use(All().front().code);
}

const std::vector<Languages::Language>& Languages::All() {
    static const std::vector<Language> languages{{"en", "English"}, {"es", "Español"}};
    return languages;
}

const Languages::Language& Languages::Selected() {
    return All()[SelectedIndex()];
}

bool Languages::Select(std::string_view code) {
    const int before = SelectedIndex();
    if (!Get<Languages>().Use(code)) return false;
    // Saved even if the language stays the same, so that picking the device's language also makes
    // it a lasting choice. The event is raised for a real change only.
    Preferences::SetText(PREFERENCE, std::string(code));
    Preferences::Save();
    if (SelectedIndex() != before) onChanged();
    return true;
}

bool Languages::Use(std::string_view code) {
    const auto found = std::ranges::find(All(), code, &Language::code);
    if (found == All().end()) return false;
    _selected = static_cast<int>(found - All().begin());
    Locale::Select(Locale::ForLanguage(code));
    return true;
}

bool Languages::Has(std::string_view key) {
    return GetTables().texts.contains(key);
}

std::string Languages::Translate(std::string_view key) {
    const auto& texts = GetTables().texts;
    // The index is within the row because `Add` fills in a text for every language.
    if (const auto found = texts.find(key); found != texts.end()) return found->second[SelectedIndex()];
    if (Get<Languages>()._reportedKeys.emplace(key).second) Log::Error("[Languages] There is no text \"{}\"", key);
    return std::string(key);
}

const std::vector<std::string>& Languages::Problems() {
    return GetTables().problems;
}

const Languages::Tables& Languages::GetTables() {
    std::optional<Tables>& tables = Get<Languages>()._tables;
    if (!tables) {
        tables = Tables();
        for (const std::string& path : ContentFiles::List("strings")) tables->AddFile(path);
    }
    return *tables;
}

void Languages::Tables::AddFile(const std::string& path) {
    try {
        const Value file = ContentFiles::ReadYaml(path);
        for (size_t i = 0; i < file.Keys().size(); ++i) Add(file.Keys()[i], file.Items()[i]);
    } catch (const DataError& error) {
        problems.emplace_back(error.what());
    }
}

void Languages::Tables::Add(const std::string& key, const Value& entry) {
    const auto report = [&](const std::string& problem) {
        problems.push_back(entry.source.Describe(fmt::format("\"{}\" {}", key, problem)));
    };
    for (const std::string& code : entry.Keys()) {
        // In YAML, {en: Yes, sir} has the keys "en" and "sir", so an unquoted comma shows up here
        // as an unknown language.
        if (std::ranges::count(All(), code, &Language::code) == 0) {
            report(fmt::format("names the unknown language \"{}\"; a text with a comma needs quotes", code));
        }
    }

    std::vector<std::string> row;
    for (const Language& language : All()) {
        const Value* text = entry.Find(language.code);
        if (!text || !text->IsText()) {
            report(fmt::format("has no text in \"{}\"", language.code));
            // Keeps the row complete: a missing Spanish text becomes the English one, and a
            // missing English text becomes the key.
            row.push_back(row.empty() ? key : row.front());
            continue;
        }
        row.push_back(text->AsText());
        if (PlacesOf(row.back()) != PlacesOf(row.front())) report("takes different arguments in its languages");
    }
    // The first text for a key wins, and a later one is reported and dropped.
    if (!texts.emplace(key, std::move(row)).second) report("is in another table too");
}

}  // namespace vantrel
