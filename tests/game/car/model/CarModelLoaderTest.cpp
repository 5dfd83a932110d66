/*
 * Dresses a show car from its configuration and checks which parts it gets, where they sit and how
 * it copes with choices that are unknown or damaged. A test picks a body with Choose, edits
 * config, calls Build for a new car or Rebuild to bring the standing one in line, then reads the
 * outcome through Model, Body and Loader. The last test runs a long series of rebuilds and uses
 * Copies to count which self-made assets are still alive.
 */
#include <set>

#include "engine/content/Assets.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/assets/Texture.h"
#include "engine/ui/Label.h"
#include "game/car/model/decals/CarDecalLoader.h"
#include "game/car/model/parts/CarModelBoltOns.h"
#include "game/car/model/parts/CarModelLicensePlate.h"
#include "game/car/model/parts/CarModelSpoiler.h"
#include "game/car/model/parts/CarModelWheel.h"
#include "tests/game/car/model/ShownCar.h"

namespace vantrel {
namespace {

using CarAssembly = ShownCar;

/// Watches the meshes, materials and textures that a car makes for itself, without keeping them alive.
class Copies {
public:
    void Note(const Node& car) {
        for (const Ref<MeshRenderer>& renderer : car.AllInChildren<MeshRenderer>(Inactive::Include)) {
            Note(renderer->mesh);
            for (const auto& material : renderer->materials) {
                Note(material);
                if (material) Note(material->GetTexture("_DecalTex"));
            }
        }
    }

    size_t Seen() const { return _seen.size(); }
    size_t Alive() const {
        return std::ranges::count_if(_seen, [](const auto& copy) { return !copy.expired(); });
    }

private:
    void Note(const std::shared_ptr<Asset>& asset) {
        // An asset with a path came from content and is shared; one without a path is taken to be
        // a copy the car made.
        if (asset && asset->AssetPath().empty()) _seen.insert(asset);
    }

