/*
 * Sends the save records through the real path of Save, file and Load, and checks what a later
 * start reads back. Many cases take a PrivateCopy, change it, call Save, drop the cache with
 * ForgetCache and load again, so that the second load has to come from the file. Others write a
 * file by hand first and check what loading makes of damaged, incomplete or out-of-range values. A
 * few work on plain objects and need no file at all.
 */
#include <limits>

#include "engine/core/Format.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "game/app/TimeSessionManager.h"
#include "game/car/catalogue/CarInventory.h"
#include "game/car/model/CarScreenshot.h"
#include "game/driving/skills/CarSkillScore.h"
#include "game/missions/data/MissionData.h"
#include "game/save/SaveCache.h"
#include "game/save/car/SaveCarConfig.h"
#include "game/save/car/SaveCarCustomizationPurchase.h"
#include "game/save/car/SaveCarTuneBalance.h"
#include "game/save/economy/SaveAchievement.h"
#include "game/save/economy/SaveCurrency.h"
#include "game/save/economy/SaveDailyMission.h"
#include "game/save/economy/SaveDailyReward.h"
#include "game/save/missions/SaveMission.h"
#include "game/save/missions/SaveSideMission.h"
#include "game/save/player/SavePlayer.h"
#include "game/save/player/SaveSettings.h"
#include "game/world/stages/StageData.h"
#include "tests/support/EngineTest.h"

