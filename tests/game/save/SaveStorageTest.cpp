#include <csignal>
#include <thread>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/data/Documents.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "game/save/ISaveNotifier.h"
#include "game/save/car/SaveCarConfig.h"
#include "game/save/economy/SavePiggyBank.h"
#include "game/save/economy/SavePlayerLevel.h"
#include "game/save/player/SavePlayer.h"
#include "tests/support/EngineTest.h"

namespace vantrel {
namespace {

using SaveStorage = EngineTest;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

std::filesystem::path FileNamed(std::string_view name) {
    return Application::DataFolder() / name;
}

/// The contents of the files in the data folder whose names start so.
std::vector<std::string> ContentsOf(std::string_view prefix) {
    std::vector<std::string> contents;
    for (const auto& file : std::filesystem::directory_iterator(Application::DataFolder())) {
        if (file.path().filename().string().starts_with(prefix)) contents.push_back(Files::Read(file));
    }
    return contents;
}

void SaveFill(int fill) {
    const auto bank = SavePiggyBank::Load(PrivateCopy);
    bank->currentFill = fill;
    bank->Save();
}

TEST_F(SaveStorage, SharesOnlyReadOnlyLoadsAndShowsOnlySavedChanges) {
    Files::Write(FileNamed("PiggyBank_PiggyBank.sav"),
                 R"({"PiggyBank": {"type": "SavePiggyBank", "currentFill": 5, "retired": 1}})");
    const auto first = SavePiggyBank::Load(ReadOnly);
    EXPECT_EQ(first->lastClaimedTimestamp, -1);
    EXPECT_NE(first, SavePiggyBank::Load(ReadOnly));
    EXPECT_EQ(SavePiggyBank::Load(ReadOnly), SavePiggyBank::Load(ReadOnly));

    const auto mine = SavePiggyBank::Load(PrivateCopy);
    mine->currentFill = 6;
    EXPECT_EQ(SavePiggyBank::Load(PrivateCopy)->currentFill, 5);

    std::vector<int> announced;
    const Subscription listener = ISaveNotifier::onSave.Subscribe([&](ISave& record) {
        EXPECT_EQ(record.Share(), mine);
        announced.push_back(SavePiggyBank::Load(ReadOnly)->currentFill);
    });
    mine->Save();
    mine->currentFill = 7;
    EXPECT_EQ(SavePiggyBank::Load(ReadOnly)->currentFill, 6);
    EXPECT_THAT(announced, ElementsAre(6));
}

TEST_F(SaveStorage, KeepsAnUnreadableFileAndGoesOnWithAFreshRecord) {
    const std::string damaged[] = {
        "",
        R"({"car1": {"type": "SaveCarConfig", "ident": "car1", "purcha)",
        R"({"car2": {"type": "SaveCarConfig", "ident": "car2", "purchased": true, "distanceTravelled": "far"}})",
        R"({"car3": {"type": "SavePiggyBank"}})",
        R"({"car4": {"type": "SaveCarConfig", "ident": "../elsewhere", "purchased": true}})",
        R"({"car5": null})",
        R"({"car6": {"type": "ContentLoader"}})",
        std::string(100'000, '['),
    };
    for (size_t i = 0; i < std::size(damaged); ++i) {
        const std::string car = fmt::format("car{}", i);
        const std::string name = ISave::GetPath("CarConfig", car);
        Files::Write(FileNamed(name), damaged[i]);
        game.ExpectError("Cannot read " + name);

        const auto record = SaveCarConfig::Load(car, false, PrivateCopy);
        EXPECT_FALSE(record->purchased) << car;
        record->Save();
        EXPECT_THAT(ContentsOf(name), UnorderedElementsAre(damaged[i], Files::Read(FileNamed(name)))) << car;
    }
}

TEST_F(SaveStorage, ADamagedPlayerRecordDoesNotStartAFirstSession) {
    Files::Write(FileNamed("Player_Player.sav"), "{");
    game.ExpectError("Cannot read Player_Player.sav");
    SavePlayer::Load(ReadOnly);
    SavePlayer::Load(ReadOnly);
    EXPECT_FALSE(SavePlayer::isFirstSession());
}

TEST_F(SaveStorage, RefusesAnIdentThatIsAPath) {
    std::filesystem::create_directory(FileNamed("CarConfig_x"));
    game.ExpectError("not a plain name");
    SaveCarConfig::Load("x/../escaped", false, PrivateCopy)->Save();
    EXPECT_FALSE(std::filesystem::exists(FileNamed("escaped.sav")));
}

TEST_F(SaveStorage, AFullDiskKeepsTheOldFileAndTheNewRecord) {
    SaveFill(1);
    const std::string before = Files::Read(FileNamed("PiggyBank_PiggyBank.sav"));
    const Subscription listener = ISaveNotifier::onSave.Subscribe([] { ADD_FAILURE() << "announced a failed save"; });
    game.ExpectError("Cannot save PiggyBank_PiggyBank.sav");

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit tenBytes{10, usual.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tenBytes);
    SaveFill(2);
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_THAT(ContentsOf("PiggyBank"), ElementsAre(before));
    EXPECT_EQ(SavePiggyBank::Load(ReadOnly)->currentFill, 2);
}

TEST_F(SaveStorage, AKillAtAnyMomentLeavesAWholeRecord) {
    // Long enough for the writing to take a good share of the time.
    const std::string filler(200'000, 'x');
    const auto record = SavePlayerLevel::Load(PrivateCopy);
    record->stageXPRewardedIdents = {filler};
    record->Save();

    for (int round = 0; round < 25; ++round) {
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        if (saver == 0) {
            close(ready[1]);
            while (true) record->Save();
        }
        close(ready[1]);
        char nothing = 0;
        ASSERT_EQ(read(ready[0], &nothing, 1), 0);
        close(ready[0]);
        std::this_thread::sleep_for(std::chrono::microseconds(400 * round));
        kill(saver, SIGKILL);
        waitpid(saver, nullptr, 0);

        const Value stored = ParseJson(Files::Read(FileNamed(record->GetPath())), "record");
        EXPECT_TRUE(stored.At("PlayerLevel").At("stageXPRewardedIdents").AsList().at(0).AsText() == filler);
    }
}

}  // namespace
}  // namespace vantrel
