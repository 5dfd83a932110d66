/*
 * Brings the game to the moments that the benches time, a started race or free roam under way, and
 * adds up how far cars travel. Roam sets out from the garage, which LaunchAsNewPlayer leads to,
 * while Start takes a race such as WithOpponents returns. A step that cannot be reached throws
 * PlayError. CarTravel stands apart from these: it keeps three lists in step by index, one entry
 * for each car.
 */
#include "tools/bench/TownRace.h"

#include <ranges>

#include "game/driving/CarPhysics.h"
#include "game/missions/Mission.h"
#include "game/missions/data/MissionData.h"
#include "game/missions/data/MissionRival.h"
#include "game/world/stages/StageData.h"
#include "tools/bench/Cost.h"
#include "tools/playtest/GameDriver.h"
#include "tools/playtest/Verb.h"
#include "tools/playtest/driving/Autopilot.h"
#include "tools/playtest/driving/MissionDriver.h"

namespace vantrel {
namespace TownRace {

namespace {

constexpr const char* IDENT = "lakeside_harbour_sprint";
constexpr double START_LIMIT = 30;  ///< Seconds of the intro and the countdown.

// Rivals are compared by address, so only the very same object counts as being in the race.
bool IsIn(const MissionData& race, const MissionRival& rival) {
    return std::ranges::any_of(race.config.cars,
                               [&](const MissionConfig::Car& car) { return car.rival.get() == &rival; });
}

}  // namespace

void LaunchAsNewPlayer(GameDriver& game) {
    game.Launch();
    for (std::string_view line : {"wait-for garage.claim.button 20", "tap garage.claim.button", "wait 4"})
        Verb::RunLine(game, line);
}

std::shared_ptr<MissionData> WithOpponents(int count) {
    const std::shared_ptr<MissionData> race = MissionDriver::Find(IDENT);
    const auto opponents = [&] {
        return std::ranges::count_if(race->config.cars, [](auto& car) { return !car.isPlayer; });
    };
    for (const auto& other : race->stage()->GetMissionsWithType(MissionType::Race)) {
        for (const MissionConfig::Car& car : other->config.cars) {
            // Counted afresh before each car, since every addition changes it. A race with 3
            // opponents that is asked for 5 gains two, and one that has enough already is returned
            // as it is.
            if (opponents() >= count) return race;
            // If the stage's list holds this race too, IsIn is true for each of its rivals, so
            // nothing is appended to the vector while the loop walks it.
            if (car.isPlayer || !car.rival || IsIn(*race, *car.rival)) continue;
            race->config.cars.push_back(car);
            race->carIcons.push_back(car.rival->icon);
        }
    }
    if (opponents() < count) throw PlayError(fmt::format("the stage's races have {} rivals in all", opponents()));
    return race;
}

void Start(GameDriver& game, const std::shared_ptr<MissionData>& race) {
    MissionDriver(game).Load(race);
    Autopilot::Engage();
    ShownFrames shown(game);
    // The limit is in game time, not real time: with frames of 1/60 second it allows 1800 of them.
    // IsStarted is asked before the count is checked, so a start on the last frame still counts.
    for (long frame = std::lround(START_LIMIT / game.GetOptions().frameDuration); !MissionDriver::Current().IsStarted();
         --frame) {
        if (frame <= 0) throw PlayError("the race does not start");
        shown.Run();
    }
}

void Roam(GameDriver& game) {
    for (std::string_view line : {"tap garage.drive", "wait-loaded", "expect-mission lakeside_free_roam"})
        Verb::RunLine(game, line);
    // The car's own position comes first, so that the route leads from where it stands to the
    // first checkpoint.
    std::vector<Vec3> places = {CarPhysics::player->GetNode().Position()};
    for (const Vec3& place : MissionDriver::Find(IDENT)->config.race.checkpoints) places.push_back(place);
    Autopilot::Engage(places);
    ShownFrames shown(game);
    for (long frame = std::lround(2 / game.GetOptions().frameDuration); frame > 0; --frame) shown.Run();
}

}  // namespace TownRace

// The size is read from _cars, since the parameter has been moved from. This relies on _cars being
// declared before _metres. An empty reference still gets a place in _last, to keep the indices
// aligned.
CarTravel::CarTravel(std::vector<Ref<CarPhysics>> cars) : _cars(std::move(cars)), _metres(_cars.size()) {
    for (const Ref<CarPhysics>& car : _cars) _last.push_back(car ? car->GetNode().Position() : Vec3());
}

void CarTravel::Sample() {
    for (size_t i = 0; i < _cars.size(); ++i) {
        if (!_cars[i]) continue;
        const Vec3 position = _cars[i]->GetNode().Position();
        // The exchange stores the new position and yields the one before, so each call adds one
        // straight step. Sampling less often would cut corners and come out shorter.
        _metres[i] += Distance(position, std::exchange(_last[i], position));
    }
}

float CarTravel::Player() const {
    for (size_t i = 0; i < _cars.size(); ++i) {
        if (_cars[i] && _cars[i]->IsPlayer()) return _metres[i];
    }
    return 0;
}

float CarTravel::LeastOfOthers() const {
    std::optional<float> least;
    for (size_t i = 0; i < _cars.size(); ++i) {
        // The first car found is compared with itself, which sets the start without a made-up
        // maximum. An empty reference counts among the others, with the metres it had gone until
        // then.
        if (!_cars[i] || !_cars[i]->IsPlayer()) least = std::min(least.value_or(_metres[i]), _metres[i]);
    }
    return least.value_or(0);
}

}  // namespace vantrel
