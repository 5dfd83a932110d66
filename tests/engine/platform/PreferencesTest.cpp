/*
 * Checks that an integer setting survives being written to disk and read back exactly, and that a
 * file cut short is reported, set aside under another name and leaves no values behind.
 */
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "tests/support/EngineTest.h"

namespace vantrel {
namespace {

using StoredSettings = EngineTest;

TEST_F(StoredSettings, AreWrittenOnGoingToTheBackgroundAndADamagedFileIsKeptAside) {
    const std::filesystem::path file = game.GetOptions().dataFolder / "preferences.json";
    // Beyond 2^53, so a detour through a double would lose the final 1.
    Preferences::SetInteger("ticks", 639'000'000'000'000'001);
    game.SpendInBackground(1);
    Preferences::Open(file);
    EXPECT_EQ(Preferences::GetInteger("ticks"), 639'000'000'000'000'001);
    EXPECT_EQ(Preferences::GetText("ticks", "none"), "none");

    Files::Write(file, "{\"ticks\": 6");
    game.ExpectError("preferences.json");
    Preferences::Open(file);
    EXPECT_FALSE(Preferences::Has("ticks"));
    EXPECT_EQ(Files::Read(file.string() + ".damaged"), "{\"ticks\": 6");
}

}  // namespace
}  // namespace vantrel
