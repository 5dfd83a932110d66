/*
 * Runs the physics world step by step, mostly without frames, and compares bodies, contact reports
 * and ray hits with values worked out from the set-up. Scenes are read from YAML or built in code,
 * bodies are found by name, and a log component writes down the contacts that its node is told of.
 * Loading adds to the world, so loops that use a name again destroy its former node first. Ray
 * tests often ask the same question in two ways, such as together and alone, and expect the same
 * answer.
 */
#include "engine/content/Assets.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PrimitiveColliders.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/TerrainCollider.h"
#include "engine/physics/shapes/Convex.h"
#include "engine/render/assets/Mesh.h"
#include "engine/render/terrain/HeightField.h"
#include "engine/scene/Scenes.h"
#include "tests/support/EngineTest.h"

namespace vantrel {
namespace {

using testing::ElementsAre;

/// Writes down the beginning and the end of each contact.
class ContactLog : public Component {
public:
    std::vector<std::string> lines;
    std::vector<Collision> entries;
    int stayCount = 0;
    // Called after the contact has been written down, so a handler that destroys the other node
    // does not lose the entry.
    std::function<void()> onEntered;

private:
    void OnCollisionEnter(const Collision& collision) override {
        // The name is stored as text, since the other node may be gone by the time the test reads
        // the log.
        lines.push_back("hit " + collision.otherNode->Name());
        entries.push_back(collision);
        if (onEntered) onEntered();
    }
    void OnCollisionStay(const Collision&) override { ++stayCount; }
    void OnCollisionExit(const Collision& collision) override {
        lines.push_back("left " + collision.otherNode->Name());
    }
    void OnTriggerEnter(Collider& other) override { lines.push_back("in " + other.GetNode().Name()); }
    void OnTriggerExit(Collider& other) override { lines.push_back("out " + other.GetNode().Name()); }
};

REGISTER_TYPE(ContactLog);

class PhysicsTest : public EngineTest {
protected:
    // Looks at inactive nodes too, which lets a test switch on a node that its scene loaded as
    // inactive. The node must exist, as the result is dereferenced unchecked.
    static Node& Named(std::string_view name) { return *Scenes::FindNode(name, Inactive::Include); }
    static RigidBody& Body(std::string_view name) { return *Named(name).Get<RigidBody>(); }
    static ContactLog& LogOf(std::string_view name) { return *Named(name).Get<ContactLog>(); }

    enum class Ground { Box, Triangles, Terrain };

