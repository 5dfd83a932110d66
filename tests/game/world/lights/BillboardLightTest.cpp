/*
 * Builds billboard lights from scene text and checks the quads they keep as children, and the
 * values that the light and its helper components write into those quads' material overrides.
 * Shown reads such a value back by quad and property name, so the tests judge what the renderer is
 * given and not the light's own fields.
 */
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scenes.h"
#include "game/world/lights/BillboardLight.h"
#include "game/world/lights/BillboardLightEffects.h"
#include "tests/support/EngineTest.h"

namespace vantrel {
namespace {

using BillboardLights = EngineTest;

// The quad must be active and the override set, since neither lookup is checked; scalar values sit
// in the x of a Vec4.
float Shown(std::string_view quad, const char* name) {
    return std::get<Vec4>(*Scenes::FindNode(quad)->Get<MeshRenderer>()->overrides.Find(name)).x;
}

TEST_F(BillboardLights, EveryTypeHasItsQuadsAndAnUnwantedOneIsSwitchedOff) {
    LoadScene(
        "nodes: [{name: Lamp, layer: Glow, BillboardLight: {lensFlare: true, applyAngleDecay: false}, children: "
        "[{name: Stray}]}]");
    game.RunFrames();
    BillboardLight& light = *Scenes::Find<BillboardLight>();
    for (const EnumNames::Entry& type : EnumNames::Of<BillboardLight::LightType>().Entries()) {
        light.lightType = static_cast<BillboardLight::LightType>(type.value);
        light.UpdateResources(false);
        // The two are Glow and Lens flare. Stray has to go, and repeated updates must not pile up
        // more quads.
        EXPECT_EQ(light.GetNode().ChildCount(), 2);
    }
    EXPECT_EQ(Shown("Lens flare", "_StartDecayAtAngle"), 179);
    EXPECT_EQ(Scenes::FindNode("Glow")->Layer(), light.GetNode().Layer());

    light.lensFlare = false;
    light.UpdateResources(false);
    // The quad is switched off but stays a child, so Find still returns it.
    EXPECT_FALSE(light.GetNode().Find("Lens flare")->IsActive());
}

TEST_F(BillboardLights, FadeBlinkAndAreHeldBySwitches) {
    LoadScene(R"(
nodes:
  - {name: Fading, BillboardLight: {}, BillboardLightAnimation: {targetIntensity: 0, duration: 2}}
  - {name: Blinking, BillboardLight: {}, BillboardLightBlink: {interval: 0.4}}
  - {name: Held, BillboardLight: {intensity: 0.3}, BillboardLightIntensitySwitch: {lights: [.], intensityOn: 2}}
)");
    game.RunFor(0.6);
    // After 0.6 s of a 2 s fade from 1 to 0, 1 - 0.6 / 2 = 0.7 is left. The blinking light went
    // dark at 0.4 s and stays so until 0.8 s.
    EXPECT_NEAR(Shown("Fading/Glow", "_Intensity"), 0.7f, 0.02f);
    EXPECT_EQ(Shown("Blinking/Glow", "_Intensity"), 0);
    EXPECT_EQ(Shown("Held/Glow", "_Intensity"), 2);

    // Disabling the fade jumps to its target: left running, it would show 0.5 at 1 s. Disabling
    // the switch gives the held light its own 0.3 back.
    Scenes::Find<BillboardLightAnimation>()->SetEnabled(false);
    Scenes::Find<BillboardLightIntensitySwitch>()->SetEnabled(false);
    game.RunFor(0.4);
    EXPECT_EQ(Shown("Fading/Glow", "_Intensity"), 0);
    EXPECT_EQ(Shown("Blinking/Glow", "_Intensity"), 1);
    EXPECT_EQ(Shown("Held/Glow", "_Intensity"), 0.3f);
}

}  // namespace
}  // namespace vantrel
