#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/System.h"

namespace vantrel {

/// The files of the records. What cannot be written is kept and written again, along with the next save and every few
/// seconds, until the disk takes it. Records saved together go through a journal first, which the next start finishes
/// when a stop came in the middle.
class SaveStore : public System {
public:
    /// A file's name in the data folder, and what it is to hold.
    using Contents = std::map<std::string, std::string>;

    /// Finishes what the last run left in its journal.
    SaveStore();
    /// Tries once more to write what is still kept.
    ~SaveStore() override;

    /// What the journal holds for the file, which is newer than the file itself. Null when it holds nothing.
    const std::string* Unapplied(const std::string& name) const;
    /// Whether all of them are on the disk now, as one: either all are there after a stop, or none is.
    bool Write(const Contents& files);
    /// Records that were saved and are only in memory.
    bool IsKeepingUnwritten() const { return !_unwritten.empty(); }

    void BeginFrame() override;

private:
    bool Commit(bool isRetry);
    void WriteAlone();
    void WriteJournal();
    void ApplyJournal();
    void Report(const std::string& names, const std::string& reason, bool isRetry);

    Contents _unwritten;
    /// What the journal on the disk holds, until every file in it has been written.
    Contents _journal;
    bool _isFailing = false;
    double _nextTry = 0;
};

}  // namespace vantrel
