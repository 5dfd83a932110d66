/*
 * Takes a script into missions, through them and on to what they leave in the save. Loading,
 * markers and waiting are left to `MissionDriver`, while the checks compare the mission manager,
 * the save records and the currencies with the script's numbers. A usual script loads a mission,
 * waits for its start, drives or engages the autopilot, waits for the finish and then checks
 * record and earnings. That last wait matters, because the reward is given only at the end of it.
 */
#include "game/driving/CarPhysics.h"
#include "game/economy/currency/CurrencyManager.h"
#include "game/missions/Mission.h"
#include "game/missions/MissionManager.h"
#include "game/missions/data/MissionData.h"
#include "game/missions/data/MissionDataManager.h"
#include "game/save/economy/SavePlayerLevel.h"
#include "game/save/missions/SaveMission.h"
#include "tools/playtest/Verb.h"
#include "tools/playtest/driving/Autopilot.h"
#include "tools/playtest/driving/MissionDriver.h"

namespace vantrel {
namespace {

void ExpectMission(GameDriver&, const Arguments& arguments) {
    const auto& chosen = MissionDataManager::instance->missionData;
    // Compares pointers, so the chosen mission has to be the very object that `Find` returns.
    // `Current` is asked only once that matches. When the message names the expected mission, it
    // is chosen but not yet set up.
    if (chosen == MissionDriver::Find(arguments.Text(0)) && MissionDriver::Current().IsInitialized()) return;
    throw PlayError(fmt::format("the mission is '{}'", chosen ? chosen->ident : ""));
}

void ExpectRecord(GameDriver&, const Arguments& arguments) {
    // A mission without a record gets one here, but only in the private copy, which is not saved,
    // so checking leaves the save as it was.
    const auto record =
        SaveMission::Load(PrivateCopy)->GetOrCreateMission(MissionDriver::Find(arguments.Text(0))->ident);
    // Both numbers have to match, and the message gives both, whichever of them is off.
    if (record->stars == RoundToInt(arguments.Number(1)) && record->numTries == RoundToInt(arguments.Number(2))) return;
    throw PlayError(fmt::format("it has {} stars and {} tries", record->stars, record->numTries));
}

void ExpectEarnings(GameDriver&, const Arguments& arguments) {
    const auto level = SavePlayerLevel::Load(PrivateCopy);
    const int64_t coins = CurrencyManager::GetSoftCoins().quantity,
                  hardCoins = CurrencyManager::GetHardCoins().quantity;
    // Experience that is still pending counts as earned: 120 accumulated and 30 pending match an
    // expected 150.
    const int experience = level->playerLevelXPAccum + level->playerLevelXPPending;
    if (coins == RoundToInt(arguments.Number(0)) && hardCoins == RoundToInt(arguments.Number(1)) &&
        experience == RoundToInt(arguments.Number(2)))
        return;
    throw PlayError(
        fmt::format("the player has {} coins, {} hard coins and {} experience", coins, hardCoins, experience));
}

void SaveStars(GameDriver&, const Arguments& arguments) {
    const auto record = SaveMission::Load(PrivateCopy);
    // Only the stars are changed. The number of tries stays as loaded, and no currency or
    // experience is given.
    record->GetOrCreateMission(MissionDriver::Find(arguments.Text(0))->ident)->stars = RoundToInt(arguments.Number(1));
    record->Save();
}

void Teleport(GameDriver& game, const Arguments& a) {
    // The yaw is in degrees about the vertical axis and becomes a direction: 0, which is also the
    // default, faces +z, and 90 faces +x.
    MissionDriver(game).Teleport({a.Number(0), a.Number(1), a.Number(2)}, FromEuler(0, a.Number(3, 0), 0) * FORWARD);
}

/// A player who takes the given seconds after the start to press the gas, and then holds it to the line.
void DragStart(GameDriver& game, const Arguments& arguments) {
    MissionDriver driver(game);
    // The clock below starts when this returns, so both the delay and the crossing times count
    // from the go and not from the countdown.
    driver.WaitUntilStarted();
    const double start = Time::Precise();
    std::vector<std::pair<bool, double>> crossings;  // Whether it is the player's, and when.
    // Subscribed before any time passes, so that a rival who crosses while the player still waits
    // is recorded too. The handler writes to the locals above, so the subscription is declared
    // after them and is destroyed before them.
    const Subscription finish = MissionManager::onMissionCarCrossedFinishLane.Subscribe(
        [&](CarPhysics& car, FinishLane&) { crossings.emplace_back(car.IsPlayer(), Time::Precise() - start); });
    game.RunFor(arguments.Number(0));
    // Posted directly rather than through a timed hold, as the length of the run is not known. The
    // key stays down until the player has finished and been paid.
    game.Post({.kind = WindowEvent::Kind::KeyDown, .key = Key::Up});
    driver.WaitUntilFinished(60);
    game.Post({.kind = WindowEvent::Kind::KeyUp, .key = Key::Up});
    // The rival's time is only told, when it comes soon enough: the position alone is judged.
    static_cast<void>(game.RunUntil([&] { return crossings.size() >= 2; }, 5));

    // The position comes from the game's own result, not from the order of the crossings, which
    // may lack a rival.
    const int position = MissionDriver::PlayerResult().position;
    for (const auto& [isPlayer, at] : crossings)
        fmt::print("{} over the line at {:.2f} s\n", isPlayer ? "the player" : "a rival", at);
    fmt::print("from a start {:.2f} s after the go, the player is {}\n", arguments.Number(0), position);
    // Judged after the printing, so that a run with the wrong position still shows its times.
    if (position != RoundToInt(arguments.Number(1))) throw PlayError(fmt::format("the player is {}", position));
}

// Several verbs use what `Find` returns without a test, relying on the driver to throw for an
// ident that does not exist. Without a time, wait-finished allows 300 s, enough for a whole run
// rather than a single step. The autopilot verbs only switch it on and off, so a wait has to
// follow for any driving to happen.
const bool isRegistered = Verb::Register({
    {"mission IDENT", "Loads a mission or a stage's free roam directly, and waits for the loading screen to go.",
     [](GameDriver& game, const Arguments& a) { MissionDriver(game).Load(MissionDriver::Find(a.Text(0))); }},
    {"unlock-mission IDENT", "Saves a last place in the mission before it. Its marker shows from the next load.",
     [](GameDriver&, const Arguments& a) { MissionDriver::Unlock(*MissionDriver::Find(a.Text(0))); }},
    {"save-stars IDENT STARS", "Writes the stars won in a mission, without its rewards.", SaveStars},
    {"use-car IDENT", "Gives the player that car and selects it.",
     [](GameDriver&, const Arguments& a) { MissionDriver::SelectCar(a.Text(0)); }},
    {"enter-marker IDENT", "In free roam, rolls the car into that mission's marker and stops.",
     [](GameDriver& game, const Arguments& a) { MissionDriver(game).EnterMarker(*MissionDriver::Find(a.Text(0))); }},
    {"expect-earnings COINS HARD_COINS EXPERIENCE",
     "Fails unless the player has those coins and hard coins, and has earned that much experience in all.",
     ExpectEarnings},
    {"drag-start SECONDS POSITION",
     "Waits for a drag race's start, holds the gas from that many seconds after it to the line, prints when each car "
     "crossed it, and fails unless the player finished in that position.",
     DragStart},
    {"drop-car X Y Z [YAW]", "Drops the player's car there.", Teleport},
    {"autopilot", "Lets a computer driver hold the player's controls until the run ends.",
     [](GameDriver&, const Arguments&) { Autopilot::Engage(); }},
    {"autopilot-off", "Gives the controls back.", [](GameDriver&, const Arguments&) { Autopilot::Disengage(); }},
    {"wait-started", "Waits for the end of the countdown.",
     [](GameDriver& game, const Arguments&) { MissionDriver(game).WaitUntilStarted(); }},
    {"wait-finished [SECONDS]", "Waits until the player has finished and been paid.",
     [](GameDriver& game, const Arguments& a) { MissionDriver(game).WaitUntilFinished(a.Number(0, 300)); }},
    {"expect-mission IDENT", "Fails unless that mission is loaded and set up.", ExpectMission},
    {"expect-record IDENT STARS TRIES", "Fails unless that is what is saved of the mission.", ExpectRecord},
});

}  // namespace
}  // namespace vantrel
