#pragma once

#include <vector>

namespace vantrel {

class ISave;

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
    /// Does for each what `ISave::Save` does, and announces them only once all are written.
    void Save();

private:
    std::vector<ISave*> _records;
};

}  // namespace vantrel
