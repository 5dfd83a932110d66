/*
 * Turns the words of a phrase into notes, with `steps` as the cursor that each word moves on, and
 * writes a phrase back as the text it was read from. Faults in a word are reported against the
 * value that holds the phrase.
 */
#include "tools/bake/sound/Phrase.h"

#include <charconv>
#include <sstream>

#include <fmt/core.h>

#include "engine/core/Strings.h"

namespace vantrel {

namespace {

using synth::Phrase;

int ReadNumber(std::string_view digits, const Value& where) {
    int number = 0;
    const auto [end, error] = std::from_chars(digits.begin(), digits.end(), number);
    // The whole of it must be digits, so an empty text, "6a" and "-2" all fail.
    if (error != std::errc() || end != digits.end() || number < 0)
        where.Fail(fmt::format("\"{}\" is no number", digits));
    return number;
}

int ReadKey(std::string_view name, const Value& where) {
    if (name == "x") return Phrase::Note().key;
    // The place of a letter in this string is its semitone above C: E is 4, F is 5.
    const size_t letter = name.size() < 2 ? std::string_view::npos : std::string_view("C D EF G A B").find(name[0]);
    if (letter == std::string_view::npos) where.Fail(fmt::format("\"{}\" is no note", name));
    const int accidental = name[1] == '#' ? 1 : name[1] == 'b' ? -1 : 0;
    // Bb3 gives 12 * (3 + 1) + 11 - 1 = 58.
    return 12 * (ReadNumber(name.substr(accidental ? 2 : 1), where) + 1) + static_cast<int>(letter) + accidental;
}

void ReadWord(Phrase& phrase, std::string word, const Value& where) {
    Phrase::Note note{.step = phrase.steps};
    // The accent comes last, as in "C4:6!", so it must go before the length is read.
    if (word.ends_with('!') || word.ends_with('?')) {
        note.velocity = word.back() == '!' ? 1.3f : 0.5f;
        word.pop_back();
    }
    if (const size_t colon = word.find(':'); colon != std::string::npos) {
        note.length = ReadNumber(std::string_view(word).substr(colon + 1), where);
        word.resize(colon);
    }
    // Moves on once a word, so the notes of a chord share one step and a rest only takes up time.
    phrase.steps += note.length;
    if (word == ".") return;

    for (const std::string& name : Strings::Split(word, '+')) {
        note.key = ReadKey(name, where);
        phrase.notes.push_back(note);
    }
}

}  // namespace

void Codec<Phrase>::Read(Phrase& field, const Value& value, Reader&) {
    // Also clears the notes and steps of an earlier read.
    field = {value.AsText()};
    std::istringstream words(field.text);
    for (std::string word; words >> word;) {
        if (word != "|") {
            ReadWord(field, word, value);
        } else if (field.steps % Phrase::STEPS_PER_BAR != 0) {
            value.Fail(fmt::format("a bar line comes after {} steps", field.steps));
        }
    }
}

Value Codec<Phrase>::Write(const Phrase& field) {
    return field.text;
}

}  // namespace vantrel
