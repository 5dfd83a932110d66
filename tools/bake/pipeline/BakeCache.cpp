/*
 * Keeps finished bakes on disk as folder/key/digest of the inputs, where an entry holds a manifest
 * and output files named by their own digests. Find walks the entries under a key and returns the
 * first whose recorded inputs still have the digests that the caller reports. Store builds an
 * entry in a draft folder and moves it into place with a single rename, so that Find does not meet
 * half an entry. Prune judges a key by the modification time of its folder, which a hit in Find
 * renews.
 */
#include "tools/bake/pipeline/BakeCache.h"

#include <fstream>

#include <fmt/core.h>
#include <unistd.h>

#include "engine/data/Documents.h"
#include "engine/platform/Files.h"

namespace vantrel {
namespace {

namespace fs = std::filesystem;

constexpr const char* MANIFEST = "manifest.json";
constexpr std::chrono::days SHELF_LIFE{14};

// A changed input gives nothing and leaves the entry in place, as another checkout may still have
// the old input. Find deletes the entry only when reading it throws a std::runtime_error.
std::optional<Products> ReadEntry(const fs::path& entry, const BakeCache::InputDigest& digestOf) {
    const Value manifest = ParseJson(Files::Read(entry / MANIFEST), MANIFEST);
    const Value& inputs = manifest.At("inputs");
    for (size_t i = 0; i < inputs.Keys().size(); ++i) {
        if (digestOf(inputs.Keys()[i]) != inputs.Items()[i].AsText()) return std::nullopt;
    }

    const Value& outputs = manifest.At("outputs");
    Products products;
    for (size_t i = 0; i < outputs.Keys().size(); ++i) {
        const std::string& digest = outputs.Items()[i].AsText();
        if (!fs::exists(entry / digest)) throw FileError("an output is missing");
        products[outputs.Keys()[i]] = {entry / digest, digest};
    }
    return products;
}

}  // namespace

void WriteQuickly(const fs::path& file, std::string_view bytes) {
    fs::create_directories(file.parent_path());
    std::ofstream stream(file, std::ios::binary);
    if (!(stream << bytes).flush()) throw FileError("cannot write " + file.string());
}

std::optional<Products> BakeCache::Find(const std::string& key, const InputDigest& digestOf) const {
    std::error_code error;
    for (const fs::path& entry : fs::directory_iterator(_folder / key, error)) {
        try {
            if (std::optional<Products> products = ReadEntry(entry, digestOf)) {
                fs::last_write_time(_folder / key, fs::file_time_type::clock::now(), error);
                return products;
            }
        } catch (const std::runtime_error&) {
            fs::remove_all(entry, error);
        }
    }
    return std::nullopt;
}

void BakeCache::Store(const std::string& key, const std::map<std::string, std::string>& inputDigests,
                      const std::map<std::string, std::string>& outputs) const {
    // The process id keeps bakers that run at once out of each other's drafts. The draft lies
    // under the cache folder because a rename cannot cross file systems.
    const fs::path draft = _folder / fmt::format("draft{}", getpid());
    Value inputs = Value::Map(), written = Value::Map();
    for (const auto& [input, digest] : inputDigests) inputs.Set(input, digest);
    // Outputs with equal bytes share one file, since the digest is the file's name.
    for (const auto& [path, bytes] : outputs) WriteQuickly(draft / written.Set(path, Digest(bytes)).AsText(), bytes);

    Value manifest;
    manifest.Set("inputs", inputs);
    manifest.Set("outputs", written);
    WriteQuickly(draft / MANIFEST, ToJson(manifest));

    // The rename fails when another baker has stored the same result meanwhile.
    fs::create_directories(_folder / key);
    std::error_code error;
    fs::rename(draft, _folder / key / Digest(ToJson(inputs)), error);
    // Finds nothing to remove after a successful rename.
    fs::remove_all(draft, error);
}

void BakeCache::Prune() const {
    std::error_code error;
    for (const fs::directory_entry& key : fs::directory_iterator(_folder, error)) {
        const fs::file_time_type lastUse = key.last_write_time(error);
        if (!error && lastUse < fs::file_time_type::clock::now() - SHELF_LIFE) fs::remove_all(key, error);
    }
}

}  // namespace vantrel
