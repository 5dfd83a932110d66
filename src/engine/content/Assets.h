#pragma once

#include <memory>
#include <string>

#include "engine/data/Fields.h"

namespace vantrel {

/// Loads assets at once, by path, and keeps one of each for everybody to share. Main thread only.
class Assets {
public:
    /// Throws `DataError`.
    template <class T>
    static std::shared_ptr<T> Require(const std::string& path) {
        return std::static_pointer_cast<T>(Require(path, AssetKind::Of<T>()));
    }
    static std::shared_ptr<Asset> Require(const std::string& path, const AssetKind& kind);

    /// Null when it cannot be loaded, which is logged once for each path.
    template <class T>
    static std::shared_ptr<T> Load(const std::string& path) {
        return std::static_pointer_cast<T>(Load(path, AssetKind::Of<T>()));
    }
    static std::shared_ptr<Asset> Load(const std::string& path, const AssetKind& kind);
    /// The one already in memory, or null, and never a load.
    static std::shared_ptr<Asset> Resident(const std::string& path, const AssetKind& kind);

    /// The built-in catalogues/`name`.yaml, kept for as long as the engine runs. Throws `DataError`.
    template <class T>
    static T& Catalogue(std::string_view name) {
        return static_cast<T&>(Catalogue(name, AssetKind::Of<T>()));
    }

    /// Frees every asset that nothing else holds.
    static void ReleaseUnused();
    static int LoadedCount();

private:
    friend class Engine;

    static Asset& Catalogue(std::string_view name, const AssetKind& kind);
    static std::shared_ptr<Asset> LoadFieldList(const std::string& path, const AssetKind& kind);
    static void ReleaseAll();
};

}  // namespace vantrel
