/*
 * Remembers which source file each recipe class came from, for lookup by class name.
 */
#include "tools/bake/Recipe.h"

#include <map>

namespace vantrel {
namespace {

std::map<std::string_view, std::string_view>& Sources() {
    // Built on first use, so it is ready even for calls during static initialisation. Views do not
    // own their text, which must outlive the map.
    static std::map<std::string_view, std::string_view> sources;
    return sources;
}

}  // namespace

bool Recipe::NoteSource(std::string_view className, std::string_view file) {
    const size_t tools = file.rfind("tools/bake/");
    Sources()[className] = tools == file.npos ? "" : file.substr(tools);
    return true;
}

std::string_view Recipe::SourceOf(std::string_view className) {
    const auto found = Sources().find(className);
    if (found == Sources().end()) throw std::logic_error(std::string(className) + " has no REGISTER_RECIPE");
    return found->second;
}

}  // namespace vantrel