    /// Level at height 0, and 400 m across.
    static Node& AddGround(Ground kind) {
        Node& node = Node::Create("Ground");
        if (kind == Ground::Box) {
            // Half the thickness of 0.1 below zero, so that the top lies at 0.
            node.SetPosition({0, -0.05f, 0});
            node.Add<BoxCollider>().SetSize({400, 0.1f, 400});
        } else if (kind == Ground::Triangles) {
            auto mesh = std::make_shared<Mesh>();
            // Strips of 2 m with centres from -199 to 199 cover the same 400 m, with a seam
            // between triangles every 2 m.
            for (int strip = 0; strip < 200; ++strip) {
                mesh->Append(*Mesh::Load("shapes/Plane"), Compose({0, 0, strip * 2 - 199}, {}, {400, 1, 2}));
            }
            node.Add<MeshCollider>().SetMesh(mesh);
        } else {
            auto field = std::make_shared<HeightField>();
            // 201 samples make 200 cells of 2 m. Their value of 0.5 is half of the field's height
            // of 10, and lowering the node by 5 brings the surface to 0. The field begins at its
            // node, hence the shift by -200 in x and z.
            field->size = {400, 10, 400};
            field->heights = Grid<float>(201, 0.5f);
            node.SetPosition({-200, -5, -200});
            node.Add<TerrainCollider>().SetField(field);
        }
        return node;
    }
};

TEST_F(PhysicsTest, EveryShapeFallsOntoEveryGroundAndSleepsThere) {
    // Each shape is 0.5 high from its centre down as it falls, and so comes to rest with its
    // centre at 0.5. The capsule lies along Z, where its radius decides.
    const char* shapes[] = {"BoxCollider: {size: [2, 1, 3]}", "SphereCollider: {radius: 0.5}",
                            "CapsuleCollider: {radius: 0.5, height: 3, axis: Z}",
                            "scale: [2, 1, 3], MeshCollider: {mesh: shapes/Box, isConvex: true}"};
    for (const Ground ground : {Ground::Box, Ground::Triangles, Ground::Terrain}) {
        Node& floor = AddGround(ground);
        for (const char* shape : shapes) {
            SCOPED_TRACE(fmt::format("{} on ground {}", shape, static_cast<int>(ground)));
            LoadScene(fmt::format("nodes: [{{name: Thing, position: [30.3, 100, 41], RigidBody: {{}}, {}}}]", shape));
            Physics::Step(450);
            // Sideways it may have drifted by up to 0.25, but the height is held to 0.01 by the
            // next line.
            EXPECT_TRUE(IsNear(Named("Thing").Position(), {30.3f, 0.5f, 41}, 0.25f));
            EXPECT_NEAR(Named("Thing").Position().y, 0.5f, 0.01f);
            EXPECT_TRUE(Body("Thing").IsSleeping());
            Named("Thing").DestroyNow();
        }
        floor.DestroyNow();
    }
}

TEST_F(PhysicsTest, SeamsInTheSceneryDoNotCatchASlidingBody) {
    const auto slide = [&](Vec3 start, Vec3 push) {
        LoadScene("nodes: [{name: Sledge, RigidBody: {}, BoxCollider: {size: [2, 1, 4], material: {friction: 0}}}]");
        RigidBody& sledge = Body("Sledge");
        sledge.SetPosition(start);
        sledge.SetVelocity({0, 0, 40});
        for (int step = 0; step < 100; ++step) {
            sledge.AddImpulse(push);
            Physics::Step();
        }
        EXPECT_TRUE(IsNear(sledge.Velocity(), {0, 0, 40}, 0.3f));
        sledge.GetNode().DestroyNow();
    };
    for (const Ground ground : {Ground::Triangles, Ground::Terrain}) {
        Node& floor = AddGround(ground);
        // The sledge starts 0.1 above the ground and crosses a seam every 2 m without friction.
        // Catching on the edge of a triangle would cost it speed or throw it off its line by more
        // than the 0.3 allowed.
        slide({0, 0.6f, -50}, {});
        floor.DestroyNow();
    }

    AddGround(Ground::Box);
    for (int piece = 0; piece < 30; ++piece) {
        Node& wall = Node::Create("Wall");
        // The inner faces of the wall lie at x 1.1 - 0.1 = 1, just where the side of a sledge 2 m
        // wide is. The pieces join every 4 m.
        wall.SetPosition({1.1f, 0.6f, static_cast<float>(piece) * 4 - 60});
        wall.Add<BoxCollider>().SetSize({0.2f, 0.4f, 4});
    }
    // The small impulse in each step presses the sledge against the wall, so that it meets each
    // joint under pressure.
    slide({0, 0.5f, -50}, {0.1f, 0, 0});
}

TEST_F(PhysicsTest, TheFirstReportOfACrashCarriesAllOfItHoweverFastAndThin) {
    // One wall is 0.05 thick and the other a flat sheet. At 111 m/s the ram would be past either
    // between two steps if places were tested only at the end of each.
    const char* walls[] = {"BoxCollider: {size: [20, 10, 0.05], material: {bounce: 0}}",
                           "scale: 20, MeshCollider: {mesh: shapes/Quad, material: {bounce: 0}}"};
    for (const char* wall : walls) {
        // The distances differ by 0.7 m, so that the hit falls at another point within a step each
        // time.
        for (const float distance : {20.f, 20.7f, 21.4f, 22.1f}) {
            LoadScene(fmt::format(R"(
nodes:
  - {{name: Wall, position: [0, 0, {}], ContactLog: {{}}, {}}}
  - name: Ram
    RigidBody: {{mass: 1000, usesGravity: false}}
    ContactLog: {{}}
    children: [{{name: Nose, BoxCollider: {{size: [2, 1, 4], material: {{bounce: 0}}}}}}])",
                                  distance, wall));
            Body("Ram").SetVelocity({0, 0, 111});
            Physics::Step(20);

            // The nose reaches 2 m ahead of the ram's centre, and without bounce the ram stops
            // with it at the wall.
            EXPECT_NEAR(Named("Ram").Position().z, distance - 2, 0.15f);
            ASSERT_FALSE(LogOf("Ram").entries.empty());
            const Collision& seen = LogOf("Ram").entries[0];
            // The first report holds the whole momentum, 1000 · 111, against the ram's direction,
            // and not merely the share of a first instant.
            EXPECT_TRUE(IsNear(seen.impulse, {0, 0, -111000}, 1500));
            EXPECT_TRUE(IsNear(seen.relativeVelocity, {0, 0, -111}));
            EXPECT_NEAR(seen.contacts.at(0).point.z, distance, 0.05f);
            // The wall has no rigid body, so there is none to name.
            EXPECT_FALSE(seen.otherBody);

            const Collision& felt = LogOf("Wall").entries.at(0);
            // The wall's report mirrors the ram's with the opposite impulse. Its node is the one
            // with the body, Ram, while its collider is the one that touched, on the child Nose.
            EXPECT_TRUE(IsNear(felt.impulse, -seen.impulse));
            EXPECT_EQ(felt.otherNode->Name(), "Ram");
            EXPECT_EQ(felt.otherCollider->GetNode().Name(), "Nose");
            Named("Wall").DestroyNow();
            Named("Ram").DestroyNow();
        }
    }
}

TEST_F(PhysicsTest, PassingCloseByAtSpeedIsNoCollision) {
    LoadScene(R"(
nodes:
  - {name: Post, position: [1.2, 0, 21], BoxCollider: {size: [0.3, 3, 0.3]}}
  - {name: Racer, RigidBody: {usesGravity: false}, BoxCollider: {size: [2, 1, 4]}, ContactLog: {}})");
    // The post's near face is at 1.2 - 0.15 = 1.05 and the racer's side at 1, a gap of 0.05. A
    // sweep that widens the racer by more would report a hit that did not happen.
    Body("Racer").SetVelocity({0, 0, 111});
    Physics::Step(20);
    EXPECT_THAT(LogOf("Racer").lines, ElementsAre());
}

TEST_F(PhysicsTest, AWeightlessPropStaysAsPlacedUntilHitAndThenTakesItsShareOfTheMomentum) {
    AddGround(Ground::Box);
    LoadScene(R"(
nodes:
  - {name: Sunk, position: [9, 0.2, 0], RigidBody: {usesGravity: false}, BoxCollider: {}}
  - {name: Prop, position: [0, 2, 10], RigidBody: {mass: 100, usesGravity: false}, BoxCollider: {}}
  - {name: Ram, position: [0, 2, 0], RigidBody: {mass: 900, usesGravity: false}, BoxCollider: {}})");
    Body("Ram").SetVelocity({0, 0, 20});
    Physics::Step(1);
    // A body without gravity sleeps from the first step on, so that nothing disturbs where it was
    // placed.
    EXPECT_TRUE(Body("Prop").IsSleeping());

    Physics::Step(40);
    // Its box reaches 0.3 into the ground, yet it is not pushed out. The comparison is exact, as
    // not even a small shift is allowed.
    EXPECT_EQ(Named("Sunk").Position(), Vec3(9, 0.2f, 0));
    // The ram brings 900 · 20 = 18000, which both share after the hit, with the lighter prop ahead
    // of it.
    EXPECT_NEAR(100 * Body("Prop").Velocity().z + 900 * Body("Ram").Velocity().z, 900 * 20, 1);
    EXPECT_GT(Body("Prop").Velocity().z, Body("Ram").Velocity().z);
}

TEST_F(PhysicsTest, HandlersMayFreezeHideOrDestroyWhatWasHit) {
    const struct {
        void (*react)(Node& prop);
        bool stopsTheRam;
    } cases[] = {
        {[](Node& prop) { prop.Get<RigidBody>()->SetKinematic(true); }, true},
        {[](Node& prop) { prop.SetActive(false); }, false},
        {[](Node& prop) { prop.DestroyNow(); }, false},
    };
    for (const auto& c : cases) {
        LoadScene(R"(
nodes:
  - {name: Prop, position: [0, 0, 3], RigidBody: {usesGravity: false}, BoxCollider: {}, ContactLog: {}}
  - {name: Ram, RigidBody: {mass: 1000, usesGravity: false}, BoxCollider: {}, ContactLog: {}})");
        // A reference that reads as empty once the node is destroyed, which the cleanup at the end
        // of the round tests.
        const Ref<Node> prop = Named("Prop");
        LogOf("Ram").onEntered = [&] { c.react(*prop); };
        Body("Ram").SetVelocity({0, 0, 10});
        Physics::Step(50);

        EXPECT_EQ(LogOf("Ram").lines.at(0), "hit Prop");
        // The ram starts 3 m before the prop. A prop frozen during the report holds it there,
        // while one that was hidden or destroyed must not stop it any more.
        EXPECT_EQ(Named("Ram").Position().z < 3, c.stopsTheRam);
        Named("Ram").DestroyNow();
        if (prop) prop->DestroyNow();
    }
}

/// Settles the world by hand in its first frame, as a spawner does.
class Settler : public Component {
public:
    // Negative until the settling is done, and so also the mark that it has not run yet. As it is
    // static, the test can read it without the component.
    static inline float timeAfter = -1;

private:
    void OnFrame() override {
        // Without this the world would be settled again in each frame.
        if (timeAfter >= 0) return;
        Physics::Step(100);
        timeAfter = Time::Now();
    }
};

REGISTER_TYPE(Settler);

TEST_F(PhysicsTest, AHandlerMayStepTheWorldByHandAndAContactHandlerMayToo) {
    AddGround(Ground::Box);
    LoadScene(R"(
nodes:
  - {name: Crate, position: [0, 3, 0], RigidBody: {}, BoxCollider: {}, ContactLog: {}}
  - {name: Ball, position: [5, 3, 0], RigidBody: {}, SphereCollider: {}, ContactLog: {}}
  - {name: Hand, Settler: {}})");
    // This handler steps the world while a step is still reporting its contacts. The step begun
    // inside must not upset the one around it, so both objects have to land and rest as usual.
    LogOf("Ball").onEntered = [] { Physics::Step(5); };
    game.RunFrames();
    EXPECT_EQ(LogOf("Crate").lines.at(0), "hit Ground");
    EXPECT_EQ(LogOf("Ball").lines.at(0), "hit Ground");
    EXPECT_NEAR(Named("Crate").Position().y, 0.5f, 0.01f);
    EXPECT_NEAR(Named("Ball").Position().y, 0.5f, 0.01f);
    // The hundred steps move the world on but not the game's clock, which still shows its first
    // frame.
    EXPECT_LT(Settler::timeAfter, 0.1f);
}

TEST_F(PhysicsTest, OnlyLayersThatMeetCollide) {
    const struct {
        const char* layer;
        // Whether the wall stops the ram and whether the wall is told of a contact must agree, so
        // one value serves both checks.
        bool isStopped;
    } cases[] = {{"Car", true}, {"CarBodywork", true}, {"Default", false}, {"Debris", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.layer);
        LoadScene(fmt::format(R"(
nodes:
  - {{name: Wall, layer: Wall, position: [0, 0, 5], BoxCollider: {{size: [10, 10, 0.2]}}, ContactLog: {{}}}}
  - {{name: Ram, layer: {}, RigidBody: {{usesGravity: false}}, BoxCollider: {{}}}})",
                              c.layer));
        Body("Ram").SetVelocity({0, 0, 20});
        Physics::Step(25);
        EXPECT_EQ(Named("Ram").Position().z < 5, c.isStopped);
        EXPECT_EQ(!LogOf("Wall").lines.empty(), c.isStopped);
        Named("Wall").DestroyNow();
        Named("Ram").DestroyNow();
    }
}

