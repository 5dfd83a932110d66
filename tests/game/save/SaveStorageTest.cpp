/*
 * Checks how records reach the disk, and what is left of them when a file is damaged, the disk is
 * full or the process dies in the middle of a write. The failures are real ones: FullDisk lowers
 * the file size limit of the process, and KillWhileSaving forks a child that saves until it is
 * killed. Where memory and disk may differ, the tests parse the files themselves through Stored,
 * StoredSoftCoins or ParseJson, and use Load or the CurrencyManager for what the game would see.
 */
#include <csignal>
#include <thread>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/data/Documents.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "game/economy/currency/CurrencyManager.h"
#include "game/save/ISaveNotifier.h"
#include "game/save/SaveCommit.h"
#include "game/save/SaveStore.h"
#include "game/save/car/SaveCarConfig.h"
#include "game/save/economy/SaveCurrency.h"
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

/// What the record's file holds under the key.
int64_t Stored(std::string_view name, std::string_view ident, std::string_view key) {
    return ParseJson(Files::Read(FileNamed(name)), name).At(ident).At(key).AsInteger();
}

int StoredSoftCoins() {
    const Value stored = ParseJson(Files::Read(FileNamed("Currency_Currency.sav")), "Currency_Currency.sav");
    for (const Value& entry : stored.At("Currency").At("currencies").AsList()) {
        if (entry.At("ident").AsText() == "SoftCoin") return static_cast<int>(entry.At("current").AsInteger());
    }
    // No SoftCoin entry in the file. No test expects -1, so this cannot be mistaken for an empty
    // stash.
    return -1;
}

/// Saves over and over in a process of its own, and kills that after the delay.
void KillWhileSaving(std::chrono::microseconds delay, const std::function<void()>& save) {
    // The pipe carries no data and only signals the start. Its read end reports end of file once
    // both processes have closed the write end, so the delay runs from the moment the child is
    // ready and not from the fork.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t saver = fork();
    ASSERT_GE(saver, 0);
    if (saver == 0) {
        close(ready[1]);
        while (true) save();
    }
    // Has to come before the read: while the parent held its own write end open, the read would
    // never see the end of file.
    close(ready[1]);
    char nothing = 0;
    ASSERT_EQ(read(ready[0], &nothing, 1), 0);
    close(ready[0]);
    std::this_thread::sleep_for(delay);
    // SIGKILL cannot be caught, so no destructor or handler of the child gets to tidy up and a
    // write stops where it stands.
    kill(saver, SIGKILL);
    // Waits until the child is really gone, so that nothing changes the files while the caller
    // looks at them.
    waitpid(saver, nullptr, 0);
}

/// Writes of files fail as on a full disk while it lives.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &_usual);
        // Only the soft limit drops to ten bytes. The hard limit stays, because an ordinary
        // process may raise its soft limit again only up to that, as the destructor does.
        const rlimit tenBytes{10, _usual.rlim_max};
        // Going over the limit raises SIGXFSZ, which ends the process by default. With the signal
        // ignored the write returns an error instead, so this must come before the limit is set.
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &tenBytes);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &_usual); }

private:
    rlimit _usual{};
};

TEST_F(SaveStorage, SharesOnlyReadOnlyLoadsAndShowsOnlySavedChanges) {
    // The file has a key that the record does not know, which is passed over, and lacks
    // lastClaimedTimestamp, which keeps its default of -1.
    Files::Write(FileNamed("PiggyBank_PiggyBank.sav"),
                 R"({"PiggyBank": {"type": "SavePiggyBank", "currentFill": 5, "retired": 1}})");
    const auto first = SavePiggyBank::Load(ReadOnly);
    EXPECT_EQ(first->lastClaimedTimestamp, -1);
    // The load that reads the file hands out an object of its own. The read-only loads after it
    // share one.
    EXPECT_NE(first, SavePiggyBank::Load(ReadOnly));
    EXPECT_EQ(SavePiggyBank::Load(ReadOnly), SavePiggyBank::Load(ReadOnly));

    const auto mine = SavePiggyBank::Load(PrivateCopy);
    mine->currentFill = 6;
    EXPECT_EQ(SavePiggyBank::Load(PrivateCopy)->currentFill, 5);

    std::vector<int> announced;
    const Subscription listener = ISaveNotifier::onSave.Subscribe([&](ISave& record) {
        EXPECT_EQ(record.Share(), mine);
        // Loading inside the announcement already gives 6, so the saved state must be in place
        // before listeners are told.
        announced.push_back(SavePiggyBank::Load(ReadOnly)->currentFill);
    });
    mine->Save();
    // Save has to keep a copy and not this object. Otherwise the 7, which is never saved, would
    // reach every reader.
    mine->currentFill = 7;
    EXPECT_EQ(SavePiggyBank::Load(ReadOnly)->currentFill, 6);
    EXPECT_THAT(announced, ElementsAre(6));
}

