/*
 * Sends each line through one spdlog logger to the console and, once SetFile has opened one, to a
 * file, then to the observer. Writing, changing the file and changing the observer hold the same
 * mutex, so the sinks can be the kind without locks of their own.
 */
#include "engine/core/Log.h"

#include <mutex>

#include <spdlog/logger.h>
#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace vantrel {
namespace {

constexpr const char* LINE_PATTERN = "%H:%M:%S.%e %^%-7l%$ %v";

struct LogState {
    LogState() {
        console->set_pattern(LINE_PATTERN);
        logger.flush_on(spdlog::level::info);
    }

    // Recursive, because SetFile logs a warning while it holds the lock, and an observer may log
    // from inside its own call.
    std::recursive_mutex mutex;
    spdlog::sink_ptr console = std::make_shared<spdlog::sinks::stderr_color_sink_st>();
    spdlog::logger logger{"vantrel", console};
    Log::Observer observer;
};

/// Never destroyed, so that static destructors can log.
LogState& State() {
    static LogState& state = *new LogState();
    return state;
}

spdlog::level::level_enum Convert(Log::Level level) {
    if (level == Log::Level::Error) return spdlog::level::err;
    return level == Log::Level::Warning ? spdlog::level::warn : spdlog::level::info;
}

}  // namespace

void Log::Write(Level level, const std::string& line) {
    const std::scoped_lock lock(State().mutex);
    State().logger.log(Convert(level), spdlog::string_view_t(line));
    if (State().observer) State().observer(level, line);
}

void Log::SetFile(const std::filesystem::path& file) {
    const std::scoped_lock lock(State().mutex);
    std::vector<spdlog::sink_ptr>& sinks = State().logger.sinks();
    // The console sink at index 0 stays. Dropping the file sink here closes the old file before
    // the rename.
    sinks.resize(1);
    if (file.empty()) return;

    // Receives the failure when there is no file to rename, which is then ignored. "game.log"
    // becomes "game.previous.log".
    std::error_code hasNoPreviousRun;
    std::filesystem::rename(file, std::filesystem::path(file).replace_extension(".previous.log"), hasNoPreviousRun);
    try {
        sinks.push_back(std::make_shared<spdlog::sinks::basic_file_sink_st>(file.string(), true));
        sinks.back()->set_pattern(LINE_PATTERN);
    } catch (const spdlog::spdlog_ex& error) {
        Warning("Logging to the console only: {}", error.what());
    }
}

void Log::SetConsoleLevel(Level lowest) {
    State().console->set_level(Convert(lowest));
}

Log::Observer Log::SetObserver(Observer observer) {
    const std::scoped_lock lock(State().mutex);
    return std::exchange(State().observer, std::move(observer));
}

}  // namespace vantrel
