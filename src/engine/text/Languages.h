#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Format.h"
#include "engine/data/Fields.h"
#include "engine/scene/System.h"

namespace vantrel {

/// The key of a text in the string tables. In a file it is just the key.
struct LocalizedText {
    std::string key;

    /// In the selected language, with "{0}" and so on filled in. An empty key gives an empty text.
    template <class... Args>
    std::string Get(const Args&... arguments) const {
        return Format::Text(Pattern(), arguments...);
    }

    bool empty() const { return key.empty(); }
    bool operator==(const LocalizedText&) const = default;

private:
    std::string Pattern() const;
};

DECLARE_CODEC(LocalizedText);

/// The string tables of strings/ and the language in which they are read. It is the device's until the player picks
/// one, which is remembered.
class Languages : public System {
public:
    struct Language {
        std::string code;
        std::string name;  ///< As its speakers write it.
    };

    static inline Event<> onChanged;
    /// Raised for each key read from an authored file, for the content check.
    static inline Event<const LocalizedText&, Source> onKeyRead;

    Languages();

    static const std::vector<Language>& All();
    static int SelectedIndex() { return Get<Languages>()._selected; }
    static const Language& Selected();
    /// False for a code that is not in the list. Numbers and dates follow the language.
    static bool Select(std::string_view code);

    static bool Has(std::string_view key);
    /// An unknown key is logged once and stands for itself.
    static std::string Translate(std::string_view key);
    /// What is wrong with the tables, one line for each mistake.
    static const std::vector<std::string>& Problems();

private:
    struct Tables {
        std::map<std::string, std::vector<std::string>, std::less<>> texts;  ///< In the order of `All`.
        std::vector<std::string> problems;

        void AddFile(const std::string& path);
        void Add(const std::string& key, const Value& entry);
    };

    static const Tables& GetTables();
    bool Use(std::string_view code);

    int _selected = 0;
    std::optional<Tables> _tables;
    std::set<std::string> _reportedKeys;
};

}  // namespace vantrel
