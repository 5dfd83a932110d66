#pragma once

#include <string_view>

#include "engine/platform/CommandLine.h"

namespace vantrel {

/// One job of a developers' tool, such as `vantrel-bake check` or `vantrel-bench physics`. It registers itself.
class Command {
public:
    virtual ~Command() = default;

    virtual void Declare(CommandLine&) {}
    /// Returns the exit code. What it throws is printed and fails the program.
    virtual int Run() = 0;

    struct Entry {
        std::string_view program;
        std::string_view name;  ///< Empty for what the program does when no command is named.
        std::string_view description;
        Command* (*create)();
    };

    static bool Register(Entry entry);
    /// Runs the command of `program` that the first argument names.
    static int Main(std::string_view program, int argc, char** argv);
};

}  // namespace vantrel

#define REGISTER_COMMAND(Class, program, name, description)                                \
    [[maybe_unused]] static const bool isRegistered##Class = ::vantrel::Command::Register( \
        {program, name, description, []() -> ::vantrel::Command* { return new Class(); }})
