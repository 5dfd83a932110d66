/*
 * Checks two lists that the car catalogue builds: the rims that fit a car, sorted by how they are
 * unlocked, and the cars a player owns, which depend on the save. Both are compared by ident and
 * in order.
 */
#include "game/car/catalogue/CarInventory.h"
#include "game/save/car/SaveCarConfig.h"
#include "tests/support/EngineTest.h"

namespace vantrel {
namespace {

using CarCatalogue = EngineTest;
using testing::ElementsAre;

template <class T>
std::vector<std::string> IdentsOf(const Entries<T>& entries) {
    std::vector<std::string> idents;
    for (const auto& entry : entries) idents.push_back(entry->ident);
    return idents;
}

TEST_F(CarCatalogue, ListsTheRimsOfAGroupThatFitInTheOrderOfUnlocking) {
    WriteContent("catalogues/cars/Wheels.yaml", R"(
type: CarInventoryWheel
alloyWheels:
  - {ident: starred, group: Mesh, purchaseConfig: {unlockWithStars: 1}}
  - {ident: levelled, group: Mesh, purchaseConfig: {unlockWithPlayerLevel: 9}}
  - {ident: tooBig, group: Mesh, incompatibleBodyworks: [pika]}
  - {ident: other, group: Spoke}
  - {ident: streak, group: Mesh, purchaseConfig: {unlockWithDailyRewardStreak: 1}}
)");
    // The kind of unlocking ranks above its number: a daily streak comes first, then player level
    // 9, then a single star. The file lists them the other way round, so unsorted output would
    // fail; tooBig and other are filtered out.
    const auto rims =
        CarInventory::instance().wheels->GetCompatibleAlloyWheelsByGroupOrderedByUnlockLevel("Mesh", "pika");
    EXPECT_THAT(IdentsOf(rims), ElementsAre("streak", "levelled", "starred"));
}

TEST_F(CarCatalogue, ListsTheFreeCarAndTheBoughtOnesAsOwned) {
    const CarInventoryBodywork& cars = *CarInventory::instance().bodyworks;
    const auto record = SaveCarConfig::Load("tarn", true, PrivateCopy);
    record->purchased = true;
    record->Save();
    EXPECT_THAT(IdentsOf(cars.GetPurchasedBodyworks()), ElementsAre("pika", "tarn"));
    EXPECT_EQ(cars.GetBodyworksOrderedByScroll().front()->ident, "pika");
    EXPECT_EQ(cars.GetBodyworksOrderedByScroll().back()->ident, "ixion");
}

}  // namespace
}  // namespace vantrel
