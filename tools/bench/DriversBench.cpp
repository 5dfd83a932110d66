/*
 * Measures the computer drivers by racing them, several seeds to a race, and adding up what
 * happens. For each seed DrawField picks the cars, RunRace loads the mission and steps the game,
 * Sample looks at each car between steps, and Score settles the result. Finishes and resets arrive
 * meanwhile through events subscribed to in Run, and are matched to the cars through the shared
 * list of entrants. Tallies are kept for each race and then added into a total, which decides the
 * exit code.
 */
#include <ctime>
#include <map>

#include "engine/content/Assets.h"
#include "engine/math/Random.h"
#include "engine/physics/RigidBody.h"
#include "game/ai/CarAIController.h"
#include "game/ai/CarAIWaypointSystem.h"
#include "game/car/catalogue/CarInventory.h"
#include "game/car/catalogue/tune/CarTuneLoader.h"
#include "game/driving/CarPhysics.h"
#include "game/missions/Mission.h"
#include "game/missions/MissionManager.h"
#include "game/missions/data/MissionData.h"
#include "game/world/stages/StageInventory.h"
#include "tools/command/Command.h"
#include "tools/playtest/ShowCar.h"
#include "tools/playtest/driving/MissionDriver.h"

namespace vantrel {

/// Runs each race of the catalogue as the game does, with cars drawn from all of them as its opponents and the player
/// left on the grid. A run is one car in one race.
class DriversBench : public Command {
public:
    void Declare(CommandLine& options) override {
        options.Option("--only", _only, "Only the races whose idents contain this");
        options.Option("--race", _paths, "The paths of mission files to run in place of the catalogue's");
        options.Option("--seeds", _seeds, "Each gives another grid and other tempers");
        options.Option("--first-seed", _firstSeed, "To share the work between processes");
        options.Option("--cars", _carCount, "Opponents in each race");
        options.Option("--timidest", _tempers.x, "The lowest aggressiveness");
        options.Option("--boldest", _tempers.y, "The highest");
        options.Flag("--upgraded", _isUpgraded, "With every upgrade at its top level");
        options.Flag("--trace", _printsTrace, "Also prints where every car is, five times a second, for plotting");
    }

    int Run() override {
        GameDriver game;
        game.MountPacks();
        game.Launch();
        const Subscription resets = CarPhysics::onResetPosition.Subscribe([this](CarPhysics& car) { NoteReset(car); });
        const Subscription finishes =
            MissionManager::onMissionCarCrossedFinishLane.Subscribe([this](CarPhysics& car, FinishLane&) {
                // Cars that are not entrants, such as the player's, are passed over. Times count
                // from the start of the race, not from its loading.
                if (Entrant* entrant = Find(car)) entrant->finishTime = Time::Now() - _startTime;
            });

        Tally all;
        for (const std::shared_ptr<MissionData>& race : FindRaces()) {
            _tally = {};
            // With the defaults these are seeds 1 to 20; a second process started with a first
            // seed of 21 carries on where this one ends.
            for (int seed = _firstSeed; seed < _firstSeed + _seeds; ++seed) RunRace(game, *race, seed);
            fmt::print("{:24} finished {}/{} resets {} passes {} off_road {:.1f}%, seconds:", race->ident,
                       _tally.finished, _tally.runs, _tally.resets, _tally.passes, 100 * _tally.OffRoadShare());
            // The mean over the runs that finished; the others have no time to add.
            for (const auto& [ident, times] : _tally.times) fmt::print(" {} {:.0f}", ident, times.x / times.y);
            fmt::print("\n");
            all.Add(_tally);
        }
        // Must come before the totals, which divide by the number of runs.
        if (all.runs == 0) throw PlayError("there is no such race");

        const auto perRun = [&](int count) { return static_cast<float>(count) / static_cast<float>(all.runs); };
        fmt::print("finish_rate {:.3f}\nresets_per_run {:.3f}\npasses_per_run {:.2f}\n", perRun(all.finished),
                   perRun(all.resets), perRun(all.passes));
        // Speeds are summed in metres per second, once for each car and sample, so a slow car that
        // is longer on the road weighs more in the mean.
        fmt::print("off_road_share {:.3f}\nmean_speed_kmh {:.0f}\n", all.OffRoadShare(),
                   all.speedSum / all.samples * 3.6);
        fmt::print("times_real_time {:.0f}\n", _simulated / _spent);
        // Fails if a single run does not finish, or at one reset in ten runs: with 140 runs, 13
        // resets pass and 14 do not.
        return all.finished < all.runs || perRun(all.resets) >= 0.1f;
    }

private:
    // Both in seconds of game time.
    static constexpr float SAMPLE_INTERVAL = 0.2f, TIME_LIMIT = 400;

