/*
 * Turns a compiler-spelled list of enum values into name and value pairs, then searches them
 * linearly.
 */
#include "engine/data/EnumNames.h"

#include "engine/core/Strings.h"

namespace vantrel {

/// The signature ends in "[Values = <Kind::First, (Kind)1, Kind::Third>]".
EnumNames::EnumNames(std::string_view signature, int lowest) {
    const size_t first = signature.find("= <") + 3;
    int value = lowest;
    for (const std::string& spelled : Strings::Split(signature.substr(first, signature.rfind('>') - first), ',')) {
        // From `lowest` 0, `Kind::First` gives First = 0. `(Kind)1` ends in ')', so it has no name
        // and is skipped, but still counts, which makes Third 2.
        const size_t last = spelled.find_last_of(":) ");
        if (last == spelled.npos || spelled[last] != ')') _entries.push_back({spelled.substr(last + 1), value});
        ++value;
    }
}

std::string_view EnumNames::NameOf(int value) const {
    const auto found = std::ranges::find(_entries, value, &Entry::value);
    return found == _entries.end() ? std::string_view() : found->name;
}

std::optional<int> EnumNames::ValueOf(std::string_view name) const {
    const auto found = std::ranges::find(_entries, name, &Entry::name);
    return found == _entries.end() ? std::nullopt : std::optional(found->value);
}

}  // namespace vantrel
