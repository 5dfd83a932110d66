#include "game/save/ISave.h"

#include "engine/core/Log.h"
#include "engine/data/Documents.h"
#include "engine/data/Fields.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "game/save/ISaveNotifier.h"
#include "game/save/SaveCache.h"

namespace vantrel {

namespace {

SaveCache& Cache() {
    return System::Get<SaveCache>();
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

bool HasFile(std::string_view group, std::string_view ident) {
    std::error_code ignored;
    return IsSafeName(group, ident) && std::filesystem::exists(FileOf(group, ident), ignored);
}

std::shared_ptr<ISave> ReadRecord(std::string_view group, std::string_view ident) {
    const Value document = ParseJson(Files::Read(FileOf(group, ident)), ISave::GetPath(group, ident));
    std::shared_ptr<ISave> record;
    ReadValue(record, document.At(ident), Reader::Stored);
    if (!record || record->GetGroup() != group || record->GetIdent() != ident) {
        throw DataError("it holds another record");
    }
    return record;
}

/// The fresh record that takes its place will be saved one day, and must not overwrite what could be recovered.
void SetAside(const std::filesystem::path& file) {
    try {
        Log::Warning("[ISave] Kept the unreadable file as {}", Files::MoveAside(file).string());
    } catch (const FileError& error) {
        Log::Error("[ISave] {}", error.what());
    }
}

bool WriteRecord(const ISave& record) {
    Value document;
    document.Set(record.GetIdent(), codecs::WriteObject(record, typeid(ISave)));
    try {
        Files::Write(FileOf(record.GetGroup(), record.GetIdent()), ToJson(document));
        return true;
    } catch (const FileError& error) {
        Log::Error("[ISave] Cannot save {}: {}", record.GetPath(), error.what());
        return false;
    }
}

}  // namespace

std::string ISave::GetPath(std::string_view group, std::string_view ident) {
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
        const std::shared_ptr<ISave> record = ReadRecord(group, ident);
        Cache().Set(*record);
        return record->DeepClone();
    } catch (const std::runtime_error& error) {
        Log::Error("[ISave] Cannot read {}: {}", GetPath(group, ident), error.what());
        SetAside(FileOf(group, ident));
        return nullptr;
    }
}

void ISave::Save() {
    if (!IsSafeName(GetGroup(), GetIdent())) return;
    const bool isWritten = WriteRecord(*this);
    Cache().Set(*this);
    if (isWritten) ISaveNotifier::onSave(*this);
}

std::shared_ptr<ISave> ISave::DeepClone() const {
    const std::shared_ptr<ISave> copy(static_cast<ISave*>(GetType().Create().release()));
    Copier copier;
    Fields::Of(*copy).CopyFrom(Fields::Of(*this), copier);
    return copy;
}

std::shared_ptr<ISave> ISave::Share() {
    const std::shared_ptr<ISave> shared = weak_from_this().lock();
    return shared ? shared : DeepClone();
}

}  // namespace vantrel