TEST_F(SaveStorage, KeepsAnUnreadableFileAndGoesOnWithAFreshRecord) {
    // Each entry is damaged in its own way, from an empty file to brackets nested deep enough to
    // exhaust the stack of a plainly recursive parser. The number in a key equals the entry's
    // position, since the loop names the files car0 to car7. An entry that is moved would no
    // longer match its file.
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
        // The new record is written under the old name, so afterwards the folder must hold both
        // this file and the damaged contents. They are compared in any order, as a directory walk
        // has none.
        record->Save();
        EXPECT_THAT(ContentsOf(name), UnorderedElementsAre(damaged[i], Files::Read(FileNamed(name)))) << car;
    }
}

TEST_F(SaveStorage, ADamagedPlayerRecordDoesNotStartAFirstSession) {
    Files::Write(FileNamed("Player_Player.sav"), "{");
    game.ExpectError("Cannot read Player_Player.sav");
    SavePlayer::Load(ReadOnly);
    // The fresh record that stands in for the damaged one must not pass for a new player's, and a
    // further load must not change that.
    SavePlayer::Load(ReadOnly);
    EXPECT_FALSE(SavePlayer::isFirstSession());
}

TEST_F(SaveStorage, RefusesAnIdentThatIsAPath) {
    // Without this folder the path CarConfig_x/../escaped.sav would not resolve and the write
    // would fail by itself. With it, only the check of the ident keeps escaped.sav from appearing.
    std::filesystem::create_directory(FileNamed("CarConfig_x"));
    game.ExpectError("not a plain name");
    SaveCarConfig::Load("x/../escaped", false, PrivateCopy)->Save();
    EXPECT_FALSE(std::filesystem::exists(FileNamed("escaped.sav")));
}

TEST_F(SaveStorage, AFullDiskKeepsTheOldFileAndTheNewRecord) {
    SaveFill(1);
    const std::string before = Files::Read(FileNamed("PiggyBank_PiggyBank.sav"));
    // Subscribed after the first SaveFill, whose save succeeds and would be announced.
    const Subscription listener = ISaveNotifier::onSave.Subscribe([] { ADD_FAILURE() << "announced a failed save"; });
    game.ExpectError("Cannot save PiggyBank_PiggyBank.sav");
    {
        const FullDisk full;
        SaveFill(2);
    }
    // A single file with the old contents: the failed write has neither touched it nor left a
    // partial one beside it.
    EXPECT_THAT(ContentsOf("PiggyBank"), ElementsAre(before));
    // Disk and memory differ now. The file still holds 1, while loads already give the 2 that
    // could not be written.
    EXPECT_EQ(SavePiggyBank::Load(ReadOnly)->currentFill, 2);
}

TEST_F(SaveStorage, AFullDiskKeepsEveryCoinShownAndSavesThemOnceThereIsSpace) {
    CurrencyManager::Add({nullptr, 100}, "test");
    int notices = 0;
    const Subscription told = ISaveNotifier::onSaveFailed.Subscribe([&] { ++notices; });
    game.ExpectError("Cannot save Currency_Currency.sav");
    {
        const FullDisk full;
        CurrencyManager::Add({nullptr, 20}, "test");
        CurrencyManager::Add({nullptr, 30}, "test");
        const auto car = SaveCarConfig::Load("tarn", false, PrivateCopy);
        // The callback adds the car to the commit that also carries the payment, so the coins and
        // the car are written together or not at all.
        EXPECT_TRUE(CurrencyManager::Spend({nullptr, 40}, "tarn", "buy_car", [&](SaveCommit& purchase) {
            car->purchased = true;
            purchase.Add(*car);
        }));
        Play("wait 3");
    }
    // Two additions and a purchase have failed by now, but a spell of failures is told only once.
    EXPECT_EQ(notices, 1);
    // The game goes on with 100 + 20 + 30 - 40 = 110 coins, while the file still has the 100 from
    // before the disk was full.
    EXPECT_EQ(CurrencyManager::GetSoftCoins().quantity, 110);
    EXPECT_EQ(StoredSoftCoins(), 100);

    // Without any other save, the kept records reach the disk within a few seconds.
    Play("wait 3");
    EXPECT_EQ(StoredSoftCoins(), 110);
    EXPECT_TRUE(ParseJson(Files::Read(FileNamed("CarConfig_tarn.sav")), "CarConfig_tarn.sav")
                    .At("tarn")
                    .At("purchased")
                    .AsBool());
    EXPECT_THAT(ContentsOf("Saving.journal"), testing::IsEmpty());

    // A second spell of failures is told again.
    {
        const FullDisk full;
        game.ExpectError("Cannot save Currency_Currency.sav");
        CurrencyManager::Add({nullptr, 1}, "test");
    }
    EXPECT_EQ(notices, 2);
    // This save succeeds and takes the coin kept from the failed one along: 110 + 1 + 2 = 113,
    // without waiting for a retry.
    CurrencyManager::Add({nullptr, 2}, "test");
    EXPECT_EQ(StoredSoftCoins(), 113);
}

