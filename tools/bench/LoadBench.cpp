#include <fstream>
#include <sstream>

#include <unistd.h>

#include "game/app/loading/SceneLoader.h"
#include "game/car/catalogue/CarInventory.h"
#include "game/garage/Garage.h"
#include "game/missions/Mission.h"
#include "game/missions/MissionManager.h"
#include "game/missions/data/MissionData.h"
#include "game/missions/data/MissionDataManager.h"
#include "game/save/car/SaveCarConfig.h"
#include "game/world/stages/StageData.h"
#include "tools/bench/Figures.h"
#include "tools/command/Command.h"
#include "tools/playtest/InterfaceDriver.h"
#include "tools/playtest/driving/MissionDriver.h"

namespace vantrel {
namespace {

constexpr double LIMIT = 60;  ///< Seconds that any one step may take before the bench gives up.

/// Seconds on the wall since the process began, to a tick of the system's clock.
double SecondsSinceProcessStart() {
    std::ifstream file("/proc/self/stat");
    const std::string stat{std::istreambuf_iterator<char>(file), {}};
    // The name, in brackets, may hold spaces. The state is the third field and the start the twenty-second.
    std::istringstream fields(stat.substr(stat.rfind(')') + 1));
    std::string field;
    for (int index = 3; index < 22; ++index) fields >> field;
    unsigned long long startTicks = 0;
    fields >> startTicks;
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9 -
           static_cast<double>(startTicks) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

/// Seconds on the wall, and beside them, under the key with "_cpu" and "_all_cpu" for "_s", those of the main thread's
/// work and of all threads' work, the rasteriser's included, which hold on a busy machine too.
void Print(Figures& figures, const std::string& key, double wall, const Cost& work, std::optional<double> mark) {
    if (mark) {
        figures.AtMost(key, wall, *mark, 2);
    } else {
        figures.Print(key, wall, 2);
    }
    const std::string stem = key.substr(0, key.size() - 2);
    figures.Print(stem + "_cpu_s", work.y, 2);
    figures.Print(stem + "_all_cpu_s", work.z, 2);
}

void PrintSince(Figures& figures, const std::string& key, const Cost& start, std::optional<double> mark) {
    const Cost spent = (CostSoFar() - start) / 1e3;
    Print(figures, key, spent.x, spent, mark);
}

void PrintSinceStart(Figures& figures, const std::string& key, std::optional<double> mark) {
    Print(figures, key, SecondsSinceProcessStart(), CostSoFar() / 1e3, mark);
}

bool IsLoading() {
    return !SceneLoader::instance || SceneLoader::instance->IsBusy();
}

/// Real time from the start to the garage, and from the first race's start button to its intro.
class LoadBench : public Command {
public:
    void Declare(CommandLine& options) override {
        options.Option("--size", _size, "Of the screen, in pixels");
        options.Option("--seed", _seed, "Of the game's chance");
        options.Flag("--new-player", _isNewPlayer,
                     "From an empty data folder to the claim of the first car, and not from a later session's start");
        options.Flag("--trace", _isTraced,
                     "Also prints each line that the game logs, after the seconds since the start");
    }

    int Run() override {
        if (_isTraced) {
            Log::SetObserver([](Log::Level, const std::string& line) {
                fmt::print("{:7.3f} {}\n", SecondsSinceProcessStart(), line);
            });
        }
        GameDriver game({.size = _size, .seed = _seed, .isRealTime = true});
        ShownFrames shown(game);
        InterfaceDriver screen(game);
        const auto runUntil = [&](const std::function<bool()>& condition) {
            for (const double end = SecondsSinceProcessStart() + LIMIT; !condition(); shown.Run()) {
                if (SecondsSinceProcessStart() > end) return false;
            }
            return true;
        };
        // Answered once the tap has done something, and not only been made.
        const auto tapWhenAnswering = [&](const std::string& target, const std::function<bool()>& answered) {
            return runUntil([&] {
                if (!answered() && !IsLoading() && screen.Shows(target)) {
                    try {
                        screen.Tap(target);
                    } catch (const PlayError&) {
                        // Still covered or switched off.
                    }
                }
                return answered();
            });
        };
        std::vector<std::string> faults;
        const auto step = [&](bool isDone, std::string_view fault) {
            if (!isDone) faults.emplace_back(fault);
            return isDone;
        };
        Figures figures;

        if (_isNewPlayer) {
            game.Launch();
            bool isClaimed = false;
            const Subscription claim = Garage::onCarClaimedFinished.Subscribe([&] { isClaimed = true; });
            // After the garage has presented the first car, which takes its authored time.
            if (step(tapWhenAnswering("garage.claim.button", [&] { return isClaimed; }), "the garage did not answer"))
                PrintSinceStart(figures, "launch_to_claim_s", std::nullopt);
        } else {
            // A player who has claimed the first car in an earlier session.
            SaveCarConfig::Load(CarInventory::instance().bodyworks->defaultBodywork->ident, true, PrivateCopy)->Save();
            game.Launch();
            bool isListed = false;
            const Subscription list = Garage::onCarSelectionStarted.Subscribe([&] { isListed = true; });
            if (step(tapWhenAnswering("garage.cars", [&] { return isListed; }), "the garage did not answer"))
                PrintSinceStart(figures, "launch_to_garage_s", 3);
        }

        const std::shared_ptr<MissionData> race = MissionDriver::Find("lakeside_harbour_sprint");
        const auto isIn = [](const std::shared_ptr<MissionData>& mission) {
            return [mission] {
                return !IsLoading() && MissionDataManager::instance &&
                       MissionDataManager::instance->missionData == mission && MissionManager::instance &&
                       MissionManager::instance->currentMission &&
                       MissionManager::instance->currentMission->IsInitialized();
            };
        };
        Cost pressed = CostSoFar();
        if (faults.empty() && step(tapWhenAnswering("garage.drive", [] { return IsLoading(); }) &&
                                       runUntil(isIn(race->stage()->sandboxMission)),
                                   "free roam did not load")) {
            PrintSince(figures, "drive_to_roam_s", pressed, std::nullopt);
        }

        bool isIntroStarted = false;
        const Subscription intro = MissionManager::onMissionIntroStarted.Subscribe([&] { isIntroStarted = true; });
        if (faults.empty()) {
            MissionDriver(game).EnterMarker(*race);
            if (step(tapWhenAnswering("mission.enter", [&] { return screen.Shows("mission.go"); }),
                     "the race's marker did not answer")) {
                pressed = CostSoFar();
                if (step(tapWhenAnswering("mission.go", [] { return IsLoading(); }) &&
                             runUntil([&] { return isIntroStarted && isIn(race)(); }),
                         "the race's intro did not play")) {
                    PrintSince(figures, "go_to_intro_s", pressed, 4);
                }
            }
        }
        figures.Print("peak_rss_mib", PeakResidentMebibytes(), 0);
        figures.PrintVerdict();
        return VerifyMeasured(game, faults);
    }

private:
    bool _isNewPlayer = false;
    bool _isTraced = false;
    Int2 _size{1280, 720};
    int _seed = 1;
};

}  // namespace

REGISTER_COMMAND(LoadBench, "vantrel-bench", "load",
                 "Real time from a new player's start to the garage answering, and from the race's start to its intro");

}  // namespace vantrel
