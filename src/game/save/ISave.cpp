/*
 * Turns records into JSON documents and back, and moves them between the cache, the store and the
 * data folder. A load asks the cache first, then the store's journal, then the file, and leaves a
 * copy in the cache if the record allows it. A save goes through `SaveCommit`, which turns its
 * records into text, hands them to `SaveStore` as one set, refreshes the cache and then tells the
 * listeners. While a `SaveTogether` is open, the texts gather in one shared static instead, and
 * the outermost destructor writes them.
 */
#include "game/save/ISave.h"

#include "engine/core/Log.h"
#include "engine/data/Documents.h"
#include "engine/data/Fields.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "game/save/ISaveNotifier.h"
#include "game/save/SaveCache.h"
#include "game/save/SaveCommit.h"
#include "game/save/SaveStore.h"

namespace vantrel {

namespace {

/// Far beyond any record of the game, so that a file that is no record is not read whole.
constexpr size_t MAX_RECORD_BYTES = size_t{16} << 20;

SaveCache& Cache() {
    return System::Get<SaveCache>();
}

SaveStore& Store() {
    return System::Get<SaveStore>();
}

/// Idents come from other records and from the cloud, so one could try to name a file elsewhere.
bool IsSafeName(std::string_view group, std::string_view ident) {
    if (Files::IsPlainName(group) && Files::IsPlainName(ident)) return true;
    Log::Error("[ISave] \"{}\" is not a plain name for a record", ISave::GetPath(group, ident));
    return false;
}

std::filesystem::path FileOf(std::string_view group, std::string_view ident) {
    return Application::DataFolder() / ISave::GetPath(group, ident);
}

// A record still waiting in the journal counts as present, even if its own file does not exist
// yet. The `error_code` overload keeps a failing disk query from throwing.
bool HasFile(std::string_view group, std::string_view ident) {
    std::error_code ignored;
    return IsSafeName(group, ident) &&
           (Store().Unapplied(ISave::GetPath(group, ident)) || std::filesystem::exists(FileOf(group, ident), ignored));
}

struct ReadResult {
    std::shared_ptr<ISave> record;
    std::string damage;  ///< What could not be read.
};

/// What was saved while a `SaveTogether` is open, to be written as one.
struct Together {
    int depth = 0;
    SaveStore::Contents files;
    /// By file, as a record saved twice is announced once.
    std::map<std::string, std::shared_ptr<ISave>> saved;
};

Together& Joined() {
    static Together together;
    return together;
}

ReadResult ReadRecord(std::string_view group, std::string_view ident) {
    const std::string name = ISave::GetPath(group, ident);
    // The journal's text wins over the file, which may still hold the state before the last
    // commit.
    const std::string* journaled = Store().Unapplied(name);
    const Value document =
        ParseJson(journaled ? *journaled : Files::Read(FileOf(group, ident), MAX_RECORD_BYTES), name);
    ReadResult result;
    Reader reader(Reader::Stored);
    reader.Read(result.record, document.At(ident));
    // The content must agree with the name it was asked for by, or a renamed or copied file would
    // be cached and saved under another record's key.
    if (!result.record || result.record->GetGroup() != group || result.record->GetIdent() != ident) {
        throw DataError("it holds another record");
    }
    try {
        reader.Finish();
    } catch (const DataError& error) {
        // Kept as text instead of thrown on, as `Load` decides by `KeepsReadableFields` whether
        // the partly read record is still of use.
        result.damage = error.what();
    }
    return result;
}

/// The fresh record that takes its place will be saved one day, and must not overwrite what could be recovered.
void SetAside(const std::filesystem::path& file) {
    try {
        Log::Warning("[ISave] Kept the unreadable file as {}", Files::MoveAside(file).string());
    } catch (const FileError& error) {
        Log::Error("[ISave] {}", error.what());
    }
}

// The document has a single key, the ident, under which `ReadRecord` looks the record up again.
std::string WriteRecord(const ISave& record) {
    Value document;
    document.Set(record.GetIdent(), codecs::WriteObject(record, typeid(ISave)));
    return ToJson(document);
}

}  // namespace

std::string ISave::GetPath(std::string_view group, std::string_view ident) {
    // Group "CarConfig" with ident "abc" gives "CarConfig_abc.sav"; a `SingleSave` has its group
    // on both sides of the underscore.
    return fmt::format("{}_{}.sav", group, ident);
}

bool ISave::Exists(std::string_view group, std::string_view ident) {
    return Cache().Contains(group, ident) || HasFile(group, ident);
}

std::shared_ptr<ISave> ISave::Load(std::string_view group, std::string_view ident, SaveAccess access) {
    if (const std::shared_ptr<ISave> cached = Cache().Get(group, ident)) {
        return access == ReadOnly ? cached : cached->DeepClone();
    }
    if (!HasFile(group, ident)) return nullptr;

    try {
        const auto [record, damage] = ReadRecord(group, ident);
        // Thrown into the handler below, so a damaged record that does not keep its readable
        // fields ends like an unreadable one: file set aside, null returned.
        if (!damage.empty() && !record->KeepsReadableFields()) throw DataError(damage);
        record->OnRead();
        if (!damage.empty()) {
            // Written back at once, so that the next start does not find the damage again.
            Log::Error("[ISave] Cannot read all of {}, and keeps the rest: {}", GetPath(group, ident), damage);
            // The copy has to come before the write, which puts the reduced record in the damaged
            // file's place.
            record->KeepCopyAside();
            Store().Write({{GetPath(group, ident), WriteRecord(*record)}});
        }
        Cache().Set(*record);
        return record->DeepClone();
    } catch (const std::runtime_error& error) {
        Log::Error("[ISave] Cannot read {}: {}", GetPath(group, ident), error.what());
        SetAside(FileOf(group, ident));
        return nullptr;
    }
}

void ISave::Save() {
    SaveCommit().Add(*this).Save();
}

void ISave::KeepCopyAside() const {
    const std::filesystem::path file = FileOf(GetGroup(), GetIdent());
    std::error_code ignored;
    if (!std::filesystem::exists(file, ignored)) return;
    try {
        Log::Warning("[ISave] Kept a copy of {} as {}", GetPath(), Files::CopyAside(file).string());
    } catch (const FileError& error) {
        Log::Error("[ISave] {}", error.what());
    }
}

std::shared_ptr<ISave> ISave::DeepClone() const {
    // Created through its runtime type, so the copy has the derived class and not just the base.
    // Handing the raw `ISave` pointer to a `shared_ptr` also sets up `weak_from_this`, on which
    // `Share` relies.
    const std::shared_ptr<ISave> copy(static_cast<ISave*>(GetType().Create().release()));
    Copier copier;
    Fields::Of(*copy).CopyFrom(Fields::Of(*this), copier);
    return copy;
}

std::shared_ptr<ISave> ISave::Share() {
    // `lock` gives null for a record that no `shared_ptr` owns, such as one on the stack, where
    // `shared_from_this` would throw.
    const std::shared_ptr<ISave> shared = weak_from_this().lock();
    return shared ? shared : DeepClone();
}

SaveCommit& SaveCommit::Add(ISave& record) {
    const auto same = std::ranges::find_if(_records, [&](const ISave* added) {
        return added->GetGroup() == record.GetGroup() && added->GetIdent() == record.GetIdent();
    });
    if (same == _records.end()) {
        _records.push_back(&record);
    } else {
        *same = &record;
    }
    return *this;
}

SaveCommit& SaveCommit::Then(std::function<void()> announce) {
    _announcements.push_back(std::move(announce));
    return *this;
}

bool SaveCommit::Save() {
    // One record that may not be written would leave the others without it.
    for (const ISave* record : _records) {
        if (!IsSafeName(record->GetGroup(), record->GetIdent())) return false;
    }
    Together& together = Joined();
    SaveStore::Contents files;
    for (ISave* record : _records) {
        // Must run before the record is turned into text, or what the hook changes would be
        // missing from the file.
        record->OnSaving();
        files[record->GetPath()] = WriteRecord(*record);
    }
    if (together.depth > 0) {
        for (ISave* record : _records) {
            // A later save of the same record replaces the earlier text, so the outermost scope
            // writes the last state of each file.
            together.files[record->GetPath()] = files[record->GetPath()];
            together.saved[record->GetPath()] = record->Share();
            Cache().Set(*record);
            record->OnSaved();
        }
        for (const std::function<void()>& announce : std::exchange(_announcements, {})) announce();
        // The disk gets them only when the outermost `SaveTogether` ends.
        return false;
    }
    const bool isWritten = Store().Write(files);
    // Done even when the write failed, as the store keeps the text for another try and loads must
    // already see the new state. It also precedes the events, so a listener that loads the record
    // gets what was just saved.
    for (const ISave* record : _records) Cache().Set(*record);
    if (isWritten) {
        for (ISave* record : _records) ISaveNotifier::onSave(*record);
    }
    for (ISave* record : _records) record->OnSaved();
    // Taking the list out first means that a second `Save` on the same commit does not announce
    // again.
    for (const std::function<void()>& announce : std::exchange(_announcements, {})) announce();
    return isWritten;
}

SaveTogether::SaveTogether() {
    ++Joined().depth;
}

SaveTogether::~SaveTogether() {
    Together& together = Joined();
    // With two nested scopes the depth goes from 2 to 1 at the inner end, which returns here, and
    // to 0 at the outer end, which writes.
    if (--together.depth > 0 || together.files.empty()) return;
    // Both maps are emptied before anything is written or announced, so a listener that saves from
    // `onSave` starts from a clean state and does not write these files again.
    const SaveStore::Contents files = std::exchange(together.files, {});
    const auto saved = std::exchange(together.saved, {});
    try {
        if (!Store().Write(files)) return;
        for (const auto& [path, record] : saved) ISaveNotifier::onSave(*record);
    } catch (const std::exception& error) {
        Log::Error("[ISave] {}", error.what());
    }
}

}  // namespace vantrel
