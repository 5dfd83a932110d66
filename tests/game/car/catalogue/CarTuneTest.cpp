/*
 * Checks how a car's tune is put together and what is calculated from it. CarTuneLoader starts
 * from the stock tune, adds the upgrade levels selected in the save and lays the saved slider
 * values on top; rating, class, speed, rpm and power then follow from the tune. Most tests use
 * small catalogues or a default tune with known numbers, and the last one goes through the real
 * cars.
 */
#include <limits>

#include "game/car/catalogue/CarInventory.h"
#include "game/car/catalogue/tune/CarTuneLoader.h"
#include "game/car/catalogue/tune/CarTuneUpgradeInventory.h"
#include "game/save/car/SaveCarTuneBalance.h"
#include "game/save/car/SaveCarTuneUpgrade.h"
#include "tests/support/EngineTest.h"

namespace vantrel {
namespace {

using CarTuning = EngineTest;
using Class = CarDataPerformanceClass::Type;

Class ClassOf(int pr) {
    return CarInventory::instance().performanceClasses->GetPerformanceClassWithPr(pr)->type;
}

Class ClassOf(const CarConfigTune& tune) {
    return ClassOf(CarTuneLoader::CalcPerformance(tune));
}

TEST_F(CarTuning, AddsTheInstalledLevelsToTheStockTuneAndPutsTheSlidersOnTop) {
    WriteContent("catalogues/CarTuneUpgradeInventory.yaml", R"(
type: CarTuneUpgradeInventory
upgrades:
  - ident: Turbo
    numLevels: 2
    levels:
      - cars: [{carIdent: pika, engineTorque: 10}]
      - cars: [{carIdent: tarn, engineTorque: 99}, {carIdent: pika, engineTorque: 30, engineMaxRPM: 500}]
  - {ident: WeightReduction, levels: [{cars: [{carIdent: pika, chassisWeightKG: -50}]}]}
)");
    const CarConfigTune stock = *CarTuneLoader::CreateConfigTune("pika");
    const auto upgrades = SaveCarTuneUpgrade::Load("pika", PrivateCopy);
    // Withdrawn isn't in the catalogue and must be passed over. WeightReduction is purchased but
    // not selected, so the weight stays at stock in the loop below.
    upgrades->GetOrCreateUpgradeProgressByIdent("Withdrawn")->levelSelected = 1;
    upgrades->GetOrCreateUpgradeProgressByIdent("WeightReduction")->levelPurchased = 1;
    const auto balance = SaveCarTuneBalance::Load("pika", PrivateCopy);
    balance->transmissionGearRatio8 = 0.51f;
    balance->Save();

    // A level holds its whole gain, not a step on top of the one before: level 2 gives 30, not 10
    // + 30. Level 0 and level 3, which doesn't exist, add nothing.
    for (const auto& [level, torque] : {std::pair(0, 0.f), {1, 10.f}, {2, 30.f}, {3, 0.f}}) {
        upgrades->GetOrCreateUpgradeProgressByIdent("Turbo")->levelSelected = level;
        upgrades->Save();
        const auto tune = CarTuneLoader::CreateConfigTune("pika");
        EXPECT_EQ(tune->engine.torque, stock.engine.torque + torque) << level;
        EXPECT_EQ(tune->chassis.weightKG, stock.chassis.weightKG);
        EXPECT_EQ(tune->transmission.gearRatios[0], stock.transmission.gearRatios[0]);
        EXPECT_EQ(tune->transmission.gearRatios[7], 0.51f);
    }

    // The best tune takes the highest level of each upgrade whatever the save has selected, and
    // leaves out the sliders, so the saved 0.51 for gear 8 doesn't appear.
    const auto best = CarTuneLoader::CreateMaxConfigTune("pika");
    EXPECT_EQ(best->engine.maxRPM, stock.engine.maxRPM + 500);
    EXPECT_EQ(best->chassis.weightKG, stock.chassis.weightKG - 50);
    EXPECT_EQ(best->transmission.gearRatios, stock.transmission.gearRatios);
}

TEST_F(CarTuning, RatesATuneAndFindsItsClass) {
    CarConfigTune tune;
    EXPECT_EQ(CarTuneLoader::CalcPerformance(tune), 424);
    tune.engine.nitroTorque = 200;
    tune.engine.nitroDuration = 10;
    EXPECT_EQ(CarTuneLoader::CalcPerformance(tune), 452);
    tune.chassis.weightKG = 0;
    EXPECT_EQ(CarTuneLoader::CalcPerformance(tune), std::numeric_limits<int>::min());

    // The bound is read from the catalogue, so the test still holds when the classes are
    // rebalanced. It belongs to D itself, and one point more is C.
    const int topOfD = CarInventory::instance().performanceClasses->GetPerformanceClassWithPr(0)->maxPr;
    EXPECT_EQ(ClassOf(-5), Class::D);
    EXPECT_EQ(ClassOf(topOfD), Class::D);
    EXPECT_EQ(ClassOf(topOfD + 1), Class::C);
    EXPECT_EQ(ClassOf(1'000'000), Class::S3);
}

TEST_F(CarTuning, ConvertsBetweenRpmAndSpeedInEveryGearThatTheCarHas) {
    const CarConfigTune tune;
    // At 6000 rpm and a radius of 0.3 an ungeared wheel would cover 100 * 2 * pi * 0.3 = 188.5 a
    // second. Reverse divides that by 3.5 * 3.5 = 12.25, which gives 15.387. Neutral and gears the
    // car lacks give 0.
    const struct {
        int gear;
        float speed;
    } cases[] = {{-2, 0}, {-1, 15.387f}, {0, 0}, {2, 21.542f}, {5, 71.808f}, {6, 0}};
    for (const auto& [gear, speed] : cases) {
        EXPECT_NEAR(CarTuneLoader::CalcMaxSpeed(tune, 0.3f, gear).units(), speed, 0.001f) << gear;
        // For a missing gear the speed passed is 10, because at a speed of 0 an rpm of 0 would
        // prove nothing.
        EXPECT_NEAR(CarTuneLoader::CalcRPM(tune, 0.3f, gear, speed > 0 ? speed : 10), speed > 0 ? 6000 : 0, 0.5f)
            << gear;
    }
}

TEST_F(CarTuning, ScalesAnEnginesCurveAndFindsItsPeakPower) {
    WriteContent("catalogues/cars/Engines.yaml", R"(
type: CarInventoryEngine
engines: [{ident: test, torqueCurveNormalized: [[0, 0.5], [0.5, 1], [1, 0.8]]}]
)");
    CarConfigTune tune;
    EXPECT_EQ(CarTuneLoader::CalcMaxPower(tune).HP(), 0);
    tune.engine.ident = "test";
    // The peak lies at the end of the curve: 0.8 * 200 = 160 torque at 6000 rpm outweighs the full
    // 200 at 3000.
    EXPECT_NEAR(CarTuneLoader::CalcMaxPower(tune).HP(), 160 * 6000 / 7127.f, 0.001f);

    const Curve curve = CarTuneLoader::GetEngine(tune)->CreateTorqueCurve(200, 6000);
    // Scaled, the keys are 100 at 0, 200 at 3000 and 160 at 6000 rpm. The outer slopes are those
    // of straight lines, 100 / 3000 and -40 / 3000, and the curve is flat at its top.
    EXPECT_FLOAT_EQ(curve.Keys()[0].outSlope, 1 / 30.f);
    EXPECT_EQ(curve.Keys()[1].inSlope, 0);
    EXPECT_FLOAT_EQ(curve.Keys()[2].inSlope, -1 / 75.f);
}

TEST_F(CarTuning, EveryCarHasASoundGearboxAndGainsFromEveryLevelOnOffer) {
    const Entries<CarDataBodywork>& cars = CarInventory::instance().bodyworks->bodyworks;
    for (const auto& car : cars) {
        SCOPED_TRACE(car->ident);
        const auto best = CarTuneLoader::CreateMaxConfigTune(car->ident);
        const CarConfigTuneTransmission& gearbox = best->transmission;
        EXPECT_TRUE(CarTuneLoader::GetEngine(*best));
        EXPECT_LE(gearbox.numGears, 8);
        EXPECT_GT(gearbox.shiftingDuration, 0);
        EXPECT_TRUE(std::ranges::is_sorted(gearbox.gearRatios, std::greater()));
        EXPECT_TRUE(gearbox.gearRatios.front() <= 6 && gearbox.gearRatios.back() >= 0.5f);
        EXPECT_TRUE(gearbox.finalDriveRatio >= 2.2f && gearbox.finalDriveRatio <= 6);

        int upgradesOnOffer = 0;
        for (const auto& upgrade : CarTuneUpgradeInventory::instance().upgrades) {
            if (!upgrade->IsAvailableForCar(*car)) continue;
            ++upgradesOnOffer;
            // An upgrade offered for a car needs an entry for that car at each of its levels, or
            // buying one would bring nothing.
            for (const CarTuneUpgradeLevel& level : upgrade->levels) {
                EXPECT_TRUE(level.GetUpgradeLevelConfig(car->ident)) << upgrade->ident;
            }
        }
        EXPECT_EQ(upgradesOnOffer, 14);
    }
    EXPECT_EQ(ClassOf(*cars.front()->defaultConfig->tune), Class::D);
    EXPECT_EQ(ClassOf(*cars.back()->defaultConfig->tune), Class::S1);
    EXPECT_EQ(ClassOf(*CarTuneLoader::CreateMaxConfigTune(cars.back()->ident)), Class::S3);
}

}  // namespace
}  // namespace vantrel
