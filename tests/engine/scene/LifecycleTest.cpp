#include <bit>

#include "engine/math/Random.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "tests/engine/scene/Probe.h"
#include "tests/support/EngineTest.h"

namespace vantrel {
namespace {

class Lifecycle : public EngineTest {
protected:
    Lifecycle() : EngineTest({.frameDuration = 0.02}) {}

    static Node& At(std::string_view path) { return *Scenes::FindNode(path, Inactive::Include); }
};

TEST_F(Lifecycle, ASceneWakesWholeBeforeItStartsAndNeverActiveNodesHearNothing) {
    Probe::reactions["A.Create"] = [](Probe&) { EXPECT_TRUE(At("B").IsActive() && At("C").IsActive()); };
    LoadScene(R"(nodes:
      - {name: A, BusyProbe: , children: [{name: B, Probe: {enabled: false}}, {name: Off, active: false, Probe: }]}
      - {name: C, Probe: })");
    EXPECT_EQ(Probe::TakeDiary(), "A.Create A.Enable B.Create C.Create C.Enable");

    game.RunFrames();
    EXPECT_EQ(Probe::TakeDiary(), "A.Start C.Start A.Step A.Frame A.Late");

    At("A").SetActive(false);
    At("A").SetActive(true);
    At("A").Destroy();
    At("A").Destroy();
    game.RunFrames(2);
    EXPECT_EQ(Probe::TakeDiary(), "A.Disable A.Enable A.Step A.Frame A.Late A.Disable A.Destroy B.Destroy");
}

TEST_F(Lifecycle, EveryWayOfWakingANodeCallsBackBeforeItReturnsWithTheSubtreeActive) {
    const struct {
        const char* how;
        void (*wake)();
        const char *heard, *started;
    } cases[] = {
        {"activating", [] { At("Off").SetActive(true); }, "Top.Create Top.Enable Deep.Create Deep.Enable",
         "Top.Start Deep.Start"},
        {"moving it under an active node", [] { At("Top").SetParent(At("On")); },
         "Top.Create Top.Enable Deep.Create Deep.Enable", "Top.Start Deep.Start"},
        {"cloning it", [] { Instantiate(At("Top"), At("On")); }, "Top.Create Top.Enable Deep.Create Deep.Enable",
         "Top.Start Deep.Start"},
        {"adding a component", [] { At("On").Add<Probe>(); }, "On.Create On.Enable", "On.Start"},
    };
    for (const auto& c : cases) {
        Scenes::Load("Empty");
        Probe::TakeDiary();
        LoadScene(
            "nodes: [{name: Off, active: false, children: [{name: Top, Probe: , children: [{name: Deep, Probe: "
            "}]}]}, {name: On}]");
        EXPECT_EQ(Probe::TakeDiary(), "") << c.how;
        for (const char* name : {"Top.Create", "Deep.Create", "On.Create"}) {
            Probe::reactions[name] = [how = c.how](Probe& probe) {
                for (const Ref<Probe>& any : probe.GetNode().Root().AllInChildren<Probe>(Inactive::Include)) {
                    EXPECT_TRUE(any->GetNode().IsActive()) << how << ": " << any->Path();
                }
            };
        }
        c.wake();
        EXPECT_EQ(Probe::TakeDiary(), c.heard) << c.how;

        // What the waker sets now is there when the components start.
        for (const Ref<Probe>& probe : Scenes::FindAll<Probe>()) probe->number = 9;
        for (const char* name : {"Top.Start", "On.Start"}) {
            Probe::reactions[name] = [how = c.how](Probe& probe) { EXPECT_EQ(probe.number, 9) << how; };
        }
        game.RunFrames();
        EXPECT_EQ(Probe::TakeDiary(), c.started) << c.how;
        Probe::reactions.clear();
    }
}

TEST_F(Lifecycle, DestructionWaitsForTheEndOfTheFrameAndItsRoutines) {
    LoadScene("nodes: [{name: A, BusyProbe: }, {name: B, Probe: }]");
    game.RunFrames();
    Probe::TakeDiary();
    Probe::reactions["A.Frame"] = [](Probe& probe) {
        At("B").Destroy();
        probe.Start([](Ref<Probe> self, Ref<Node> doomed) -> Routine {
            co_await EndOfFrame();
            self->Note(doomed ? "SeesB" : "MissesB");
        }(probe, At("B")));
    };
    game.RunFrames();
    EXPECT_EQ(Probe::TakeDiary(), "A.Step A.Frame A.Late A.SeesB B.Disable B.Destroy");
    EXPECT_FALSE(Scenes::FindNode("B", Inactive::Include));
}

TEST_F(Lifecycle, AComponentMadeDuringAPassStartsBeforeItsFirstCallback) {
    LoadScene("nodes: [{name: A, BusyProbe: }]");
    Probe::reactions["A.Frame"] = [](Probe&) { Node::Create("B").Add<BusyProbe>(); };
    game.RunFrames();
    EXPECT_THAT(Probe::TakeDiary(), testing::EndsWith("A.Frame B.Create B.Enable B.Start A.Late B.Late"));
}

TEST_F(Lifecycle, TimeScaleZeroStopsStepsAndDelayedDestructionButNotFrames) {
    LoadScene("nodes: [{name: A, BusyProbe: }]");
    game.RunFrames();
    const Ref<Node> node = At("A");
    node->DestroyAfter(0.1f);
    Time::SetScale(0);
    Probe::TakeDiary();
    game.RunFrames();
    EXPECT_EQ(Probe::TakeDiary(), "A.Frame A.Late");

    game.RunFor(1);
    EXPECT_NEAR(Time::Unscaled() - Time::Now(), 1.02, 0.001);
    Time::SetScale(0.5f);
    game.RunFor(0.18);
    EXPECT_TRUE(node);
    game.RunFor(0.04);
    EXPECT_FALSE(node);
}

TEST_F(Lifecycle, FollowingAnEmptyRefIsLoggedWithThePathAndTheFrameGoesOn) {
    LoadScene("nodes: [{name: A, BusyProbe: {peer: B}}, {name: B, Probe: }, {name: C, BusyProbe: }]");
    At("B").DestroyNow();
    Probe::reactions["A.Frame"] = [](Probe& probe) { probe.peer->Note("never"); };
    game.ExpectError("Test1/A:BusyProbe: followed an empty reference");
    game.RunFrames();
    EXPECT_THAT(Probe::TakeDiary(), testing::EndsWith("A.Frame C.Frame A.Late C.Late"));
}

TEST_F(Lifecycle, ScenesReplaceOneAnotherWhilePersistentNodesStay) {
    LoadScene("nodes: [{name: Kept, Probe: }, {name: Left, Probe: }]");
    At("Kept").KeepAcrossScenes();
    WriteContent("scenes/Next.yaml", "nodes: [{name: Next, Probe: }]");
    WriteContent("scenes/Broken.yaml", "nodes: [{Probe: {peer: Nobody}}]");
    game.RunFrames();
    Probe::TakeDiary();

    game.ExpectError("scenes/Broken.yaml:1: no node is named 'Nobody'");
    const SceneOperation broken = Scenes::LoadAsync("Broken");
    const SceneOperation next = Scenes::LoadAsync("Next");
    game.RunFrames();
    EXPECT_TRUE(broken.HasFailed() && !next.IsDone());
    EXPECT_EQ(Probe::TakeDiary(), "");

    game.RunFrames();
    EXPECT_EQ(Probe::TakeDiary(), "Left.Disable Left.Destroy Next.Create Next.Enable Next.Start");
    EXPECT_EQ(Node::Create("New").Path(), "Next/New");
    At("New").SetParent(At("Kept"));
    EXPECT_EQ(At("New").GetScene(), At("Kept").GetScene());
}

TEST_F(Lifecycle, ListenersGoWithTheirComponentsAndSubscriptions) {
    static Event<> onTick;
    const int before = EventBase::LiveListenerCount();
    LoadScene("nodes: [{name: Switched, Probe: }, {name: Replaced, Probe: }]");
    for (const char* name : {"Switched", "Replaced"}) At(name).Get<Probe>()->Listen(onTick, [] {});
    std::optional<Subscription> scoped = onTick.Subscribe([] {});
    EXPECT_EQ(EventBase::LiveListenerCount(), before + 3);

    At("Switched").SetActive(false);
    scoped.reset();
    EXPECT_EQ(EventBase::LiveListenerCount(), before + 1);
    WriteContent("scenes/Next.yaml", "nodes: []");
    Scenes::Load("Next");
    game.RunFrames();
    EXPECT_EQ(EventBase::LiveListenerCount(), before);
}

TEST_F(Lifecycle, AnAddedSceneUnloadsOnALaterFrameAndLeavesTheOthers) {
    LoadScene("nodes: [{name: Stays, Probe: }]");
    LoadScene("nodes: [{name: Goes, Probe: }]");
    game.RunFrames();
    Probe::TakeDiary();
    std::vector<std::string> unloaded;
    const Subscription noted = Scenes::onUnloaded.Subscribe([&](const std::string& name) { unloaded.push_back(name); });

    const SceneOperation operation = Scenes::UnloadAsync("Test2");
    EXPECT_FALSE(operation.IsDone());
    game.RunFrames();
    EXPECT_TRUE(operation.IsDone() && !operation.HasFailed());
    EXPECT_EQ(Probe::TakeDiary(), "Goes.Disable Goes.Destroy");
    EXPECT_THAT(unloaded, testing::ElementsAre("Test2"));
    EXPECT_EQ(Scenes::Named("Test2"), nullptr);
    EXPECT_TRUE(Scenes::FindNode("Stays"));

    game.ExpectError("Cannot unload the scene \"Test2\": it is not loaded");
    const SceneOperation again = Scenes::UnloadAsync("Test2");
    game.RunFrames();
    EXPECT_TRUE(again.HasFailed());
}

TEST_F(Lifecycle, TheBackgroundPassesNoGameTime) {
    LoadScene("nodes: [{name: A, Probe: }]");
    const DateTime before = Time::LocalNow();
    game.SpendInBackground(90);
    game.RunFrames();
    EXPECT_THAT(Probe::TakeDiary(), testing::HasSubstr("A.Pause A.Resume"));
    EXPECT_LT(Time::Unscaled(), 0.1f);
    EXPECT_NEAR((Time::LocalNow() - before).TotalSeconds(), 90, 0.1);
}

TEST_F(Lifecycle, SearchesAreDepthFirstInSceneOrderAndSkipInactiveNodesUnlessAsked) {
    LoadScene(R"(nodes:
      - name: A
        children:
          - {name: B, active: false, Probe: {number: 1}}
          - {name: C, Probe: {number: 2, enabled: false}, children: [{name: D, BusyProbe: {number: 3}}]}
          - {name: E, Probe: {number: 4}}
      - {name: Kept, Probe: {number: 7}})");
    LoadScene("nodes: [{name: F, Probe: {number: 5}, children: [{name: G, active: false, Probe: {number: 6}}]}]");
    At("Kept").KeepAcrossScenes();
    const auto numbers = [](const std::vector<Ref<Probe>>& probes) {
        std::vector<int> found;
        for (const Ref<Probe>& probe : probes) found.push_back(probe->number);
        return found;
    };
    EXPECT_THAT(numbers(Scenes::FindAll<Probe>()), testing::ElementsAre(2, 3, 4, 5, 7));
    EXPECT_THAT(numbers(Scenes::FindAll<Probe>(Inactive::Include)), testing::ElementsAre(1, 2, 3, 4, 5, 6, 7));
    EXPECT_THAT(numbers(At("A").AllInChildren<Probe>()), testing::ElementsAre(2, 3, 4));
    EXPECT_EQ(At("A").InChildren<Probe>()->number, 2);
    EXPECT_EQ(At("A").InChildren<Probe>(Inactive::Include)->number, 1);
    EXPECT_EQ(At("D").Get<Probe>()->number, 3);
    EXPECT_THAT(numbers(At("D").AllInParents<Probe>()), testing::ElementsAre(3, 2));
    EXPECT_FALSE(At("B").InParents<Probe>());
    EXPECT_EQ(At("B").InParents<Probe>(Inactive::Include)->number, 1);
    EXPECT_EQ(Scenes::Find<BusyProbe>()->number, 3);
    EXPECT_EQ(Scenes::FindNode("G"), nullptr);
    EXPECT_EQ(Scenes::FindNode("F/G", Inactive::Include), &At("G"));
}

TEST_F(Lifecycle, ReparentingKeepsTheWorldPose) {
    LoadScene(R"(nodes:
      - {name: Parent, position: [10, 0, 0], rotation: [0, 90, 0], scale: 2, children: [{name: Child, position: [0, 0, 1]}]}
      - {name: Loose, position: [1, 2, 3], rotation: [20, 30, 0]})");
    EXPECT_TRUE(IsNear(At("Child").Position(), {12, 0, 0}));
    At("Parent").SetPosition({0, 0, 0});
    EXPECT_TRUE(IsNear(At("Child").Position(), {2, 0, 0}));

    At("Loose").SetParent(At("Child"));
    EXPECT_TRUE(IsNear(At("Loose").Position(), {1, 2, 3}));
    EXPECT_TRUE(IsNear(ToEuler(At("Loose").Rotation()), {20, 30, 0}));
    EXPECT_TRUE(IsNear(At("Loose").WorldScale(), Vec3(1)));
    EXPECT_THROW(At("Parent").SetParent(At("Loose")), std::logic_error);
}

TEST_F(Lifecycle, FourPointsTakenIntoTheirNodesTogetherComeOutAsEachAlone) {
    // Wheels under a shared, turned and stretched chain; nodes that part higher up, or lie in another tree or deeper.
    LoadScene(R"(nodes:
      - name: Car
        position: [103.7, -2.1, 5.3]
        rotation: [3, 71, -2]
        children:
          - name: Model
            position: [0.1, 0.2, -0.3]
            scale: [1.1, 0.9, 1]
            children:
              - {name: A, position: [-0.77, 0.32, 1.3], rotation: [0, 7, 0]}
              - {name: B, position: [0.77, 0.32, 1.3], scale: [-1, 1, 1]}
              - {name: C, position: [-0.77, 0.32, -1.3], children: [{name: Deep, rotation: [10, 0, 0]}]}
              - {name: D, position: [0.77, 0.32, -1.3], scale: [0, 1, 1]}
      - {name: Other, position: [1, 2, 3], rotation: [20, 30, 0]})");
    const std::array<Vec3, 4> points{Vec3(104.2f, -1.5f, 6.1f), Vec3(-3, 0.5f, 1e-3f), Vec3(1e4f, 0, -7), Vec3(0)};
    const auto bits = [](Vec3 v) {
        return std::array{std::bit_cast<uint32_t>(v.x), std::bit_cast<uint32_t>(v.y), std::bit_cast<uint32_t>(v.z)};
    };
    const std::array<std::array<const char*, 4>, 4> cases{{
        {"Car/Model/A", "Car/Model/B", "Car/Model/C", "Car/Model/D"},
        {"Car/Model/A", "Car/Model/A", "Car/Model/C/Deep", "Car"},
        {"Car/Model/A", "Other", "Car/Model/C", "Car/Model/D"},
        {"Car/Model", "Car/Model", "Car/Model", "Car/Model"},
    }};
    for (const auto& names : cases) {
        std::array<const Node*, 4> nodes;
        for (size_t i = 0; i < nodes.size(); ++i) nodes[i] = &At(names[i]);
        const std::array<Vec3, 4> together = Node::PointsToLocal(nodes, points);
        for (size_t i = 0; i < nodes.size(); ++i)
            EXPECT_EQ(bits(together[i]), bits(nodes[i]->PointToLocal(points[i]))) << names[i];
    }
}

TEST_F(Lifecycle, AComponentAddedToANodeThatMovedUnheardStillHearsItMove) {
    LoadScene("nodes: [{name: Parent, Probe: , children: [{name: Child, Probe: }]}]");
    // A move is told once the world pose has been read since the last one.
    const auto move = [](float x) {
        At("Child").Position();
        At("Parent").SetPosition({x, 0, 0});
    };
    move(1);
    At("Child").Add<MoveProbe>();
    Probe::TakeDiary();
    move(2);
    EXPECT_EQ(Probe::TakeDiary(), "Child.Moved");
    At("Child").Get<MoveProbe>()->DestroyNow();
    move(3);
    EXPECT_EQ(Probe::TakeDiary(), "Child.Disable Child.Destroy");
}

/// Does something drastic to a random node from inside every callback, and counts what it has heard.
class Vandal : public Component {
public:
    static inline int created = 0, destroyed = 0, running = 0, budget = 0;

private:
    void OnCreate() override { Strike(++created); }
    void OnEnable() override {
        EXPECT_FALSE(std::exchange(_isOn, true));
        Strike(++running);
    }
    void OnStart() override { Strike(); }
    void OnFrame() override {
        EXPECT_TRUE(_isOn && GetNode().IsActive());
        Start(StrikeLater());
    }
    void OnDisable() override {
        EXPECT_TRUE(std::exchange(_isOn, false));
        Strike(--running);
    }
    void OnDestroy() override { Strike(++destroyed); }

