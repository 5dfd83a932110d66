/*
 * Feeds arbitrary bytes to the code that reads saves, settings and content packs, each as a target
 * with a name, a maker of valid seed inputs and a function that takes one input. Bytes are written
 * to a file in the data folder and then go through the same loading calls as the game's own files.
 * An input may be refused, but an exception that leaves a feed function is a failure. The data
 * folder, the save cache and the preferences are shared, so save and settings inputs begin by
 * emptying the folder.
 */
#include "tests/fuzz/FuzzTargets.h"

#include "engine/content/ContentFiles.h"
#include "engine/data/Zip.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "game/car/catalogue/tune/CarTuneLoader.h"
#include "game/economy/currency/CurrencyManager.h"
#include "game/save/SaveCache.h"
#include "game/save/car/SaveCarConfig.h"
#include "game/save/car/SaveCarCustomizationPurchase.h"
#include "game/save/car/SaveCarTuneBalance.h"
#include "game/save/car/SaveCarTuneUpgrade.h"
#include "game/save/economy/SaveAchievement.h"
#include "game/save/economy/SaveCurrency.h"
#include "game/save/economy/SaveDailyMission.h"
#include "game/save/economy/SaveDailyReward.h"
#include "game/save/economy/SavePiggyBank.h"
#include "game/save/economy/SavePlayerLevel.h"
#include "game/save/missions/SaveMission.h"
#include "game/save/missions/SaveSideMission.h"
#include "game/save/player/SavePlayer.h"
#include "game/save/player/SaveSettings.h"
#include "game/world/stages/StageInventory.h"

