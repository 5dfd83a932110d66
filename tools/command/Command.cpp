/*
 * Keeps one table of commands for all developers' tools and runs the one that the command line
 * picks. Entries come in through `Register`; `Main` looks one up, lets it declare its options,
 * parses the arguments and only then runs it, turning a standard exception into exit code 1.
 */
#include "tools/command/Command.h"

#include <fmt/core.h>

#include "engine/core/Log.h"
#include "engine/platform/Desktop.h"

namespace vantrel {
namespace {

// The static is built on the first call, so a registration from another file's static initialiser
// finds it ready whichever file goes first.
std::vector<Command::Entry>& Entries() {
    static std::vector<Command::Entry> entries;
    return entries;
}

const Command::Entry* Find(std::string_view program, std::string_view name) {
    const auto found = std::ranges::find_if(
        Entries(), [&](const Command::Entry& entry) { return entry.program == program && entry.name == name; });
    return found == Entries().end() ? nullptr : &*found;
}

std::string ListCommands(std::string_view program) {
    std::string list = "\n\nCommands:";
    for (const Command::Entry& entry : Entries()) {
        if (entry.program == program && !entry.name.empty())
            list += fmt::format("\n  {:<14}{}", entry.name, entry.description);
    }
    return list + "\n";
}

}  // namespace

bool Command::Register(Entry entry) {
    // Keeps the table sorted by name, which makes the listing alphabetical.
    Entries().insert(std::ranges::upper_bound(Entries(), entry.name, {}, &Entry::name), entry);
    return true;
}

int Command::Main(std::string_view program, int argc, char** argv) {
    // A name that is not found leaves this null, so the unnamed entry, if there is one, gets the
    // argument.
    const Entry* named = argc > 1 && *argv[1] ? Find(program, argv[1]) : nullptr;
    const Entry* entry = named ? named : Find(program, "");
    const std::string title = named ? fmt::format("{} {}", program, named->name) : std::string(program);
    CommandLine options(title, std::string(entry ? entry->description : "") + (named ? "" : ListCommands(program)));

    const std::unique_ptr<Command> command(entry ? entry->create() : nullptr);
    if (command) command->Declare(options);
    // For `vantrel-bake check x`, `Parse` gets two arguments, and `check` stands where the
    // program's name would.
    const int skipped = named ? 1 : 0;
    if (const std::optional<int> exitCode = options.Parse(argc - skipped, argv + skipped)) return *exitCode;
    if (!command) {
        fmt::print(stderr, "{}: name a command.{}", program, ListCommands(program));
        return 2;
    }

    try {
        Desktop::TuneAllocator();
        Log::SetConsoleLevel(Log::Level::Warning);
        return command->Run();
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", title, error.what());
        return 1;
    }
}

}  // namespace vantrel
