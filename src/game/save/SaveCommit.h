#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "game/save/ISave.h"

namespace vantrel {

/// Records saved as one, such as the stash that pays and the record that gets what was bought: whenever the process or
/// the machine stops, either every one of them holds its change or none does.
///
///     SaveCommit purchase;
///     purchase.Add(*currencies).Add(*car);
///     purchase.Save();
class SaveCommit {
public:
    /// A record of the caller's own, as a private load gives it. A second record of the same group and ident takes
    /// the place of the first.
    SaveCommit& Add(ISave& record);
    /// The commit's own private copy of a single record, loaded and added at the first ask, so that several grants
    /// into one commit change the same copy.
    template <class Record>
    Record& Hold() {
        for (const std::shared_ptr<ISave>& held : _held) {
            if (const auto record = std::dynamic_pointer_cast<Record>(held)) return *record;
        }
        const std::shared_ptr<Record> record = Record::Load(PrivateCopy);
        _held.push_back(record);
        Add(*record);
        return *record;
    }
    /// Runs after `Save`, for the events that tell what the records now hold.
    SaveCommit& Then(std::function<void()> announce);
    /// Does for each what `ISave::Save` does, and announces them only once all are written. Whether the disk took
    /// them now; if not, they are written again later with every other record that waits.
    bool Save();

private:
    std::vector<ISave*> _records;
    std::vector<std::shared_ptr<ISave>> _held;
    std::vector<std::function<void()>> _announcements;
};

/// While one lives, every save joins one commit that is written when the outermost one ends, so that a reward that
/// pays into some records and marks itself paid in another is paid exactly once whenever the process stops. Loads in
/// the meantime see what was saved; `ISaveNotifier::onSave` waits for the disk, and a `SaveCommit::Save` meanwhile says
/// that its records are not on the disk yet.
///
///     const SaveTogether reward;
///     prize.ConsumeReward("daily_reward");
///     day->Save();
class SaveTogether {
public:
    SaveTogether();
    ~SaveTogether();
    SaveTogether(const SaveTogether&) = delete;
    SaveTogether& operator=(const SaveTogether&) = delete;
};

}  // namespace vantrel