namespace vantrel {
namespace {

using SaveRecords = EngineTest;
using testing::ElementsAre;

/// Makes the next loads read the files, as after a restart.
void ForgetCache() {
    System::Get<SaveCache>() = SaveCache();
}

TEST_F(SaveRecords, ThePlayerAlwaysHasACarAndIsCreditedEachSecondOnce) {
    Node::Create("Timer").Add<TimeSessionManager>();
    const auto player = SavePlayer::Load(PrivateCopy);
    EXPECT_TRUE(SavePlayer::isFirstSession());
    EXPECT_EQ(player->selectedCarIdent, "pika");

    // With the scale at 0 the game's own time stands still, yet these ten seconds must count as
    // played time.
    Time::SetScale(0);
    game.RunFor(10);
    player->selectedCarIdent = "withdrawn";
    player->Save();
    // The second Save must add nothing. If each one credited the whole session again, the file
    // would hold about 20 seconds instead of 10.
    player->Save();

    ForgetCache();
    EXPECT_NEAR(SavePlayer::Load(ReadOnly)->playedTime, 10, 0.05);
    // The saved ident "withdrawn" belongs to no car, so the load falls back to the car that a
    // fresh record selects.
    EXPECT_EQ(SavePlayer::Load(ReadOnly)->selectedCarIdent, "pika");
}

TEST_F(SaveRecords, ACarStartsAsACopyOfTheCatalogueAndKeepsItsChanges) {
    // With false as the second argument a new record is not purchased and carries no config. With
    // true, as for "pika" below, it is purchased and has one to edit.
    EXPECT_FALSE(SaveCarConfig::Load("ixion", false, ReadOnly)->purchased);
    EXPECT_FALSE(SaveCarConfig::Load("ixion", false, ReadOnly)->config);

    const auto car = SaveCarConfig::Load("pika", true, PrivateCopy);
    EXPECT_TRUE(car->purchased);
    // Loading does not count as saving: the record exists only once Save has run.
    EXPECT_FALSE(SaveCarConfig::Exists("pika"));
    car->config->model->licensePlate.text = "Mine";
    car->config->decal->AddLayer(std::make_shared<CarConfigDecalLayer>(CarConfigDecalLayer{.decalIdent = "flame"}));
    // Four calls leave one number. Cell (1, 2) gives 6, which fits 1 * 4 + 2, and its repeat adds
    // nothing. The cells (0, 4) and (-1, 2) are outside the grid and are dropped; by the same sum
    // (0, 4) would otherwise pass for (1, 0).
    for (const Int2 cell : {Int2(1, 2), Int2(1, 2), Int2(0, 4), Int2(-1, 2)}) car->SetPerkPurchased(cell.x, cell.y);
    car->Save();

    ForgetCache();
    const auto again = SaveCarConfig::Load("pika", true, ReadOnly);
    EXPECT_EQ(again->config->model->licensePlate.text, "Mine");
    EXPECT_EQ(again->config->decal->layers.back()->decalIdent, "flame");
    EXPECT_THAT(again->perksPurchased, ElementsAre(6));
    // The car's config has to be a deep copy. If it shared its model with the catalogue, the new
    // plate would show up in the default configuration too.
    EXPECT_NE(CarInventory::instance().bodyworks->defaultBodywork->defaultConfig->model->licensePlate.text, "Mine");
    EXPECT_FALSE(SaveCarCustomizationPurchase::Load("pika", ReadOnly)->IsCustomizationPurchased(""));
}

TEST_F(SaveRecords, AHalfStoredConfigurationIsCompleted) {
    // Three kinds of gap in one file: a model that is null, a layer list whose only entry is null,
    // and a tune that is not there at all.
    Files::Write(
        Application::DataFolder() / "CarConfig_tarn.sav",
        R"({"tarn": {"type": "SaveCarConfig", "ident": "tarn", "config": {"model": null, "decal": {"layers": [null]}}}})");
    // The load fills in a model with the car's own bodywork and a tune. The null layer is dropped
    // rather than kept, so code that walks the layers meets no null pointer.
    const auto config = SaveCarConfig::Load("tarn", true, PrivateCopy)->config;
    EXPECT_EQ(config->model->bodywork.ident, "tarn");
    EXPECT_TRUE(config->decal->layers.empty());
    EXPECT_TRUE(config->tune);
}

TEST_F(SaveRecords, StashesFollowTheCatalogueOnlyWhenOneIsMissing) {
    // Appends a stash that the catalogue does not know and saves the record, leaving the other
    // stashes as they are.
    const auto withRetired = [](SaveCurrency& record) {
        record.currencies.push_back(std::make_shared<SaveCurrency::Currency>(SaveCurrency::Currency{"Retired", 1}));
        record.Save();
    };
    const auto record = SaveCurrency::Load(PrivateCopy);
    // Here the first load alone makes the record exist, unlike the load of a car's record.
    EXPECT_TRUE(ISave::Exists("Currency", "Currency"));
    record->GetCurrencyWithIdent("HardCoin")->Add(7);
    withRetired(*record);
    // No stash of the catalogue is missing at this point, so the load leaves the unknown one
    // alone.
    EXPECT_TRUE(SaveCurrency::Load(PrivateCopy)->GetCurrencyWithIdent("Retired"));

    // Removes the first stash, SoftCoin. Its absence makes the next load rebuild the list from the
    // catalogue: SoftCoin is in front again, HardCoin keeps its 7, and "Retired" is gone.
    record->currencies.erase(record->currencies.begin());
    record->Save();
    const auto repaired = SaveCurrency::Load(PrivateCopy);
    EXPECT_FALSE(repaired->GetCurrencyWithIdent("Retired"));
    EXPECT_EQ(repaired->currencies.front()->ident, "SoftCoin");
    EXPECT_EQ(repaired->GetCurrencyWithIdent("HardCoin")->current, 7);
}

std::filesystem::path FileNamed(std::string_view name) {
    return Application::DataFolder() / name;
}

/// The contents of the files in the data folder whose names start so, but the record's own.
std::vector<std::string> CopiesOf(std::string_view name) {
    std::vector<std::string> contents;
    for (const auto& file : std::filesystem::directory_iterator(Application::DataFolder())) {
        const std::string found = file.path().filename().string();
        // A copy keeps the record's file name at its start, so the prefix finds it whatever
        // follows.
        if (found.starts_with(name) && found != name) contents.push_back(Files::Read(file));
    }
    return contents;
}

TEST_F(SaveRecords, ADamagedStashRecordKeepsWhatCanBeReadAndACopy) {
    const struct {
        const char* entries;
        int softCoins, hardCoins;
    } cases[] = {
        // An ident that the catalogue does not know, as a damaged one is.
        {R"([{"ident": "SoftCoin", "current": 500}, {"ident": "HardCoim", "current": 7}])", 500, 0},
        // Amounts and idents of the wrong kind, and an entry that is no entry at all.
        {R"([{"ident": "SoftCoin", "current": "lots", "earned": 900}, {"ident": 12, "current": 3}, "x",
             {"ident": "HardCoin", "current": 12}])",
         0, 12},
    };
    for (const auto& [entries, softCoins, hardCoins] : cases) {
        // In the format string doubled braces come out as single ones. Only the lone pair after
        // "currencies" is replaced by the entries.
        const std::string file =
            fmt::format(R"({{"Currency": {{"type": "SaveCurrency", "currencies": {}}}}})", entries);
        Files::Write(FileNamed("Currency_Currency.sav"), file);
        // The entries are gathered in a vector before any is removed, because it is unspecified
        // whether a directory_iterator notices files deleted during its walk. Clearing the copies
        // means that a match further down belongs to this round.
        for (const std::filesystem::path& copy :
             std::vector<std::filesystem::path>(std::filesystem::directory_iterator(Application::DataFolder()), {})) {
            if (copy.filename().string().find(".damaged") != std::string::npos) std::filesystem::remove(copy);
        }
        ForgetCache();
        // An expected amount of 0 soft coins picks out the second case, the one with values of the
        // wrong kind. The unknown ident of the first case is readable data and logs no error, but
        // a copy of the file is kept in both.
        if (softCoins == 0) game.ExpectError("Cannot read all of Currency_Currency.sav");

        const auto record = SaveCurrency::Load(ReadOnly);
        EXPECT_EQ(record->GetCurrencyWithIdent("SoftCoin")->current, softCoins) << entries;
        EXPECT_EQ(record->GetCurrencyWithIdent("HardCoin")->current, hardCoins) << entries;
        EXPECT_THAT(CopiesOf("Currency_Currency.sav"), testing::Contains(file)) << entries;
        // Another restart must give the same amount, so what was rescued does not depend on the
        // first load's result staying in memory.
        ForgetCache();
        EXPECT_EQ(SaveCurrency::Load(ReadOnly)->GetCurrencyWithIdent("HardCoin")->current, hardCoins) << entries;
    }
    // In the last case SoftCoin had an unreadable "current" beside a good "earned". The 900
    // survives while the amount falls to 0, so the loss is limited to the field and does not take
    // the entry with it.
    EXPECT_EQ(SaveCurrency::Load(ReadOnly)->GetCurrencyWithIdent("SoftCoin")->earned, 900);
}