    // Ordering by owner keeps an entry in its place after its asset dies, so the set stays sorted
    // and an asset noted after several rebuilds counts once.
    std::set<std::weak_ptr<Asset>, std::owner_less<>> _seen;
};

TEST_F(CarAssembly, EveryCarIsCompleteAsDeliveredAndStandsOnItsWheels) {
    for (const auto& data : CarInventory::instance().bodyworks->bodyworks) {
        SCOPED_TRACE(data->ident);
        Choose(data->ident);
        Build();
        EXPECT_TRUE(Model().licensePlate);
        for (const Ref<CarModelWheel>& wheel : Model().GetWheels()) {
            const Bounds tire = wheel->tire->meshRenderer->WorldBounds();
            const CarWheelPosition& axle = Body().GetWheelsPosition(tire.Center().z > 0);
            EXPECT_NEAR(tire.min.y, 0, 0.015f);
            // Takes the outer face on either side: a tyre spanning x from -0.9 to -0.7 gives
            // max(-0.7, 0.9) = 0.9, which must be half the spacing. So spacingX runs between outer
            // faces, not between wheel centres.
            EXPECT_NEAR(std::max(tire.max.x, -tire.min.x), axle.spacingX / 2, 0.005f);
        }
        EXPECT_FALSE(Loader().IsTireInsideArchWheel(true) || Loader().IsTireInsideArchWheel(false));
        car->DestroyNow();
    }
    // A replaced body is logged with these words, so a catalogue entry that fails to load shows up
    // here even though a car still appeared.
    EXPECT_FALSE(game.HasLogged("in place of"));
}

TEST_F(CarAssembly, FetchesOnlyWhatHasChanged) {
    Choose("pika");
    ShowCar::Dress(config, 0);
    Build();
    const CarModel& model = Model();
    // These references are taken before the edit. A Ref turns false once its component is
    // destroyed, which is how the test tells a kept part from a fetched one.
    const std::vector<Ref<Component>> kept{model.bodywork,       model.spoiler,      model.splitter,
                                           model.mufflers.at(0), model.rearDiffuser, model.frontLeftWheel};
    const std::vector<Ref<Component>> replaced{model.licensePlate, model.rearRightWheel};

    config.model->licensePlate.text = "ab-cñ-123";
    config.model->rearWheel.size.widthMM += 10;
    Rebuild();

    for (const Ref<Component>& part : kept) EXPECT_TRUE(part);
    for (const Ref<Component>& part : replaced) EXPECT_FALSE(part);
    // The reference still names the same CarModel after Rebuild, so this reads the new plate. It
    // shows a, b, c and 1 in capitals; the hyphens, the ñ and the last two digits are gone.
    EXPECT_EQ(model.licensePlate->GetNode().InChildren<Label>()->Text(), "ABC1");
    EXPECT_EQ(model.rearRightWheel->size, config.model->rearWheel.size);
}

TEST_F(CarAssembly, ClearsAnUnknownBoltOnButKeepsTheChoiceOfWhatItMustReplace) {
    Choose("pika");
    CarConfigModel& look = *config.model;
    look.spoiler.ident = look.headlight.ident = look.licensePlate.ident = look.frontWheel.tire.ident = "withdrawn";
    look.bodywork.ident = "withdrawn";
    Build();

    EXPECT_EQ(look.spoiler.ident, "");
    EXPECT_EQ(look.headlight.ident, "");
    EXPECT_EQ(Model().spoiler, Body().defaultSpoiler);
    EXPECT_TRUE(Model().licensePlate && Model().frontLeftWheel->tire);
    // The chosen body stays in the configuration although pika is shown, unlike the spoiler and
    // headlight, whose unknown idents are emptied.
    EXPECT_EQ(look.bodywork.ident, "withdrawn");
    EXPECT_TRUE(game.HasLogged("Showing pika in place of the body"));
}

TEST_F(CarAssembly, ABodyOrARimThatFailsToLoadGivesWayToTheFactorys) {
    Choose("tarn");
    const CarInventory& inventory = CarInventory::instance();
    const auto rim = inventory.wheels->alloyWheels.back();
    config.model->frontWheel.alloyWheel.ident = rim->ident;
    for (const CustomAsset& broken : {inventory.bodyworks->GetBodyworkByIdent("tarn")->customAsset, rim->customAsset}) {
        WriteContent(broken.asset.path, "damaged");
        game.ExpectError(broken.asset.path);
    }
    Build();

    EXPECT_TRUE(Loader().isInitialized());
    EXPECT_TRUE(Model().frontLeftWheel->alloyWheel);
    EXPECT_EQ(config.model->frontWheel.alloyWheel.ident, rim->ident);
}

TEST_F(CarAssembly, ANewBodyGetsEveryPartAndANewSplitterItsWideKit) {
    Choose("pika");
    ShowCar::Dress(config, 0);
    Build();
    config.model->bodywork.ident = "meridian";
    Rebuild();
    const CarModel& model = Model();
    EXPECT_TRUE(model.spoiler && model.splitter && model.rearDiffuser && model.licensePlate && model.hood);
    for (const Ref<CarModelMuffler>& muffler : model.mufflers) EXPECT_TRUE(muffler);
    // The first decal layer must aim at the renderers of the new body's parts, not at a list left
    // over from pika.
    EXPECT_EQ(car->Get<CarDecalLoader>()->GetLayer(0)->decal.renderers, model.GetAllDecalRenderers());

    config.model->splitter.ident = CarInventory::instance().splitters->GetCompatibleSplitters("meridian").back()->ident;
    Rebuild();
    EXPECT_THAT(model.splitter->wideKitTargets.at(0)->mesh->name, testing::EndsWith("_WideKit"));
}

TEST_F(CarAssembly, TheWideKitAndTheSpacersMoveTheWheelsOut) {
    Build();
    const float before = Model().rearRightWheel->GetNode().Position().x;
    config.model->bodywork.enableWideKit = true;
    Rebuild();
    config.model->rearWheel.spacers = 0.03f;
    Loader().SetupWheelsPositions();
    // Right wheels have positive x and left ones the mirrored value, so with 0.7 before, an amount
    // of 0.05 and spacers of 0.03 the left wheel must stand at -0.78.
    EXPECT_NEAR(Model().rearLeftWheel->GetNode().Position().x, -(before + Body().rearWideKitPosition.amount + 0.03f),
                0.0001f);

    // Pushed out beyond the lip and up against it, the tyre limits the ride height.
    config.model->rearWheel.spacers = 0.2f;
    Loader().SetupWheelsPositions();
    Model().rearLeftWheel->staticTransform->SetLocalPosition(UP * 0.3f);
    EXPECT_TRUE(Loader().IsTireInsideArchWheel(false));
    EXPECT_GT(Loader().GetMinSuspensionValueAllowed(false), Body().defaultSuspensionDistance);
    EXPECT_EQ(Loader().GetMinSuspensionValueAllowed(true), Body().minSuspensionDistance);
}

TEST_F(CarAssembly, EverySpoilerStandsOnEveryBootLidHoweverTheCarIsTurned) {
    for (const auto& data : CarInventory::instance().bodyworks->bodyworks) {
        Choose(data->ident);
        Build();
        car->SetPose({30, 5, -80}, FromEuler(10, 115, -8));
        MeshCollider& lid = Body().spoilerSurface->GetNode().Add<MeshCollider>();
        lid.SetMesh(Body().spoilerSurface->mesh);

        for (const auto& spoiler : CarInventory::instance().spoilers->GetCompatibleSpoilers(data->ident)) {
            config.model->spoiler.ident = spoiler->ident;
            Rebuild();
            const SpoilerAnchorPoints& feet = Model().spoiler->anchors;
            for (const auto& end : {feet.anchor1, feet.anchor2}) {
                const Vec3 foot = end.GetRightWorldPosition(Model().spoiler->GetNode(), feet.width);
                // The ray starts one unit above the foot along the car's own up axis and is cast
                // back down, so a foot resting on the lid gives a distance of 1. A miss counts as
                // 0 and fails the check too.
                const std::optional<RayHit> hit = lid.Raycast({foot + car->Up(), -car->Up()});
                EXPECT_NEAR(hit ? hit->distance : 0, 1, 0.005f) << spoiler->ident << " on " << data->ident;
            }
        }
        car->DestroyNow();
    }
}

TEST_F(CarAssembly, MeasuresItsBodyInItsOwnSpaceWhereverItStands) {
    Build();
    const Bounds atHome = Body().GetRenderersLocalBounds();
    const float wheelRadius = Model().GetMaxWheelRadiusUnits();
    car->SetPose({40, 3, -12}, FromEuler(5, 130, -4));
    const Vec3 place = Body().GetNode().Position();

    const Bounds away = Body().GetRenderersLocalBounds();
    EXPECT_TRUE(IsNear(away.min, atHome.min, 0.0001f) && IsNear(away.max, atHome.max, 0.0001f));
    EXPECT_EQ(Body().GetNode().Position(), place);
    EXPECT_GT(atHome.Size().z, 3.5f);

    // The gearing and the engine's sound are worked out on the body's own wheels, whatever is fitted.
    config.model->frontWheel.size.diameterInches += 2;
    config.model->rearWheel.size.aspectRatio += 10;
    Rebuild();
    EXPECT_EQ(Model().GetMaxWheelRadiusUnits(), wheelRadius);
}

TEST_F(CarAssembly, TwoHundredAssembliesLeaveNothingBehind) {
    Build();
    Copies copies;
    copies.Note(*car);
    const size_t stock = copies.Alive();

    const CarConfigModel factory = *config.model;
    for (int variant = 0; variant < 200; ++variant) {
        // Variants 20, 60, 100, 140 and 180 change the body to meridian; those ending in 9 return
        // to the factory model. The last, 199, is one of these, so the final count is taken on the
        // same look as the stock count.
        CarConfig dressed = ShowCar::FactoryConfig(variant % 40 == 20 ? "meridian" : "pika");
        ShowCar::Dress(dressed, variant);
        *config.model = variant % 10 == 9 ? factory : *dressed.model;
        Rebuild();
        copies.Note(*car);
    }
    game.RunFrames();
    EXPECT_GT(copies.Seen(), 1000u);
    // What is over are the flared meshes, and the paint of a spoiler, kept for the next time.
    EXPECT_LE(copies.Alive(), stock + Body().frontWideKitPosition.targetMeshes.size() +
                                  Body().rearWideKitPosition.targetMeshes.size() + 1);

    car->Destroy();
    game.RunFrames(2);
    // With the car gone, even the meshes and paint kept for reuse must go once unused assets are
    // released.
    Assets::ReleaseUnused();
    EXPECT_EQ(copies.Alive(), 0u);
}

}  // namespace
}  // namespace vantrel