TEST_F(PhysicsTest, ACollisionLastsUntilThePartiesPart) {
    AddGround(Ground::Box);
    LoadScene("nodes: [{name: Crate, position: [0, 0.55, 0], RigidBody: {}, BoxCollider: {}, ContactLog: {}}]");
    Physics::Step(100);
    // The crate starts 0.05 above the ground. It reports its arrival once, and the contact that
    // lasts is counted as staying, not as new hits.
    EXPECT_THAT(LogOf("Crate").lines, ElementsAre("hit Ground"));
    EXPECT_GT(LogOf("Crate").stayCount, 10);

    // Moving the crate away by hand ends the contact just as leaving by itself would.
    Named("Crate").SetPosition({0, 50, 0});
    Physics::Step(2);
    EXPECT_THAT(LogOf("Crate").lines, ElementsAre("hit Ground", "left Ground"));
}

TEST_F(PhysicsTest, TriggersReportEachPairOfCollidersButNeverThoseOfOneBody) {
    LoadScene(R"(
nodes:
  - {name: Gate, position: [0, 0, 21], BoxCollider: {size: [9, 9, 0.02], isTrigger: true}, ContactLog: {}}
  - {name: Deaf, layer: AISensor, position: [0, 0, 9], BoxCollider: {size: 5, isTrigger: true}, ContactLog: {}}
  - name: Dart
    RigidBody: {usesGravity: false}
    ContactLog: {}
    children:
      - {name: Tip, SphereCollider: {radius: 0.1}}
      - {name: Aura, BoxCollider: {size: 0.3, isTrigger: true}})");
    Body("Dart").SetVelocity({0, 0, 111});
    Physics::Step(20);
    EXPECT_THAT(LogOf("Gate").lines, ElementsAre("in Tip", "in Aura", "out Tip", "out Aura"));
    // The body hears of the gate twice, once for each of its colliders. Its own Tip and Aura
    // overlap all the time without being reported to each other.
    EXPECT_THAT(LogOf("Dart").lines, ElementsAre("in Gate", "in Gate", "out Gate", "out Gate"));
    EXPECT_THAT(LogOf("Deaf").lines, ElementsAre());
}

TEST_F(PhysicsTest, ABodysTriggerEntersTheSceneryOfTheLayersItMeetsAlone) {
    // The near-miss layer meets cars and traffic; scenery of many colliders holds some of each, and of other layers.
    LoadScene(R"(
nodes:
  - name: Dart
    RigidBody: {usesGravity: false}
    children: [{name: Aura, layer: NearMiss, BoxCollider: {size: 0.3, isTrigger: true}, ContactLog: {}}])");
    std::vector<std::string> expected;
    for (int i = 0; i < 40; ++i) {
        // Cycles through the layers: i = 3, 11 and so on are Car, the even ones Traffic and the
        // other odd ones Default, which should not be reported.
        const std::string layer = i % 8 == 3 ? "Car" : i % 2 == 0 ? "Traffic" : "Default";
        Node& post = Node::Create(fmt::format("{} {}", layer, i));
        post.SetLayer(Layers::Index(layer));
        post.SetPosition({0, 0, 2.f + i});
        post.Add<BoxCollider>().SetSize({2, 2, 0.2f});
        // The posts are 1 m apart, more than the 0.5 m over which aura and post touch, so each is
        // left before the next is entered.
        if (layer != "Default") expected.insert(expected.end(), {"in " + post.Name(), "out " + post.Name()});
    }
    Body("Dart").SetVelocity({0, 0, 5});
    // The last post that counts stands at z 40, which takes just over 8 s at 5 m/s. A shorter step
    // length would call for more steps here.
    Physics::Step(460);
    EXPECT_EQ(LogOf("Aura").lines, expected);
}

