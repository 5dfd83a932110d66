/*
 * Checks the data that describes a car: its tune, its decal layers, its look and the catalogue
 * entries these refer to. Tunes are compared as JSON text, with Odd supplying values unlike the
 * constructor's, so a field that is wrongly changed or left out shows up. Looks and catalogues are
 * read from small YAML texts, which makes the defaults and the lookup rules visible.
 */
#include "engine/data/Documents.h"
#include "engine/data/Fields.h"
#include "game/car/catalogue/CarInventory.h"
#include "tests/support/EngineTest.h"

namespace vantrel {
namespace {

using CarConfiguration = EngineTest;

// Comparing the text covers all fields that WriteValue writes, and a failure prints both tunes in
// full.
std::string Json(const CarConfigTune& tune) {
    return ToJson(WriteValue(tune));
}

/// A tune in which every number differs from the constructor's, as an upgrade's increment never would.
CarConfigTune Odd() {
    CarConfigTune tune;
    tune.engine = {"odd", 500, 11, 12, 13, 0.25f, 0.15f};
    tune.transmission = {2, 4.5f, {5, 4, 3, 2, 1, 0.9f, 0.8f, 0.7f}, 4, 0.05f};
    tune.chassis.weightKG = -40;
    tune.suspension = {0.1f, 0.2f, 0.3f, 0.4f, 0.6f};
    tune.tire = {0.05f, 0.6f, 0.7f};
    tune.aerodynamic = {0.1f, 0.2f, 0.9f, 0.8f};
    tune.brake = {0.05f, 0.1f};
    tune.drivingAid = {0.1f, 0.2f, 0.3f, 0.4f};
    tune.wheelDrive = CarConfigTuneWheelDriveEnum::AllWheelDrive;
    return tune;
}

TEST_F(CarConfiguration, AnUpgradeAddsOnlyWhatUpgradesChange) {
    CarConfigTune tune;
    tune.Add(CarConfigTune::CreateEmpty());
    EXPECT_EQ(Json(tune), Json(CarConfigTune()));

    tune.Add(Odd());
    const CarConfigTune stock;
    CarConfigTune expected;
    // Additive fields get stock plus increment: 6000 + 500 rpm, 200 + 11 torque, 5 + 2 gears, 1000
    // - 40 kg. Whatever isn't listed here, such as the engine's ident, the gear ratios and the
    // wheel drive, must keep the constructor's value.
    expected.engine.maxRPM = 6500;
    expected.engine.torque = 211;
    expected.engine.nitroTorque = 12;
    expected.engine.nitroDuration = 13;
    expected.engine.turboPressure = 0.15f;
    expected.transmission.numGears = 7;
    expected.transmission.shiftingDuration = stock.transmission.shiftingDuration + 0.05f;
    expected.chassis.weightKG = 960;
    expected.suspension.stabilizer = stock.suspension.stabilizer + 0.1f;
    expected.tire.tireGrip = stock.tire.tireGrip + 0.05f;
    expected.aerodynamic.maxDownforce = stock.aerodynamic.maxDownforce + 0.1f;
    expected.aerodynamic.maxResistance = stock.aerodynamic.maxResistance + 0.2f;
    expected.brake.power = stock.brake.power + 0.05f;
    EXPECT_EQ(Json(tune), Json(expected));
}

TEST_F(CarConfiguration, ACopiedTuneKeepsItsOwnReverseGear) {
    CarConfigTune tune;
    const CarConfigTune source = Odd();
    tune.CopyFrom(source);
    // CopyFrom leaves the reverse ratio at the constructor's 3.5. Once it is set by hand the texts
    // match, which proves that it was the one field not copied.
    EXPECT_EQ(tune.transmission.reverseRatio, 3.5f);
    tune.transmission.reverseRatio = source.transmission.reverseRatio;
    EXPECT_EQ(Json(tune), Json(source));

    // An empty tune is the neutral element for Add, so it needs zeros even where the constructor
    // has other values, such as 6000 rpm or a reverse ratio of 3.5.
    const CarConfigTune empty = CarConfigTune::CreateEmpty();
    EXPECT_EQ(empty.engine.maxRPM, 0);
    EXPECT_EQ(empty.transmission.reverseRatio, 0);
    EXPECT_EQ(empty.drivingAid.offroadCapability, 0);
    EXPECT_EQ(empty.wheelDrive, CarConfigTuneWheelDriveEnum::RearWheelDrive);
}

TEST_F(CarConfiguration, LayersGoInWhereTheyAreAskedForAndNowhereElse) {
    const auto layer = [](const char* ident) {
        auto made = std::make_shared<CarConfigDecalLayer>();
        made->decalIdent = ident;
        return made;
    };
    const auto idents = [](const CarConfigDecal& decal) {
        std::string all;
        for (const auto& each : decal.layers) all += each->decalIdent;
        return all;
    };
    CarConfigDecal decal;
    for (const char* ident : {"a", "b", "c"}) decal.AddLayer(layer(ident));
    // An index past the end is ignored when removing, while inserting at the size appends. From
    // abc the steps give abcd, then eabcd, and removing index 2 takes out b, which leaves eacd.
    decal.RemoveLayer(5);
    EXPECT_EQ(idents(decal), "abc");
    decal.InsertLayer(3, layer("d"));
    decal.InsertLayer(0, layer("e"));
    decal.RemoveLayer(2);
    EXPECT_EQ(idents(decal), "eacd");
    decal.RemoveAllLayers();
    EXPECT_EQ(idents(decal), "");
}

TEST_F(CarConfiguration, AStoredLookLackingFieldsKeepsTheirDefaults) {
    CarConfigModel look;
    // Reading lays the given fields over an object that is already built, at any depth: the brake
    // is mentioned for its caliper alone, so its size keeps the default of 300 mm.
    ReadValue(look,
              ParseYaml("{licensePlate: {ident: PlateWhite}, frontWheel: {brake: {caliper: {ident: x}}}}", "look"));
    EXPECT_EQ(look.licensePlate.text, "Vantrel");
    EXPECT_EQ(look.frontWheel.brake.size.diameterMM, 300);
    EXPECT_FALSE(look.frontWheel.brake.caliper.paint.isOverride);
    EXPECT_EQ(look.frontWheel.size, CarWheelSize(15, 220, 60));

    const CarMaterial window = CarMaterial::CreateDefaultWindow();
    EXPECT_EQ(window.ident, "Window");
    EXPECT_EQ(window.color.alpha, 0.23f);
    EXPECT_EQ(CarMaterial::CreateDefault().ident, "Metallic");
}

TEST_F(CarConfiguration, TheCatalogueFindsFinishesCarsAndClasses) {
    WriteContent("catalogues/cars/PerformanceClasses.yaml", R"(
type: CarInventoryPerformanceClass
performanceClasses:
  - {ident: B, type: B, minPr: 201, maxPr: 300}
  - {ident: D, type: D, minPr: 0, maxPr: 100}
  - {ident: C, type: C, minPr: 101, maxPr: 200}
)");
    WriteContent("catalogues/cars/Materials.yaml", R"(
type: CarInventoryMaterial
paintMaterials:
  - {ident: Shared, material: materials/car/Gloss.yaml}
glassMaterials:
  - {ident: Shared, material: materials/car/Window.yaml}
  - {ident: Tinted, material: materials/car/Window.yaml, properties: [{name: IsWindowColorized, value: "True"}]}
  - {ident: Mirrored, material: materials/car/Window.yaml, properties: [{name: IsWindowMetallized, value: "true"}]}
)");
    const CarInventory& inventory = CarInventory::instance();

    // The classes are stored out of order, so the lookup can't rely on their position. 300 is
    // still B because the upper bound is inclusive, and ratings outside all ranges get the nearest
    // class.
    const struct {
        int pr;
        const char* symbol;
    } classes[] = {{150, "C"}, {300, "B"}, {1000, "B"}, {-5, "D"}};
    for (const auto& [pr, symbol] : classes)
        EXPECT_EQ(inventory.performanceClasses->GetPerformanceClassWithPr(pr)->GetSymbol(), symbol) << pr;

    const CarInventoryMaterial& finishes = *inventory.materials;
    // Paint is searched before glass, so the paint entry wins an ident that both lists use.
    EXPECT_EQ(finishes.GetMaterialByIdent("Shared"), finishes.paintMaterials[0]);
    EXPECT_EQ(finishes.GetMaterialByIdent("Tinted"), finishes.glassMaterials[1]);
    // A property counts as set when its value is exactly "true", in lower case, and its name
    // matches in full: "True" fails, and so does the prefix IsWindow.
    EXPECT_FALSE(finishes.GetMaterialByIdent("Tinted")->ContainsPropertyValue("IsWindowColorized"));
    EXPECT_TRUE(finishes.GetMaterialByIdent("Mirrored")->ContainsPropertyValue("IsWindowMetallized"));
    EXPECT_FALSE(finishes.GetMaterialByIdent("Mirrored")->ContainsPropertyValue("IsWindow"));

    const CarInventoryBodywork& cars = *inventory.bodyworks;
    EXPECT_EQ(cars.CheckBodyworkAndReturnDefaultIfNotExists(""), cars.defaultBodywork->ident);
    EXPECT_EQ(cars.CheckBodyworkAndReturnDefaultIfNotExists("tarn"), "tarn");
    const std::filesystem::path picture = cars.GetBodyworkByIdent("tarn")->GetScreenshotPath();
    EXPECT_EQ(picture.filename(), "tarn.png");
    EXPECT_EQ(picture.parent_path().filename(), "Screenshots");
    EXPECT_TRUE(inventory.wheels->tires.front()->IsBodyworkCompatible(""));
}

}  // namespace
}  // namespace vantrel
