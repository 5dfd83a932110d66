/*
 * Rolls a car into props and walls and past other cars, then checks how the game judges, shows and
 * sounds the contact. The tests share one fixture on top of SkillGround, whose two subscriptions
 * fill crashed and nearMisses while a test runs. A typical test calls Begin, puts something in the
 * car's way, gives the car a speed and reads the outcome from the scene. Loops over props destroy
 * the prop at the end of a round, so that one case cannot disturb the next. Some tests raise the
 * game's events by hand, to check a listener apart from the driving that leads to it.
 */
#include "engine/audio/SoundSource.h"
#include "engine/content/Assets.h"
#include "engine/physics/PrimitiveColliders.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/effects/ParticleEmitter.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "game/car/model/CarModel.h"
#include "game/car/model/parts/CarModelWheel.h"
#include "game/driving/collisions/CarCollisionHandler.h"
#include "game/driving/collisions/CarNearMiss.h"
#include "game/driving/collisions/CarSceneryEffects.h"
#include "game/driving/drivetrain/CarNitro.h"
#include "game/driving/drivetrain/CarTransmissionController.h"
#include "game/driving/effects/CarExhaustEffects.h"
#include "game/driving/props/CarColliderHybrid.h"
#include "game/driving/stats/CarStats.h"
#include "tests/game/driving/skills/SkillGround.h"

namespace vantrel {
namespace {

using testing::IsEmpty;

class Collisions : public SkillGround {
protected:
    /// Lets the car roll at that speed into whatever stands 4 m ahead.
    void RollOn(float kmh, float seconds = 1) {
        // Dividing by 3.6 turns km/h into m/s, so 50 becomes about 13.9. The speed is given once
        // and no key is held, so the car coasts and slows. A duration of 0 just sets the speed and
        // leaves the driving to the caller.
        ground.Body().SetVelocity(FORWARD * (kmh / 3.6f));
        ground.Drive({}, seconds);
    }

    /// The surfaces that the impacts now showing sound of.
    static std::vector<std::string> Impacts() {
        std::vector<std::string> surfaces;
        for (const Ref<ImpactSound>& impact : Scenes::FindAll<ImpactSound>()) {
            const std::string name = std::filesystem::path(impact->Get<SoundSource>()->sound->AssetPath()).stem();
            // Drops the last character of the file name, so that numbered variants count as one
            // surface: "Wood2" gives "Wood". This holds for one-character suffixes; "Wood12" would
            // give "Wood1".
            surfaces.push_back(name.substr(0, name.size() - 1));
        }
        return surfaces;
    }