    Routine StrikeLater() {
        Strike();
        co_await EndOfFrame();
        Strike();
    }

    void Strike(int = 0) {
        Random& random = Random::Shared();
        if (--budget < 0 || random.Chance(0.5f)) return;
        const std::vector<Ref<Vandal>> all = Scenes::FindAll<Vandal>(Inactive::Include);
        if (all.empty()) return;
        Vandal& victim = random.Chance(0.4f) ? *this : *all[random.Integer(0, static_cast<int>(all.size()))];
        Node& node = victim.GetNode();
        switch (random.Integer(0, 20) % 12) {
            case 0: return node.SetActive(!node.IsActiveSelf());
            case 1: return victim.SetEnabled(!victim.IsEnabled());
            case 2: return void(Node::Create("Spawn", node).Add<Vandal>());
            case 3: return void(all.size() < 30 ? Instantiate(node) : node);
            case 4: return GetNode().IsWithin(node) ? node.SetParent(nullptr) : node.SetParent(GetNode());
            case 5: return victim.StopRoutines();
            case 8: return node.DestroyNow();
            case 9: return victim.DestroyNow();
            case 10: return node.Destroy();
            case 11: return void(random.Chance(0.2f) && Scenes::Load("Empty"));
        }
    }

    bool _isOn = false;
};

REGISTER_TYPE(Vandal);

TEST_F(Lifecycle, AnyCallbackMayDoAnythingAndTheCallbacksStillPairUp) {
    for (int round = 0; round < 300; ++round) {
        Vandal::budget = 200;
        LoadScene(
            "nodes: [{Vandal: , Vandal#2: , children: [{Vandal: }, {Vandal: , children: [{Vandal: }]}]}, {Vandal: }]");
        game.RunFrames(4);
        Scenes::Load("Empty");
        Vandal::budget = 0;
        Scenes::Load("Empty");
        ASSERT_EQ(Vandal::running, 0);
        ASSERT_EQ(Vandal::created, Vandal::destroyed);
    }
}

}  // namespace
}  // namespace vantrel