    // Made by DrawField with its ident alone; RunRace fills in the car and driver once the mission
    // is loaded. A `finishTime` of 0 means that the car is still racing or never finished.
    struct Entrant {
        std::string ident;
        Ref<CarPhysics> car;
        Ref<CarAIController> driver;
        float finishTime = 0;
        Vec3 lastPosition;
    };

    struct Tally {
        int runs = 0, finished = 0, resets = 0, passes = 0;
        double samples = 0, offRoadSamples = 0, speedSum = 0;
        std::map<std::string, Vec2> times;  ///< Their sum and their count.

        double OffRoadShare() const { return offRoadSamples / samples; }
        void Add(const Tally& other) {
            runs += other.runs;
            finished += other.finished;
            resets += other.resets;
            passes += other.passes;
            samples += other.samples;
            offRoadSamples += other.offRoadSamples;
            speedSum += other.speedSum;
        }
    };

    // Paths given by hand replace the catalogue altogether, and `_only` does not filter them.
    Entries<MissionData> FindRaces() const {
        Entries<MissionData> races;
        for (const std::string& path : _paths) races.push_back(Assets::Require<MissionData>(path));
        if (!races.empty()) return races;
        for (const auto& stage : StageInventory::instance().stages) {
            for (const auto& race : stage->GetMissionsWithType(MissionType::Race)) {
                if (race->ident.find(_only) != std::string::npos) races.push_back(race);
            }
        }
        return races;
    }

    // Fills a copy of the race, so the catalogue's own entry keeps its cars. The seed fixes both
    // the choice of cars and their tempers, which makes a run repeatable.
    std::shared_ptr<MissionData> DrawField(const MissionData& race, int seed) {
        Random random(seed);
        // A copy, from which each drawn body is removed, so no car appears twice. If there are
        // fewer bodies than `_carCount`, the field is simply smaller.
        auto bodies = CarInventory::instance().bodyworks->bodyworks;
        auto field = std::make_shared<MissionData>(race);
        field->config.cars.clear();
        _entrants.clear();
        while (!bodies.empty() && std::ssize(_entrants) < _carCount) {
            const auto drawn = bodies.begin() + random.Integer(0, static_cast<int>(bodies.size()));
            const auto config = std::make_shared<CarConfig>(ShowCar::FactoryConfig((*drawn)->ident));
            if (_isUpgraded) config->tune = CarTuneLoader::CreateMaxConfigTune((*drawn)->ident);
            field->config.cars.push_back(
                {.cpuAggressiveness = random.Between(_tempers.x, _tempers.y), .config = config});
            // Added in step with the mission's cars, since RunRace pairs the two by index. It must
            // also precede the erasure, which invalidates `drawn`.
            _entrants.push_back({(*drawn)->ident});
            bodies.erase(drawn);
        }
        return field;
    }

    void RunRace(GameDriver& game, const MissionData& race, int seed) {
        _label = fmt::format("{} seed {}", race.ident, seed);
        try {
            MissionDriver(game).Load(DrawField(race, seed));
            MissionDriver(game).WaitUntilStarted();
        } catch (const PlayError& error) {
            // Names the race and seed, which the original error may not tell.
            throw PlayError(fmt::format("{}: {}", _label, error.what()));
        }
        const std::vector<Ref<CarPhysics>> cars = MissionManager::instance->currentMission->GetCars();
        for (size_t i = 0; i < _entrants.size(); ++i) {
            // Relies on GetCars listing the opponents first, in the order in which DrawField added
            // them.
            _entrants[i].car = cars[i];
            _entrants[i].driver = cars[i]->GetNode().InChildren<CarAIController>();
        }

        _startTime = Time::Now();
        const std::clock_t start = std::clock();
        // Ends once no entrant is left without a time, or at the limit, so one stuck car costs the
        // full 400 seconds.
        while (Time::Now() - _startTime < TIME_LIMIT && std::ranges::count(_entrants, 0.f, &Entrant::finishTime) > 0) {
            game.RunFor(SAMPLE_INTERVAL);
            for (Entrant& entrant : _entrants) Sample(entrant);
        }
        // Processor time of the whole process, for the driving only; loading is left out.
        _spent += static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
        _simulated += Time::Now() - _startTime;
        Score();
    }

