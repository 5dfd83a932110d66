/*
 * Checks that catalogue entries agree with each other and with the files delivered beside them.
 * One check walks the player levels and compares their rewards with the car inventory, the other
 * looks for each body and alloy wheel on disk. A problem is reported and the walk goes on, so one
 * run can list several.
 */
#include "engine/content/Assets.h"
#include "engine/platform/Application.h"
#include "game/car/catalogue/CarInventory.h"
#include "game/economy/level/PlayerLevelManager.h"
#include "game/services/packs/CustomAssetInventory.h"
#include "tools/bake/check/ContentCheck.h"

namespace vantrel {
namespace {

void CheckLevels(ContentCheck& check) {
    const PlayerLevelData& table = Assets::Catalogue<PlayerLevelData>("PlayerLevels");
    const CarInventory& cars = CarInventory::instance();
    int expectedNumber = 0;
    for (const PlayerLevel& level : table.levels) {
        const auto report = [&](std::string_view problem) {
            check.Report(fmt::format("{}: level {} {}", table.AssetPath(), level.levelNumber, problem));
        };
        const RewardPrize& prize = level.reward;
        // Numbers must run 1, 2, 3 without a gap. After a missing level the count stays behind:
        // with 1, 2, 4, 5 both 4 and 5 are reported.
        if (level.levelNumber != ++expectedNumber) report("is out of order");
        if (prize.rewardType == RewardPrize::RewardType::Car && !cars.bodyworks->GetBodyworkByIdent(prize.carIdent)) {
            report("gives a car that the catalogue lacks");
        }
        if (prize.rewardType != RewardPrize::RewardType::Wheel) continue;
        const auto wheel = cars.wheels->GetAlloyWheelByIdent(prize.wheelIdent);
        // The link is kept on both sides: a reward at level 7 needs a wheel whose purchase
        // settings unlock it at 7.
        if (!wheel || wheel->purchaseConfig.unlockWithPlayerLevel != level.levelNumber)
            report("announces a wheel that it does not unlock");
    }
}

/// An item that names the wrong pack would only fail on a device that lacks the right one.
void CheckPacks(ContentCheck& check) {
    const auto checkItem = [&](const std::string& ident, const CustomAsset& item) {
        const std::filesystem::path& build = Application::GetPlatform().installFolder;
        const std::filesystem::path home = item.IsPackNonEmpty() ? build / "packs" / item.pack : build / "data";
        // An item without a pack needs no listing, just its file under data. One with a pack needs
        // both the listing and the file.
        const bool isListed = !item.IsPackNonEmpty() || CustomAssetInventory::instance().GetPackWithName(item.pack);
        if (isListed && std::filesystem::exists(home / item.asset.path)) return;
        check.Report(
            fmt::format("Packs.yaml: {} of '{}' is not delivered where the catalogue says", item.asset.path, ident));
    };
    for (const auto& car : CarInventory::instance().bodyworks->bodyworks) checkItem(car->ident, car->customAsset);
    for (const auto& rim : CarInventory::instance().wheels->alloyWheels) checkItem(rim->ident, rim->customAsset);
}

const bool isRegistered = ContentCheck::Register(CheckLevels) && ContentCheck::Register(CheckPacks);

}  // namespace
}  // namespace vantrel