TEST_F(PhysicsTest, ATriggerFindsARestingBodyAndKeepsItUntilItLeaves) {
    LoadScene(R"(
nodes:
  - {name: Zone, active: false, BoxCollider: {size: 9, isTrigger: true}, ContactLog: {}}
  - {name: Skipped, position: [50, 0, 0], BoxCollider: {size: 9, isTrigger: true}, ContactLog: {}}
  - {name: Car, RigidBody: {usesGravity: false}, BoxCollider: {}})");
    Physics::Step(5);
    // The car has been at rest inside the zone from the start, and the zone must find it although
    // nothing moves.
    Named("Zone").SetActive(true);
    Physics::Step(5);
    EXPECT_THAT(LogOf("Zone").lines, ElementsAre("in Car"));

    Body("Car").SetVelocity({1, 0, 0});
    Body("Car").SetKinematic(true);
    // Turning kinematic and changing size both alter the car within the zone. Neither may show up
    // as leaving and entering again, and the speed is dropped on the way.
    Named("Car").Get<BoxCollider>()->SetSize(Vec3(2));
    Physics::Step(5);
    EXPECT_EQ(Body("Car").Velocity(), Vec3());
    EXPECT_THAT(LogOf("Zone").lines, ElementsAre("in Car"));

    // Setting the place is a jump, not a movement: Skipped at x 50 lies between the two places and
    // hears nothing.
    Body("Car").SetPosition({100, 0, 0});
    Physics::Step(1);
    EXPECT_THAT(LogOf("Zone").lines, ElementsAre("in Car", "out Car"));
    EXPECT_THAT(LogOf("Skipped").lines, ElementsAre());
}

TEST_F(PhysicsTest, AUnionIsLeftOnlyAtItsEnd) {
    LoadScene(R"(
nodes:
  - name: Track
    ContactLog: {}
    BoxUnionCollider:
      isTrigger: true
      boxes: [{size: 10}, {center: [0, 0, 10], size: 10}, {center: [0, 0, 20], size: 10, rotation: [0, 30, 0]}]
  - {name: Car, RigidBody: {usesGravity: false}, BoxCollider: {}})");
    Body("Car").SetVelocity({0, 0, 25});
    Physics::Step(48);
    // The three boxes follow one another along z, and the car passes from one to the next. A
    // report for each box would give more than one line here.
    EXPECT_THAT(LogOf("Track").lines, ElementsAre("in Car"));
    // The last box is turned by 30 degrees and ends on the axis at 20 + 5 / cos 30°, about 25.8.
    // The car has left the union once its rear is past that.
    Physics::Step(10);
    EXPECT_THAT(LogOf("Track").lines, ElementsAre("in Car", "out Car"));
}

TEST(ConvexPieces, TheFarthestCornerIsTheFirstOfThoseThatReachAsFar) {
    // Corner i lies at (x, i, 0), so that the corner found along +x tells its place.
    const struct {
        std::vector<float> x;
        int first;
    } cases[] = {
        {{3}, 0},
        {{4, 4, 4, 4, 4, 4}, 0},
        {{0, 2, 5, 5, 1, 5, 3, 2, 5}, 2},
        {{0, 1, 2, 3, 9, 9, 1, 1, 1}, 4},
        {{0, 1, 1, 1, 1, 7, 7}, 5},
        {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, 12},
        {{-1, -3, -2, -3, -1, -5, -1, -1, -1, -1}, 0},
        {{0, 1, 1, 8, 1, 1, 1, 8, 1, 8, 8}, 3},
    };
    // In the third row, 5 is the largest x and stands at places 2, 3, 5 and 8, so 2 is expected.
    // In the row of negative values the best is -1, so a search that starts from a best of 0 would
    // find nothing.
    for (const auto& c : cases) {
        Convex piece;
        for (size_t i = 0; i < c.x.size(); ++i) piece.vertices.push_back({c.x[i], static_cast<float>(i), 0});
        EXPECT_EQ(piece.Extreme({1, 0, 0}).y, static_cast<float>(c.first)) << c.x.size() << " corners";
    }
}

TEST(ConvexPieces, ReachAsFarAlongFourDirectionsAtOnceAsAlongEach) {
    uint32_t seed = 777;
    const auto next = [&] {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<float>(seed >> 8) / (1 << 24) - 0.5f;
    };
    std::vector<Vec3> points;
    for (int i = 0; i < 40; ++i) points.push_back(Vec3(next(), next(), next()) * 3.f);
    // A hull of many corners, a turned box, and a single point with a radius of 0.5, which is a
    // sphere.
    const Convex pieces[] = {Convex::Hull(points), Convex::Box({{1, 2, 3}, FromEuler(10, 20, 30)}, {2, 1, 4}),
                             Convex::Rounded({{0, 1, 0}}, 0.5f)};
    for (const Convex& piece : pieces) {
        for (int round = 0; round < 100; ++round) {
            std::array<Vec3, 4> directions;
            Lanes x, y, z;
            for (int i = 0; i < 4; ++i) {
                // Now and then along an axis, where corners tie.
                directions[i] = round % 5 == 0 ? Vec3(i == 0, i == 1, i == 2) : Normalize(Vec3(next(), next(), next()));
                // The directions are stored by coordinate: lane i of x, y and z together makes up
                // direction i.
                x[i] = directions[i].x;
                y[i] = directions[i].y;
                z[i] = directions[i].z;
            }
            const Lanes reaches = piece.Reaches(x, y, z);
            for (int i = 0; i < 4; ++i) {
                // The results must agree to the last bit, so that it makes no difference which of
                // the two ways a caller takes.
                ASSERT_EQ(std::bit_cast<uint32_t>(reaches[i]), std::bit_cast<uint32_t>(piece.Reach(directions[i])));
            }
        }
    }
}

TEST_F(PhysicsTest, ABodyMeetsScenerySetOrMovedRightInItsWay) {
    LoadScene(R"(
nodes:
  - {name: Ball, position: [0, 0.5, 0], RigidBody: {usesGravity: false}, SphereCollider: {radius: 0.5}, ContactLog: {}})");
    Body("Ball").SetVelocity({0, 0, 10});
    Physics::Step(10);
    // Just ahead of the ball, where there was nothing when it last looked around.
    Node& wall = Node::Create("Wall");
    // From centre to centre 1.2 m leave a gap of 1.2 - 0.5 - 0.1 = 0.6 m between ball and wall.
    wall.SetPosition(Body("Ball").Position() + Vec3(0, 0, 1.2f));
    wall.Add<BoxCollider>().SetSize({4, 4, 0.2f});
    Physics::Step(5);
    EXPECT_THAT(LogOf("Ball").lines, testing::Contains("hit Wall"));

    // Sent back the other way, past where the wall was, and the wall moved across its way there.
    Physics::Step(50);
    // The first hit has to go, or the check below would find it again and pass without a second
    // one.
    LogOf("Ball").lines.clear();
    Body("Ball").SetVelocity({0, 0, -10});
    Physics::Step(10);
    wall.SetPosition(Body("Ball").Position() - Vec3(0, 0, 1.2f));
    Physics::Step(5);
    EXPECT_THAT(LogOf("Ball").lines, testing::Contains("hit Wall"));
    // The ball has stayed on its own side, so it was stopped or thrown back and did not pass
    // through.
    EXPECT_GT(Body("Ball").Position().z, wall.Position().z);
}