TEST_F(SaveRecords, ValuesThatWouldBreakPlayAreBroughtIntoRangeWhenRead) {
    Files::Write(FileNamed("Currency_Currency.sav"), R"({"Currency": {"type": "SaveCurrency", "currencies": [
        {"ident": "SoftCoin", "current": -20321}, {"ident": "HardCoin", "current": 4},
        {"ident": "MasteryPoint", "current": -1}]}})");
    // One ratio lies below the range, one above and one inside it. The first two are moved to the
    // nearest limit, and 1.5 stays as it is.
    Files::Write(FileNamed("TuneBalance_pika.sav"), R"({"pika": {"type": "SaveCarTuneBalance", "ident": "pika",
        "transmissionGearRatio1": 0, "transmissionGearRatio2": 40, "transmissionGearRatio3": 1.5,
        "transmissionFinalDriveRatio": 0}})");
    // Pairs of the stored and the expected value. 40 is cut to 1, 0.1 is raised to 0.707, and
    // 0.836 is in range. The -1 comes back unchanged although it is below the lower limit, so the
    // clamp has to make an exception for it.
    const float resolutions[][2] = {{40, 1}, {0.1f, 0.707f}, {0.836f, 0.836f}, {-1, -1}};

    const auto stashes = SaveCurrency::Load(ReadOnly);
    EXPECT_EQ(stashes->GetCurrencyWithIdent("SoftCoin")->current, 0);
    EXPECT_EQ(stashes->GetCurrencyWithIdent("HardCoin")->current, 4);
    EXPECT_EQ(stashes->GetCurrencyWithIdent("MasteryPoint")->current, 0);

    const auto balance = SaveCarTuneBalance::Load("pika", ReadOnly);
    EXPECT_EQ(balance->transmissionGearRatio1, SaveCarTuneBalance::MIN_GEAR_RATIO);
    EXPECT_EQ(balance->transmissionGearRatio2, SaveCarTuneBalance::MAX_GEAR_RATIO);
    EXPECT_EQ(balance->transmissionGearRatio3, 1.5f);
    EXPECT_EQ(balance->transmissionFinalDriveRatio, SaveCarTuneBalance::MIN_FINAL_DRIVE_RATIO);

    for (const auto& [stored, read] : resolutions) {
        Files::Write(FileNamed("Settings_Settings.sav"),
                     fmt::format(R"({{"Settings": {{"type": "SaveSettings", "graphicsResolution": {}}}}})", stored));
        // Without this a later round could be answered from the cache instead of the file just
        // written.
        ForgetCache();
        EXPECT_FLOAT_EQ(SaveSettings::Load(ReadOnly)->graphicsResolution, read) << stored;
    }
}

