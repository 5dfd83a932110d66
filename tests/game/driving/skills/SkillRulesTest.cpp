/*
 * Checks the rules by which awards arise: which sequences make a combination, how points are
 * rounded, and when drifts, burnouts, passes and perks count. Combinations and rounding need no
 * driving, because Perform publishes made-up awards on CarSkillScore::onScore, where SkillGround
 * also records the earned ones. The other tests drive the car with timed key presses. Tests that
 * loop over fresh cars call BeginAgain, so that neither the old race nor its awards carry over.
 */
#include <vector>

#include "engine/content/Assets.h"
#include "engine/physics/RigidBody.h"
#include "game/driving/skills/CarSkill.h"
#include "game/driving/skills/CarSkillPerkLoader.h"
#include "game/driving/skills/kinds/ContactSkills.h"
#include "game/driving/skills/kinds/DriftSkills.h"
#include "tests/game/driving/skills/SkillGround.h"

namespace vantrel {
namespace {

using enum CarSkillType;
using Level = CarSkillLevel;

/// A fresh car and race for each case.
void BeginAgain(SkillGround& test) {
    // Removed at once, so that the old race is gone before Begin makes the next. The first case
    // has none yet.
    if (test.race) test.race->GetNode().DestroyNow();
    test.awards.clear();
    test.Begin();
}

/// An award of another skill, some seconds after the one before.
struct Step {
    // Counted from the step before, not from the start: gaps of 0, 2 and 3.5 put the awards at 0,
    // 2 and 5.5 s.
    float after;
    CarSkillType type;
    // The default is what the cases below call good; a hop or a short drift is written out as
    // Standard.
    Level level = Level::Great;
};

void Perform(SkillGround& test, const std::vector<Step>& steps) {
    for (const Step& step : steps) {
        if (step.after > 0) test.game.RunFor(step.after);
        CarSkillScore::onScore({.type = step.type, .level = step.level, .score = 100, .localizedString = "Feat"});
    }
}

using SkillRules = SkillGround;

// The rows lie on both sides of each time limit: 1.9 s after a jump a near miss still makes a
// Stuntman, 2.1 s after it does not. They also show that awards are used up, since six near misses
// give two Daredevils and not the four that overlapping threes would give. Wreckages differ: six
// in quick succession give one award, and a second needs a long pause.
TEST_F(SkillRules, CombinationsAwardOnlyWithinTheirTimes) {
    const struct {
        const char* sequence;
        CarSkillType combination;
        std::vector<Step> steps;
        // How often the combination itself is expected. Other awards that the same steps set off
        // are not counted.
        int awards;
    } cases[] = {
        {"three near misses a second apart", Daredevil, {{0, NearMiss}, {1, NearMiss}, {1, NearMiss}}, 1},
        {"six near misses a second apart",
         Daredevil,
         {{0, NearMiss}, {1, NearMiss}, {1, NearMiss}, {1, NearMiss}, {1, NearMiss}, {1, NearMiss}},
         2},
        {"a near miss 3.5 s after the second", Daredevil, {{0, NearMiss}, {1, NearMiss}, {3.5f, NearMiss}}, 0},
        {"four passes 2 s apart", TriplePass, {{0, Pass}, {2, Pass}, {2, Pass}, {2, Pass}}, 1},
        {"six passes 2 s apart", TriplePass, {{0, Pass}, {2, Pass}, {2, Pass}, {2, Pass}, {2, Pass}, {2, Pass}}, 2},
        {"a pass 3.5 s after the second", TriplePass, {{0, Pass}, {2, Pass}, {3.5f, Pass}}, 0},
        {"a near miss 1.9 s after a jump", Stuntman, {{0, Air}, {1.9f, NearMiss}}, 1},
        {"a near miss 2.1 s after a jump", Stuntman, {{0, Air}, {2.1f, NearMiss}}, 0},
        {"two near misses after one jump", Stuntman, {{0, Air}, {0.5f, NearMiss}, {0.5f, NearMiss}}, 1},
        {"top speed 29 s after a burnout", HardCharger, {{0, Burnout}, {29, Speed}, {0.5f, Speed}}, 1},
        {"top speed 31 s after a burnout", HardCharger, {{0, Burnout}, {31, Speed}}, 0},
        {"a good drift 0.5 s after a good jump", EbisuStyle, {{0, Air}, {0.5f, Drift}}, 1},
        {"a good drift 1.2 s after a good jump", EbisuStyle, {{0, Air}, {1.2f, Drift}}, 0},
        {"a good drift after a hop", EbisuStyle, {{0, Air, Level::Standard}, {0.5f, Drift}}, 0},
        {"a short drift after a good jump", EbisuStyle, {{0, Air}, {0.5f, Drift, Level::Standard}}, 0},
        {"three wreckages", WreckingBall, {{0, Wreckage}, {1, Wreckage}, {1, Wreckage}}, 1},
        {"six wreckages within 30 s",
         WreckingBall,
         {{0, Wreckage}, {1, Wreckage}, {1, Wreckage}, {1, Wreckage}, {1, Wreckage}, {1, Wreckage}},
         1},
        {"three more wreckages after 30 s",
         WreckingBall,
         {{0, Wreckage}, {1, Wreckage}, {1, Wreckage}, {31, Wreckage}, {1, Wreckage}, {1, Wreckage}},
         2},
        {"a near miss among the wreckages",
         WreckingBall,
         {{0, Wreckage}, {1, NearMiss}, {1, Wreckage}, {1, Wreckage}},
         0},
    };
    for (const auto& c : cases) {
        BeginAgain(*this);
        Perform(*this, c.steps);
        EXPECT_EQ(Count(c.combination), c.awards) << c.sequence << ": " << Awarded();
    }
}

TEST_F(SkillRules, RoundHalfPointsToTheEvenNeighbour) {
    Begin();
    const Ref<CarSkill> daredevil = car->GetNode().InChildren<CarSkillDaredevil>();
    daredevil->multiplier = 1.5f;
    // Half of each product is left over: 1.5 times 101 is 151.5 and 1.5 times 103 is 154.5.
    // Rounding to even gives 152 and 154, while rounding halves up would give 155 for the second
    // and cutting off would give 151 for the first, so the pair tells the three apart.
    for (const auto& [score, points] : {std::pair(101, 152), {103, 154}}) {
        // With a single entry in the table the points come from this score and not from the game's
        // data.
        daredevil->levelTable.entries = {{Level::Awesome, score, 0}};
        awards.clear();
        Perform(*this, {{0, NearMiss}, {0.1f, NearMiss}, {0.1f, NearMiss}});
        ASSERT_EQ(Count(Daredevil), 1) << Awarded();
        EXPECT_EQ(awards.back().score, points) << score;
    }
}

TEST_F(SkillRules, EscapeLuckilyOncePerTwoSecondsOfADrift) {
    for (const auto& [apart, escapes] : {std::pair(1.5f, 1), {2.5f, 2}}) {
        BeginAgain(*this);
        ground.Reach(90);
        EnterDrift();
        // Without a running drift the near misses below would prove nothing, so the test stops
        // here.
        ASSERT_GT(Count(Drift), 0) << Awarded();
        CarSkillScore::onScore({.type = NearMiss, .score = 100, .localizedString = "Feat"});
        // The keys stay down to keep the same drift going. A second near miss after 1.5 s adds no
        // escape, one after 2.5 s does.
        ground.Drive({Key::Up, Key::Right}, apart);
        CarSkillScore::onScore({.type = NearMiss, .score = 100, .localizedString = "Feat"});
        EXPECT_EQ(Count(LuckyEscape), escapes) << apart << " s: " << Awarded();
    }
}

TEST_F(SkillRules, BurnOutOnlyFromAStandstillAndAfterAShortBreakOnly) {
    const ProvingGround::Keys burnout = {Key::Up, Key::Down};
    Begin();
    ground.Reach(60);
    // A locked axle spins nothing up, but slips as much as a burnout.
    ground.Drive({Key::Up, Key::Space}, 1);
    // DriveUntil gives the time taken, so less than 10 means that the car really stopped and the
    // limit did not end the drive. The burnout keys are held all the way down from speed, and
    // still no burnout may score.
    ASSERT_LT(ground.DriveUntil(burnout, [&] { return ground.Kmh() < 1; }, 10), 10);
    EXPECT_EQ(Count(Burnout), 0) << Awarded();

    // The wheels take a moment to spin up again, so a break of 0.2 s comes near the half second that ends a burnout.
    const struct {
        float pause;
        // In order of award. After 0.2 s the same burnout goes on and climbs to Great; after 0.6 s
        // a new one starts again from Standard.
        std::vector<Level> levels;
    } cases[] = {{0.2f, {Level::Standard, Level::Great}}, {0.6f, {Level::Standard, Level::Standard}}};
    for (const auto& c : cases) {
        BeginAgain(*this);
        ground.Drive(burnout, 1.2f);
        ground.Drive({}, c.pause);
        ground.Drive(burnout, 1.2f);
        std::vector<Level> levels;
        for (const CarSkillScore& award : awards) {
            if (award.type == Burnout) levels.push_back(award.level);
        }
        EXPECT_EQ(levels, c.levels) << c.pause << " s: " << Awarded();
    }
}

TEST_F(SkillRules, PassingASlowCarScoresOnlyTheLeastAdvantage) {
    const struct {
        float theirKmh;
        Level level;
    } cases[] = {{20, Level::Standard}, {45, Level::Ultimate}};
    for (const auto& c : cases) {
        BeginAgain(*this);
        // The rival keeps 6 m to the right, clear of the player's straight path, and joins before
        // StartRace so that it is equipped too.
        const Node& rival = AddRival({6, 0, 100}, c.theirKmh).GetNode();
        StartRace();
        ground.DriveUntil({Key::Up}, [&] { return ground.Position().z > rival.Position().z + 10; }, 30);
        ASSERT_EQ(Count(Pass), 1) << Awarded();
        EXPECT_EQ(std::ranges::find(awards, Pass, &CarSkillScore::type)->level, c.level) << c.theirKmh << " km/h";
    }
}

TEST_F(SkillRules, TheNeedleRisesWithTheNearMissPerk) {
    Begin();
    const CarSkillPerk perk{Assets::Require<CarDataSkillPerk>("catalogues/perks/skills/NearMiss.yaml"), 25};
    car->Get<CarSkillPerkLoader>()->ApplyPerk(perk);
    ground.Reach(90);
    // Both spots are worked out in the same instant, so the cars stand abreast. Each is 1.8 m wide
    // with its centre 2.6 m to the side, which leaves a gap of 3.4 m.
    for (const float side : {-2.6f, 2.6f}) AddParkedCar(Ahead(side, 15));
    ground.Drive({Key::Up}, 1.5f);
    const auto needle = std::ranges::find(awards, ThreadingTheNeedle, &CarSkillScore::type);
    ASSERT_NE(needle, awards.end()) << Awarded();
    const int points = car->GetNode().InChildren<CarSkillThreadingTheNeedle>()->levelTable.entries.at(0).score;
    // The perk's 25 is a percentage: a table score of 200 would have to come out as 250.
    EXPECT_EQ(needle->score, RoundToInt(points * 1.25f));
}

TEST_F(SkillRules, EndADriftWhenTheChainIsLostAndStartAnother) {
    Begin();
    std::vector<float> finishedAt;
    // The distance is taken while the event runs, before the skill starts over.
    const Subscription finished = CarSkillDrift::onDriftFinished.Subscribe(
        [&](CarSkillDrift& drift) { finishedAt.push_back(drift.driftDistance()); });
    ground.Reach(90);
    EnterDrift();
    ASSERT_GT(Count(Drift), 0) << Awarded();
    ASSERT_TRUE(finishedAt.empty());

    // The car is put down on the spot with its heading unchanged. No frame runs before the next
    // check, so the drift has to finish within this call.
    car->Reset(Ahead(0, 0), ground.Body().Rotation() * FORWARD);
    ASSERT_EQ(finishedAt.size(), 1u);
    EXPECT_GT(finishedAt[0], 12);
    // No level is left over, so the next drift climbs from the first one again.
    EXPECT_EQ(car->GetNode().InChildren<CarSkillDrift>()->performedLevelsCount(), 0);
}

}  // namespace
}  // namespace vantrel
