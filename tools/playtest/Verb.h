#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tools/playtest/GameDriver.h"

namespace vantrel {

/// The words after the verb on a line of a script. Asking for one that is missing or malformed throws `PlayError`.
class Arguments {
public:
    explicit Arguments(std::vector<std::string> words) : _words(std::move(words)) {}

    /// Words are split at spaces unless they are in double quotes; a word that starts with '#' starts a comment.
    static std::vector<std::string> Split(std::string_view line);

    size_t Count() const { return _words.size(); }
    const std::string& Text(size_t index) const;
    float Number(size_t index) const;
    float Number(size_t index, float fallback) const { return index < Count() ? Number(index) : fallback; }

private:
    std::vector<std::string> _words;
};

/// One kind of line in a play script. `vantrel-playtest verbs` lists them. A verb fails by throwing `PlayError`.
struct Verb {
    std::string_view usage;  ///< The verb and its arguments: "hold KEY SECONDS".
    std::string_view description;
    void (*run)(GameDriver& game, const Arguments& arguments);

    std::string_view Name() const { return usage.substr(0, usage.find(' ')); }

    /// Call it from a static initialiser.
    static bool Register(std::initializer_list<Verb> verbs);
    /// In order of name.
    static const std::vector<Verb>& All();
    /// Runs one line of a script.
    static void RunLine(GameDriver& game, std::string_view line);
};

}  // namespace vantrel
