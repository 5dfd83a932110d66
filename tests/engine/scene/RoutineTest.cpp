/*
 * Checks when routines resume within a frame, what ends them, how they await one another, and how
 * events treat their listeners. A test starts routines or fires an event, advances the game by
 * frames or seconds, and compares the diary with the expected order of entries. The diary is
 * static and shared by the probes, so Add runs the first frame and empties it before the part
 * under test. Reactions let a test act in the middle of a callback.
 */
#include "tests/engine/scene/Probe.h"
#include "tests/support/EngineTest.h"

namespace vantrel {
namespace {

class Routines : public EngineTest {
protected:
    Routines() : EngineTest({.frameDuration = 0.02}) {}

    Probe& Add(std::string name) {
        Probe& probe = Node::Create(std::move(name)).Add<Probe>();
        game.RunFrames();
        Probe::TakeDiary();
        return probe;
    }
};

Routine NoteAfter(Ref<Probe> probe, Wait wait, std::string what) {
    co_await wait;
    probe->Note(what);
}

Routine CountFrames(Ref<Probe> probe) {
    while (true) {
        ++probe->number;
        probe->Note("Count");
        co_await NextFrame();
    }
}

TEST_F(Routines, WakeAtTheirPlaceInTheFrame) {
    Probe& probe = Node::Create("A").Add<BusyProbe>();
    game.RunFrames();
    Probe::TakeDiary();
    probe.Start(NoteAfter(probe, EndOfFrame(), "End"));
    probe.Start(NoteAfter(probe, NextFrame(), "Next"));
    probe.Start(NoteAfter(probe, PhysicsStep(), "Stepped"));
    // This wait begins while the frame callbacks are running, before A.Next resumes in the same
    // frame. Later must still wait for the frame after, so it shows up in the second diary.
    Probe::reactions["A.Frame"] = [](Probe& self) { self.Start(NoteAfter(self, NextFrame(), "Later")); };
    game.RunFrames();
    EXPECT_EQ(Probe::TakeDiary(), "A.Step A.Stepped A.Frame A.Next A.Late A.End");
    game.RunFrames();
    EXPECT_EQ(Probe::TakeDiary(), "A.Step A.Frame A.Later A.Late");
}

TEST_F(Routines, OnlyRealSecondsPassWhileTimeStandsStill) {
    Probe& probe = Add("A");
    Time::SetScale(0);
    probe.Start(NoteAfter(probe, Seconds(1), "Game"));
    probe.Start(NoteAfter(probe, RealSeconds(1), "Real"));
    // At 0.02 seconds a frame this is 49 frames, one short of the real second, so the next single
    // frame brings A.Real. The game wait has not advanced at scale 0; at scale 2, half a real
    // second then covers its whole second.
    game.RunFor(0.98);
    EXPECT_EQ(Probe::TakeDiary(), "");
    game.RunFrames();
    EXPECT_EQ(Probe::TakeDiary(), "A.Real");
    Time::SetScale(2);
    game.RunFor(0.5);
    EXPECT_EQ(Probe::TakeDiary(), "A.Game");
}

TEST_F(Routines, EndWithTheirNodeButNotWithDisabling) {
    const struct {
        const char* what;
        void (*act)(Probe&);
        int counted;
    } cases[] = {
        {"disabled", [](Probe& p) { p.SetEnabled(false); }, 4},
        {"stopped from inside", [](Probe& p) { p.StopRoutines(); }, 2},
        {"node off and on", [](Probe& p) { p.GetNode().SetActive(false), p.GetNode().SetActive(true); }, 2},
        {"destroyed from inside", [](Probe& p) { p.GetNode().DestroyNow(); }, 2},
    };
    for (const auto& c : cases) {
        Probe& probe = Add(c.what);
        probe.Start(CountFrames(probe));
        // Start has already run the routine up to its first wait, so the last entry is its first
        // Count. The reaction is hung on that same text and therefore fires at the second Count,
        // in the first of the three frames. A routine that survives counts 1 + 3 = 4 times, one
        // that is ended stops at 2.
        Probe::reactions[Probe::diary.back()] = c.act;
        game.RunFrames(3);
        EXPECT_EQ(std::ranges::count(Probe::diary, std::string(c.what) + ".Count"), c.counted) << c.what;
    }

    Probe& asleep = Add("Asleep");
    asleep.GetNode().SetActive(false);
    // On an inactive node the routine does not even run up to its first wait, which is why number
    // stays 0.
    EXPECT_FALSE(asleep.Start(CountFrames(asleep)).IsRunning());
    EXPECT_EQ(asleep.number, 0);
}

Routine Outer(Ref<Probe> probe, RoutineHandle other) {
    co_await other;
    co_await NoteAfter(probe, Seconds(0.1f), "Inner");
    probe->Note("Outer");
    // The null reference converts without trouble and fails when NoteAfter uses it a frame later.
    // The exception passes through this await and ends Outer too, so the last note is not reached.
    co_await NoteAfter(nullptr, NextFrame(), "Throws");
    probe->Note("Never");
}

TEST_F(Routines, AwaitOneAnotherAndAFailureEndsThemWithAnError) {
    Probe& probe = Add("A");
    // The inner Start runs first and its handle goes to Outer. The waits of 0.5 and 0.1 seconds
    // plus a few frames fit in the one second that is run below.
    const RoutineHandle outer = probe.Start(Outer(probe, probe.Start(NoteAfter(probe, Seconds(0.5f), "Other"))));
    game.ExpectError("A:Probe: followed an empty reference");
    game.RunFor(1);
    EXPECT_EQ(Probe::TakeDiary(), "A.Other A.Inner A.Outer");
    EXPECT_FALSE(outer.IsRunning());
}

TEST_F(Routines, EventsCallASnapshotAndNeverTheDestroyed) {
    Event<const std::string&> event;
    Probe &first = Add("First"), &disabled = Add("Disabled"), &destroyed = Add("Destroyed"), &added = Add("Added");
    for (Probe* probe : {&first, &disabled, &destroyed}) probe->Listen(event, &Probe::Note);
    Probe::reactions["First.One"] = [&](Probe&) {
        disabled.SetEnabled(false);
        destroyed.DestroyNow();
        added.Listen(event, &Probe::Note);
        // Drops the entries written by disabling and destroying, leaving the diary as it was when
        // the reaction began.
        Probe::diary = {"First.One"};
        event("Nested");
        throw std::runtime_error("mishap");
    };
    game.ExpectError("First:Probe: mishap");
    event("One");
    // The nested call takes its own snapshot: Disabled is out and Added is in. The outer call goes
    // on after the exception with its older snapshot, so Disabled still hears One, Added does not,
    // and Destroyed is skipped.
    EXPECT_EQ(Probe::TakeDiary(), "First.One First.Nested Added.Nested Disabled.One");

    disabled.SetEnabled(true);
    event("Two");
    // Disabling ended the subscription made by Listen, and enabling does not bring it back.
    EXPECT_EQ(Probe::TakeDiary(), "Disabled.Enable First.Two Added.Two");
}

TEST_F(Routines, SubscriptionsLastAsLongAsTheirHolderAndAHandlerMayLeaveAtItsFirstCall) {
    auto event = std::make_unique<Event<int>>();
    int sum = 0;
    Subscription kept = event->Subscribe([&](int amount) { sum += amount; });
    {
        const Subscription scoped = event->Subscribe([&] { sum += 100; });
        (*event)(1);
    }
    (*event)(2);
    Subscription moved = std::move(kept);
    (*event)(3);
    // 1 + 100 from the first call, 2 after the scoped subscription has ended, and 3 through the
    // moved one make 106.
    EXPECT_EQ(sum, 106);
    moved.Reset();
    (*event)(4);
    EXPECT_EQ(sum, 106);

    Probe& once = Add("Once");
    once.Listen(*event, [&](int amount) {
        once.Note(fmt::format("Heard{}", amount));
        // The lambda still reads its captures after this, so the event has to keep a handler alive
        // until it returns. The nested call with 6 must not reach it any more.
        once.StopListening(*event);
        (*event)(amount + 1);
    });
    (*event)(5);
    (*event)(7);
    EXPECT_EQ(Probe::TakeDiary(), "Once.Heard5");

    Subscription outliving = event->Subscribe([&] { sum = -1; });
    // The event goes first here, and the subscription must notice instead of reaching back into
    // it.
    event.reset();
    EXPECT_FALSE(outliving.IsActive());
    outliving.Reset();
    EXPECT_EQ(sum, 106);
}

}  // namespace
}  // namespace vantrel
