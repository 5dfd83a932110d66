#include "game/save/SaveStore.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/data/Documents.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "game/save/ISaveNotifier.h"

namespace vantrel {

REGISTER_SYSTEM(SaveStore);

namespace {

constexpr std::string_view JOURNAL = "Saving.journal";
/// Seconds between two tries to write what is kept, on unscaled time.
constexpr double RETRY_SECONDS = 2;
/// Far beyond any record of the game: a journal holds a few of them.
constexpr size_t MAX_JOURNAL_BYTES = size_t{64} << 20;

std::filesystem::path PathOf(std::string_view name) {
    return Application::DataFolder() / name;
}

std::string NamesOf(const SaveStore::Contents& files) {
    std::vector<std::string> names;
    for (const auto& [name, text] : files) names.push_back(name);
    return Strings::Join(names, ", ");
}

/// Null when there is none. A journal that cannot be read was not written by the game, whose journals are replaced
/// whole, so it is moved aside.
SaveStore::Contents ReadJournal() {
    SaveStore::Contents files;
    const std::filesystem::path path = PathOf(JOURNAL);
    std::error_code ignored;
    if (!std::filesystem::exists(std::filesystem::symlink_status(path, ignored))) return files;
    try {
        const Value journal = ParseJson(Files::Read(path, MAX_JOURNAL_BYTES), JOURNAL);
        for (size_t i = 0; i < journal.Keys().size(); ++i) {
            const std::string& name = journal.Keys()[i];
            if (!Files::IsPlainName(name) || !name.ends_with(".sav")) journal.Fail("it names a file that is no record");
            files[name] = journal.Items()[i].AsText();
        }
    } catch (const std::runtime_error& error) {
        Log::Error("[ISave] Cannot finish the saves of the last run: {}", error.what());
        try {
            Log::Warning("[ISave] Kept the unreadable journal as {}", Files::MoveAside(path).string());
        } catch (const FileError& moving) {
            Log::Error("[ISave] {}", moving.what());
        }
        files.clear();
    }
    return files;
}

}  // namespace

SaveStore::SaveStore() : _journal(ReadJournal()) {
    if (_journal.empty()) return;
    Log::Info("[ISave] Finishing the saves of the last run: {}", NamesOf(_journal));
    ApplyJournal();
}

SaveStore::~SaveStore() {
    if (!_unwritten.empty() || !_journal.empty()) Commit(true);
    if (!_unwritten.empty()) Log::Error("[ISave] Lost what could not be saved: {}", NamesOf(_unwritten));
}

const std::string* SaveStore::Unapplied(const std::string& name) const {
    const auto found = _journal.find(name);
    return found == _journal.end() ? nullptr : &found->second;
}

bool SaveStore::Write(const Contents& files) {
    for (const auto& [name, text] : files) _unwritten[name] = text;
    return Commit(false);
}

void SaveStore::BeginFrame() {
    if ((_unwritten.empty() && _journal.empty()) || Time::PreciseUnscaled() < _nextTry) return;
    _nextTry = Time::PreciseUnscaled() + RETRY_SECONDS;
    Commit(true);
}

bool SaveStore::Commit(bool isRetry) {
    const std::string names = NamesOf(_unwritten);
    try {
        // While a journal is on the disk the next start applies it over the files, so nothing may go beside it.
        if (_unwritten.size() == 1 && _journal.empty()) {
            WriteAlone();
        } else if (!_unwritten.empty()) {
            WriteJournal();
        }
    } catch (const FileError& error) {
        Report(names, error.what(), isRetry);
        return false;
    }
    if (_isFailing) Log::Info("[ISave] Saved what had been kept in memory: {}", names);
    _isFailing = false;
    ApplyJournal();
    return true;
}

void SaveStore::WriteAlone() {
    const auto& [name, text] = *_unwritten.begin();
    Files::Write(PathOf(name), text);
    _unwritten.clear();
}

void SaveStore::WriteJournal() {
    Contents next = _journal;
    for (const auto& [name, text] : _unwritten) next[name] = text;
    Value journal = Value::Map();
    for (const auto& [name, text] : next) journal.Set(name, text);
    Files::Write(PathOf(JOURNAL), ToJson(journal));
    // From here on they are saved: a stop now leaves the journal, which the next start applies.
    _journal = std::move(next);
    _unwritten.clear();
}

void SaveStore::ApplyJournal() {
    if (_journal.empty()) return;
    try {
        for (const auto& [name, text] : _journal) Files::Write(PathOf(name), text);
        Files::Remove(PathOf(JOURNAL));
        _journal.clear();
    } catch (const FileError& error) {
        // The journal keeps them, and is applied again at the next save or start.
        Log::Warning("[ISave] {}", error.what());
    }
}

void SaveStore::Report(const std::string& names, const std::string& reason, bool isRetry) {
    if (isRetry) return;
    const bool isFirst = !_isFailing;
    _isFailing = true;
    if (!isFirst) return Log::Warning("[ISave] Cannot save {} yet: {}", names, reason);
    Log::Error("[ISave] Cannot save {}: {}. Kept in memory until it can be written.", names, reason);
    ISaveNotifier::onSaveFailed();
}

}  // namespace vantrel
