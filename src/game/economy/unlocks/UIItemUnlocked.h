#pragma once

#include <string>
#include <vector>

namespace vantrel {

class UIItemUnlocked {
public:
    /// Drops the notices that were held back during a drive.
    static void ClearPendingQueue() { _pendingQueue.clear(); }

private:
    static inline std::vector<std::string> _pendingQueue;
};

}  // namespace vantrel