    void Sample(Entrant& entrant) {
        // What a car does beyond the finish says nothing about the race.
        if (entrant.finishTime > 0) return;
        const CarAIWaypointSegment& place = *entrant.driver->lastWaypointCenterSegment();
        const float speed = Length(entrant.car->GetRigidbody()->Velocity());
        entrant.lastPosition = place.sourcePosition;
        ++_tally.samples;
        _tally.speedSum += speed;
        // Adds 1 when the car is further from the centre line than half the road's width: 5.4 m
        // aside counts where that half is 5 m. In the trace the same ratio is printed as `aside`,
        // with 1 as the edge.
        _tally.offRoadSamples += place.distanceFromSourceToProjection > place.current->halfWidth;
        if (!_printsTrace) return;
        fmt::print(
            "trace {} time {:.1f} at {:.1f} {:.1f} waypoint {} kmh {:.0f} aside {:.2f} steer {:.2f} pedal {:.2f}\n",
            entrant.ident, Time::Now() - _startTime, place.sourcePosition.x, place.sourcePosition.z,
            place.current->index, speed * 3.6f, place.distanceFromSourceToProjection / place.current->halfWidth,
            entrant.car->GetSteerInput(), entrant.car->GetGasInput() - entrant.car->GetBrakeInput());
    }

    // A pass is a pair in which the later entrant finishes before the one listed ahead of it.
    // Times of 100, 95 and 90 s in list order give 0 + 1 + 2 = 3. A car that never finishes keeps
    // a time of 0, so it does not count as passed.
    void Score() {
        for (auto entrant = _entrants.begin(); entrant != _entrants.end(); ++entrant) {
            ++_tally.runs;
            if (entrant->finishTime == 0) {
                Report(*entrant, "does not finish");
                continue;
            }
            ++_tally.finished;
            _tally.times[entrant->ident] += Vec2(entrant->finishTime, 1);
            _tally.passes += static_cast<int>(std::count_if(_entrants.begin(), entrant, [&](const Entrant& ahead) {
                return ahead.finishTime > entrant->finishTime;
            }));
        }
    }

    // The pointer holds only until DrawField clears the entrants for the next run. While a mission
    // loads they have no cars yet, so events from that time match none.
    Entrant* Find(CarPhysics& car) {
        const auto found = std::ranges::find(_entrants, Ref<CarPhysics>(car), &Entrant::car);
        return found == _entrants.end() ? nullptr : &*found;
    }

    // Resets after the finish are not held against the driver.
    void NoteReset(CarPhysics& car) {
        const Entrant* entrant = Find(car);
        if (!entrant || entrant->finishTime > 0) return;
        ++_tally.resets;
        Report(*entrant, "is reset");
    }

    // The position is that of the last sample, so it can lag by up to one interval; after a reset
    // it still shows where the car was before.
    void Report(const Entrant& entrant, std::string_view what) const {
        fmt::print("{}: {} {} at {:.0f} {:.0f}, waypoint {}, after {:.0f} s\n", _label, entrant.ident, what,
                   entrant.lastPosition.x, entrant.lastPosition.z, entrant.driver->waypointCenterCurrent()->index,
                   Time::Now() - _startTime);
    }

    std::string _only;
    std::vector<std::string> _paths;
    /// A grid in a straight line behind the first gate holds eight cars on every route, the player's among them.
    int _seeds = 20, _firstSeed = 1, _carCount = 7;
    Vec2 _tempers{0, 1};
    bool _isUpgraded = false, _printsTrace = false;

    std::string _label;
    std::vector<Entrant> _entrants;
    float _startTime = 0;
    // Of the race at hand, over its seeds; Run clears it before each race.
    Tally _tally;
    double _simulated = 0, _spent = 0;  ///< Seconds of game time and of processor time.
};

REGISTER_COMMAND(DriversBench, "vantrel-bench", "drivers", "Races the computer drivers in every car over every route");

}  // namespace vantrel
