/*
 * Follows missions from the choice to the track and back: the cars set up for them, the load, the
 * start, the finish and the return to free roam or the garage. The fixture starts the whole game,
 * and MissionDriver loads missions and moves the player in it. Outcomes are read from shared state
 * such as MissionDataManager::instance, MissionLoader and the save. Tests that need a broken or
 * shortened mission edit a copy, so the catalogue's entry stays as authored for later loads.
 */
#include "engine/content/Assets.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scenes.h"
#include "game/app/loading/SceneLoader.h"
#include "game/car/catalogue/CarInventory.h"
#include "game/car/catalogue/config/CarConfig.h"
#include "game/driving/CarPhysics.h"
#include "game/missions/Mission.h"
#include "game/missions/MissionLoader.h"
#include "game/missions/MissionManager.h"
#include "game/missions/data/MissionData.h"
#include "game/missions/data/MissionDataManager.h"
#include "game/missions/scenery/MissionMarker.h"
#include "game/road/track/FinishLane.h"
#include "game/save/missions/SaveMission.h"
#include "game/save/player/SavePlayer.h"
#include "game/world/stages/StageData.h"
#include "tests/support/GameTest.h"
#include "tools/playtest/driving/MissionDriver.h"

namespace vantrel {
namespace {

class MissionFlow : public GameTest {
protected:
    MissionFlow() { StartGame(); }

    // The copy has its own configuration and tiers but keeps the ident, so its results go to the
    // same save record as those of the original.
    static std::shared_ptr<MissionData> Copy(const std::string& ident) {
        return std::make_shared<MissionData>(*MissionDriver::Find(ident));
    }

    // With no player among the cars this returns their count, which no expected index matches.
    static int PlayerIndex() {
        const auto& cars = MissionDataManager::instance->missionConfig->cars;
        return static_cast<int>(std::ranges::find_if(cars, &MissionConfig::Car::isPlayer) - cars.begin());
    }