TEST_F(SaveStorage, AKillDuringAPurchaseLeavesBothRecordsOrNeither) {
    // Long enough for the writing to take a good share of the time.
    const auto level = SavePlayerLevel::Load(PrivateCopy);
    level->stageXPRewardedIdents = {std::string(200'000, 'x')};
    const auto bank = SavePiggyBank::Load(PrivateCopy);

    for (int round = 0; round < 30; ++round) {
        // The delay grows from 0 to 8.7 ms, so the kills fall at different points of the write.
        // The child changes its own copy of the memory, and the parent's records stay as they
        // were. Starting each round a million higher keeps its numbers apart from those of earlier
        // rounds.
        KillWhileSaving(std::chrono::microseconds(300 * round), [&, count = round * 1'000'000]() mutable {
            level->playerLevelXP = bank->currentFill = ++count;
            SaveCommit().Add(*level).Add(*bank).Save();
        });

        // As the next start does.
        const SaveStore restarted;
        const bool hasBank = std::filesystem::exists(FileNamed("PiggyBank_PiggyBank.sav"));
        ASSERT_EQ(std::filesystem::exists(FileNamed("PlayerLevel_PlayerLevel.sav")), hasBank) << "round " << round;
        // An early kill can come before the first commit has taken effect. Neither file exists
        // then, which is a valid result with nothing to compare.
        if (!hasBank) continue;
        // Each commit writes the same number into both records, so unequal numbers would mean that
        // the files come from different commits.
        EXPECT_EQ(Stored("PlayerLevel_PlayerLevel.sav", "PlayerLevel", "playerLevelXP"),
                  Stored("PiggyBank_PiggyBank.sav", "PiggyBank", "currentFill"))
            << "round " << round;
    }
}

TEST_F(SaveStorage, ReadsOnlyRegularFilesOfASaneSize) {
    // Opening a pipe that nobody writes to can block for good, reading /dev/zero never ends, and
    // the third file is 17 MiB of spaces. Loading must refuse all three without hanging or filling
    // the memory.
    ASSERT_EQ(mkfifo(FileNamed("CarConfig_pipe.sav").c_str(), 0644), 0);
    std::filesystem::create_symlink("/dev/zero", FileNamed("CarConfig_device.sav"));
    Files::Write(FileNamed("CarConfig_huge.sav"), std::string(17 << 20, ' '));
    for (const std::string car : {"pipe", "device", "huge"}) {
        game.ExpectError("Cannot read CarConfig_" + car + ".sav");
        EXPECT_FALSE(SaveCarConfig::Load(car, false, ReadOnly)->purchased) << car;
        // symlink_status does not follow links, so this asks whether the name itself has left the
        // folder and not whether /dev/zero exists.
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(FileNamed("CarConfig_" + car + ".sav"))))
            << car << " was not set aside";
    }
}

TEST_F(SaveStorage, WhatUnfinishedWritesLeftIsRemoved) {
    Files::Write(FileNamed("packs/classic_cars.zip"), "PK");
    Files::Write(FileNamed("Currency_Currency.sav.tmp"), "{");
    Files::Write(FileNamed("packs/classic_cars.zip.tmp"), "PK");
    // Both leftovers end in .tmp and one lies in a subfolder, so the search has to go down the
    // tree. The finished archive beside it must stay.
    EXPECT_EQ(Files::RemoveUnfinishedWrites(Application::DataFolder()).size(), 2);
    EXPECT_THAT(ContentsOf("Currency"), testing::IsEmpty());
    EXPECT_FALSE(std::filesystem::exists(FileNamed("packs/classic_cars.zip.tmp")));
    EXPECT_TRUE(std::filesystem::exists(FileNamed("packs/classic_cars.zip")));
}

TEST_F(SaveStorage, AKillAtAnyMomentLeavesAWholeRecord) {
    // Long enough for the writing to take a good share of the time.
    const std::string filler(200'000, 'x');
    const auto record = SavePlayerLevel::Load(PrivateCopy);
    record->stageXPRewardedIdents = {filler};
    // Puts a whole record on the disk before the first kill, so that even a child killed at once
    // leaves something to read.
    record->Save();

    for (int round = 0; round < 25; ++round) {
        KillWhileSaving(std::chrono::microseconds(400 * round), [&] { record->Save(); });

        // Read directly after the kill, with no SaveStore built first: for a single record the
        // file itself has to be whole at every moment.
        const Value stored = ParseJson(Files::Read(FileNamed(record->GetPath())), "record");
        // Compared inside EXPECT_TRUE, so that a failure does not print 200,000 characters.
        EXPECT_TRUE(stored.At("PlayerLevel").At("stageXPRewardedIdents").AsList().at(0).AsText() == filler);
    }
}

}  // namespace
}  // namespace vantrel
