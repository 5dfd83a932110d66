#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Math.h"

namespace vantrel {

/// The options of a program. A name without dashes is positional. `--help` and `--version` are always there.
class CommandLine {
public:
    CommandLine(std::string program, std::string description);
    ~CommandLine();

    void Flag(const std::string& name, bool& target, const std::string& help);
    void Option(const std::string& name, std::string& target, const std::string& help);
    void Option(const std::string& name, std::vector<std::string>& target, const std::string& help);
    void Option(const std::string& name, int& target, const std::string& help);
    void Option(const std::string& name, float& target, const std::string& help);
    /// Written as WxH.
    void Option(const std::string& name, Int2& target, const std::string& help);
    /// Makes an option that was just declared mandatory.
    void Require(const std::string& name);

    /// Returns the exit code when the program should stop: after the help, the version, or a message about a mistake.
    std::optional<int> Parse(int argc, const char* const* argv);

private:
    struct Parser;
    std::unique_ptr<Parser> _parser;
};

}  // namespace vantrel
