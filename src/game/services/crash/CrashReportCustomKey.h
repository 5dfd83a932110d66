#pragma once

#include <string>

#include "engine/core/OrderedMap.h"

namespace vantrel {

/// The keys that were set before the crash reporter was ready.
class CrashReportCustomQueue {
public:
    static void Add(const std::string& key, std::string value) { _queue[key] = std::move(value); }

private:
    static inline OrderedMap<std::string, std::string> _queue;
};

/// Notes, for a crash report, what the game is doing.
class CrashReportCustomKey {
public:
    static void SetCustomKeySafe(const std::string& key, std::string value) {
        if (!key.empty()) CrashReportCustomQueue::Add(key, std::move(value));
    }
};

}  // namespace vantrel
