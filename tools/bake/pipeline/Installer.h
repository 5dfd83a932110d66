#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "tools/bake/pipeline/BakeCache.h"

namespace vantrel {

/// Keeps data/, packs/ and delivery/ of a build in step with the products, touching only what differs.
class Installer {
public:
    /// The path patterns of each pack.
    using Packs = OrderedMap<std::string, std::vector<std::string>>;

    Installer(std::filesystem::path folder, Packs packs);

    /// Puts each product into data/, or into the folder of its pack under packs/.
    void Install(const Products& products);
    /// Archives the packs into delivery/ and removes whatever is not among the products.
    void Finish(const Products& products);

private:
    std::string PackOf(const std::string& path) const;
    std::string PlaceOf(const std::string& path) const;
    bool IsCurrent(const std::string& place, const std::string& digest) const;
    /// With the size and digest of each pack's archive as delivery/ holds it.
    void InstallPackCatalogue(const std::string& place, const Product& product);
    void Put(const std::string& place, const std::string& digest, std::string_view bytes);
    void SaveRecord() const;

    std::filesystem::path _folder;
    Packs _packs;
    std::map<std::string, std::string> _installed;  ///< The stamp of each file, by its place in the build.
};

}  // namespace vantrel
