/*
 * Plays a pack delivery service and a content catalogue with two folders: zips from the offer
 * folder are copied to the install folder at a set speed and mounted. A zip in the install folder
 * is the only record that a pack is installed; `_attempts` tells what became of the others.
 * `Download` queues names, and `Advance` works through them over the frames, with `Open` for packs
 * on the device and `Fetch`, then `Install`, for the rest. The size and digest in the catalogue
 * decide whether a zip is the expected one.
 */
#include "backends/packs/LocalPackStore.h"

#include "engine/content/Assets.h"
#include "engine/content/ContentFiles.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/data/Digest.h"
#include "engine/data/Zip.h"
#include "engine/platform/Files.h"

namespace vantrel {

namespace {

namespace fs = std::filesystem;
using Call = BackendSettings::Call;
using Network = BackendSettings::Network;

constexpr const char* BUILT_IN = "built-in";
constexpr const char* PACK_CATALOGUE = "catalogues/CustomAssetInventory.yaml";

/// Answers a call of the catalogue. What `work` throws becomes the error.
template <class Result>
Answer<Result> AnswerLater(std::function<Result()> work) {
    Answer<Result> answer;
    Backends::Defer(Call::UpdateCatalog, [answer, work] {
        try {
            if (Backends::Settings().Fails(Call::UpdateCatalog))
                throw std::runtime_error("the catalogue is unavailable");
            answer.Set(work());
            answer.Finish();
        } catch (const std::runtime_error& error) {
            answer.Finish(error.what());
        }
        return true;
    });
    return answer;
}

}  // namespace

std::optional<fs::path> LocalPackStore::InstallPath(const std::string& name) const {
    std::error_code isUnknown;
    // The name is checked before it becomes part of a path. A file that cannot be examined counts
    // as not installed instead of throwing.
    if (!Files::IsPlainName(name) || !fs::is_regular_file(Installed(name), isUnknown)) return std::nullopt;
    return Installed(name);
}

fs::path LocalPackStore::Offered(const std::string& name) const {
    const std::string& folder = Backends::Settings().deliveryFolder;
    return (folder.empty() ? _offerFolder : fs::path(folder)) / (name + ".zip");
}

std::optional<LocalPackStore::Figures> LocalPackStore::FiguresOf(const std::string& name) {
    const Value catalogue = ContentFiles::ReadYaml(PACK_CATALOGUE);
    const Value* packs = catalogue.Find("packs");
    for (const Value& pack : packs && packs->IsList() ? packs->AsList() : std::vector<Value>{}) {
        const Value* packName = pack.Find("packName");
        if (!packName || !packName->IsText() || packName->AsText() != name) continue;
        const Value *size = pack.Find("size"), *digest = pack.Find("digest");
        if (!size || !digest || !digest->IsText()) return std::nullopt;
        return Figures{size->AsInteger(), digest->AsText()};
    }
    return std::nullopt;
}

int64_t LocalPackStore::OfferedSize(const std::string& name) const {
    std::error_code isMissing;
    const auto size = Files::IsPlainName(name) ? fs::file_size(Offered(name), isMissing) : 0;
    // On an error `file_size` gives the largest unsigned value, so the error must be looked at
    // before the cast. 0 thus means not on offer, whether the name is bad or the file is missing
    // or empty.
    return isMissing ? 0 : static_cast<int64_t>(size);
}

PackDelivery::State LocalPackStore::StateOf(const std::string& name) const {
    const int64_t size = OfferedSize(name);
    // The file on the device outranks the rest: an installed pack is complete even without a
    // network or an offer, and whatever its last attempt came to.
    if (InstallPath(name)) return {name, Status::Completed, Error::NoError, size};
    if (!Files::IsPlainName(name)) return {name, Status::Failed, Error::InvalidRequest};
    if (Backends::Settings().network == Network::None) return {name, Status::Failed, Error::NetworkError};
    if (size == 0 || !FiguresOf(name)) return {name, Status::Failed, Error::PackUnavailable};

    const auto attempt = _attempts.find(name);
    if (attempt == _attempts.end()) return {name, Status::NotInstalled, Error::NoError, size};
    return {name, attempt->second.status, attempt->second.error, size};
}

Answer<std::vector<PackDelivery::State>> LocalPackStore::QueryStates(const Names& names) {
    Answer<std::vector<State>> answer;
    Backends::Defer(Call::QueryPacks, [this, names, answer] {
        if (Backends::Settings().Fails(Call::QueryPacks)) {
            answer.Finish(std::string(EnumName(Error::ApiNotAvailable)));
            return true;
        }
        std::vector<State> states;
        for (const std::string& name : names) states.push_back(StateOf(name));
        answer.Set(std::move(states));
        answer.Finish();
        return true;
    });
    return answer;
}

Answer<float> LocalPackStore::Download(const Names& names) {
    Transfer transfer{names};
    for (const std::string& name : names) {
        if (InstallPath(name)) continue;
        // Replaces an earlier attempt, whose error `Fetch` would otherwise take for that of this
        // one. Installed packs stay in the queue to be opened but add nothing to the total.
        _attempts[name] = {name, Status::Pending};
        transfer.totalBytes += static_cast<double>(OfferedSize(name));
    }

    Answer<float> answer;
    // The transfer lives in the closure, which is why that is mutable: queue and byte counts carry
    // over from frame to frame.
    Backends::Defer(Call::DownloadPacks, [this, transfer, answer]() mutable { return Advance(transfer, answer); });
    return answer;
}

bool LocalPackStore::Advance(Transfer& transfer, const Answer<float>& answer) {
    while (!transfer.waiting.empty()) {
        const std::string& name = transfer.waiting.front();
        std::optional<Error> outcome;
        // An answer that is never given would hold the download's dialog for ever.
        try {
            // No outcome means that the pack needs more frames. Packs that have one are settled
            // one after another within the same frame.
            outcome = InstallPath(name) ? Open(name) : Fetch(name, transfer);
        } catch (const std::exception& error) {
            Log::Error("The pack {} cannot be delivered: {}", name, error.what());
            outcome = Error::InternalError;
        }
        // Measured over all the packs: with 100 and 300 bytes, the first one done gives 0.25. The
        // total is 0 when, for one, everything was installed already.
        if (transfer.totalBytes > 0)
            answer.Set(Saturate(static_cast<float>(transfer.receivedBytes / transfer.totalBytes)));
        if (!outcome) return false;

        if (*outcome != Error::NoError) _attempts[name] = {name, Status::Failed, *outcome};
        // The first error is the one reported, but the packs behind it still get their turn.
        if (transfer.firstError == Error::NoError) transfer.firstError = *outcome;
        transfer.waiting.erase(transfer.waiting.begin());
    }
    // Set before `Finish`, whose callback may read it; with nothing to download, no share was
    // given above.
    if (transfer.firstError == Error::NoError) answer.Set(1);
    answer.Finish(transfer.firstError == Error::NoError ? "" : std::string(EnumName(transfer.firstError)));
    return true;
}

std::optional<PackDelivery::Error> LocalPackStore::Fetch(const std::string& name, Transfer& transfer) {
    const BackendSettings& settings = Backends::Settings();
    // Cancelled or removed meanwhile. That is no error, so the rest of the download goes on and
    // can still succeed.
    if (!_attempts.contains(name) || _attempts[name].status == Status::Canceled) return Error::NoError;
    if (const State state = StateOf(name); state.error != Error::NoError) return state.error;
    if (settings.Fails(Call::DownloadPacks)) return Error::NetworkError;

    // Waits without an outcome; once the network is Wi-Fi or mobile data is allowed, a later frame
    // carries on from the bytes received so far.
    const bool isHeldBack = settings.network == Network::Mobile && !_mayUseMobileData;
    _attempts[name].status = isHeldBack ? Status::WaitingForWifi : Status::Downloading;
    if (isHeldBack) return std::nullopt;

    // Where the running total must stand when this pack is complete. With 100 bytes installed and
    // a pack of 300 that is 400; at 350 received, another 100 are cut to 400, so none spill over
    // into the next pack.
    const double end = transfer.installedBytes + static_cast<double>(OfferedSize(name));
    const double arrived = static_cast<double>(settings.downloadBytesPerSecond) * Time::UnscaledDelta();
    transfer.receivedBytes = std::min(transfer.receivedBytes + arrived, end);
    if (transfer.receivedBytes < end) return std::nullopt;
    transfer.installedBytes = end;
    return Install(name);
}

PackDelivery::Error LocalPackStore::Install(const std::string& name) {
    std::string archive;
    try {
        archive = Files::Read(Offered(name));
    } catch (const FileError& error) {
        Log::Error("The pack {} cannot be fetched: {}", name, error.what());
        return Error::PackUnavailable;
    }
    try {
        const std::optional<Figures> figures = FiguresOf(name);
        if (!figures) throw DataError(Source::InFile(name), "the application does not know this pack");
        Zip::Verify(archive, Offered(name).string());
        if (std::ssize(archive) != figures->size || Digest(archive) != figures->digest) {
            throw DataError(Source::InFile(Offered(name).string()),
                            fmt::format("it is not the pack that the game was built with ({} bytes where {} were due)",
                                        archive.size(), figures->size));
        }
    } catch (const DataError& error) {
        Log::Error("The pack {} has arrived damaged: {}", name, error.what());
        return Error::PackDamaged;
    }

    std::error_code isUnknown;
    const fs::space_info space = fs::space(_installFolder, isUnknown);
    if (!isUnknown && space.available < archive.size()) {
        Log::Error("The pack {} needs {} bytes, and the disk has {}", name, archive.size(), space.available);
        return Error::InsufficientStorage;
    }
    // Through a temporary file beside it, so that the pack on the device is the old one or the new one, never a part.
    try {
        Files::Write(Installed(name), archive);
    } catch (const FileError& error) {
        Log::Error("The pack {} cannot be stored: {}", name, error.what());
        // The space left tells a full disk from other failures. If it cannot be told, `available`
        // is the largest value and the answer is `CannotStore`.
        return fs::space(_installFolder, isUnknown).available < archive.size() ? Error::InsufficientStorage
                                                                               : Error::CannotStore;
    }
    _attempts.erase(name);
    // The archive under this path has been replaced, so the old mount must go before the new one
    // is made.
    ContentFiles::Unmount(Installed(name));
    try {
        ContentFiles::Mount(Installed(name));
    } catch (const DataError& error) {
        Log::Error("The pack {} cannot be opened: {}", name, error.what());
        return Error::PackDamaged;
    }
    return Error::NoError;
}

PackDelivery::Error LocalPackStore::Open(const std::string& name) {
    if (ContentFiles::IsMounted(Installed(name))) return Error::NoError;
    try {
        ContentFiles::VerifyArchive(Installed(name));
        ContentFiles::Mount(Installed(name));
    } catch (const DataError& error) {
        Log::Error("The pack {} is damaged and must be downloaded again: {}", name, error.what());
        // With the file gone `InstallPath` no longer finds it, and the next `Download` fetches it
        // anew.
        Remove(name);
        return Error::InternalError;
    }
    // A store brings its packs up to date along with the application. If that fails the old one still serves.
    if (IsOutdated(name)) Install(name);
    return Error::NoError;
}

bool LocalPackStore::IsOutdated(const std::string& name) const {
    // Only a pack that is known, offered and installed can be outdated. The digest comes last
    // because it needs the whole file read.
    const std::optional<Figures> figures = FiguresOf(name);
    return figures && OfferedSize(name) > 0 && InstallPath(name) &&
           Digest(Files::Read(Installed(name))) != figures->digest;
}

Answer<bool> LocalPackStore::AskForMobileData() {
    Answer<bool> answer;
    Backends::Defer(Call::AskForMobileData, [this, answer] {
        _mayUseMobileData =
            Backends::Settings().allowsMobileData && !Backends::Settings().Fails(Call::AskForMobileData);
        answer.Set(_mayUseMobileData);
        answer.Finish();
        return true;
    });
    return answer;
}

void LocalPackStore::Cancel(const Names& names) {
    for (const std::string& name : names) {
        // Only marks the attempt; `Fetch` sees the mark when it next gets to the pack and passes
        // over it.
        if (_attempts.contains(name)) _attempts[name] = {name, Status::Canceled};
    }
}

void LocalPackStore::Remove(const std::string& name) {
    // Comes before the test so that a pack still on its way is dropped too.
    _attempts.erase(name);
    if (!InstallPath(name)) return;
    ContentFiles::Unmount(Installed(name));
    std::error_code error;
    if (!fs::remove(Installed(name), error)) Log::Error("The pack {} cannot be removed: {}", name, error.message());
}

LocalPackStore::Names LocalPackStore::Locators() const {
    Names locators{BUILT_IN};
    std::error_code hasNoPacks;
    // The set sorts the files, as a directory lists them in no certain order. If the folder cannot
    // be opened, the iterator is already at its end and only the built-in content is listed.
    for (const fs::path& file : std::set<fs::path>(fs::directory_iterator(_installFolder, hasNoPacks), {})) {
        if (file.extension() == ".zip") locators.push_back(file.stem());
    }
    return locators;
}

Answer<bool> LocalPackStore::ClearDependencyCache(const std::string&) {
    return AnswerLater<bool>([] {
        Assets::ReleaseUnused();
        return true;
    });
}

Answer<LocalPackStore::Names> LocalPackStore::CheckForUpdates() {
    return AnswerLater<Names>([this] {
        Names outdated = Locators();
        std::erase_if(outdated, [this](const std::string& name) { return !IsOutdated(name); });
        return outdated;
    });
}

Answer<bool> LocalPackStore::Update(const Names& locators) {
    return AnswerLater<bool>([this, locators] {
        for (const std::string& name : locators) {
            // Stops at the first failure; the packs before it stay updated, and a second call
            // passes over them.
            if (IsOutdated(name) && Install(name) != Error::NoError)
                throw std::runtime_error(name + " was not updated");
        }
        return true;
    });
}

Answer<bool> LocalPackStore::Initialize() {
    return AnswerLater<bool>([this] {
        for (const std::string& name : Locators()) {
            // `Open` has tried to remove a damaged pack by then, so calling this again can
            // succeed. `BUILT_IN` stands for no file and is passed over.
            if (InstallPath(name) && Open(name) != Error::NoError) throw std::runtime_error(name + " cannot be opened");
        }
        return true;
    });
}

}  // namespace vantrel
