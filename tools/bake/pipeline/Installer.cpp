/*
 * Copies products into the build folder and skips those whose recorded stamp still fits. The
 * constructor reads the record of the last run, Install may then be called repeatedly as products
 * come in, and Finish comes last with the full set, since it deletes the rest. The pack catalogue
 * is written in both steps because it describes the archives, which change only in Finish.
 */
#include "tools/bake/pipeline/Installer.h"

#include <set>

#include <fmt/core.h>
#include <fnmatch.h>

#include "engine/core/Strings.h"
#include "engine/data/Documents.h"
#include "engine/data/Zip.h"
#include "engine/platform/Files.h"

namespace vantrel {
namespace {

namespace fs = std::filesystem;

constexpr const char* RECORD = "baked.txt";
/// The game checks each download against the size and digest that this catalogue gives for the pack.
constexpr const char* PACK_CATALOGUE = "catalogues/CustomAssetInventory.yaml";

/// Also differs when somebody has edited or removed the installed file.
std::string Stamp(const fs::path& file, const std::string& digest) {
    std::error_code isMissing;
    // For a missing file the error overload returns the smallest time instead of throwing, so the
    // stamp does not fit the recorded one.
    return fmt::format("{}@{}", digest, fs::last_write_time(file, isMissing).time_since_epoch().count());
}

void RemoveAllBut(const fs::path& folder, const std::set<fs::path>& kept) {
    // The listing is copied first, because removing entries during the iteration could upset it.
    for (const fs::path& entry : std::vector<fs::path>(fs::directory_iterator(folder), {})) {
        const bool isFolder = fs::is_directory(entry);
        if (isFolder) RemoveAllBut(entry, kept);
        // Runs after the folder's own contents were dealt with, so a folder that has just been
        // emptied goes too.
        if (isFolder ? fs::is_empty(entry) : !kept.contains(entry)) fs::remove(entry);
    }
}

}  // namespace

Installer::Installer(fs::path folder, Packs packs) : _folder(std::move(folder)), _packs(std::move(packs)) {
    for (const char* part : {"data", "packs", "delivery"}) fs::create_directories(_folder / part);
    if (!fs::exists(_folder / RECORD)) return;
    for (const std::string& line : Strings::Split(Files::Read(_folder / RECORD), '\n')) {
        // Splits at the first space only, since a path may contain more: "ab@12 data/a b.txt"
        // gives the stamp "ab@12" and the place "data/a b.txt".
        const size_t space = line.find(' ');
        if (space != line.npos) _installed[line.substr(space + 1)] = line.substr(0, space);
    }
}

std::string Installer::PackOf(const std::string& path) const {
    for (const auto& [pack, patterns] : _packs) {
        for (const std::string& pattern : patterns) {
            if (fnmatch(pattern.c_str(), path.c_str(), 0) == 0) return pack;
        }
    }
    return "";
}

std::string Installer::PlaceOf(const std::string& path) const {
    const std::string pack = PackOf(path);
    return pack.empty() ? "data/" + path : "packs/" + pack + "/" + path;
}

bool Installer::IsCurrent(const std::string& place, const std::string& digest) const {
    const auto installed = _installed.find(place);
    return installed != _installed.end() && installed->second == Stamp(_folder / place, digest);
}

void Installer::Put(const std::string& place, const std::string& digest, std::string_view bytes) {
    WriteQuickly(_folder / place, bytes);
    // Must follow the write, as the stamp contains the file's new modification time.
    _installed[place] = Stamp(_folder / place, digest);
}

void Installer::Install(const Products& products) {
    for (const auto& [path, product] : products) {
        const std::string place = PlaceOf(path);
        // The product's digest alone cannot tell whether the catalogue is current, as its
        // installed text also depends on the archives.
        if (path == PACK_CATALOGUE) {
            InstallPackCatalogue(place, product);
        } else if (!IsCurrent(place, product.digest)) {
            Put(place, product.digest, Files::Read(product.location));
        }
    }
    SaveRecord();
}

void Installer::InstallPackCatalogue(const std::string& place, const Product& product) {
    Value catalogue = ParseYaml(Files::Read(product.location), PACK_CATALOGUE);
    if (const Value* listed = catalogue.Find("packs"); listed && listed->IsList()) {
        Value packs = *listed;
        for (Value& pack : packs.Items()) {
            const Value* name = pack.Find("packName");
            if (!name || !name->IsText()) continue;
            const fs::path archive = _folder / "delivery" / (name->AsText() + ".zip");
            // A pack without an archive keeps the values that the catalogue lists for it.
            if (!fs::is_regular_file(archive)) continue;
            const std::string bytes = Files::Read(archive);
            pack.Set("size", static_cast<int64_t>(bytes.size()));
            pack.Set("digest", Digest(bytes));
        }
        catalogue.Set("packs", std::move(packs));
    }
    const std::string bytes = ToJson(catalogue);
    if (!IsCurrent(place, Digest(bytes))) Put(place, Digest(bytes), bytes);
}

void Installer::Finish(const Products& products) {
    std::set<fs::path> kept;
    std::map<std::string, Products> packed;
    for (const auto& [path, product] : products) {
        kept.insert(_folder / PlaceOf(path));
        packed[PackOf(path)][path] = product;
    }

    for (const auto& [pack, patterns] : _packs) {
        const std::string place = "delivery/" + pack + ".zip";
        kept.insert(_folder / place);
        std::string listing;
        // The stamp rests on the paths and digests of the contents, not on the archive's bytes. An
        // unchanged pack is thus recognised without reading or zipping its files.
        for (const auto& [path, product] : packed[pack]) listing += path + product.digest;
        if (IsCurrent(place, Digest(listing))) continue;

        std::map<std::string, std::string> files;
        for (const auto& [path, product] : packed[pack]) files[path] = Files::Read(product.location);
        Put(place, Digest(listing), Zip::Pack(files));
    }
    // Repeated now that the archives are final, so that the sizes and digests are those of the new
    // ones.
    if (const auto catalogue = products.find(PACK_CATALOGUE); catalogue != products.end())
        InstallPackCatalogue(PlaceOf(PACK_CATALOGUE), catalogue->second);

    for (const char* part : {"data", "packs", "delivery"}) RemoveAllBut(_folder / part, kept);
    // Forgets the files just removed, which would otherwise stay in the record for good.
    std::erase_if(_installed, [&](const auto& entry) { return !kept.contains(_folder / entry.first); });
    SaveRecord();
}

void Installer::SaveRecord() const {
    std::string record;
    for (const auto& [place, stamp] : _installed) record += stamp + " " + place + "\n";
    // Written after the files it describes: if a run breaks off earlier, the old stamps no longer
    // fit and the files are simply installed again.
    WriteQuickly(_folder / RECORD, record);
}

}  // namespace vantrel
