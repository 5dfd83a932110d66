/*
 * Checks the moving and glowing parts of an assembled car: pop-up headlights, brake and reverse
 * lights, tinted glass and a retractile spoiler. Choose and Build make the car, and Rebuild
 * assembles it again after its configuration or content has changed. Materials are compared by
 * pointer, which shows whether the one the car was built with has really come back.
 */
#include "engine/content/ContentFiles.h"
#include "engine/scene/Layers.h"
#include "game/car/model/lights/CarModelHeadlight.h"
#include "game/car/model/lights/CarModelRearLights.h"
#include "game/car/model/parts/CarModelSpoiler.h"
#include "tests/game/car/model/ShownCar.h"

namespace vantrel {
namespace {

using CarLamps = ShownCar;

bool Glows(const Ref<MeshRenderer>& lamp) {
    return lamp->GetNode().IsActive() && lamp->GetNode().Layer() == Layers::Index("Glow");
}

TEST_F(CarLamps, PopUpsLightOnlyWhenFullyOpenAndGoDarkAtOnce) {
    Choose("corvane");
    Build();
    CarModelHeadlight& lamps = *Body().headlights;
    // The lamp is looked up before the lights are switched on, so the search has to include
    // inactive nodes.
    const Ref<MeshRenderer> beam = lamps.beamRootOn()->InChildren<MeshRenderer>(Inactive::Include);
    const auto offBy = [&](const Ref<Node>& pivot) {
        return Angle(lamps.GetNode().LocalRotation(), pivot->LocalRotation());
    };
    int switches = 0;
    const Subscription listener = CarModelHeadlight::onLightsEnabled.Subscribe([&] { ++switches; });

    lamps.EnableLights(true);
    lamps.EnableLights(true);
    // Opening takes about a second: at 0.9 the beam is still dark, at 1.1 it is lit. The repeated
    // switch-on above must not send a second event.
    game.RunFor(0.9);
    EXPECT_EQ(switches, 1);
    EXPECT_FALSE(Glows(beam));
    game.RunFor(0.2);
    EXPECT_TRUE(Glows(beam));
    EXPECT_LT(offBy(lamps.retractableToPivot), 0.1f);

    lamps.EnableLights(false);
    EXPECT_FALSE(Glows(beam));
    game.RunFor(1.1);
    EXPECT_LT(offBy(lamps.retractableFromPivot), 0.1f);
}

TEST_F(CarLamps, APopUpTurnedBackHalfWayGoesDarkAtOnceAndClosesFromWhereItStands) {
    Choose("corvane");
    Build();
    CarModelHeadlight& lamps = *Body().headlights;
    const auto offClosed = [&] {
        return Angle(lamps.GetNode().LocalRotation(), lamps.retractableFromPivot->LocalRotation());
    };
    std::vector<bool> lit;
    const Subscription on = CarModelHeadlight::onBillboardsAndBeamsEnabled.Subscribe([&] { lit.push_back(true); });
    const Subscription off = CarModelHeadlight::onBillboardsAndBeamsDisabled.Subscribe([&] { lit.push_back(false); });

    lamps.EnableLights(true);
    game.RunFor(0.5);
    lamps.EnableLights(false);
    // Switching off is reported at once, although the lamps never got as far as lighting up.
    // Closing then starts from half way: still more than a degree off after 0.35, but shut by 0.6,
    // well short of a full second. No late switch-on may follow.
    EXPECT_EQ(lit, std::vector<bool>{false});
    game.RunFor(0.35);
    EXPECT_GT(offClosed(), 1);
    game.RunFor(0.25);
    EXPECT_LT(offClosed(), 0.1f);
    EXPECT_EQ(lit, std::vector<bool>{false});
}

TEST_F(CarLamps, BrakeLightsOutlastAShortRelease) {
    Build();
    CarModelTailLight& lamps = *Body().tailLights;
    const Ref<MeshRenderer> brake = lamps.brakeLightRenderers.at(0);
    const std::shared_ptr<Material> unlit = brake->GetMaterial();

    // The lamp is checked 0.25 after each change, releases included, so it mustn't flicker when
    // the pedal is tapped. A rebuild, in contrast, ends the glow without waiting for that delay.
    for (const bool isBraking : {true, false, true, false}) {
        lamps.EnableBrakeLights(isBraking);
        game.RunFor(0.25);
        EXPECT_TRUE(Glows(brake));
    }
    Rebuild();
    game.RunFor(0.1);
    EXPECT_FALSE(Glows(brake));
    EXPECT_EQ(brake->GetMaterial(), unlit);
}

TEST_F(CarLamps, ReverseLightsGoBackToHowTheCarWasBuilt) {
    Build();
    CarModelReverseLight& lamps = *Body().reverseLights;
    const Ref<MeshRenderer> lamp = lamps.reverseLightRenderers.at(0);
    // Material and layer are noted while the lamp is off, as both are replaced when it lights up
    // and both have to return.
    const std::shared_ptr<Material> unlit = lamp->GetMaterial();
    const int layer = lamp->GetNode().Layer();

    lamps.EnableLights(true);
    EXPECT_TRUE(Glows(lamp));
    EXPECT_EQ(lamp->GetMaterial(), lamps.reverseLightMaterial);
    lamps.EnableLights(false);
    EXPECT_EQ(lamp->GetMaterial(), unlit);
    EXPECT_EQ(lamp->GetNode().Layer(), layer);
}

TEST_F(CarLamps, ATintComesOffAgain) {
    Build();
    const Ref<MeshRenderer> glass = Body().headlights->glassRenderers.at(0);
    const std::shared_ptr<Material> clear = glass->GetMaterial();
    config.model->headlight.ident = CarInventory::instance().headlights->headlights.back()->ident;
    Rebuild();
    EXPECT_NE(glass->GetMaterial(), clear);
    config.model->headlight.ident = "";
    Rebuild();
    EXPECT_EQ(glass->GetMaterial(), clear);
}

TEST_F(CarLamps, ATintThatFailedToLoadIsTriedAgainAtTheNextAssembly) {
    Build();
    const Ref<MeshRenderer> glass = Body().headlights->glassRenderers.at(0);
    const std::shared_ptr<Material> clear = glass->GetMaterial();
    const auto tint = CarInventory::instance().headlights->headlights.back();
    // The good content is kept so that it can be put back below. The second rebuild then has to
    // read the file again, which it wouldn't do if the failed load had been remembered.
    const std::string whole = ContentFiles::Read(tint->asset.path);
    WriteContent(tint->asset.path, "damaged");
    game.ExpectError(tint->asset.path);
    config.model->headlight.ident = tint->ident;
    Rebuild();
    EXPECT_EQ(glass->GetMaterial(), clear);

    WriteContent(tint->asset.path, whole);
    Rebuild();
    EXPECT_NE(glass->GetMaterial(), clear);
}

TEST_F(CarLamps, ARetractileSpoilerTakesTwoSecondsFromWhereverItStands) {
    Choose("ixion");
    Build();
    CarModelSpoiler& spoiler = *Model().spoiler;
    // Both ends are copied before anything moves, because retractileFromPivot is itself the node
    // that travels.
    const Vec3 closed = spoiler.retractileFromPivot->LocalPosition();
    const Vec3 open = spoiler.retractileToPivot->LocalPosition();

    spoiler.OpenRetractile();
    game.RunFor(1);
    spoiler.CloseRetractile();
    game.RunFor(1);
    // One second of opening gets half way. Closing takes the full two seconds from there, so after
    // one more second half of that half is left, a quarter of the travel; at constant speed it
    // would already be shut.
    EXPECT_TRUE(
        IsNear(spoiler.retractileFromPivot->LocalPosition(), Mix(closed, open, 0.25f), Distance(closed, open) * 0.02f));
    game.RunFor(1.1);
    EXPECT_FALSE(spoiler.IsRetractileAnimationPlaying());
    EXPECT_TRUE(IsNear(spoiler.retractileFromPivot->LocalPosition(), closed));
}

}  // namespace
}  // namespace vantrel
