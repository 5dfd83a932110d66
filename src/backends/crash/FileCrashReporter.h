#pragma once

#include <csignal>
#include <filesystem>

#include "backends/crash/CrashReporter.h"
#include "engine/core/OrderedMap.h"

namespace vantrel {

/// Writes the keys and a stack trace to a file when the process crashes. `llvm-addr2line` names the places in it.
class FileCrashReporter : public CrashReporter {
public:
    explicit FileCrashReporter(const std::filesystem::path& file) : _file(file) {}
    ~FileCrashReporter() override;

    Answer<bool> CheckDependencies() override;
    void ReportCrashes() override;
    void SetKey(const std::string& key, const std::string& value) override;

private:
    static void OnSignal(int signal);
    void RestoreHandlers();

    static inline FileCrashReporter* _armed = nullptr;

    std::string _file;
    OrderedMap<std::string, std::string> _keys;
    std::string _keyLines;  ///< Kept ready, since a signal handler cannot build text.
    OrderedMap<int, struct sigaction> _outerHandlers;
};

}  // namespace vantrel