TEST_F(SaveRecords, AHugeCarPictureIsNotDecoded) {
    // Only the header: a picture of 16,384 pixels a side that was decoded would take a gigabyte.
    std::string header("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\x40\0\0\0\x40\0\x08\x06\0\0\0\0\0\0\0", 33);
    // The explicit length of 33 keeps the zero bytes in the header. Without it the string would
    // end at the first of them, right after the eight bytes of the signature.
    Files::Write(FileNamed("Screenshots/pika.png"), header);
    std::vector<std::string> said;
    const Log::Observer before = Log::SetObserver([&](Log::Level, const std::string& line) { said.push_back(line); });
    EXPECT_FALSE(CarScreenshot::LoadFromFile(FileNamed("Screenshots/pika.png")));
    // The observer refers to the local list, so the former one must be back in place before the
    // list goes out of scope.
    Log::SetObserver(before);
    // Exactly one line is logged, and it names the size: the refusal is made from the header,
    // before any pixel data is needed.
    EXPECT_THAT(said, ElementsAre(testing::HasSubstr("16384x16384 pixels")));
}

TEST_F(SaveRecords, AStashNeitherOverflowsNorIsOverdrawn) {
    constexpr int MOST = std::numeric_limits<int>::max();
    SaveCurrency::Currency stash{.current = 4};
    // Spending more than there is fails and takes nothing. A negative amount has to be refused as
    // well, since taking away -5 would raise the stash from 4 to 9.
    EXPECT_FALSE(stash.Spend(5));
    EXPECT_FALSE(stash.Spend(-5));
    stash.Add(-1);
    EXPECT_EQ(stash.current, 4);
    // 4 + MOST does not fit into an int, and signed overflow is undefined. The sum stops at MOST
    // instead, which shows in that exactly MOST can be spent and 0 remains.
    stash.Add(MOST);
    EXPECT_TRUE(stash.Spend(MOST));
    EXPECT_EQ(stash.current, 0);
}