TEST_F(PhysicsTest, AUnionOfManyBoxesIsHitAndMetAllRound) {
    // A ring of walls, as a road's side walls are built, with a ball rolling out from its middle.
    constexpr int COUNT = 48;
    constexpr float RADIUS = 30, THICKNESS = 1;
    std::vector<BoxUnionCollider::Box> boxes;
    for (int i = 0; i < COUNT; ++i) {
        const float degrees = 360.f * i / COUNT;
        const Vec3 outwards = FromEuler(0, degrees, 0) * FORWARD;
        // Each box covers 7.5 degrees. The width is that of a side of the outline around the
        // circle, about 3.93, and the added 0.2 lets neighbours overlap so that no gap is left at
        // the joints.
        boxes.push_back(
            {outwards * RADIUS, {2 * RADIUS * std::tan(PI / COUNT) + 0.2f, 2, THICKNESS}, FromEuler(0, degrees, 0)});
    }
    LoadScene(R"(
nodes:
  - {name: Ball, position: [0, 0.5, 0], RigidBody: {usesGravity: false}, SphereCollider: {radius: 0.5}, ContactLog: {}})");
    Node& wall = Node::Create("Wall");
    wall.Add<BoxUnionCollider>().SetBoxes(boxes);

    const float inner = RADIUS - THICKNESS / 2, start = inner - 1.5f;
    // Kept across the whole turn, so what it holds from one ray has to be right or replaced for
    // the next.
    RayNeighbourhood nearby;
    for (int step = 0; step < 720; ++step) {
        const Vec3 outwards = FromEuler(0, step * 0.5f, 0) * FORWARD;
        const Ray ray{outwards * start + UP * 0.5f, outwards};
        for (const std::optional<RayHit>& hit : {Physics::Raycast(ray, 3), Physics::Raycast(ray, 3, {}, nearby)}) {
            ASSERT_TRUE(hit) << step;
            // The rays start 1.5 m inside the inner faces, which are nearest at their middle. At a
            // corner between two boxes the face is 29.5 / cos 3.75°, about 29.56, from the centre,
            // so the distance grows to 1.56 at most.
            EXPECT_GE(hit->distance, 1.5f - 0.01f) << step;
            EXPECT_LE(hit->distance, inner / std::cos(PI / COUNT) - start + 0.01f) << step;
        }
    }

    Body("Ball").SetVelocity(Normalize(Vec3(1, 0, 2)) * 20.f);
    Physics::Step(100);
    EXPECT_THAT(LogOf("Ball").lines, testing::Contains("hit Wall"));
    // The ball is still inside the ring after the hit.
    EXPECT_LT(Length(Flatten(Body("Ball").Position())), RADIUS);
}

TEST_F(PhysicsTest, RaysPickByLayerAndKindAndComeSorted) {
    AddGround(Ground::Terrain).SetLayer(Layers::Index("Terrain"));
    LoadScene(R"(
nodes:
  - {name: Deck, layer: Road, position: [0, 6, 0], scale: 4, MeshCollider: {mesh: shapes/Plane}}
  - {name: Ball, position: [0, 12, 0], SphereCollider: {radius: 1}}
  - {name: Zone, position: [0, 20, 0], BoxCollider: {size: 2, isTrigger: true}}
  - {name: Hidden, layer: IgnoreRays, position: [0, 30, 0], BoxCollider: {}})");
    const auto heights = [](float from, float length, const RayFilter& filter) {
        std::vector<int> found;
        for (const RayHit& hit : Physics::RaycastAll({{0, from, 0}, -UP}, length, filter)) {
            EXPECT_TRUE(IsNear(hit.normal, UP));
            EXPECT_NEAR(hit.distance, from - hit.point.y, 0.01f);
            // In whole centimetres, so that the lists below can be compared exactly.
            found.push_back(RoundToInt(hit.point.y * 100));
        }
        return found;
    };
    // The ball's top is at 13, the deck at 6 and the ground at 0. By default rays pass through the
    // trigger and the node on the layer IgnoreRays.
    EXPECT_THAT(heights(10000, Physics::ANY_DISTANCE, {}), ElementsAre(1300, 600, 0));
    // 95 m down from 100 ends at 5, short of the ground. The trigger's top at 21 now comes first.
    EXPECT_THAT(heights(100, 95, {.triggers = Triggers::Include}), ElementsAre(2100, 1300, 600));
    EXPECT_THAT(heights(100, 200, {LayerSet::Of({"Road", "Terrain"})}), ElementsAre(600, 0));
    EXPECT_THAT(heights(12, 200, {}), ElementsAre(600, 0)) << "starts inside the ball";
    EXPECT_EQ(Physics::Raycast({{0, 100, 0}, -UP})->collider->GetNode().Name(), "Ball");
    // The ray falls 1 m for every 10 m across, so from a height of 10 it lands 100 m further on,
    // at x -50.
    EXPECT_TRUE(IsNear(Physics::Raycast({{-150, 10, 3}, Normalize(Vec3(10, -1, 0))})->point, {-50, 0, 3}, 0.01f));
}

TEST_F(PhysicsTest, ARayAtTheEdgeOfAMeshHitsAsItsTreeRoundsIt) {
    LoadScene(R"(
nodes:
  - {name: Deck, scale: [8, 1, 3], MeshCollider: {mesh: shapes/Plane}}
  - {name: Hill, position: [30, 0, 0], scale: 6, MeshCollider: {mesh: shapes/Sphere}})");
    // Leans by less than a thousandth in x, so the rays that use it come down almost straight
    // beside the deck's edge at x 4.
    const Vec3 tilted = Normalize(Vec3(-0.000878499006f, -0.999964654f, 0.00835861452f));
    const struct {
        Vec3 origin, direction;
        float length;
        bool hits;
    } rays[] = {
        {{3.9f, 0.1f, -1.38865101f}, tilted, 0.2f, true},
        // Over the edge by less than neighbouring triangles overlap, and outside the box that the tree keeps.
        {{4.00076056f, 0.100000024f, -1.38865101f}, tilted, 0.200007081f, false},
        {{4.1f, 0.1f, 0}, -UP, 0.2f, false},
        {{30, 10, 0}, -UP, 20, true},
        {{20, 1, 0.5f}, Normalize(Vec3(1, 0.1f, 0.05f)), 20, true},
    };
    for (const auto& ray : rays) {
        EXPECT_EQ(Physics::Raycast({ray.origin, ray.direction}, ray.length).has_value(), ray.hits) << ray.origin.x;
    }
    // The sphere is 6 across, which puts its top at 3.
    EXPECT_NEAR(Physics::Raycast({{30, 10, 0}, -UP}, 20)->point.y, 3, 0.05f);
}

