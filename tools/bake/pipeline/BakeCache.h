#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/data/Digest.h"

namespace vantrel {

/// Writes without waiting for the disk, as nothing here is precious, and creates the folder.
void WriteQuickly(const std::filesystem::path& file, std::string_view bytes);

/// A file of the game's data, wherever its bytes lie at the moment.
struct Product {
    std::filesystem::path location;
    std::string digest;
};

/// By the path that the game knows each by.
using Products = std::map<std::string, Product>;

/// The results of earlier bakes, shared by every checkout and build of the machine. Several bakers may use it at once.
class BakeCache {
public:
    /// The present digest of an input; empty when it is gone.
    using InputDigest = std::function<std::string(const std::string& input)>;

    explicit BakeCache(std::filesystem::path folder) : _folder(std::move(folder)) {}

    /// A result under `key` whose inputs are still what they were.
    std::optional<Products> Find(const std::string& key, const InputDigest& digestOf) const;
    void Store(const std::string& key, const std::map<std::string, std::string>& inputDigests,
               const std::map<std::string, std::string>& outputs) const;

    /// Drops what no bake has asked for in a fortnight.
    void Prune() const;

private:
    std::filesystem::path _folder;
};

}  // namespace vantrel