namespace vantrel {
namespace {

namespace fs = std::filesystem;
using Loader = std::shared_ptr<ISave> (*)();

constexpr const char* CAR = "pika";

// Single and OfCar give loaders with different parameters one signature, so that they fit into a
// single table of function pointers.
template <class T>
std::shared_ptr<ISave> Single() {
    return T::Load(PrivateCopy);
}

template <class T>
std::shared_ptr<ISave> OfCar() {
    return T::Load(CAR, PrivateCopy);
}

// The position in this table is the first byte of each seed. Moving or inserting an entry changes
// which record a stored input is read as.
constexpr Loader LOADERS[] = {
    Single<SavePlayer>,
    Single<SaveSettings>,
    Single<SaveCurrency>,
    Single<SaveDailyMission>,
    Single<SaveDailyReward>,
    Single<SavePiggyBank>,
    Single<SavePlayerLevel>,
    Single<SaveAchievement>,
    Single<SaveMission>,
    Single<SaveSideMission>,
    OfCar<SaveCarTuneBalance>,
    OfCar<SaveCarTuneUpgrade>,
    OfCar<SaveCarCustomizationPurchase>,
    []() -> std::shared_ptr<ISave> { return SaveCarConfig::Load(CAR, true, PrivateCopy); },
};

void ForgetLoadedRecords() {
    // An empty cache makes the next load go back to the file instead of returning a record already
    // in memory.
    System::Get<SaveCache>() = SaveCache();
}

void EmptyDataFolder() {
    // The listing is copied before anything is deleted, because removing entries during a
    // directory walk leaves it unspecified whether the walk still reports them.
    for (const fs::path& file : std::vector<fs::path>(fs::directory_iterator(Application::DataFolder()), {}))
        fs::remove_all(file);
    ForgetLoadedRecords();
}

/// The first byte of an input picks the record, and the rest is its file.
std::vector<std::string> SaveSeeds() {
    // Gives a record one entry and writes it out, so that the seeds for records with lists also
    // show what an entry looks like.
    const auto fill = [](auto record, auto add) {
        add(*record);
        record->Save();
    };
    fill(SaveMission::Load(PrivateCopy), [](auto& record) { record.GetOrCreateMission("first"); });
    fill(SaveSideMission::Load(PrivateCopy), [](auto& record) { record.GetOrCreateSideMission("first"); });
    fill(SaveDailyMission::Load(PrivateCopy), [](auto& record) { record.GetOrCreateDailyMission("first"); });
    fill(SaveAchievement::Load(PrivateCopy), [](auto& record) { record.GetOrCreateAchievement("first"); });
    fill(SaveCarTuneUpgrade::Load(CAR, PrivateCopy),
         [](auto& record) { record.GetOrCreateUpgradeProgressByIdent("Weight"); });

    std::vector<std::string> seeds;
    for (const Loader load : LOADERS) {
        const std::shared_ptr<ISave> record = load();
        record->Save();
        // The size before the push is the loader's index, so the first seed begins with byte 0 and
        // the next with byte 1. FeedSave turns that byte back into the same loader.
        seeds.push_back(static_cast<char>(seeds.size()) + Files::Read(Application::DataFolder() / record->GetPath()));
    }
    return seeds;
}

void FeedSave(std::string_view bytes) {
    if (bytes.empty()) return;
    // The remainder makes every byte valid: with 14 loaders, 255 picks number 3. The cast keeps
    // the choice the same whether or not char is signed.
    const Loader load = LOADERS[static_cast<unsigned char>(bytes[0]) % std::size(LOADERS)];
    EmptyDataFolder();
    // This load only serves to learn the path. It may leave a fresh record in the cache, so the
    // cache is emptied again before the real load, or the written bytes might never be read.
    Files::Write(Application::DataFolder() / load()->GetPath(), bytes.substr(1));
    ForgetLoadedRecords();

    const std::shared_ptr<ISave> record = load();
    // These calls run game code on top of the loaded record, since odd values can pass the loading
    // and cause trouble only when they are used.
    CarTuneLoader::CalcPerformance(*CarTuneLoader::CreateConfigTune(CAR));
    StageInventory::instance().GetStagesCollectedStars();
    CurrencyManager::Add({nullptr, 5}, "fuzz");
    CurrencyManager::Spend({nullptr, 3}, "fuzz", "fuzz");

    record->Save();
    ForgetLoadedRecords();
    // Whatever the input was, a record the game itself has saved must be readable again.
    if (!ISave::Load(record->GetGroup(), record->GetIdent(), ReadOnly))
        throw std::logic_error("a saved record cannot be read");
}

void FeedSettings(std::string_view bytes) {
    const fs::path file = Application::DataFolder() / "preferences.json";
    EmptyDataFolder();
    Files::Write(file, bytes);
    Preferences::Open(file);
    DateTime::Parse(Preferences::GetText("backgroundTime"));

    // Flipping the lowest bit always gives a different value, 3 becoming 2, and cannot overflow as
    // adding 1 could.
    const int64_t count = Preferences::GetInteger("count") ^ 1;
    Preferences::SetInteger("count", count);
    Preferences::Save();
    Preferences::Open(file);
    // The fallback is the complement of the expected value and so never equals it. A missing entry
    // therefore cannot pass as a stored one.
    if (Preferences::GetInteger("count", ~count) != count) throw std::logic_error("a stored setting was lost");
}

void FeedPack(std::string_view bytes) {
    const fs::path file = Application::DataFolder() / "pack.zip";
    Files::Write(file, bytes);
    try {
        ContentFiles::VerifyArchive(file);
        ContentFiles::Mount(file);
        for (const std::string& path : ContentFiles::List("fuzz")) ContentFiles::Read(path);
    } catch (const DataError&) {
        // Refusing it is the right answer.
    }
    // Runs after a refusal too, so no pack stays mounted for the next input.
    ContentFiles::Unmount(file);
}

// The pack seed keeps its entries under the folder that FeedPack lists, or nothing in it would be
// read.
const FuzzTarget TARGETS[] = {
    {"saves", SaveSeeds, FeedSave},
    {"settings", [] { return std::vector<std::string>{R"({"backgroundTime": "2026-06-15 12:00:00", "count": 3})"}; },
     FeedSettings},
    {"packs",
     [] { return std::vector{Zip::Pack({{"fuzz/a/one.txt", std::string(300, 'x')}, {"fuzz/two.txt", "two"}})}; },
     FeedPack},
};

}  // namespace

std::span<const FuzzTarget> FuzzTarget::All() {
    // The span points into a static array, so callers may keep it.
    return TARGETS;
}

}  // namespace vantrel