    MissionDriver driver{game};
};

TEST_F(MissionFlow, ThePlayerRacesLastDragsFirstAndRoamsAlone) {
    const struct {
        std::string ident;
        size_t count;
        int player;
    } cases[] = {
        {"lakeside_harbour_sprint", 4, 3},
        {"lakeside_quarter_mile", 2, 0},
        {"lakeside_free_roam", 1, 0},
    };
    for (const auto& c : cases) {
        // Sets up the cars without loading a scene, so all three missions can be checked in a row;
        // each call replaces the set-up of the last.
        MissionLoader::SetupManagerConfig(MissionDriver::Find(c.ident));
        EXPECT_EQ(MissionDataManager::instance->missionConfig->cars.size(), c.count) << c.ident;
        EXPECT_EQ(PlayerIndex(), c.player) << c.ident;
    }
    // The cars were added to the manager's configuration and not to the catalogue's. Otherwise a
    // second race would start with the cars of the first already in it.
    EXPECT_TRUE(MissionDriver::Find("lakeside_harbour_sprint")->config.GetPlayerCar() == nullptr)
        << "the authored set-up stays as it was";
}

TEST_F(MissionFlow, ACarThatLeftTheCatalogueGivesWayToTheDefault) {
    const auto player = SavePlayer::Load(PrivateCopy);
    // No car in the catalogue has this ident. It has to be saved before the set-up, which takes
    // the player's choice from there.
    player->selectedCarIdent = "scrapped";
    player->Save();
    MissionLoader::SetupManagerConfig(MissionDriver::Find("lakeside_free_roam"));
    // Free roam has the player's car alone, so that is the one at index 0.
    EXPECT_EQ(MissionDataManager::instance->missionConfig->cars.at(0).config->model->bodywork.ident,
              CarInventory::instance().bodyworks->defaultBodywork->ident);
}

TEST_F(MissionFlow, ALoadAskedForDuringAnotherChangesNothing) {
    const auto race = MissionDriver::Find("lakeside_harbour_sprint");
    MissionLoader::LoadMission(race, false);
    // The first load is still under way, so this call has to leave the mission data alone. The
    // script below then sees the first mission through to its end.
    MissionLoader::LoadMission(MissionDriver::Find("lakeside_town_errand"), false);
    EXPECT_EQ(MissionDataManager::instance->missionData, race);
    Play("wait-loaded\nexpect-mission lakeside_harbour_sprint");
}

TEST_F(MissionFlow, BackFromAMissionTheCarStandsAtTheMarkerThatItEntered) {
    const auto roam = MissionDriver::Find("lakeside_free_roam");
    driver.Load(roam);
    driver.EnterMarker(*MissionDriver::Find("lakeside_harbour_sprint"));
    // Copied into locals, because these are static and the loads that follow could change them.
    const Vec3 marker = MissionMarker::lastTriggeredMarkerPosition, facing = MissionMarker::lastTriggeredMarkerForward;
    MissionLoader::LoadMission(MissionDriver::Find("lakeside_harbour_sprint"), false);
    Play("wait-loaded");
    // The way back is remembered when the race is loaded from free roam, and
    // LoadLastSandboxMission() relies on it.
    EXPECT_EQ(MissionLoader::lastSandboxMissionData, roam);

    MissionLoader::LoadLastSandboxMission();
    Play("wait-loaded\nexpect-mission lakeside_free_roam");
    const Node& car = CarPhysics::player->GetNode();
    // Height is left out, since the car rests on its wheels and not at the marker's own height.
    EXPECT_LT(Distance(Flatten(car.Position()), Flatten(marker)), 4);
    // For unit vectors 0.95 allows a turn of about 18 degrees.
    EXPECT_GT(Dot(car.Forward(), facing), 0.95f);
}

TEST_F(MissionFlow, AMarkerShowsOnceItsMissionIsOpenWithItsKindsIconForTheSavedStars) {
    // The stars are stored before free roam is loaded, so the markers find them when they are set
    // up.
    const auto save = SaveMission::Load(PrivateCopy);
    save->GetOrCreateMission("lakeside_harbour_sprint")->stars = 3;
    save->GetOrCreateMission("lakeside_town_errand")->stars = 2;
    save->GetOrCreateMission("lakeside_show_off")->stars = 3;
    save->Save();
    driver.Load(MissionDriver::Find("lakeside_free_roam"));
    // Throws instead of returning null, so a missing marker fails with the mission's name.
    // Inactive ones are searched too, as a closed mission's marker may be switched off.
    const auto markerOf = [](const std::string& ident) {
        for (const Ref<MissionMarker>& marker : Scenes::FindAll<MissionMarker>(Inactive::Include)) {
            if (marker->data->ident == ident) return marker;
        }
        throw PlayError(ident + " has no marker");
    };
    const struct {
        std::string ident;
        bool isShown;
        // Names the icon set of the mission's kind. For a closed mission it is null, which equals
        // none of the sets below, so every icon has to be off.
        MissionMarker::MapItems MissionMarker::* items;
        int stars;
    } cases[] = {
        {"lakeside_town_errand", true, &MissionMarker::itemTimeAttackStars, 2},
        {"lakeside_show_off", true, &MissionMarker::itemReachScoreStars, 3},
        {"lakeside_orchard_run", true, &MissionMarker::itemRaceStars, 0},
        {"lakeside_postcards", false, nullptr, 0},
    };
    for (const auto& c : cases) {
        const Ref<MissionMarker> marker = markerOf(c.ident);
        EXPECT_EQ(marker->root->IsActiveSelf(), c.isShown) << c.ident;
        EXPECT_EQ(marker->trigger->IsEnabled(), c.isShown) << c.ident;
        // Goes through all five sets with four icons each, for 0 to 3 stars. An open marker must
        // show exactly one of the twenty; for the town errand with two stars that is index 2 of
        // the time attack set.
        for (const auto items :
             {&MissionMarker::itemRaceStars, &MissionMarker::itemDragStars, &MissionMarker::itemTimeAttackStars,
              &MissionMarker::itemReachScoreStars, &MissionMarker::itemReachTargetsStars}) {
            for (int stars = 0; stars < 4; ++stars) {
                EXPECT_EQ(((*marker).*items)[stars]->IsActiveSelf(), items == c.items && stars == c.stars)
                    << c.ident << " " << stars;
            }
        }
    }
}

TEST_F(MissionFlow, AMissionThatCannotBeBuiltGoesBackToFreeRoam) {
    const auto unknown = Copy("lakeside_harbour_sprint");
    // No mission kind has this value, so the load itself runs and the failure comes when the
    // mission is to be built.
    unknown->config.missionType = static_cast<MissionType>(9);
    const auto roadless = Copy("lakeside_harbour_sprint");
    roadless->config.race.checkpoints.clear();
    const struct {
        std::shared_ptr<MissionData> mission;
        std::string error;
    } cases[] = {{unknown, "Unknown mission type 9"}, {roadless, "No road leads through"}};
    for (const auto& c : cases) {
        // The error is announced before the load and looked up in the log afterwards, which shows
        // that the return came from this failure.
        game.ExpectError(c.error);
        EXPECT_TRUE(driver.ComesBackToFreeRoamFrom(c.mission, 60)) << c.error;
        EXPECT_TRUE(game.HasLogged(c.error)) << c.error;
    }
}

TEST_F(MissionFlow, AMissionThatCannotBeBuiltFromTheGarageGoesBackToIt) {
    const auto unknown = Copy("lakeside_harbour_sprint");
    unknown->config.missionType = static_cast<MissionType>(9);
    game.ExpectError("Unknown mission type 9");
    MissionLoader::LoadMission(unknown, false);
    // The game still stands in the main menu when the load is asked for. Without these frames the
    // condition below could be met before the load had begun.
    game.RunFrames(2);
    EXPECT_TRUE(
        game.RunUntil([] { return SceneLoader::IsMainMenuSceneLoaded() && !SceneLoader::instance->IsBusy(); }, 60));
    // Back in the garage no mission may remain selected.
    EXPECT_FALSE(MissionDataManager::instance->missionData);
}

TEST_F(MissionFlow, ARaceCountsTheFinishOnlyAfterTheStartAndTheLastGate) {
    const auto sprint = Copy("lakeside_harbour_sprint");
    const std::vector<Vec3> full = sprint->config.race.checkpoints;
    // Keeping the first and last points leaves no gate in between, so the finish can count as soon
    // as the race has started.
    sprint->config.race.checkpoints = {full.front(), full.back()};
    driver.Load(sprint);
    EXPECT_FALSE(driver.CrossFinishLine()) << "before the start";
    driver.WaitUntilStarted();
    EXPECT_TRUE(driver.CrossFinishLine());
    EXPECT_EQ(MissionDriver::PlayerResult().position, 1);
    EXPECT_EQ(SaveMission::Load(PrivateCopy)->GetOrCreateMission(sprint->ident)->stars, 3);

    // The catalogue's own version still has all its gates, and none is passed here, so the same
    // crossing must be refused.
    driver.Load(MissionDriver::Find("lakeside_harbour_sprint"));
    driver.WaitUntilStarted();
    EXPECT_FALSE(driver.CrossFinishLine()) << "with every gate still to pass";
}

TEST_F(MissionFlow, ARacerAstrayForThreeSecondsIsPutBackBeforeTheFurthestPointItReached) {
    const auto sprint = MissionDriver::Find("lakeside_harbour_sprint");
    const std::vector<Vec3>& points = sprint->config.race.checkpoints;
    // Set down at the third point, the car has skipped the gates before it. Sixty units behind the
    // start it has skipped none but is off the course, which brings the other warning.
    const struct {
        std::string warning;
        Vec3 place;
    } cases[] = {
        {"Checkpoint missed", points[2]},
        {"Back to the race", points[0] + Vec3(0, 0, -60)},
    };
    for (const auto& c : cases) {
        driver.Load(sprint);
        driver.WaitUntilStarted();
        driver.Teleport(c.place, Normalize(points[2] - points[1]));
        int resets = 0;
        // Other cars may be reset as well, so only the player's are counted. The counter is
        // declared first because the handler refers to it, and both start anew for each case.
        const Subscription reset = CarPhysics::onResetPosition.Subscribe([&](CarPhysics& car) {
            if (car.IsPlayer()) ++resets;
        });
        Play("expect-text \"" + c.warning + "\"");
        // Counted from the moment the warning is seen: no reset after 1.5 seconds, exactly one by
        // 2.5. Checking both sides catches a reset that comes too soon as well as one that
        // repeats.
        game.RunFor(1.5);
        EXPECT_EQ(resets, 0) << c.warning;
        game.RunFor(1);
        EXPECT_EQ(resets, 1) << c.warning;
        const Vec3 place = CarPhysics::player->GetNode().Position();
        // No gate was passed, so the furthest point reached is the start. In the first case this
        // also shows that the car was not left at the third point, where it had been put.
        EXPECT_LT(Distance(place, points[0]), 40) << c.warning;
        Play("expect-no-text \"" + c.warning + "\"");
    }
}

TEST_F(MissionFlow, ACarSetDownBelowTheGroundIsStoodOnIt) {
    // A grid can run behind the start into a rise of the ground, or a slot can be authored a little low.
    const auto sprint = Copy("lakeside_harbour_sprint");
    // Sinks the start by 3 units, and the cars lined up from it with it.
    sprint->config.race.checkpoints.front().y -= 3;
    driver.Load(sprint);
    driver.WaitUntilStarted();
    for (const Ref<CarPhysics>& car : MissionDriver::Current().GetCars()) {
        EXPECT_TRUE(car->IsAnyWheelGrounded()) << car->GetNode().Name();
        // Adding the 3 back gives the height as authored. The tolerance of 1.5 is half the drop,
        // so a car left at the lowered height would fail.
        EXPECT_NEAR(car->GetNode().Position().y, sprint->config.race.firstCheckpoint().y + 3, 1.5f)
            << car->GetNode().Name();
    }
}

TEST_F(MissionFlow, ACarThatFallsOutOfTheWorldBeforeTheStartTakesTheGameBackToFreeRoam) {
    const auto sprint = MissionDriver::Find("lakeside_harbour_sprint");
    const std::shared_ptr<MissionData> roam = sprint->stage()->sandboxMission;
    driver.Load(roam);
    game.ExpectError("did not come to stand on the ground");
    MissionLoader::LoadMission(sprint, false);
    // The condition below is polled many times, and this flag makes sure that the car is dropped
    // once.
    bool hasFallen = false;
    EXPECT_TRUE(game.RunUntil(
        [&]() -> bool {
            const Ref<MissionManager>& manager = MissionManager::instance;
            // Between scenes there may be no manager, so both pointers are checked on each poll.
            const Ref<Mission> mission = manager ? manager->currentMission : nullptr;
            if (!hasFallen && mission && mission->GetCars().size() == 4) {
                // All four cars must be there first. The player comes last in a race, so index 1
                // is an opponent: one car of the field is enough to call off the race.
                const Ref<CarPhysics> car = mission->GetCars()[1];
                car->SetPosition(car->GetNode().Position() - UP * 400.f, true);
                hasFallen = true;
            }
            // The fall has to come first, so that the free roam loaded earlier cannot pass for the
            // return. After it the mission must be free roam again, initialised, with no load in
            // progress.
            return hasFallen && MissionDataManager::instance->missionData == roam && mission &&
                   mission->IsInitialized() && !SceneLoader::instance->IsBusy();
        },
        90));
    EXPECT_TRUE(game.HasLogged("did not come to stand on the ground"));
}

TEST_F(MissionFlow, WithoutAGridOfItsOwnARaceStaggersItsCarsBehindTheStart) {
    // The stage's only grids are those of its drag strips.
    const auto sprint = MissionDriver::Find("lakeside_harbour_sprint");
    driver.Load(sprint);
    const Vec3 start = sprint->config.race.firstCheckpoint();
    std::vector<Vec3> places;
    // These are the planned slots from the configuration, not where the cars came to rest, so the
    // distances can be checked to a hundredth.
    for (const MissionConfig::Car& car : MissionDataManager::instance->missionConfig->cars)
        places.push_back(car.position);
    // Each car stands 6 units further back than the one before, 2.5 to the side of the line
    // through the start. The second is therefore sqrt(36 + 6.25) = 6.5 from it, and cars two apart
    // share a side at 12.
    EXPECT_NEAR(Distance(places[0], start), 2.5f, 0.01f);
    EXPECT_NEAR(Distance(places[1], start), std::hypot(6.f, 2.5f), 0.01f);
    EXPECT_NEAR(Distance(places[2], places[0]), 12, 0.01f);
    EXPECT_NEAR(Distance(places[3], places[1]), 12, 0.01f);
    // This one proves that the sides alternate: neighbours are 5 apart across and 6 along, about
    // 7.81. On the same side they would be 6 apart, and all the checks above would still hold.
    EXPECT_NEAR(Distance(places[1], places[0]), std::hypot(6.f, 5.f), 0.01f);
}

}  // namespace
}  // namespace vantrel