TEST_F(PhysicsTest, ARayFindsEveryColliderOfItsLayerWhetherItHoldsFewOrMany) {
    const int car = Layers::Index("Car");
    for (const int count : {4, 40}) {
        Node& row = Node::Create("Row");
        std::vector<Ref<Node>> boxes;
        for (int i = 0; i < count; ++i) {
            Node& box = Node::Create(fmt::format("Box {}", i), row);
            box.SetLayer(car);
            box.SetPosition({2.f * i, 0.5f, 0});
            // Every other box is a trigger, which the filter below lets in, so both kinds are
            // found in one cast.
            box.Add<BoxCollider>().SetTrigger(i % 2 == 0);
            boxes.emplace_back(box);
        }
        const RayFilter filter{LayerSet::Only(car), Triggers::Include};
        const Ray along{{-5, 0.5f, 0}, RIGHT};
        EXPECT_EQ(Physics::RaycastAll(along, 1000, filter).size(), count);

        // Colliders that leave the layer, or the world, leave the others where they were.
        std::vector<int> expected;
        for (int i = 0; i < count; ++i) {
            // Several boxes change layer and some are switched off, a few of them both. What
            // remains are multiples of 3 except those with a remainder of 3 by 7: of four boxes
            // just the first, of forty also 6, 9, 12 and so on.
            if (i % 3 != 0) boxes[i]->SetLayer(Layers::Index("Traffic"));
            if (i % 7 == 3) boxes[i]->Get<BoxCollider>()->SetEnabled(false);
            if (i % 3 == 0 && i % 7 != 3) expected.push_back(2 * i);
        }
        std::vector<int> found;
        // The ray enters each box at its near face, half a metre before the centre.
        for (const RayHit& hit : Physics::RaycastAll(along, 1000, filter))
            found.push_back(RoundToInt(hit.point.x + 0.5f));
        EXPECT_EQ(found, expected) << count;
        // The first and last box that remain are hit from above, and the third place lies 10 m
        // past the row, where there is nothing.
        for (const int x : {expected.front(), expected.back(), 2 * count + 10}) {
            const std::optional<RayHit> below = Physics::Raycast({{static_cast<float>(x), 5, 0}, -UP}, 10, filter);
            EXPECT_EQ(below.has_value(), x < 2 * count) << count << " at " << x;
        }
        row.DestroyNow();
    }
}

TEST_F(PhysicsTest, RaysCastTogetherHitWhatEachHitsAlone) {
    AddGround(Ground::Triangles);
    LoadScene(R"(
nodes:
  - {name: Wall, position: [0, 1, 6], BoxCollider: {size: [4, 2, 0.2]}}
  - {name: Post, position: [1.5, 1, 3], SphereCollider: {radius: 0.3}}
  - {name: Zone, position: [0, 1, 2], BoxCollider: {size: 1, isTrigger: true}})");
    std::vector<Ray> fan;
    // Five rays spread out forwards and slightly down. The checks by index below rely on this
    // order, with the straight one at 2, and up and down following at 5 and 6.
    for (const float x : {-3.f, -1.5f, 0.f, 1.5f, 3.f}) fan.push_back({{0, 1, 0}, Normalize(Vec3(x, -0.3f, 6))});
    fan.push_back({{0, 1, 0}, UP});
    fan.push_back({{0, 1, 0}, -UP});
    for (const RayFilter& filter : {RayFilter{}, RayFilter{.triggers = Triggers::Include}}) {
        const std::vector<std::optional<RayHit>> together = Physics::Raycast(fan, 8, filter);
        ASSERT_EQ(together.size(), fan.size());
        for (size_t i = 0; i < fan.size(); ++i) {
            const std::optional<RayHit> alone = Physics::Raycast(fan[i], 8, filter);
            ASSERT_EQ(together[i].has_value(), alone.has_value()) << i;
            if (alone) EXPECT_EQ(together[i]->collider, alone->collider) << i;
            if (alone) EXPECT_FLOAT_EQ(together[i]->distance, alone->distance) << i;
        }
    }
    EXPECT_EQ(Physics::Raycast(fan, 8)[2]->collider->GetNode().Name(), "Wall");
    EXPECT_EQ(Physics::Raycast(fan, 8, {.triggers = Triggers::Include})[2]->collider->GetNode().Name(), "Zone");
    // At z 3 this ray has come to x 1.5 and y 0.85, within the post's radius of 0.3.
    EXPECT_EQ(Physics::Raycast(fan, 8)[4]->collider->GetNode().Name(), "Post");
    EXPECT_FALSE(Physics::Raycast(fan, 8)[5]);
    EXPECT_EQ(Physics::Raycast(fan, 8)[6]->collider->GetNode().Name(), "Ground");

    // Each ray up to its own length; one of no length hits nothing.
    const std::vector<float> lengths{8, 5, 2.5f, 8, 3.2f, 8, 0};
    std::vector<std::vector<RayHit>> together;
    for (const RayFilter& filter : {RayFilter{}, RayFilter{.triggers = Triggers::Include}}) {
        // The same vector is passed for both filters, so the call has to replace what the round
        // before left in it.
        Physics::RaycastAll(fan, lengths, filter, together);
        ASSERT_EQ(together.size(), fan.size());
        for (size_t i = 0; i < fan.size(); ++i) {
            const std::vector<RayHit> alone = Physics::RaycastAll(fan[i], lengths[i], filter);
            ASSERT_EQ(together[i].size(), alone.size()) << i;
            for (size_t hit = 0; hit < alone.size(); ++hit) {
                EXPECT_EQ(together[i][hit].collider, alone[hit].collider) << i;
                EXPECT_FLOAT_EQ(together[i][hit].distance, alone[hit].distance) << i;
            }
        }
    }
    const auto names = [](const std::vector<RayHit>& hits) {
        std::vector<std::string> found;
        for (const RayHit& hit : hits) found.push_back(hit.collider->GetNode().Name());
        return found;
    };
    std::vector<std::vector<RayHit>> all;
    Physics::RaycastAll(fan, lengths, {.triggers = Triggers::Include}, all);
    // Ray 2 is 2.5 m long, enough for the zone that begins at z 1.5 but not for the wall near z 6.
    EXPECT_THAT(names(all[2]), ElementsAre("Zone")) << "stops short of the wall";
    EXPECT_THAT(names(all[3]), ElementsAre("Zone", "Wall")) << "nearest first";
    EXPECT_THAT(names(all[6]), ElementsAre());
}

