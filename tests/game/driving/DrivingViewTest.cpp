/*
 * Drives the player's car with the game's camera and dashboard in place and checks what the player
 * would see: framing, blur, shake, instruments and graphics options. DrivingView loads the scene,
 * and its Begin starts a mission, which wakes the camera. Tests then drive with keys, tap buttons
 * or raise events, and read the result from the camera, the labels or a rendered picture. Settings
 * travel through the save: ChangeSettings stores them and announces the change. Loops and
 * callbacks often check during the drive as well as after it, since a camera can go wrong for a
 * moment and recover.
 */
#include "engine/data/Documents.h"
#include "engine/physics/PrimitiveColliders.h"
#include "engine/physics/RigidBody.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Lighting.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Rendering.h"
#include "engine/render/assets/Texture.h"
#include "engine/render/effects/ParticleEmitter.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/ImageBox.h"
#include "engine/ui/Label.h"
#include "game/car/catalogue/config/CarConfig.h"
#include "game/car/model/lights/CarModelRearLights.h"
#include "game/driving/CarPhysics.h"
#include "game/driving/display/CarUIControlAssistance.h"
#include "game/driving/drivetrain/CarNitro.h"
#include "game/driving/skills/kinds/AirSkills.h"
#include "game/driving/stats/CarPerformance.h"
#include "game/missions/MissionManager.h"
#include "game/save/player/SaveSettings.h"
#include "game/world/cameras/GameCamera.h"
#include "game/world/graphics/GraphicsSettings.h"
#include "game/world/graphics/post/CameraDepth.h"
#include "game/world/graphics/post/CameraPostPro.h"
#include "game/world/side_missions/UISideMission.h"
#include "kit/camera_rig/FreeLookCamera.h"
#include "kit/vehicle/camera/VehicleCameraController.h"
#include "tests/support/EngineTest.h"
#include "tests/support/IdleMission.h"
#include "tools/playtest/InterfaceDriver.h"
#include "tools/playtest/Pictures.h"
#include "tools/playtest/ShowCar.h"
#include "tools/playtest/driving/ProvingGround.h"

namespace vantrel {
namespace {

/// The player's car on the proving ground, with the game's camera and dashboard.
class DrivingView : public EngineTest {
protected:
    // The frame duration is a parameter so that a derived fixture can run the same scene at a
    // lower frame rate.
    explicit DrivingView(double frameDuration = 1.0 / 60)
        : EngineTest({.size = {480, 270}, .frameDuration = frameDuration}) {}

    void Begin() {
        LoadScene(R"(
nodes:
  - {template: templates/lighting/Day.yaml, rotation: [25, 180, 0], GlobalLightShader: {}}
  - {template: templates/cameras/GameCamera.yaml}
  - {template: ui/driving/Dashboard.yaml}
)");
        CarConfig config = ShowCar::FactoryConfig("corvane");
        config.tune->engine.nitroDuration = 2;
        car = ground.UseCar(config);
        // The camera must still be off here. The two mission events below follow in this order,
        // started before initialized, and the half second after them lets the car and the camera
        // settle before a test measures anything.
        EXPECT_FALSE(GetCamera().IsEnabled());
        MissionManager::onMissionStarted(mission);
        MissionManager::onMissionInitialized(mission);
        ground.Drive({}, 0.5f);
    }

    static void ChangeSettings(const std::function<void(SaveSettings&)>& change) {
        // Works on a private copy, so nothing changes for others until Save. The event comes last,
        // because its listeners should find the new values already stored.
        const auto settings = SaveSettings::Load(PrivateCopy);
        change(*settings);
        settings->Save();
        GraphicsSettings::onGraphicSettingsChanged();
    }

    static Camera& GetCamera() { return *GameCamera::instance->camera; }
    static CameraPostPro& Post() { return *GameCamera::instance->postProcess; }
    // Gives the camera's place in the car's own axes: x to the side, y up and z towards the nose.
    // A chase camera therefore has a negative z, whichever way the car is heading.
    Vec3 CameraFromCar() const { return car->GetNode().PointToLocal(GetCamera().GetNode().Position()); }
    // The name must belong to a node that is in the scene and has an emitter, since neither lookup
    // is checked for null.
    static bool IsEmitting(const char* name) { return Scenes::FindNode(name)->Get<ParticleEmitter>()->IsEmitting(); }

