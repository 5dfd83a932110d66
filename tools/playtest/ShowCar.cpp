/*
 * Takes a car from catalogue entry to finished node. FactoryConfig gives a private config, Dress
 * fills it with parts, and Assemble hands it to the loaders and runs frames until their routines
 * end. The later calls work on that node and need its model loaded. Optimize belongs last, because
 * it ends by cleaning and disabling the loaders that Reassemble and SwitchLampsOn go through.
 */
#include "tools/playtest/ShowCar.h"

#include "engine/content/Assets.h"
#include "engine/scene/Template.h"
#include "game/car/catalogue/CarInventory.h"
#include "game/car/model/CarMaterialLoader.h"
#include "game/car/model/CarModel.h"
#include "game/car/model/CarModelLoader.h"
#include "game/car/model/decals/CarDecalLoader.h"
#include "game/car/model/lights/CarModelHeadlight.h"
#include "game/car/model/lights/CarModelRearLights.h"
#include "game/car/model/optimizer/CarModelOptimizer.h"

namespace vantrel {

namespace {

// The limit for one loader routine and not for the whole car: Assemble waits for two in turn.
constexpr double PATIENCE_SECONDS = 10;

// Loading is spread over frames, so the game has to be run for it to get anywhere.
void Finish(GameDriver& game, const RoutineHandle& routine) {
    if (!game.RunUntil([&] { return !routine.IsRunning(); }, PATIENCE_SECONDS))
        throw PlayError("the car is still loading");
}

template <class T>
std::string Pick(const Entries<T>& entries, int variant) {
    // Wraps around the list: with five entries, variant 7 takes index 2. An empty list gives an
    // empty ident. Count variants from 0 up, since a negative one becomes a huge number in the
    // cast.
    return entries.empty() ? "" : entries[static_cast<size_t>(variant) % entries.size()]->ident;
}

// Each list holds only what fits this car, so the lists differ in length and the parts repeat at
// different variants.
void DressWheel(CarConfigModelWheel& wheel, const std::string& car, int variant) {
    const CarInventoryWheel& wheels = *CarInventory::instance().wheels;
    wheel.alloyWheel.ident = Pick(CarInventory::GetCompatibleParts(car, wheels.alloyWheels), variant);
    wheel.tire.ident = Pick(wheels.GetCompatibleTires(car), variant);
    wheel.brake.caliper.ident = Pick(wheels.GetCompatibleBrakeCalipers(car), variant);
    wheel.brake.disc.ident = Pick(wheels.GetCompatibleBrakeDiscs(car), variant);

    const int inches = wheel.size.diameterInches + 2;
    const int width = wheel.size.widthMM + 30;
    // Bigger rims must not lift the car, so the aspect ratio is the one that comes nearest to the
    // old total radius. A wheel of 17 inches and 205 mm becomes 19 inches and 235 mm with a lower
    // sidewall. The right side is worked out from the old size before it is replaced.
    wheel.size = {inches, width, CarWheelSize::GetNearestAspectRatio(wheel.size.GetTotalRadiusUnits(), width, inches)};
}

void DressModel(CarConfigModel& model, int variant) {
    const CarInventory& inventory = CarInventory::instance();
    // A reference into the config, so the bodywork's ident must stay as it is until the last pick.
    const std::string& car = model.bodywork.ident;
    model.bodywork.enableWideKit = true;
    // The first number of the colour moves on by 0.17 for each variant and wraps at 1: variant 0
    // has 0.6, and variant 3 goes from 1.11 to 0.11.
    model.bodywork.paint1 = {true, "Metallic", {Wrap(0.6f + 0.17f * static_cast<float>(variant), 1), 0.85f, 0.7f, 1}};
    model.bodywork.paint2 = {true, "Metallic", {0, 0, 0.9f, 1}};
    model.spoiler.ident = Pick(inventory.spoilers->GetCompatibleSpoilers(car), variant);
    model.muffler.ident = Pick(inventory.mufflers->GetCompatibleMufflers(car), variant);
    model.splitter.ident = Pick(inventory.splitters->GetCompatibleSplitters(car), variant);
    model.rearDiffuser.ident = Pick(inventory.rearDiffusers->GetCompatibleRearDiffusers(car), variant);
    model.headlight.ident = Pick(inventory.headlights->GetCompatibleHeadlights(car), variant);
    model.tailLight.ident = Pick(inventory.tailLights->GetCompatibleTailLights(car), variant);
    model.licensePlate = {Pick(inventory.licensePlates->GetCompatibleLicensePlates(car), variant),
                          fmt::format("Show {}", variant)};
    DressWheel(model.frontWheel, car, variant);
    DressWheel(model.rearWheel, car, variant);
}

void DressVinyls(CarConfigDecal& vinyls, int variant) {
    const Entries<CarDataDecal>& decals = CarInventory::instance().decals->decals;
    const auto add = [&](CarConfigDecalLayer layer) {
        // The count of layers is part of the index, so the vinyls of one car differ. Variant 1 on
        // a config without layers asks for 7, 18 and 29, each wrapped to the length of the
        // catalogue.
        layer.decalIdent = Pick(decals, variant * 7 + static_cast<int>(vinyls.layers.size()) * 11);
        vinyls.AddLayer(CarConfigDecalLayer::Duplicate(layer));
    };
    add({.color = {0.12f, 0.9f, 1, 1},
         .gradient = DecalProjectorGradient::Horizontal,
         .symmetry = true,
         .scaleX = 1.2f,
         .scaleY = 0.3f,
         .cameraLocalPosition = {-3, 0.55f, 0}});
    add({.symmetry = true, .scaleX = 0.2f, .scaleY = 0.2f, .cameraLocalPosition = {-3, 0.6f, 0.2f}});
    add({.cameraLocalPosition = {0, 4, 1.4f}, .cameraLocalRotation = {90, 180, 0}});
}

}  // namespace

CarConfig ShowCar::FactoryConfig(std::string_view carIdent) {
    const auto car = CarInventory::instance().bodyworks->GetBodyworkByIdent(carIdent);
    if (!car) throw PlayError(fmt::format("there is no car \"{}\"", carIdent));
    // A deep copy, because the model and the decals hang on pointers: Dress would otherwise
    // repaint the catalogue's own car for everyone.
    return DeepCopy(*car->defaultConfig);
}

// Adds to what it finds: a second call makes the wheels two inches bigger again and puts three
// more vinyls on top. Start each variant from a fresh FactoryConfig.
void ShowCar::Dress(CarConfig& config, int variant) {
    DressModel(*config.model, variant);
    DressVinyls(*config.decal, variant);
}

Node& ShowCar::Assemble(GameDriver& game, const CarConfig& config, bool isEditable) {
    Node& car = Instantiate(Assets::Require<Template>("templates/car/Loaders.yaml"));
    CarDecalLoader& vinyls = *car.Get<CarDecalLoader>();
    car.Get<CarModelLoader>()->configModel = config.model;
    vinyls.configDecal = config.decal;
    vinyls.editable = isEditable;

    // The configs must be in place before this, and the model has to be finished before the vinyls
    // that go on it.
    Reassemble(game, car);
    Finish(game, vinyls.InstantiateConfig());
    game.RunFrames();
    return car;
}

// The loader holds the same model config as the caller, so changes made to it since Assemble show
// up here. The vinyl loader is not run again.
void ShowCar::Reassemble(GameDriver& game, Node& car) {
    Finish(game, car.Get<CarModelLoader>()->InstantiateConfig());
}

// Follows the loaded model without a check for null, so call it only after Assemble.
void ShowCar::SwitchLampsOn(Node& car) {
    const CarModelBodywork& body = *car.Get<CarModelLoader>()->loadedModel()->bodywork;
    body.headlights->EnableLights(true);
    body.tailLights->EnablePositionLights(true);
}

void ShowCar::Optimize(GameDriver& game, Node& car) {
    using Optimizer = CarModelOptimizer;
    Optimizer& optimizer = *car.InChildren<Optimizer>();
    // The order counts, as later steps build on the meshes that earlier ones leave. The frame
    // after each step lets work that was put off to the next frame finish first.
    for (const auto step :
         {&Optimizer::SafeColliders, &Optimizer::CombineMeshes, &Optimizer::CreateLODs, &Optimizer::CheckLODsBounds,
          &Optimizer::AddWheelLOD0, &Optimizer::CreateAlloyWheelImpostors}) {
        (optimizer.*step)();
        game.RunFrames();
    }
    car.Get<CarModelLoader>()->CleanMemoryAndDisable();
    car.Get<CarDecalLoader>()->CleanMemoryAndDisable();
    car.Get<CarMaterialLoader>()->CleanMemoryAndDisable();
}

}  // namespace vantrel
