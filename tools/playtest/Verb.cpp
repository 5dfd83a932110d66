/*
 * Keeps one table of verbs, sorted by name, and runs script lines against it. Static initialisers
 * fill the table through Register before any line is played; RunLine then splits a line, looks up
 * its first word and hands the rest to the verb's function.
 */
#include "tools/playtest/Verb.h"

#include "engine/core/Strings.h"

namespace vantrel {
namespace {

std::vector<Verb>& Verbs() {
    // Made at the first call, so Register works from a static initialiser in any source file,
    // whichever runs first.
    static std::vector<Verb> verbs;
    return verbs;
}

}  // namespace

std::vector<std::string> Arguments::Split(std::string_view line) {
    std::vector<std::string> words;
    // Each round begins at a word, so '#' opens a comment only there and a#b is a plain word. The
    // line hold "Left Shift" 2 # wait gives hold, Left Shift and 2.
    for (line = Strings::Trim(line); !line.empty() && line[0] != '#'; line = Strings::Trim(line)) {
        const bool isQuoted = line[0] == '"';
        line.remove_prefix(isQuoted);
        const size_t end = line.find_first_of(isQuoted ? "\"" : " \t");
        if (isQuoted && end == line.npos) throw PlayError("a quotation is not closed");
        words.emplace_back(line.substr(0, end));
        // Also drops the space or closing quote that ended the word; without an end, the word was
        // the last.
        line.remove_prefix(end == line.npos ? line.size() : end + 1);
    }
    return words;
}

const std::string& Arguments::Text(size_t index) const {
    if (index >= Count()) throw PlayError("a word is missing: see `vantrel-playtest verbs`");
    return _words[index];
}

float Arguments::Number(size_t index) const {
    const std::optional<double> number = Strings::ParseNumber(Text(index));
    if (!number) throw PlayError(fmt::format("'{}' is not a number", Text(index)));
    return static_cast<float>(*number);
}

bool Verb::Register(std::initializer_list<Verb> verbs) {
    for (const Verb& verb : verbs) {
        // Finds the place that keeps the table sorted, which is also where a verb of the same name
        // would be.
        const auto place = std::ranges::lower_bound(Verbs(), verb.Name(), {}, &Verb::Name);
        if (place != Verbs().end() && place->Name() == verb.Name()) {
            throw std::logic_error(fmt::format("two verbs are named '{}'", verb.Name()));
        }
        Verbs().insert(place, verb);
    }
    return true;
}

const std::vector<Verb>& Verb::All() {
    return Verbs();
}

void Verb::RunLine(GameDriver& game, std::string_view line) {
    const std::vector<std::string> words = Arguments::Split(line);
    if (words.empty()) return;
    const auto verb = std::ranges::find(All(), words[0], &Verb::Name);
    if (verb == All().end()) throw PlayError(fmt::format("unknown verb '{}': see `vantrel-playtest verbs`", words[0]));
    verb->run(game, Arguments({words.begin() + 1, words.end()}));
}

}  // namespace vantrel