TEST_F(PhysicsTest, ARayThatKeepsWhatIsNearItHitsWhatItWouldHitAlone) {
    AddGround(Ground::Triangles);
    LoadScene(R"(
nodes:
  - {name: Hill, position: [6, -4, 20], scale: 6, MeshCollider: {mesh: shapes/Sphere}}
  - {name: Kerb, position: [-2, 0.1, 12], BoxCollider: {size: [4, 0.2, 20]}}
  - {name: Step, position: [-2, 0.1, 30], BoxCollider: {size: [1, 0.2, 4]}}
  - name: Crate
    position: [-2, 0.1, 30]
    RigidBody: {isKinematic: true}
    BoxCollider: {size: [1, 0.2, 4]})");
    Node& ramp = AddGround(Ground::Terrain);
    // Lowers this terrain to a surface at -0.2, just beneath the other ground, so the two overlap
    // without sharing a height.
    ramp.SetPosition({-200, -5.2f, 40});

    // One store serves all 600 steps and both filters. It must notice each change made below, or
    // the kept answer would differ from the fresh one.
    RayNeighbourhood nearby;
    Vec3 place{-4, 1.2f, 0};
    for (int step = 0; step < 600; ++step) {
        // Weaving to and fro at changing speeds, with a jump back now and then, and standing still for a cast or two
        // as a parked wheel's ray does, while the changes below happen under it.
        const float speed = 0.05f + 0.6f * Saturate(step / 300.f);
        if (step % 10 >= 2) place += Vec3(std::sin(step * 0.05f) * 0.3f, 0, speed);
        // A jump leaves behind whatever was gathered around the former place.
        if (step == 200 || step == 450) place.z = 5;
        // Scenery that comes, changes or goes right under the ray, and a body that comes and goes.
        if (step % 50 == 10) Named("Kerb").SetPosition(place - Vec3(0, 1, 0));
        // The crate's top is at place.y - 0.7, above the kerb's at place.y - 0.9, so while it can
        // be hit it hides the kerb.
        if (step % 50 == 21) Named("Crate").SetPosition(place - Vec3(0, 0.8f, 0));
        if (step % 50 == 22) Named("Crate").SetPosition({-2, 0.1f, 30});
        if (step % 50 == 21) Named("Crate").SetLayer(Layers::Index(step % 100 == 21 ? "Car" : "Default"));
        // One line for both: at 321 the crate is switched off as it arrives under the ray, and at
        // 372 it is switched on again as it goes back.
        if (step == 321 || step == 372) Named("Crate").Get<BoxCollider>()->SetEnabled(step == 372);
        if (step % 50 == 20) Named("Kerb").SetLayer(Layers::Index("Car"));
        if (step % 50 == 30) Named("Kerb").Get<BoxCollider>()->SetEnabled(false);
        if (step % 50 == 40) Named("Kerb").Get<BoxCollider>()->SetEnabled(true);
        if (step % 50 == 45) Named("Kerb").SetLayer(Layers::Index("Default"));
        if (step == 260) Named("Step").SetLayer(Layers::Index("Car"));
        if (step == 300) Named("Step").SetLayer(Layers::Index("Default"));
        if (step == 380) Named("Hill").Get<MeshCollider>()->SetEnabled(false);

        const Ray ray{place, Normalize(Vec3(0.02f, -1, 0.01f))};
        // Three steps without the layer Car are followed by three with all layers, so what was
        // kept under one filter is soon asked for under the other.
        const RayFilter filter{step % 6 < 3 ? ~LayerSet::Only(Layers::Index("Car")) : LayerSet::All()};
        const std::optional<RayHit> alone = Physics::Raycast(ray, 2.5f, filter);
        const std::optional<RayHit> kept = Physics::Raycast(ray, 2.5f, filter, nearby);
        ASSERT_EQ(kept.has_value(), alone.has_value()) << step;
        if (!alone) continue;
        EXPECT_EQ(kept->collider, alone->collider) << step;
        // Exact equality is meant: the kept way has to reach the same numbers, not merely close
        // ones.
        EXPECT_EQ(kept->distance, alone->distance) << step;
        EXPECT_EQ(kept->point, alone->point) << step;
        EXPECT_EQ(kept->normal, alone->normal) << step;
    }
    // Where the scenery's step and the crate's top meet, the first enabled wins either way.
    const Ray onBoth{{-2, 1, 30}, -UP};
    EXPECT_EQ(Physics::Raycast(onBoth, 2, {}, nearby)->collider->GetNode().Name(), "Step");
}

TEST_F(PhysicsTest, RaysSeeAColliderThatWasJustMovedOrChanged) {
    LoadScene(R"(
nodes:
  - name: Car
    RigidBody: {isKinematic: true}
    children: [{name: Boot, position: [0, 1, -2], MeshCollider: {mesh: shapes/Box, isConvex: true}}])");
    MeshCollider& boot = *Named("Boot").Get<MeshCollider>();
    const Ray down{{8, 10, 0}, -UP};
    EXPECT_FALSE(Physics::Raycast(down));

    // Turned by 90 degrees, the boot's offset of -2 along z points along -x, which puts it at x 8,
    // right under the ray.
    Named("Car").SetPose({10, 0, 0}, FromEuler(0, 90, 0));
    // No step is run in this test. The ray has to see the new place at once, with the box's top at
    // 1 + 0.5.
    EXPECT_NEAR(boot.Raycast(down)->point.y, 1.5f, 0.001f);
    EXPECT_EQ(Physics::Raycast(down)->collider, &boot);

    boot.SetConvex(false);
    // Three times as high, the box reaches 1 + 1.5 = 2.5. The scale and the change from convex to
    // triangles must both take effect before the next ray.
    Named("Boot").SetLocalScale({1, 3, 1});
    EXPECT_NEAR(Physics::Raycast(down)->point.y, 2.5f, 0.001f);
    boot.SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast(down));
}

TEST_F(PhysicsTest, RaysSeeAPartThatIsMovedRightAfterEachStepHasPlacedItsBody) {
    AddGround(Ground::Box);
    LoadScene(R"(
nodes:
  - name: Cart
    position: [0, 2, 0]
    RigidBody: {mass: 10}
    BoxCollider: {size: 1}
    children: [{name: Flag, position: [0, 1, 0], children: [{name: Cloth, BoxCollider: {size: 0.2}}]}])");
    Node& flag = Named("Flag");
    for (int step = 0; step < 20; ++step) {
        Physics::Step();
        // Neither the part nor its collider has been read since the step moved the body.
        const float x = step % 2 == 0 ? 3.f : -3.f;
        // The flag changes sides after each step, so a place kept from the step before would be 6
        // m off and the ray would miss the cloth.
        flag.SetLocalPosition({x, 1, 0});
        const Vec3 cart = Body("Cart").Position();
        const std::optional<RayHit> hit = Physics::Raycast({cart + Vec3(x, 5, 0), -UP}, 10);
        ASSERT_TRUE(hit) << step;
        EXPECT_EQ(hit->collider->GetNode().Name(), "Cloth") << step;
    }
}

