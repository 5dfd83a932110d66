/*
 * Plays a script by cutting its lines at each restart and giving every stretch between two cuts a
 * game process of its own. Run gathers the lines and options, then loops over the stretches; Play,
 * on the far side of the process boundary, feeds its lines to Verb::RunLine. Only a pass or fail
 * and files come back, so the data folder and a small clock file carry the state from one stretch
 * to the next. A random run is turned into script lines too, and takes the same path.
 */
#include "engine/core/Strings.h"
#include "engine/platform/Files.h"
#include "engine/scene/Scenes.h"
#include "tools/command/Command.h"
#include "tools/command/Processes.h"
#include "tools/playtest/Verb.h"

namespace vantrel {
namespace {

constexpr std::string_view RESTART = "restart";

class PlayCommand : public Command {
public:
    void Declare(CommandLine& options) override {
        options.Option("script", _script, "The play script");
        options.Option("--monkey", _monkeyMinutes,
                       "Play at random for this many minutes, after the script if there is one");
        options.Option("--data-dir", _dataFolder, "The player's files; a fresh temporary folder by default");
        options.Option("--out", _outputFolder, "Where pictures go");
        options.Flag("--verbose", _isVerbose, "Print the game's whole log");
        DeclareScriptOptions(options);
    }

    int Run() override {
        if (_script.empty() && _monkeyMinutes <= 0) throw PlayError("name a script, or ask for --monkey (see --help)");
        if (!_script.empty()) _lines = Strings::Split(Files::Read(_script), '\n');
        // From here on this is a name as well: it heads every message, and stands as the program's
        // name when the script's options are parsed.
        if (_script.empty()) _script = fmt::format("monkey with seed {}", _options.seed);
        // Added at the end, so that the lines of a script keep the numbers they have in its file.
        if (_monkeyMinutes > 0) _lines.insert(_lines.end(), {fmt::format("monkey {}", _monkeyMinutes), "fingerprint"});
        if (const std::optional<int> exitCode = ReadScriptOptions()) return *exitCode;
        if (_isVerbose) Log::SetConsoleLevel(Log::Level::Info);

        // Outlives the loop below, because all stretches share the clock file, and by default the
        // data folder, inside it.
        const TemporaryFolder scratch;
        _options.dataFolder = _dataFolder.empty() ? scratch.Path() / "data" : std::filesystem::path(_dataFolder);
        _options.outputFolder = _outputFolder;
        _clockFile = scratch.Path() / "clock";

        // The game keeps state for the life of its process, so a restart takes a new one.
        for (size_t first = 0; first < _lines.size();) {
            // A stretch is the half-open range from first to end. With ten lines and a restart at
            // index 4, the first game plays 0 to 3 and the second 5 to 9.
            size_t end = first;
            while (end < _lines.size() && !Strings::Trim(_lines[end]).starts_with(RESTART)) ++end;
            bool hasPassed = false;
            RunInProcesses(
                1, 1, [&](size_t) { return Play(first, end); }, [&](size_t, bool passed) { hasPassed = passed; });
            if (!hasPassed) return 1;
            // Comes after the check above, since Play writes the clock file only when all lines of
            // its stretch have run.
            if (end < _lines.size()) AdvanceClock(_lines[end]);
            first = end + 1;
        }
        fmt::print("{}: passed\n", _script);
        return 0;
    }

private:
    // Declared once for two parsers: the command line's, and the one for the lines inside a
    // script. The script's are parsed later into the same fields, so they win where both name an
    // option.
    void DeclareScriptOptions(CommandLine& options) {
        options.Option("--size", _options.size, "The size of the screen");
        options.Option("--seed", _options.seed, "The random seed");
        options.Option("--language", _options.device.language, "The device's language");
        options.Option("--scene", _scene, "Load this scene, with every pack at hand, instead of starting the game");
    }

    /// Lines that start with "--" hold options that the script needs.
    std::optional<int> ReadScriptOptions() {
        std::vector<std::string> words{_script};
        for (std::string& line : _lines) {
            // The line is emptied and not erased, so the numbers in error messages still match the
            // file, and RunLine passes over it. "--seed 7" adds the words "--seed" and "7".
            if (line.starts_with("--"))
                std::ranges::move(Arguments::Split(std::exchange(line, "")), std::back_inserter(words));
        }
        // These point into the strings of words, which must not change until the parser is done.
        std::vector<const char*> arguments;
        for (const std::string& word : words) arguments.push_back(word.c_str());

        CommandLine options(_script, "");
        DeclareScriptOptions(options);
        return options.Parse(static_cast<int>(arguments.size()), arguments.data());
    }

    int Play(size_t first, size_t end) {
        GameDriver game(_options);
        if (_scene.empty()) {
            game.Launch();
        } else {
            game.MountPacks();
            if (!Scenes::Load(_scene)) return 1;
        }

        for (size_t i = first; i < end; ++i) {
            try {
                Verb::RunLine(game, _lines[i]);
            } catch (const std::exception& error) {
                throw PlayError(fmt::format("{}:{}: {}: {}", _script, i + 1, Strings::Trim(_lines[i]), error.what()));
            }
        }
        Files::Write(_clockFile, std::to_string(Time::UtcNow().ticks));
        game.Stop();

        // Asked for after the game has stopped, so that trouble while quitting counts too. A
        // single problem fails the stretch even if every line went through.
        for (const std::string& problem : game.Problems()) fmt::print(stderr, "{}: {}\n", _script, problem);
        return game.Problems().empty() ? 0 : 1;
    }

    void AdvanceClock(const std::string& restartLine) {
        const DateTime quitTime{Strings::ParseInteger(Files::Read(_clockFile)).value()};
        // The verb itself is word 0 here, so the hours are word 1: "restart 24" starts a day after
        // the last game quit, and a bare "restart" at the same moment.
        _options.startTime = quitTime + Duration::FromHours(Arguments(Arguments::Split(restartLine)).Number(1, 0));
    }

    std::string _script, _dataFolder, _outputFolder, _scene;
    float _monkeyMinutes = 0;
    bool _isVerbose = false;
    GameDriver::Options _options;
    std::vector<std::string> _lines;
    std::filesystem::path _clockFile;
};

class VerbsCommand : public Command {
public:
    int Run() override {
        for (const Verb& verb : Verb::All()) fmt::print("{:<40}{}\n", verb.usage, verb.description);
        return 0;
    }
};

// Run cuts a script at these lines and never plays them. The entry puts the verb in the printed
// list, and gives a clear error where a line reaches RunLine by another way.
const bool isRestartRegistered = Verb::Register({
    {"restart [HOURS]", "Quits, and starts the game again on the same data folder that many hours later.",
     [](GameDriver&, const Arguments&) { throw PlayError("only a script file can restart the game"); }},
});

}  // namespace

REGISTER_COMMAND(PlayCommand, "vantrel-playtest", "",
                 "Plays a script in the real game, with no window, on a virtual clock.");
REGISTER_COMMAND(VerbsCommand, "vantrel-playtest", "verbs", "Lists what a script can say");

}  // namespace vantrel