    ProvingGround ground{game};
    InterfaceDriver screen{game};
    IdleMission mission;
    Ref<CarPhysics> car;
};

TEST_F(DrivingView, KeepsTheCarInTheMiddleAndShowsItsFlankInADrift) {
    Begin();
    const float restingFieldOfView = GetCamera().fieldOfView;
    ground.Reach(110);
    // The scroll value is in m/s, so 110 km/h is expected as about 30.6.
    EXPECT_NEAR(GameCamera::instance->scrollMagnitude(), 110 / 3.6f, 1.5f);
    EXPECT_GT(GetCamera().fieldOfView, restingFieldOfView + 2);
    EXPECT_NEAR(CameraFromCar().x, 0, 0.1f);

    ground.Drive({Key::Up, Key::Right, Key::Space}, 0.4f);
    // The handbrake phase before this starts the slide, and now throttle and steering hold it. The
    // callback checks the framing throughout. An ASSERT in a lambda leaves just the lambda, so the
    // drive goes on but the test still fails.
    ground.Drive({Key::Up, Key::Right}, 2, [&] {
        const Vec3 place = GetCamera().WorldToView(ground.Position());
        ASSERT_NEAR(place.x, 0.5f, 0.1f);
        ASSERT_NEAR(place.y, 0.33f, 0.1f);
    });
    // Without a real slide the check of the flank would mean nothing, so the angle is asserted
    // first. The camera must then be more than 2 m to one side of the car.
    ASSERT_GT(ground.SlideAngle(), 20);
    EXPECT_GT(CameraFromCar().x, 2);
}

TEST_F(DrivingView, StaysOnThisSideOfAWallThatTheCarBacksInto) {
    Begin();
    ground.AddObstacle({0, 5, -10.5f}).Add<BoxCollider>().SetSize({40, 10, 1});
    // The wall is 1 m thick around z = -10.5, so its near face is at -10. The camera must keep 0.3
    // m clear of it at all times, not just once the car has stopped.
    ground.Drive({Key::Down}, 4, [&] { ASSERT_GT(GetCamera().GetNode().Position().z, -9.7f); });
    EXPECT_LT(ground.Position().z, -7);
    EXPECT_EQ(Scenes::FindNode("Gearbox/Gear")->Get<Label>()->Text(), "R");
    EXPECT_TRUE(car->GetNode().InChildren<CarModelReverseLight>()->AreLightsEnabled());
}

TEST_F(DrivingView, KeepsOutOfTheSolidsAndTheCameraVolumesBehindTheCar) {
    Begin();
    // A post, a shop's awning and a bush, which has no collider and only a volume for the camera.
    for (const char* layer : {"Crashable", "Building", "CameraVolume"}) {
        Node& behind = ground.AddObstacle({0, 1.8f, -4.5f});
        behind.SetLayer(Layers::Index(layer));
        behind.Add<BoxCollider>().SetSize({6, 3.6f, 1});
        ground.Drive({}, 1);
        // The box is 1 m deep around z = -4.5, which puts its front face at -4. The lens has to
        // come in to at least 0.2 m before it. After the box is gone, another second lets the
        // camera swing back out for the next layer.
        EXPECT_GT(GetCamera().GetNode().Position().z, -4 + 0.2f) << layer;
        behind.DestroyNow();
        ground.Drive({}, 1);
    }
}

TEST_F(DrivingView, LooksBackOverTheTailWithItsNoseToAWall) {
    Begin();
    // The near face of this wall is at z = 2.5, leaving little room beyond the nose for a camera
    // that looks back. It has to rise instead, while still looking along the roof.
    ground.AddObstacle({0, 5, 3.f}).Add<BoxCollider>().SetSize({40, 10, 1});
    ground.Drive({Key::E}, 0.2f);
    const Node& lens = GetCamera().GetNode();
    EXPECT_LT(lens.Position().z, 2.5f - 0.2f) << "on this side of the wall";
    EXPECT_LT(lens.Forward().z, -0.8f);
    EXPECT_GT(CameraFromCar().y, 2.2f + 0.5f) << "risen above the usual height";
    EXPECT_GT(lens.Forward().y, -0.3f) << "over the roof, not down at it";
}

TEST_F(DrivingView, FollowsTheCarUpALoopFromInside) {
    constexpr float RADIUS = 12;
    Begin();
    ground.Reach(125);
    // The centre lies 14 m ahead and one radius above the ground, so the lowest slab is flush with
    // the road and the car can drive straight on.
    const Vec3 center = Flatten(ground.Position()) + Vec3(0, RADIUS, 14);
    // Builds the loop from slabs 5 degrees apart. At 12 m that is an arc of about 1.05 m, so slabs
    // 1.2 m long overlap and leave no gaps. The extra 0.25 m is half their thickness, which puts
    // the inner faces on the radius.
    for (float degrees = 0; degrees < 260; degrees += 5) {
        const Quat turn = FromEuler(-degrees, 0, 0);
        ground.AddObstacle(center - turn * UP * (RADIUS + 0.25f), turn).Add<BoxCollider>().SetSize({10, 0.5f, 1.2f});
    }
    // Doubles as a check at each step and as the stop condition. The car must stay in the picture
    // and the camera inside the ring, except below 3 m, where it may still be on the approach. It
    // ends once the car is past the top and heading down the near side.
    const auto isOverTheTop = [&] {
        const Vec3 place = GetCamera().WorldToView(ground.Position());
        EXPECT_TRUE(place.z > 2.5f && place.y > 0.1f && place.y < 0.7f) << place.y << ", " << place.z;
        const Vec3 camera = GetCamera().GetNode().Position();
        EXPECT_TRUE(camera.y < 3 || Distance(camera, center) < RADIUS - 0.3f);
        return ground.Position().z < center.z - 3 && ground.Position().y > RADIUS;
    };
    EXPECT_LT(ground.DriveUntil({Key::Up}, isOverTheTop, 4), 4);
    EXPECT_LT(GetCamera().GetNode().Up().y, -0.5f);
}

TEST_F(DrivingView, LooksBackInEveryModeAndRemembersTheMode) {
    Begin();
    const int modeCount = static_cast<int>(GameCamera::instance->controller->modes.size());
    // Runs one step more than there are modes, so that the view is also tried after a full round.
    // The mode reached by the last tap is the one expected in the save.
    for (int step = 0; step <= modeCount; ++step) {
        SCOPED_TRACE(GameCamera::instance->controller->CurrentMode());
        ground.Drive({Key::E}, 0.1f);
        EXPECT_LT(GetCamera().GetNode().Forward().z, -0.9f);
        ground.Drive({}, 0.1f);
        EXPECT_GT(GetCamera().GetNode().Forward().z, 0.9f);
        screen.Tap("Change view");
    }
    game.RunFrames(2);
    EXPECT_GT(CameraFromCar().z, 0);
    // The mode reaches the save when the camera is destroyed, so this has to come before the
    // settings are loaded.
    GameCamera::instance->GetNode().DestroyNow();
    EXPECT_EQ(SaveSettings::Load(ReadOnly)->drivingCamera, 2);

    // One that never starts has nothing to save.
    LoadScene("nodes: [{template: templates/cameras/GameCamera.yaml}]");
    // Destroyed before any frame has run. The value saved above must survive, not be overwritten
    // by a mode that was never set.
    GameCamera::instance->GetNode().DestroyNow();
    EXPECT_EQ(SaveSettings::Load(ReadOnly)->drivingCamera, 2);
}

TEST_F(DrivingView, ShowsWhatTheCarIsDoing) {
    Begin();
    EXPECT_TRUE(IsEmitting("Idle smoke"));
    EXPECT_EQ(Scenes::FindNode("Instruments/Speed")->Get<Label>()->Text(), "<color=#F4F7FC33>00</color>0");
    const bool hadAbs = car->IsABSEnabled();
    screen.Tap("Anti-lock");
    EXPECT_NE(car->IsABSEnabled(), hadAbs);

    ground.Reach(102);
    ground.Drive({Key::Up}, 0.5f);
    EXPECT_FALSE(IsEmitting("Idle smoke"));
    EXPECT_TRUE(screen.ShowsText("0-100"));

    const float plainBlur = Post().radialBlurStep;
    ground.Drive({Key::Up, Key::Q}, 0.1f);
    EXPECT_TRUE(IsEmitting("Nitro flame"));
    // Compares the blur with its value a tenth of a second earlier, when the speed was nearly the
    // same. The doubling is thus due to the nitro.
    EXPECT_NEAR(Post().radialBlurStep / plainBlur, 2, 0.2f);

    ground.Drive({Key::Down}, 2);
    EXPECT_TRUE(car->GetNode().InChildren<CarModelTailLight>()->AreBrakeLightsEnabled());
    ground.Drive({}, 1.5f);
    EXPECT_FALSE(IsEmitting("Nitro flame"));
    EXPECT_FALSE(screen.ShowsText("0-100"));
}

// The number is cut off, not rounded, and loses its sign: 99.95 shows as 99 and -15.5 as 15.
// Showing 100 for the first would also change how many zeros are faint.
TEST_F(DrivingView, ShowsTheSpeedInThreeDigitsWithTheLeadingZerosFaint) {
    Begin();
    const Label& speed = *Scenes::FindNode("Instruments/Speed")->Get<Label>();
    const struct {
        float kmh;
        const char* text;
    } cases[] = {{99.95f, "<color=#F4F7FC33>0</color>99"},
                 {123.5f, "123"},
                 {7.5f, "<color=#F4F7FC33>00</color>7"},
                 {-15.5f, "<color=#F4F7FC33>0</color>15"}};
    for (const auto& c : cases) {
        ground.Body().SetVelocity(car->GetNode().Forward() * (c.kmh / 3.6f));
        // Long enough for the label to update, yet short enough that the coasting car loses hardly
        // any speed.
        game.RunFor(0.05);
        EXPECT_EQ(speed.Text(), c.text) << c.kmh;
    }
}

TEST_F(DrivingView, ShowsOneFeatAtATimeAndStandsBackForASideMission) {
    Begin();
    // The sign is hidden at the start, so the search has to include inactive nodes.
    const Node& sign = *Scenes::FindNode("Performance/Sign", Inactive::Include);
    const auto header = [] { return Scenes::FindNode("Performance/Sign/Header")->Get<Label>()->Text(); };

    CarSkillAir::onCarJump(*car, 20);
    EXPECT_FALSE(sign.IsActive()) << "a jump of 20 m is not worth showing";
    CarSkillAir::onCarJump(*car, 24);
    ASSERT_TRUE(sign.IsActive());
    const std::string jump = header();
    CarPerformance::on0To100KMHTime(*car, 5);
    EXPECT_EQ(header(), jump) << "a time does not take a jump's place";
    game.RunFor(3.6);
    EXPECT_FALSE(sign.IsActive());

    CarPerformance::on0To100KMHTime(*car, 5);
    game.RunFor(1);
    // Replaces the first time after 1 s and starts the clock anew. The check 3.2 s later is 4.2 s
    // after the first time, when that sign would be gone. At 3.6 s after the second, it must be
    // gone too.
    CarPerformance::on0To200KMHTime(*car, 12.5f);
    EXPECT_EQ(header(), "0-200<size=50%> KMH</size>");
    EXPECT_EQ(Scenes::FindNode("Performance/Sign/Figure")->Get<Label>()->Text(), "12.50<size=50%> s</size>");
    game.RunFor(3.2);
    EXPECT_TRUE(sign.IsActive()) << "a new time holds for 3 s of its own";
    game.RunFor(0.4);
    EXPECT_FALSE(sign.IsActive());

    CarSkillAir::onCarJump(*car, 30);
    // A side mission hides the jump that is already showing and keeps new jumps and times away
    // until it ends.
    UISideMission::onShow();
    EXPECT_FALSE(sign.IsActive());
    CarSkillAir::onCarJump(*car, 30);
    CarPerformance::on0To100KMHTime(*car, 5);
    EXPECT_FALSE(sign.IsActive());
    UISideMission::onHide();
    CarSkillAir::onCarJump(*car, 30);
    EXPECT_TRUE(sign.IsActive());
}

TEST_F(DrivingView, TheSpeedBlurGrowsWithThePlayersSpeedAndNitroAlone) {
    Begin();
    ground.Drive({Key::Down}, 2);
    EXPECT_EQ(Post().radialBlurStep, 0) << "backwards";
    ground.Reach(100);
    const float blur = Post().radialBlurStep;
    // The blur grows from 10 m/s upwards. At 100 km/h, or 27.8 m/s, that gives 0.01 * 17.8 / 50,
    // about 0.0036.
    EXPECT_NEAR(blur, 0.01f * (100 / 3.6f - 10) / 50, 0.0015f);

    CarPhysics& other = ProvingGround::MakeCar(ShowCar::FactoryConfig("corvane"), {20, 0, 0});
    CarNitro::onNitroEnabled(*other.GetNitro());
    game.RunFrames(1);
    EXPECT_NEAR(Post().radialBlurStep, blur, 0.001f);
}

TEST_F(DrivingView, SwitchesTheLightsAndAidsWithTheirButtonsAndSaysSo) {
    Begin();
    const CarUIControlAssistance& aids = *Scenes::FindNode("Aids")->Get<CarUIControlAssistance>();
    const auto lamp = [](const std::string& button) {
        return Scenes::FindNode(button + "/Face/Icon")->Get<ImageBox>()->color;
    };
    std::vector<bool> stability, lights;
    const Subscription heardStability =
        CarUIControlAssistance::onESPChanged.Subscribe([&](bool isOn) { stability.push_back(isOn); });
    const Subscription heardLights =
        CarUIControlAssistance::onLightsChanged.Subscribe([&](bool isOn) { lights.push_back(isOn); });

    // Remembers the starting state instead of assuming one, so the test holds whether the aid
    // begins switched on or off.
    const bool hadStability = car->IsEstabilityControlEnabled();
    screen.Tap("Stability");
    game.RunFrames(2);
    EXPECT_EQ(car->IsEstabilityControlEnabled(), !hadStability);
    EXPECT_EQ(lamp("Stability"), hadStability ? aids.colorOff : aids.colorOn);
    screen.Tap("Stability");
    EXPECT_THAT(stability, testing::ElementsAre(!hadStability, hadStability));

    screen.Tap("Lights");
    screen.Tap("Lights");
    ASSERT_EQ(lights.size(), 2u);
    EXPECT_NE(lights[0], lights[1]);
    EXPECT_EQ(lamp("Lights"), lights[1] ? aids.colorOn : aids.colorOff) << "the lamp follows the headlights";
}

TEST_F(DrivingView, ShowsEachGraphicsOptionInThePicture) {
    Begin();
    Node& floor = Node::Create("Floor");
    floor.SetLocalScale({30, 0.01f, 30});
    ReadValue(floor.Add<MeshRenderer>(), ParseYaml("{mesh: shapes/Box, material: materials/Matte.yaml}", "floor"));
    screen.Tap("Lights");
    ground.Reach(80);
    floor.SetPosition(Flatten(ground.Position()));
    // Stops the game's clock once the floor has been moved under the car, so that car, camera and
    // effects hold still between pictures.
    Time::SetScale(0);

    // Frames without time draw the same picture, so any difference is the option's.
    const auto picture = [&] {
        game.RunFor(0.3);
        return TakePicture(game).pixels;
    };
    const auto usual = picture();
    // Two pictures with nothing changed must be identical. If they were not, the differences found
    // below would prove nothing.
    ASSERT_TRUE(picture() == usual);
    for (bool SaveSettings::* option : {&SaveSettings::graphicsDynamicShadows, &SaveSettings::graphicsLensFlare,
                                        &SaveSettings::graphicsChromaticAberration, &SaveSettings::graphicsGlow}) {
        const auto flip = [&](SaveSettings& settings) { settings.*option = !(settings.*option); };
        ChangeSettings(flip);
        EXPECT_FALSE(picture() == usual);
        // Flips the option back, so that each one is compared with the same usual picture and
        // alone.
        ChangeSettings(flip);
    }

    const float reach = GetCamera().cullDistances[Layers::Index("Tree")];
    ChangeSettings([](SaveSettings& settings) { settings.graphicsViewDistance = 0.5f; });
    EXPECT_FLOAT_EQ(GetCamera().cullDistances[Layers::Index("Tree")], reach / 2);

    Post().enableBackgroundBlur = true;
    // This picture is thrown away: it gives the blurred background a chance to be taken before the
    // one that counts. Hiding the floor must then change nothing, which shows that the scene is no
    // longer drawn afresh.
    picture();
    const auto frozen = picture();
    floor.SetActive(false);
    EXPECT_TRUE(picture() == frozen);
    EXPECT_FALSE(frozen == usual);
}

TEST_F(DrivingView, TheGlowOptionGivesTheSunItsShadowsAndItsFinerLight) {
    // As a first start leaves them: no dynamic shadows, but glow.
    ChangeSettings([](SaveSettings& settings) {
        settings.graphicsDynamicShadows = false;
        settings.graphicsGlow = true;
    });
    Begin();
    Sun& sun = *Sun::Current();
    EXPECT_TRUE(sun.castsShadows && sun.isPerPixel);
    const float nearReach = sun.shadowDistance;

    // Dynamic shadows reach further out, as the sun was authored.
    ChangeSettings([](SaveSettings& settings) { settings.graphicsDynamicShadows = true; });
    EXPECT_EQ(sun.shadowDistance, 50) << "the reach of the day's sun";
    EXPECT_GT(sun.shadowDistance, nearReach * 1.5f);

    // Dynamic shadows are still on at this point, so it is glow that decides whether the sun casts
    // shadows at all.
    ChangeSettings([](SaveSettings& settings) { settings.graphicsGlow = false; });
    EXPECT_FALSE(sun.castsShadows || sun.isPerPixel);
}

TEST_F(DrivingView, ACollisionShakesTheLensAcrossTheViewUntilTheCarIsReset) {
    Begin();
    GameCamera& gameCamera = *GameCamera::instance;
    const Node& lens = GetCamera().GetNode();
    // Steps frame by frame and returns the largest offset seen. The offset must have no depth in
    // any frame, since the shake moves the lens across the view and not along it.
    const auto shakeFor = [&](float seconds) {
        float largest = 0;
        for (double end = Time::Now() + seconds; Time::Now() < end;) {
            game.RunFrames(1);
            EXPECT_EQ(lens.LocalPosition().z, 0);
            largest = std::max(largest, Length(lens.LocalPosition()));
        }
        return largest;
    };

    // Too strong counts as full strength, which lasts 0.3 s.
    gameCamera.ShakeOnCollision(7);
    EXPECT_GT(shakeFor(0.28f), 0.03f);
    // Starts 0.28 s after the knock, so it crosses the 0.3 s mark and must find the lens at rest.
    EXPECT_EQ(shakeFor(0.05f), 0);

    // A weaker knock takes over from a shake that is still running.
    gameCamera.ShakeOnCollision(1);
    game.RunFor(0.1);
    // The running shake would last another 0.2 s. A strength of -1 replaces it and yields no
    // movement at all.
    gameCamera.ShakeOnCollision(-1);
    EXPECT_EQ(shakeFor(0.3f), 0);

    // Only the player's own reset ends a shake.
    gameCamera.ShakeOnCollision(1);
    game.RunFrames(2);
    CarPhysics& other = ProvingGround::MakeCar(ShowCar::FactoryConfig("corvane"), {20, 0, 0});
    CarPhysics::onResetPosition(other);
    EXPECT_NE(lens.LocalPosition(), Vec3());
    // Sets a field of view that differs from the template's, so that the reset has something to
    // restore.
    GetCamera().fieldOfView = 90;
    CarPhysics::onResetPosition(*car);
    EXPECT_EQ(lens.LocalPosition(), Vec3());
    EXPECT_EQ(GetCamera().fieldOfView, 54) << "the lens of the template";
    EXPECT_EQ(shakeFor(0.1f), 0);
}

TEST_F(DrivingView, TheFreeLookRigWidensUnderNitroAndTurnsRoundInReverse) {
    Begin();
    FreeLookCamera& rig = *Scenes::FindNode("Free look", Inactive::Include)->Get<FreeLookCamera>();
    ground.Drive({Key::Down}, 3);
    EXPECT_EQ(rig.orbitAngle, 180);
    // Half a second of throttle does not yet stop the car from rolling back. The rig goes by the
    // direction of travel, not by the key, and turns once the car moves forwards.
    ground.Drive({Key::Up}, 0.5f);
    EXPECT_EQ(rig.orbitAngle, 180) << "still rolling backwards";
    ground.Reach(110);
    EXPECT_EQ(rig.orbitAngle, 0);
    EXPECT_EQ(rig.orbits[1].noise.frequencyGain, 0) << "below the shaking speed";

    ground.Drive({Key::Up, Key::Q}, 0.1f);
    ASSERT_TRUE(car->GetNitro()->IsNitroEnabled());
    EXPECT_GE(rig.orbits[1].noise.frequencyGain, 1);
    EXPECT_GT(rig.fieldOfView, 62);
    EXPECT_LE(rig.fieldOfView, 75);
}

TEST_F(DrivingView, PublishesTheDepthOfTheViewToShaders) {
    Begin();
    CameraDepth& depth = *GetCamera().Get<CameraDepth>();
    // Lets the depth pass see all layers and switches it on by hand. TakePicture then draws a
    // frame, without which there would be no depth to sample.
    depth.cullingMask = LayerSet::All();
    depth.SetEnabled(true);
    TakePicture(game);

    // The shader writes 1 where the depth is at most 0.99 and 0 beyond that, so solid things turn
    // red and the empty sky stays black.
    WriteContent("shaders/Nearness.glsl", R"(#include "lib/Blit.glsl"
#ifndef VERTEX
uniform highp sampler2D _CameraDepthTexture;
void main() { o_color = vec4(step(texture(_CameraDepthTexture, v_uv).r, 0.99), 0.0, 0.0, 1.0); }
#endif
)");
    const auto nearness = std::make_shared<RenderTarget>(RenderTarget::Layout{{5, 5}});
    Rendering::Blit(nullptr, nearness, std::make_shared<Material>(Shader::Named("Nearness")));
    const Image image = nearness->ReadPixels();
    // The target has 5 pixels to a row, so index 7 is row 1 and index 22 is row 4, both in the
    // middle column. One falls on the car and the other above it.
    EXPECT_EQ(image.pixels[7].r, 255) << "the car";
    EXPECT_EQ(image.pixels[22].r, 0) << "the sky";
}

class SlowDrivingView : public DrivingView {
protected:
    // Frames of 0.04 s, or 25 a second, stand in for a device that cannot keep up.
    SlowDrivingView() : DrivingView(1.0 / 25) {}
};

TEST_F(DrivingView, TheDynamicResolutionStartsFromTheLastRunWithinItsBounds) {
    // The remembered 0.3 lies below the lowest scale allowed, so the camera has to start at 0.5.
    // Both values are stored before the scene loads, because the camera reads them as it starts.
    Preferences::SetFloat("lastDynamicResolution", 0.3f);
    ChangeSettings([](SaveSettings& settings) { settings.graphicsResolution = 0; });
    LoadScene("nodes: [{template: templates/cameras/GameCamera.yaml}]");
    game.RunFrames(1);
    EXPECT_FLOAT_EQ(Post().resolutionScale, 0.5f);
}

TEST_F(SlowDrivingView, LowersTheResolutionOnlyWhenNoneIsChosen) {
    Begin();
    game.RunFor(2);
    // With a resolution chosen, slow frames alone must not lower it. Setting it to 0 below hands
    // control to the automatic scaling, which is at 0.8 after 1.2 s and stops at 0.5.
    EXPECT_EQ(Post().resolutionScale, 1);

    ChangeSettings([](SaveSettings& settings) { settings.graphicsResolution = 0; });
    game.RunFor(1.2);
    EXPECT_NEAR(Post().resolutionScale, 0.8f, 0.001f);
    game.RunFor(4);
    // Destroying the camera comes before the preference is read, so that the scale it ended on is
    // the one found there.
    GameCamera::instance->GetNode().DestroyNow();
    EXPECT_EQ(Preferences::GetFloat("lastDynamicResolution"), 0.5f);
}

}  // namespace

}  // namespace vantrel
