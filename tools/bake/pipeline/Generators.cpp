/*
 * Computes a digest over the source files that a recipe's file leads to. Reach and ReachIncludes
 * call each other to collect paths in one set, which also ends cycles of includes. Fingerprint
 * then joins the paths and digests in the set's sorted order, so the order of discovery does not
 * matter. Texts and fingerprints are kept for the object's life, so later edits go unseen.
 */
#include "tools/bake/pipeline/Generators.h"

#include "engine/core/Strings.h"
#include "engine/platform/Files.h"
#include "tools/bake/pipeline/BakeCache.h"

namespace vantrel {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view BAKE_FOLDER = "tools/bake/";
constexpr std::string_view INCLUDE = "#include \"";

}  // namespace

const std::string& Generators::Fingerprint(const std::string& sourceFile) {
    // References into a std::map stay valid as it grows. An empty entry means that the digest is
    // still to be computed.
    std::string& fingerprint = _fingerprints[sourceFile];
    if (!fingerprint.empty()) return fingerprint;

    std::set<std::string> reached;
    Reach(sourceFile, reached);
    const fs::file_time_type built = fs::last_write_time("/proc/self/exe");
    std::string code;
    for (const std::string& file : reached) {
        // Reach also puts folder names into the set, and these have no text.
        if (TextOf(file).empty()) continue;
        code += file + Digest(TextOf(file));
        // This program no longer matches the file, so its results must not pass for those of the new code.
        if (fs::last_write_time(_checkout / file) > built) code += std::to_string(built.time_since_epoch().count());
    }
    return fingerprint = Digest(code);
}

void Generators::Reach(const std::string& file, std::set<std::string>& reached) {
    if (reached.contains(file) || !fs::is_regular_file(_checkout / file)) return;
    reached.insert(file);
    // Leads from a header to its implementation; for a .cpp file the call returns at once.
    Reach(fs::path(file).replace_extension(".cpp"), reached);
    if (!file.starts_with(BAKE_FOLDER)) return;

    ReachIncludes(file, reached);
    // For tools/bake/model/Solids.h this takes in the whole of tools/bake/model, once. A file
    // directly in tools/bake/ has no further slash and brings in no siblings.
    const size_t slash = file.find('/', BAKE_FOLDER.size());
    if (slash == file.npos || !reached.insert(file.substr(0, slash)).second) return;
    for (const fs::path& sibling : fs::recursive_directory_iterator(_checkout / file.substr(0, slash))) {
        Reach(sibling.lexically_relative(_checkout), reached);
    }
}

void Generators::ReachIncludes(const std::string& file, std::set<std::string>& reached) {
    for (const std::string& line : Strings::Split(TextOf(file), '\n')) {
        if (!line.starts_with(INCLUDE)) continue;
        const std::string header = line.substr(INCLUDE.size(), line.find('"', INCLUDE.size()) - INCLUDE.size());
        Reach(header.starts_with("tools/") ? header : "src/" + header, reached);
    }
}

const std::string& Generators::TextOf(const std::string& file) {
    const auto [entry, isNew] = _texts.try_emplace(file);
    if (isNew && fs::is_regular_file(_checkout / file)) entry->second = Files::Read(_checkout / file);
    return entry->second;
}

}  // namespace vantrel
