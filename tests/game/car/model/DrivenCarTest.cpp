/*
 * Puts a car on the proving ground and checks what goes with driving it: engine sound, headlights,
 * ground shadow and turning wheels. The tests edit config first and then hand it to UseCar, so
 * each change of the tune is followed by a new call.
 */
#include "engine/render/MeshRenderer.h"
#include "game/car/catalogue/config/CarConfig.h"
#include "game/car/catalogue/tune/CarTuneLoader.h"
#include "game/car/model/CarModel.h"
#include "game/car/model/lights/CarModelHeadlight.h"
#include "game/car/model/lights/CarModelLight.h"
#include "game/car/model/parts/CarModelBodywork.h"
#include "game/car/model/parts/CarModelGroundShadow.h"
#include "game/car/model/parts/CarModelWheel.h"
#include "game/driving/CarPhysics.h"
#include "kit/engine_sound/EngineCompanions.h"
#include "kit/vehicle/effects/VehicleSounds.h"
#include "tests/support/EngineTest.h"
#include "tools/playtest/ShowCar.h"
#include "tools/playtest/driving/ProvingGround.h"

namespace vantrel {
namespace {

class DrivenCar : public EngineTest {
protected:
    CarConfig config = ShowCar::FactoryConfig("pika");
    ProvingGround ground{game};
};

TEST_F(DrivenCar, OnlyThePlayerGetsTheFullEngineSoundAndLightsTheRoad) {
    config.tune->engine.turboPressure = 1.5f;
    std::vector<size_t> layerCounts;
    for (const bool isComputerCar : {false, true}) {
        CarPhysics& car = ground.UseCar(config, isComputerCar);
        const Node& node = car.GetNode();
        const Ref<EngineSound> engine = node.InChildren<EngineSound>(Inactive::Include);
        layerCounts.push_back(engine->layers.size());
        EXPECT_EQ(engine->variant == EngineSound::Variant::Opponent, isComputerCar);
        EXPECT_FLOAT_EQ(node.InChildren<TurboSound>(Inactive::Include)->masterVolume, 0.3f);
        EXPECT_FALSE(engine->IsRunning());

        const Ref<Node> pool = node.InChildren<CarModelLight>()->root;
        // The pool of light on the road follows the headlights for the player; on a computer car
        // it must stay dark even with them switched on.
        car.GetModel()->bodywork->headlights->EnableLights(true);
        EXPECT_EQ(pool->IsActive(), !isComputerCar);
        car.GetModel()->bodywork->headlights->EnableLights(false);
        EXPECT_FALSE(pool->IsActive());
    }
    // The player's car comes first in the loop, so index 0 holds its count.
    EXPECT_GT(layerCounts[0], layerCounts[1]);
}

TEST_F(DrivenCar, ItsEngineSoundFollowsTheTune) {
    // The turbo volumes fit 0.3 times the pressure held between 0 and 1: 0.5 gives 0.15, -1 gives
    // 0, and the 1.5 of the test before gives 0.3.
    const struct {
        int gears;
        float turboPressure, turboVolume;
    } cases[] = {{6, 0.5f, 0.15f}, {2, -1, 0}};
    for (const auto& [gears, turboPressure, turboVolume] : cases) {
        config.tune->transmission.numGears = gears;
        config.tune->engine.turboPressure = turboPressure;
        CarPhysics& car = ground.UseCar(config);
        const VehicleSounds::Bands& bands = car.Get<VehicleSounds>()->bands;
        const float most = static_cast<float>(config.tune->engine.maxRPM);
        const float down = 0.6f * most, up = 0.85f * most;
        const float topSpeed =
            CarTuneLoader::CalcMaxSpeed(*config.tune, car.GetModel()->GetMaxWheelRadiusUnits()).kmh();
        // Adds up the revs climbed in each gear: the first runs from 10% to 85% of the maximum,
        // the middle ones from 60% to 85%, the top one from 60% to 100%. Six gears make 0.75 + 4 *
        // 0.25 + 0.4 = 2.15 times the maximum, two gears 1.15.
        const float sweep = (most - down) + (up - 0.1f * most) + (up - down) * static_cast<float>(gears - 2);
        EXPECT_EQ(bands.gearCount, gears);
        EXPECT_FLOAT_EQ(bands.idleRpm, 0.1f * most);
        EXPECT_NEAR(bands.wheelsToEngineRatio, sweep / (topSpeed * 8.33f), 0.0001f) << gears;
        const Ref<TurboSound> turbo = car.GetNode().InChildren<TurboSound>(Inactive::Include);
        EXPECT_FLOAT_EQ(turbo->masterVolume, turboVolume);
    }
}

TEST_F(DrivenCar, ItsShadowStaysOnTheGroundAndFadesInAJump) {
    const Ref<MeshRenderer> shadow = ground.UseCar(config).GetModel()->shadow->shadowRenderer;
    const struct {
        float height, least, most;
    } cases[] = {{0, 0.95f, 1}, {0.4f, 0.3f, 0.7f}, {3, 0, 0}};
    for (const auto& [height, least, most] : cases) {
        ground.Place(UP * height, FromEuler(0, 40, height > 0 ? 10 : 0));
        game.RunShownFrame();
        // A renderer that is switched off counts as strength 0, so at a height of 3 either way of
        // hiding the shadow passes.
        const float strength = shadow->IsEnabled() ? shadow->tint.a : 0;
        EXPECT_TRUE(strength >= least && strength <= most) << strength << " at " << height;
        // In the air the car is also tilted, yet its shadow must stay flat on the ground; a hidden
        // shadow is not measured.
        EXPECT_TRUE(strength == 0 || shadow->WorldBounds().max.y < 0.03f) << height;
    }
}

TEST_F(DrivenCar, StillDrivesAndTurnsItsWheelsOnceOptimised) {
    ShowCar::Dress(config, 0);
    CarPhysics& car = ground.UseCar(config);
    ShowCar::Optimize(game, car.GetNode());
    ground.Reach(60);

    const Node& tire = car.GetModel()->rearLeftWheel->tire->GetNode();
    const Quat before = tire.Rotation();
    game.RunFrames();
    EXPECT_GT(Angle(tire.Rotation(), before), 20);
    // A tyre resting on the ground has its centre one radius up, so this fails if the wheel hangs
    // or sinks after optimising.
    EXPECT_NEAR(tire.Position().y, config.model->rearWheel.size.GetTotalRadiusUnits(), 0.04f);
    EXPECT_LT(Distance(tire.Position(), ground.Position()), 2);
}

}  // namespace
}  // namespace vantrel
