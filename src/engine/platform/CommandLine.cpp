/*
 * Wraps CLI11 so that its types stay out of the header. Each declaration binds a name to a
 * variable of the caller by reference, and parsing writes through those bindings, so the targets
 * must still exist when `Parse` runs.
 */
#include "engine/platform/CommandLine.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "engine/core/Strings.h"
#include "engine/platform/Application.h"

namespace vantrel {

struct CommandLine::Parser : CLI::App {
    using CLI::App::App;
};

CommandLine::CommandLine(std::string program, std::string description)
    : _parser(std::make_unique<Parser>(std::move(description), program)) {
    _parser->set_version_flag("--version", fmt::format("{} {}", program, Application::Version()));
}

// Defined here because the `unique_ptr` can destroy a `Parser` only where that type is complete.
CommandLine::~CommandLine() = default;

void CommandLine::Flag(const std::string& name, bool& target, const std::string& help) {
    _parser->add_flag(name, target, help);
}

void CommandLine::Option(const std::string& name, std::string& target, const std::string& help) {
    _parser->add_option(name, target, help);
}

void CommandLine::Option(const std::string& name, std::vector<std::string>& target, const std::string& help) {
    _parser->add_option(name, target, help);
}

void CommandLine::Option(const std::string& name, int& target, const std::string& help) {
    _parser->add_option(name, target, help);
}

void CommandLine::Option(const std::string& name, float& target, const std::string& help) {
    _parser->add_option(name, target, help);
}

void CommandLine::Option(const std::string& name, Int2& target, const std::string& help) {
    // The parser runs this after `Option` has returned, hence the copied name.
    const auto read = [name, &target](const std::string& text) {
        constexpr int64_t LARGEST = 16384;
        const std::vector<std::string> sides = Strings::Split(text, 'x');
        // Text that is no number becomes 0 and fails the range check. A lone "1280" is both front
        // and back, so only the count of sides rejects it.
        const int64_t width = Strings::ParseInteger(sides.front()).value_or(0);
        const int64_t height = Strings::ParseInteger(sides.back()).value_or(0);
        if (sides.size() != 2 || std::min(width, height) < 1 || std::max(width, height) > LARGEST) {
            throw CLI::ValidationError(name, fmt::format("expected a size such as 1280x720, found '{}'", text));
        }
        target = {width, height};
    };
    _parser->add_option_function<std::string>(name, read, help)->type_name("WxH");
}

void CommandLine::Require(const std::string& name) {
    // CLI11 throws if the name has not been declared yet.
    _parser->get_option(name)->required();
}

std::optional<int> CommandLine::Parse(int argc, const char* const* argv) {
    try {
        _parser->parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::Success& request) {
        // `Success` derives from `ParseError`, so it has to be caught first. Here `exit` prints
        // the help or version and gives 0.
        return _parser->exit(request);
    } catch (const CLI::ParseError& error) {
        fmt::print(stderr, "{}: {} (see --help)\n", _parser->get_name(), error.what());
        return 2;
    }
}

}  // namespace vantrel