    // Both counters are declared before the subscriptions that write to them, so they are built
    // first and destroyed last. They add up over a whole test unless it clears them itself.
    std::vector<std::string> crashed;
    int nearMisses = 0;

private:
    Subscription _crashes = CarColliderHybrid::onCrashed.Subscribe(
        [this](CarPhysics&, CarColliderHybrid& prop) { crashed.push_back(prop.ident); });
    Subscription _misses = CarNearMissObject::onNearMiss.Subscribe([this] { ++nearMisses; });
};

// The rows sit on both sides of two limits. Below 5000 a hit is clean and from 7000 it cancels, so
// 5000 to 6999 is neither. An upward impulse of 50000 does not cancel, a hit of just 2000 does
// when the car is rolled by 72 degrees, and a prop does not cancel even at 50000.
TEST_F(Collisions, AreJudgedByImpulseDirectionAndTilt) {
    Begin();
    const struct {
        Vec3 impulse;
        float roll;
        bool isProp, isClean, cancels;
    } cases[] = {
        {{0, 0, 4999}, 0, false, true, false},  {{0, 0, 5000}, 0, false, false, false},
        {{0, 0, 6999}, 0, false, false, false}, {{0, 0, 7000}, 0, false, false, true},
        {{0, 0, 2000}, 72, false, true, true},  {{0, 50000, 0}, 0, false, false, false},
        {{0, 0, 50000}, 0, true, false, false},
    };
    for (const auto& c : cases) {
        ground.Place({0, 5, 0}, FromEuler(0, 0, c.roll));
        const Collision collision{.otherNode = c.isProp ? AddProp("Cone", {50, 0, 0}) : Node::Create("Wall"),
                                  .impulse = c.impulse};
        // The event data takes the address of the collision, so the collision has to live as long
        // as the data is in use.
        const CarCollisionEventData data{car, &collision};
        EXPECT_EQ(data.IsCleanSkillCollision(), c.isClean) << Length(c.impulse);
        EXPECT_EQ(data.IsCancelableSkillCollision(), c.cancels) << Length(c.impulse);
    }
}

TEST_F(Collisions, ShowTheImpactOfWhatWasHitWhenFastEnough) {
    Begin();
    const struct {
        std::string prop;
        float kmh;
        std::vector<std::string> impacts;
    } cases[] = {{"", 30, {}},
                 {"", 50, {"Concrete"}},
                 {"Fence", 50, {"Wood"}},
                 {"OilDrum", 50, {"Metal"}},
                 {"Bollard", 50, {"Metal"}}};
    for (const auto& c : cases) {
        // An empty name stands for a plain box instead of a prop, which gives the "Concrete"
        // sound. At 30 km/h the same box must stay silent.
        Node& obstacle = c.prop.empty() ? AddBox({0, 0, 4}, {10, 2, 1}) : AddProp(c.prop, {0, 0, 4});
        RollOn(c.kmh);
        EXPECT_EQ(Impacts(), c.impacts) << c.prop;
        obstacle.DestroyNow();
        ground.Reset();
        // Proves that the reset clears the impacts. Otherwise the next row would find the sounds
        // of this one as well.
        EXPECT_THAT(Impacts(), IsEmpty());
    }
}

TEST_F(Collisions, BreakAPropOnlyWithEnoughEnergy) {
    Begin();
    const struct {
        const char* prop;
        float kmh;
        bool breaks;
    } cases[] = {{"Cone", 10, true},     {"Fence", 10, true},          {"LampPost", 12, false},
                 {"LampPost", 45, true}, {"ConcreteBlock", 35, false}, {"ConcreteBlock", 80, true}};
    for (const auto& c : cases) {
        crashed.clear();
        Node& prop = AddProp(c.prop, {0, 0, 3});
        RollOn(c.kmh, 1.5f);
        EXPECT_EQ(crashed.size(), c.breaks ? 1u : 0u) << c.prop << " at " << c.kmh;
        // The car's own place tells the same story a second way: it gets beyond 2 m if the prop at
        // 3 m gave way, and is held short of that if not.
        EXPECT_EQ(ground.Position().z > 2, c.breaks) << c.prop << " at " << c.kmh;
        if (!c.breaks) {
            // Backs the car off, so that nothing leans on the prop when its position is read. It
            // must stand where it was put although its body is not kinematic, which means that it
            // withstood the hit as a movable body.
            ground.Drive({Key::Down}, 1.5f);
            EXPECT_TRUE(IsNear(prop.Position(), {0, 0, 3})) << c.prop;
            EXPECT_FALSE(prop.Get<RigidBody>()->IsKinematic());
        }
        prop.DestroyNow();
        ground.Reset();
    }
}

TEST_F(Collisions, WithAnyPropKeepTheChainAndLeaveNothingInTheAir) {
    Begin("pika");
    int cancelling = 0;
    // Adds each verdict as 0 or 1 over all the samples. The subscription must stay in scope until
    // the final check, which expects 0.
    const Subscription heard = CarCollisionHandler::onCarCollision.Subscribe(
        [&](const CarCollisionEventData& data) { cancelling += data.IsCancelableSkillCollision(); });
    for (const Ref<Node>& sample : Assets::Require<Template>("templates/samples/Crashables.yaml")->Root().Children()) {
        if (sample->Get<CarColliderStatic>()) continue;
        Node& prop = Instantiate(*sample, {0, 0, 12}, {});
        // Gives the prop 1.5 s to settle before the car moves. A body still awake here would be
        // one that stirs without being touched.
        ground.Drive({}, 1.5f);
        if (const Ref<RigidBody> body = prop.InChildren<RigidBody>()) EXPECT_TRUE(body->IsSleeping()) << prop.Name();

        RollOn(100, 0.7f);
        EXPECT_GT(ground.Kmh(), prop.Name() == "ConcreteBlock" ? 45 : 70) << prop.Name();
        // Takes the car back to the start and waits 6 s, so that flung pieces have time to land.
        // Their centres of mass must then lie between -0.05 and 1.05 m, which catches pieces left
        // hanging and pieces sunk into the ground.
        ground.Place({0, 0.05f, 0});
        ground.Drive({}, 6);
        for (const Ref<RigidBody>& body : prop.AllInChildren<RigidBody>())
            EXPECT_NEAR(body->WorldCenterOfMass().y, 0.5f, 0.55f) << prop.Name();
        // What topples does so away from the car.
        if (prop.Get<CarColliderTumble>()) EXPECT_TRUE(IsNear(prop.Up(), FORWARD));
        prop.DestroyNow();
    }
    EXPECT_EQ(cancelling, 0);
}

TEST_F(Collisions, LeaveWreckageUntilItIsOutOfSight) {
    Begin();
    Node& camera = Node::Create("Camera");
    camera.Add<Camera>().isMain = true;
    camera.SetPosition({0, 2, -40});
    // The cone and the fence stand in the car's path, while the second cone is 5 m to the side and
    // is not hit. It shows later that being out of sight does not remove an unbroken prop.
    const Ref<Node> cone = AddProp("Cone", {0, 0, 4}), fence = AddProp("Fence", {0, 0, 6}),
                    spared = AddProp("Cone", {5, 0, 4});
    RollOn(30, 1.5f);
    EXPECT_TRUE(cone->IsActive());
    EXPECT_EQ(fence->AllInChildren<RigidBody>().size(), 6u);

    // Turning the camera round puts everything behind it without moving any wreckage, so the view
    // alone decides what is cleared.
    camera.SetRotation(FromEuler(0, 180, 0));
    game.RunFrames(3);
    EXPECT_FALSE(cone->IsActive());
    EXPECT_THAT(fence->AllInChildren<RigidBody>(), IsEmpty());
    EXPECT_TRUE(spared->IsActive());
}

// Volumes grow with the cube of the scale: a unit box at scale 2 is 8 cubic metres and weighs 400
// kg. The last capsule has radius 1 and height 6 once scaled, so a cylinder 4 m long (12.566) plus
// a sphere (4.189) gives 16.755.
TEST_F(Collisions, WeighAPropByItsCollidersAtTheirScale) {
    // A low prop weighs 50 kg for each cubic metre.
    const struct {
        const char* collider;
        float scale, cubicMetres;
    } cases[] = {
        {"BoxCollider: {}", 2, 8},
        {"MeshCollider: {mesh: shapes/Box, isConvex: true}", 2, 8},
        {"SphereCollider: {radius: 0.5}", 2, 4.18879f},
        // Only the ends count at this height, and the radius takes the scale once.
        {"CapsuleCollider: {radius: 0.6, height: 1}", 1, 0.904779f},
        {"CapsuleCollider: {radius: 0.6, height: 1}", 2, 7.2382f},
        {"CapsuleCollider: {radius: 0.5, height: 3}", 2, 16.7552f},
    };
    for (const auto& c : cases) {
        LoadScene(
            fmt::format("nodes: [{{name: Prop, RigidBody: {{}}, CarColliderDynamic: {{toughness: Low}}, "
                        "children: [{{name: Shape, scale: [{0}, {0}, {0}], {1}}}]}}]",
                        c.scale, c.collider));
        game.RunFrames();
        Node& prop = *Scenes::FindNode("Prop");
        EXPECT_NEAR(prop.Get<RigidBody>()->Mass(), 50 * c.cubicMetres, 0.01f) << c.collider << " at " << c.scale;
        prop.DestroyNow();
    }
}

TEST_F(Collisions, ShareTheWeightOfABrokenPropAmongItsPieces) {
    Begin();
    const Node& fence = AddProp("Fence", {0, 0, 20});
    game.RunFrames();
    const float whole = fence.InChildren<CarColliderFracture>()->GetNode().Get<RigidBody>()->Mass();
    // The planks are inactive while the fence is whole, so the search has to include inactive
    // nodes. The count is asserted first, because a loop over an empty list would pass without
    // checking a thing.
    const std::vector<Ref<RigidBody>> planks = fence.Child(1).AllInChildren<RigidBody>(Inactive::Include);
    ASSERT_EQ(planks.size(), 6u);
    for (const Ref<RigidBody>& plank : planks) EXPECT_NEAR(plank->Mass(), whole / 6, 0.001f);
}

TEST_F(Collisions, MissAVehicleAgainThatWasPutAwayAlongside) {
    Begin();
    Node& parked = AddParkedCar({2.6f, 0, 0});
    game.RunFor(0.1);
    // Puts the vehicle away while it stands beside the car, then brings it back 10 m ahead.
    // Passing it must still count, and the time spent side by side must not, hence exactly one.
    parked.SetActive(false);
    game.RunFor(0.1);
    parked.SetPosition({2.6f, 0, 10});
    parked.SetActive(true);
    RollOn(80);
    EXPECT_EQ(nearMisses, 1);
}

TEST_F(Collisions, WhooshOnlyAboveFiftyAndLouderWithSpeed) {
    Begin();
    const SoundSource& source = *car->GetNode().InChildren<CarNearMissAudioEffect>()->audioSource;
    for (const auto& [kmh, isHeard] : {std::pair(45.f, false), {80.f, true}}) {
        ground.Reset();
        for (const float side : {-2.6f, 2.6f}) AddParkedCar({side, 0, 6});
        nearMisses = 0;
        RollOn(kmh, 0);
        // Stops as soon as both parked cars have counted, so that the volume is compared with the
        // speed at that moment. At 80 km/h the expected volume is (80 - 50) / 50 = 0.6.
        ground.DriveUntil({}, [&] { return nearMisses == 2; }, 2);
        EXPECT_EQ(source.IsPlaying(), isHeard);
        if (isHeard) EXPECT_NEAR(source.volume, (ground.Kmh() - 50) / 50, 0.03f);
    }
}

TEST_F(Collisions, WhooshOnlyForTheCarsOwnNearMisses) {
    Begin();
    const SoundSource& source = *car->GetNode().InChildren<CarNearMissAudioEffect>()->audioSource;
    CarPhysics& rival = AddRival({20, 0, 0}, 0);
    rival.GetRigidbody()->SetVelocity(FORWARD * (90 / 3.6f));
    game.RunFrames(2);
    // Makes sure that the rival is fast enough for a whoosh. The silence checked below can then
    // only come from whose near miss it is, not from its speed.
    ASSERT_GT(rival.GetStats().speedometer.speedKMH(), 50);
    CarNearMissObject::onNearMiss(rival, *AddParkedCar({22.6f, 0, 10}).Get<CarNearMissObject>());
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(Collisions, BackfireOnRevCutOutsButNeverWhileNitroBurnsAndCrackleOnThePlayersCarAlone) {
    Begin();
    CarPhysics& rival = AddRival(Ahead(6, 0), 0);
    // Raises the cut-out by hand and counts the "Backfire" emitters that emit one frame later. The
    // 0.6 s beforehand separates this cut-out from the one before it.
    const auto cutOut = [&](CarPhysics& of) {
        game.RunFor(0.6);
        CarTransmissionController::onRevCutout(*of.GetNode().InChildren<CarTransmissionController>());
        game.RunFrames();
        int flames = 0;
        for (const Ref<ParticleEmitter>& emitter : of.GetNode().AllInChildren<ParticleEmitter>())
            flames += emitter->GetNode().Name() == "Backfire" && emitter->IsEmitting();
        return flames;
    };
    const auto crackles = [](CarPhysics& of) {
        return of.GetNode().InChildren<CarExhaustEffects>()->audioSource->IsPlaying();
    };

    EXPECT_GT(cutOut(*car), 0);
    EXPECT_TRUE(crackles(*car));
    CarNitro::onNitroEnabled(*car->GetNitro());
    game.RunFor(1);
    EXPECT_EQ(cutOut(*car), 0) << "while the nitro burns";
    CarNitro::onNitroDisabled(*car->GetNitro());
    EXPECT_GT(cutOut(*car), 0);

    game.RunFor(1);
    EXPECT_GT(cutOut(rival), 0);
    EXPECT_FALSE(crackles(rival));
}

TEST_F(Collisions, TopplePostsWithASoundForThePlayerAloneAndOnlyAboveItsSpeed) {
    Begin();
    const auto rollPast = [&](RigidBody& body, Vec3 position, float kmh) {
        Node& post = AddProp("MarkerPost", position);
        const Ref<CarTriggerAudioEffect> sound = post.InChildren<CarTriggerAudioEffect>();
        body.SetVelocity(FORWARD * (kmh / 3.6f));
        bool isHeard = false;
        // Looks at the sound during the whole drive, since a short one could be over by the end of
        // the second. An upward component below 0.5 means that the post leans by more than 60
        // degrees, which is required even where no sound is expected.
        ground.Drive({}, 1, [&] { isHeard = isHeard || sound->audioSource->IsPlaying(); });
        EXPECT_LT(post.Up().y, 0.5f) << "it was passed at " << kmh;
        return isHeard;
    };
    EXPECT_TRUE(rollPast(ground.Body(), {0, 0, -3.5f}, -30)) << "reversing counts its speed";
    ground.Reset();
    EXPECT_FALSE(rollPast(ground.Body(), {0, 0, 2.5f}, 10));
    ground.Reset();
    CarPhysics& rival = AddRival({6, 0, 0}, 0);
    EXPECT_FALSE(rollPast(*rival.GetRigidbody(), {6, 0, 4}, 40));
}

TEST_F(Collisions, HangAStagesEffectUnderTheChosenWheels) {
    // Loads the effect's scene ahead of Begin, with the front wheels switched off. The front wheel
    // must then have no "Spray" node, and the one at the rear must sit at ground height instead of
    // at the hub.
    LoadScene("nodes: [{name: Wet, CarWheelEffect: {prefab: templates/effects/WheelSpray.yaml, frontWheels: false}}]");
    Begin();
    EXPECT_FALSE(car->GetModel()->frontLeftWheel->GetNode().Find("Spray"));
    EXPECT_NEAR(car->GetModel()->rearRightWheel->GetNode().Find("Spray")->Position().y, 0, 0.06f);
}

}  // namespace

}  // namespace vantrel
