#pragma once

#include "backends/Answer.h"

namespace vantrel {

class CrashReporter {
public:
    virtual ~CrashReporter() = default;

    /// Fails with the name of what is wrong when the service cannot run on this device.
    virtual Answer<bool> CheckDependencies() = 0;
    /// From now on a crash or an uncaught exception leaves a report.
    virtual void ReportCrashes() = 0;
    virtual void SetKey(const std::string& key, const std::string& value) = 0;
};

}  // namespace vantrel
