/*
 * Brings up the crash reporter and passes it named values that describe the game's state. Values
 * go into a queue first and are handed over once the reporter is ready, at once when set later or
 * on the next frame's check. The ready flag of CrashReportInit is what opens the queue.
 */
#include "game/services/crash/CrashReportCustomKey.h"

#include "backends/Backends.h"
#include "backends/crash/CrashReporter.h"

namespace vantrel {

REGISTER_TYPE(CrashReportInit);
REGISTER_TYPE(CrashReportCustomQueue);
REGISTER_TYPE(CrashReportCustomKey);

Routine CrashReportInit::Initialize() {
    const Answer<bool> check = Backends::Crashes().CheckDependencies();
    co_await check.Done();
    if (!check.Error().empty()) {
        Log::Error("Could not resolve all dependencies of the crash reporter: {}", check.Error());
        // The ready flag stays false here, so keys keep collecting in the queue, one value for
        // each name.
        co_return;
    }
    Backends::Crashes().ReportCrashes();
    Backends::Crashes().SetKey("Installer", Backends::Settings().installer);
    _isInitialized = true;
}

void CrashReportCustomQueue::HandOver() {
    if (_queue.empty() || !CrashReportInit::isInitialized()) return;
    // The queue is emptied as it is taken, so each waiting value is sent once.
    for (const auto& [key, value] : std::exchange(_queue, {})) Backends::Crashes().SetKey(key, value);
}

void CrashReportCustomKey::SetCustomKeySafe(const std::string& name, std::string text) {
    if (name.empty()) return;
    // Through the queue, so that an older value that is still waiting there cannot overwrite this one.
    CrashReportCustomQueue::Add(name, std::move(text));
    CrashReportCustomQueue::HandOver();
}

void CrashReportCustomKey::Describe(Fields& fields) {
    fields("key", key);
    fields("value", value);
    fields("setOnStart", setOnStart);
    fields("setOnEnable", setOnEnable);
    fields("removeOnDisable", removeOnDisable);
}

void CrashReportCustomKey::OnEnable() {
    if (setOnEnable) SetCustomKeySafe(key, value);
}

void CrashReportCustomKey::OnStart() {
    if (setOnStart) SetCustomKeySafe(key, value);
}

void CrashReportCustomKey::OnDisable() {
    // Removal means overwriting the value with an empty text; the name itself stays.
    if (removeOnDisable) SetCustomKeySafe(key, "");
}

}  // namespace vantrel