TEST_F(PhysicsTest, ARayOverATerrainFindsTheOnePeakThatRisesIntoItsWay) {
    // Flat at 0 m but for one corner 10 m up, which the cells on all four sides of it slope up to.
    auto field = std::make_shared<HeightField>();
    field->size = {64, 10, 64};
    // 65 samples over 64 m make cells of 1 m, so an index is also a position in metres.
    field->heights = Grid<float>(65, 0);
    field->heights.At(24, 24) = 1;
    Node::Create("Ground").Add<TerrainCollider>().SetField(field);

    const struct {
        Vec3 origin, direction;
        float length;
        std::optional<float> hitX;
    } rays[] = {
        {{0, 5, 24}, RIGHT, 100, 23.5f},
        {{60, 5, 24}, -RIGHT, 35.7f, 24.5f},
        {{24, 5, 60}, -FORWARD, 100, 24},
        {{0, 10.5f, 24}, RIGHT, 100, std::nullopt},
        {{0, 5, 40}, RIGHT, 100, std::nullopt},
        {{0, 1, 10}, Normalize(Vec3(1, -0.02f, 0)), 100, 50},
        // Short ones, over a few cells.
        {{22, 5, 24}, RIGHT, 3, 23.5f},
        {{22.2f, 2, 23.5f}, RIGHT, 1.7f, 23.7f},
        {{22, 5, 24}, RIGHT, 1.4f, std::nullopt},
        {{22, 10.5f, 24}, RIGHT, 3, std::nullopt},
        {{23.5f, 12, 24}, -UP, 10, 23.5f},
        {{23.5f, 12, 24}, -UP, 6.9f, std::nullopt},
        {{10, 0.5f, 10}, -UP, 1, 10},
    };
    // The slope rises from 0 at x 23 to 10 at x 24, so a ray at height 5 meets it at 23.5, or at
    // 24.5 from the other side. Lengths are set close to the hit: down from 12 to 5 takes 7 m, so
    // 10 is enough and 6.9 is not.
    for (size_t i = 0; i < std::size(rays); ++i) {
        const std::optional<RayHit> hit = Physics::Raycast({rays[i].origin, rays[i].direction}, rays[i].length);
        ASSERT_EQ(hit.has_value(), rays[i].hitX.has_value()) << i;
        if (hit) EXPECT_NEAR(hit->point.x, *rays[i].hitX, 0.01f) << i;
    }
}

TEST_F(PhysicsTest, ATerrainIsMadeOfWhatItsMainLayerIsMadeOf) {
    auto field = std::make_shared<HeightField>();
    field->size = {64, 10, 64};
    field->heights = Grid<float>(9);
    field->splats.assign(2, Grid<uint8_t>(2));
    // Each layer has 2 by 2 weights, with x running first: the first layer fills the half of low x
    // and the second the other.
    field->splats[0].values = {255, 0, 255, 0};
    field->splats[1].values = {0, 255, 0, 255};
    Node& node = Node::Create("Terrain");
    // Centres the 64 m on the origin, so that negative x is the first layer's half and positive x
    // the second's.
    node.SetPosition({-32, 0, -32});
    TerrainCollider& terrain = node.Add<TerrainCollider>();
    terrain.SetField(field);
    terrain.layerMaterials = {Assets::Require<SurfaceMaterial>("surfaces/Asphalt.yaml"),
                              Assets::Require<SurfaceMaterial>("surfaces/Grass.yaml")};

    const auto kindAt = [](float x) {
        const std::optional<RayHit> hit = Physics::Raycast({{x, 5, 3}, -UP});
        // A ray that misses gives a kind of -1, so the test fails at its comparison instead of
        // reading an empty hit.
        return hit ? hit->collider->MaterialAt(hit->point)->kind : SurfaceMaterial::Kind{-1};
    };
    EXPECT_EQ(kindAt(-20), SurfaceMaterial::Kind::Hard);
    EXPECT_EQ(kindAt(20), SurfaceMaterial::Kind::Soft);
}

TEST_F(PhysicsTest, FrozenAxesHoldOnASlope) {
    LoadScene(R"(
nodes:
  - {name: Slope, rotation: [30, 0, 0], BoxCollider: {size: [20, 1, 20], material: {friction: 0}}}
  - {name: Ball, position: [0, 3, 0], RigidBody: {frozenPosition: {x: true, z: true}}, SphereCollider: {}})");
    Physics::Step(100);
    // The ball touches the slope with its centre 0.5 + 0.5 = 1 from the slab's middle plane. With
    // x and z held at 0, that is 1 / cos 30°, about 1.15, straight above. Without the freeze it
    // would slide down.
    EXPECT_TRUE(IsNear(Named("Ball").Position(), {0, 1 / std::cos(30 * DEG_TO_RAD), 0}, 0.02f));
}

TEST_F(PhysicsTest, AFrozenTurnKeepsABoxOnItsCorner) {
    AddGround(Ground::Box);
    for (const bool isFrozen : {false, true}) {
        SCOPED_TRACE(isFrozen);
        LoadScene(fmt::format(R"(
nodes:
  - {{name: Crate, position: [0, 2, 0], rotation: [0, 0, 30], BoxCollider: {{}},
     RigidBody: {{frozenRotation: {{x: {0}, y: {0}, z: {0}}}}}}})",
                              isFrozen));
        Physics::Step(150);
        const float tilt = Angle(Named("Crate").Rotation() * UP, UP);
        // A free crate tips from its corner onto the nearest face, as 30 degrees is less than 45,
        // and ends level. A frozen one lands on its corner and keeps the 30.
        EXPECT_NEAR(tilt, isFrozen ? 30 : 0, 0.5f);
        Named("Crate").DestroyNow();
    }
}

TEST_F(PhysicsTest, ANodeGlidesBetweenStepsAndTurningItKeepsTheBodysPlace) {
    LoadScene("nodes: [{name: Puck, RigidBody: {usesGravity: false}, BoxCollider: {}}]");
    Body("Puck").SetVelocity({60, 0, 0});
    // Lets the movement get going before it is measured.
    game.RunFrames(5);
    for (int frame = 0; frame < 12; ++frame) {
        const float before = Named("Puck").Position().x;
        game.RunFrames(1);
        // At 60 m/s a frame of 1/60 s covers 1 m. The node has to move evenly although the steps
        // of the world do not fall together with the frames.
        EXPECT_NEAR(Named("Puck").Position().x - before, 1, 0.001f);
    }

    // The node is shown between two steps, so its place may differ from the body's. Turning the
    // node must pass on the rotation alone and not set the body back to the place shown.
    const Vec3 place = Body("Puck").Position();
    Named("Puck").SetRotation(FromEuler(0, 90, 0));
    EXPECT_EQ(Body("Puck").Position(), place);
    EXPECT_TRUE(IsNear(Body("Puck").Rotation() * FORWARD, RIGHT));
}

}  // namespace
}  // namespace vantrel
