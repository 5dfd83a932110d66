#pragma once

#include <exception>
#include <filesystem>
#include <functional>
#include <string>

#include <fmt/core.h>

namespace vantrel {

/// Writes to the console and, once one is opened, to a file. Any thread may log.
class Log {
public:
    enum class Level { Info, Warning, Error };
    using Observer = std::function<void(Level, const std::string&)>;

    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(Level::Info, fmt::vformat(format, fmt::make_format_args(args...)));
    }

    /// For what the game expects and copes with.
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(Level::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
    }

    /// For what should not happen. An error fails any test that does not expect it.
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(Level::Error, fmt::vformat(format, fmt::make_format_args(args...)));
    }

    static void Write(Level level, const std::string& line);

    /// The file of the run before is kept beside the new one. An empty path closes the file.
    static void SetFile(const std::filesystem::path& file);
    static void SetConsoleLevel(Level lowest);

    /// One observer sees every line. Returns the one it replaces.
    static Observer SetObserver(Observer observer);
};

}  // namespace vantrel