TEST_F(SaveRecords, ProgressSurvivesARestartInAnotherRegion) {
    // Spanish writes a comma in decimals. If the file followed the selected language, 1234.5 would
    // not survive being written here and read back under English.
    Locale::Select(Locale::ForLanguage("es"));
    const auto daily = SaveDailyMission::Load(PrivateCopy);
    daily->GetOrCreateDailyMission("drift")->SetProgress(1234.5f);
    daily->GetOrCreateDailyMission("air")->completed = true;
    // Near this size neighbouring doubles are 128 apart, so the final 1 would be lost if the
    // number passed through a double on its way to the file or back.
    daily->refreshMissionsTargetTime = 639'171'216'000'000'001;
    daily->Save();
    const auto achievements = SaveAchievement::Load(PrivateCopy);
    for (const CarSkillLevel level : {CarSkillLevel::Great, CarSkillLevel::Great, CarSkillLevel::Ultimate}) {
        achievements->AddSkillScore({.type = CarSkillType::Drift, .level = level});
    }
    achievements->Save();

    ForgetCache();
    Locale::Select(Locale::ForLanguage("en"));
    const auto again = SaveDailyMission::Load(ReadOnly);
    float metres = 0;
    // A marker value. The "air" mission was completed without any progress being set, so
    // GetProgress returns false and must leave the 9 untouched.
    int count = 9;
    EXPECT_TRUE(again->GetCurrentDailyMissions().front()->GetProgress(metres));
    EXPECT_EQ(metres, 1234.5f);
    EXPECT_FALSE(again->GetDailyMission("air")->GetProgress(count));
    EXPECT_EQ(count, 9);
    EXPECT_TRUE(again->HasCompletedButNotRewardedMissions());
    EXPECT_EQ(again->refreshMissionsTargetTime, 639'171'216'000'000'001);
    // The total runs over the levels: two Great and one Ultimate make 3.
    EXPECT_EQ(SaveAchievement::Load(ReadOnly)->GetSkillScoreTotalCount(CarSkillType::Drift), 3);
}

TEST_F(SaveRecords, TheFirstStreakHasItsOwnLength) {
    SaveDailyReward reward;
    std::vector<int> days;
    for (int claim = 0; claim < 8; ++claim) {
        reward.AdvanceDay(3, 2);
        days.push_back(reward.currentDayIndex);
    }
    // The first streak lasts three days (1, 2, 0), the later ones two (1, 0). The index wraps at
    // claims 3, 5 and 7, yet the counter checked next stays at 1: it tells the first streak from
    // those after it and does not count them all.
    EXPECT_THAT(days, ElementsAre(1, 2, 0, 1, 0, 1, 0, 1));
    EXPECT_EQ(reward.numStreaksCompleted, 1);
}

TEST_F(SaveRecords, KeepsTheBestResultsAndSumsTheStarsOfAStage) {
    StageData stage;
    const auto record = SaveMission::Load(PrivateCopy);
    for (const auto& [ident, type, stars] : {std::tuple("a", MissionType::Race, 3), {"b", MissionType::Drag, 2}}) {
        MissionData& mission = *stage.missions.emplace_back(std::make_shared<MissionData>());
        mission.ident = ident;
        mission.config.missionType = type;
        record->GetOrCreateMission(ident)->stars = stars;
    }
    // This mission is not part of the stage, so its star must stay out of the sum of 3 + 2.
    record->GetOrCreateMission("elsewhere")->stars = 1;
    record->Save();
    EXPECT_EQ(SaveMission::GetCollectedStars(stage), 5);
    EXPECT_EQ(SaveMission::GetCollectedStars(stage, MissionType::Drag), 2);

    // The first time is accepted because there is none to compare it with. After 30, a slower 31
    // is refused.
    EXPECT_TRUE(record->GetOrCreateMission("a")->SetBestTimeIfBetter(30));
    EXPECT_FALSE(record->GetOrCreateMission("a")->SetBestTimeIfBetter(31));
    for (const bool largerIsBetter : {true, false}) {
        SaveSideMission::Record side;
        // The first score must be taken in either direction. If an empty record counted as a score
        // of 0, none of the three could beat it when smaller is better.
        for (const float score : {10.f, 20.f, 5.f}) side.SetBestScoreIfBetter(score, largerIsBetter);
        EXPECT_EQ(side.bestScore, largerIsBetter ? 20 : 5);
    }
}

}  // namespace
}  // namespace vantrel
