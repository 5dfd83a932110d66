#include "engine/content/Assets.h"

#include <map>
#include <set>

#include "engine/content/ContentFiles.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"

namespace vantrel {
namespace {

struct Store {
    /// One file may be loaded as several classes.
    std::multimap<std::string, std::shared_ptr<Asset>> loaded;
    std::map<std::string, std::shared_ptr<Asset>, std::less<>> catalogues;
    std::set<std::string> reportedFailures;
    /// Files that were missing when they were named, whose stand-ins are in memory.
    std::set<std::string, std::less<>> standIns;
    std::set<std::pair<std::string, std::string>> inProgress;
    std::vector<std::shared_ptr<Asset>> survivors;
};

/// Never destroyed: catalogue entries that refer to one another in a circle stay here until the process ends.
Store& GetStore() {
    static Store& store = *new Store();
    return store;
}

}  // namespace

std::shared_ptr<Asset> AssetKind::LoadReferenced(const Value& path) const {
    if (path.AsText().empty()) return nullptr;
    // Most references are to what is in memory already, and asking the file system would cost more than all the rest.
    // The stand-in of a missing file is not taken so, as each file that names it is told.
    std::shared_ptr<Asset> resident = Assets::Resident(path.AsText(), *this);
    if (resident && !GetStore().standIns.contains(path.AsText())) return resident;
    if (ContentFiles::Exists(path.AsText())) return Assets::Require(path.AsText(), *this);

    // A class with a stand-in lets the game go on, but the mistake is in the file that names it.
    const std::string problem = path.source.Describe(fmt::format("no file '{}'", path.AsText()));
    try {
        std::shared_ptr<Asset> standIn = Assets::Require(path.AsText(), *this);
        // A name without an ending, such as that of a unit shape, is not meant to be a file.
        if (path.AsText().find('.') != std::string::npos) {
            Log::Warning("{}", problem);
            GetStore().standIns.insert(path.AsText());
        }
        return standIn;
    } catch (const DataError&) {
        throw DataError(problem);
    }
}

std::shared_ptr<Asset> Assets::Resident(const std::string& path, const AssetKind& kind) {
    for (auto [entry, end] = GetStore().loaded.equal_range(path); entry != end; ++entry) {
        if (kind.fits(*entry->second)) return entry->second;
    }
    return nullptr;
}

std::shared_ptr<Asset> Assets::Require(const std::string& path, const AssetKind& kind) {
    if (std::shared_ptr<Asset> resident = Resident(path, kind)) return resident;
    Store& store = GetStore();
    if (!kind.load) return LoadFieldList(path, kind);

    const auto [mark, isFirst] = store.inProgress.emplace(path, kind.id.name());
    if (!isFirst) throw DataError(Source::InFile(path), "needs itself in order to load");
    std::shared_ptr<Asset> asset;
    try {
        asset = kind.load(path);
    } catch (...) {
        store.inProgress.erase(mark);
        throw;
    }
    store.inProgress.erase(mark);

    if (!asset) throw DataError(Source::InFile(path), "cannot be loaded");
    if (asset->_assetPath.empty()) asset->_assetPath = path;
    store.loaded.emplace(path, asset);
    return asset;
}

std::shared_ptr<Asset> Assets::LoadFieldList(const std::string& path, const AssetKind& kind) {
    const Value document = ContentFiles::ReadYaml(path);
    const auto asset = std::static_pointer_cast<Asset>(codecs::CreateObject(document, kind.id, kind.fits));
    asset->_assetPath = path;

    // Known before its fields are read, so that they may lead back to it.
    const auto entry = GetStore().loaded.emplace(path, asset);
    try {
        Reader reader(Reader::Authored);
        codecs::ReadObject(*asset, document, reader);
        reader.Finish();
    } catch (...) {
        GetStore().loaded.erase(entry);
        if (asset.use_count() > 1) GetStore().survivors.push_back(asset);
        throw;
    }
    return asset;
}

std::shared_ptr<Asset> Assets::Load(const std::string& path, const AssetKind& kind) {
    try {
        return Require(path, kind);
    } catch (const DataError& error) {
        if (GetStore().reportedFailures.insert(path).second) Log::Error("Cannot load {}: {}", path, error.what());
        return nullptr;
    }
}

Asset& Assets::Catalogue(std::string_view name, const AssetKind& kind) {
    auto& catalogues = GetStore().catalogues;
    if (const auto known = catalogues.find(name); known != catalogues.end()) return *known->second;
    try {
        return *catalogues.emplace(name, Require(fmt::format("catalogues/{}.yaml", name), kind)).first->second;
    } catch (const DataError& error) {
        // Every catalogue is part of the game itself, so the game is not whole without it.
        Application::Fail(error.what());
        throw;
    }
}

void Assets::ReleaseUnused() {
    // Freeing a template may leave its materials unused, and those their textures.
    const auto isUnused = [](const auto& entry) { return entry.second.use_count() == 1; };
    while (std::erase_if(GetStore().loaded, isUnused) > 0) continue;
}

int Assets::LoadedCount() {
    return static_cast<int>(GetStore().loaded.size());
}

void Assets::ReleaseAll() {
    Store& store = GetStore();
    store.catalogues.clear();
    store.reportedFailures.clear();
    store.standIns.clear();
    ReleaseUnused();
    for (auto& [path, asset] : std::exchange(store.loaded, {})) store.survivors.push_back(std::move(asset));
}

}  // namespace vantrel
