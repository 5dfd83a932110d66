/*
 * Performs short scripted drives and checks which skills they earn. Each row of the table names a
 * feat, the skills it must and must not earn, and a function that drives it on a SkillGround; the
 * parameterized test begins the session, runs the function and compares the award counts.
 * Obstacles are mostly placed relative to the car at the moment of the call, so the order of
 * driving and placing matters. A last test makes sure that the table as a whole earns every skill.
 */
#include <set>

#include "engine/physics/RigidBody.h"
#include "tests/game/driving/skills/SkillGround.h"

namespace vantrel {
namespace {

using enum CarSkillType;
using Skills = std::set<CarSkillType>;

// From a standstill BRAKE drives backwards, which ReverseAndSpin relies on.
constexpr Key GAS = Key::Up, BRAKE = Key::Down, LEFT = Key::Left, TO_RIGHT = Key::Right, HANDBRAKE = Key::Space;

/// Something done with the keys, among things put in the way.
struct Feat {
    const char* name;
    Skills earned;
    // A skill in neither set may be earned or not without failing the feat.
    Skills notEarned;
    void (*perform)(SkillGround& test);
};

// Gives the test case its name through PrintToStringParamName, so a feat's name must be unique and
// free of spaces and punctuation.
void PrintTo(const Feat& feat, std::ostream* out) {
    *out << feat.name;
}

// z is a place in the world, not a distance from the car. After 20 seconds the drive ends whether
// or not it was reached.
void DriveTo(SkillGround& test, float z) {
    test.ground.DriveUntil({GAS}, [&] { return test.ground.Position().z > z; }, 20);
}

void OverOneSidedRamp(SkillGround& test, float side, float degrees) {
    test.ground.Reach(70);
    // A side of -1 puts the ramp under the left wheels and 1 under the right, so the car leans the
    // other way. The rows below want TwoWheels at 5 degrees and not at 2.8.
    test.AddRamp(test.Ahead(side * 0.9f, 8), degrees, 5, 0.6f);
    test.ground.Drive({GAS}, 2.5f);
}

const Feat FEATS[] = {
    {"PlainDriving",
     {},
     {Air, Burnout, Drift, JTurn, OneEighty, Speed, TwoWheels},
     [](SkillGround& test) {
         // Speed must stay unearned at 100 km/h, while BurnoutAndAway earns it by reaching 155.
         test.ground.Reach(100);
         test.ground.Drive({GAS, LEFT}, 1.5f);
         test.ground.Drive({BRAKE}, 4);
     }},
    {"BurnoutAndAway",
     {Burnout, Speed, HardCharger},
     {},
     [](SkillGround& test) {
         test.ground.Drive({GAS, BRAKE}, 2);
         test.ground.Reach(155);
     }},
    {"HandbrakeDriftHeld",
     {Drift, EDrift, InARow},
     {DriftTap, Sideswipe},
     [](SkillGround& test) {
         test.ground.Reach(90);
         test.EnterDrift();
         test.ground.Drive({GAS, TO_RIGHT}, 11);
     }},
    {"BrakeDrift",
     {Drift},
     {EDrift},
     [](SkillGround& test) {
         test.ground.Reach(100);
         // The slide starts with the foot brake in place of EnterDrift(), and EDrift must then
         // stay unearned.
         test.ground.Drive({GAS, BRAKE, TO_RIGHT}, 0.5f);
         test.ground.Drive({GAS, TO_RIGHT}, 2);
     }},
    {"ReverseAndSpin",
     {JTurn},
     {},
     [](SkillGround& test) {
         test.ground.DriveUntil({BRAKE}, [&] { return test.ground.Kmh() > 40; }, 10);
         test.ground.Drive({BRAKE, TO_RIGHT}, 0.15f);
         test.ground.Drive({GAS, TO_RIGHT}, 0.8f);
     }},
    {"HandbrakeTurn",
     {OneEighty},
     {},
     [](SkillGround& test) {
         test.ground.Reach(70);
         test.ground.Drive({HANDBRAKE, TO_RIGHT}, 1.2f);
         test.ground.Drive({GAS}, 4);
     }},
    {"LeftWheelsOverARamp", {TwoWheels}, {}, [](SkillGround& test) { OverOneSidedRamp(test, -1, 5); }},
    {"RightWheelsOverARamp", {TwoWheels}, {}, [](SkillGround& test) { OverOneSidedRamp(test, 1, 5); }},
    {"SlightLeanToTheLeft", {}, {TwoWheels}, [](SkillGround& test) { OverOneSidedRamp(test, 1, 2.8f); }},
    {"SlightLeanToTheRight", {}, {TwoWheels}, [](SkillGround& test) { OverOneSidedRamp(test, -1, 2.8f); }},
    {"FromTwoWheelsOntoTheDoor",
     {TwoWheels},
     {},
     [](SkillGround& test) {
         test.ground.Reach(80);
         test.AddRamp(test.Ahead(-0.9f, 8), 5, 5, 0.6f);
         test.ground.Drive({GAS}, 0.6f);
         test.ground.Drive({GAS, LEFT}, 2);
         // Taken once the car has tipped over. Five seconds later the count must be unchanged,
         // since lying on the door is not driving on two wheels.
         const int earned = test.Count(TwoWheels);
         test.ground.Drive({}, 5);
         EXPECT_EQ(test.Count(TwoWheels), earned);
     }},
    {"ThreeJumps",
     {Air, Kangaroo},
     {BarrelRoll, CrashLanding, AirbornePass},
     [](SkillGround& test) {
         test.ground.Reach(80);
         for (int jump = 0; jump < 3; ++jump) {
             test.TakeOff();
             test.Land();
             test.ground.Drive({GAS}, 0.6f);
         }
     }},
    {"TwoJumpsThenARestThenOne",
     {Air},
     {Kangaroo},
     [](SkillGround& test) {
         test.ground.Reach(80);
         for (int jump = 0; jump < 3; ++jump) {
             test.TakeOff();
             test.Land();
             // The longer rest follows the second jump. ThreeJumps, with 0.6 seconds throughout,
             // earns Kangaroo; a gap of 2.6 must break the run.
             test.ground.Drive({GAS}, jump == 1 ? 2.6f : 0.6f);
         }
         // Proves that all three jumps counted, so Kangaroo is missing because of the rest and not
         // because a jump failed.
         EXPECT_EQ(test.Count(Air), 3) << test.Awarded();
     }},
    {"ResetInFlight",
     {},
     {Air},
     [](SkillGround& test) {
         test.ground.Reach(100);
         test.TakeOff();
         test.ground.Drive({GAS}, 0.6f);
         test.car->Reset(test.Ahead(0, 200), FORWARD);
         test.ground.Drive({}, 2);
     }},
    {"RollInFlight",
     {Air, BarrelRoll},
     {},
     [](SkillGround& test) {
         test.ground.Reach(145);
         test.AddRamp(test.Ahead(0, 3), 12, 12);
         test.AddRamp(test.Ahead(0, 8), 25, 14);
         test.ground.DriveUntil({GAS}, [&] { return test.ground.Position().y > 6; }, 2);
         // True from 40 to 70 degrees of roll. The steering then changes to the left for the
         // landing, against the roll that is still going on.
         const auto isNearlyRound = [&] { return std::abs(ToEuler(test.ground.Body().Rotation()).z - 55) < 15; };
         test.ground.DriveUntil({GAS, TO_RIGHT}, isNearlyRound, 5);
         test.Land({GAS, LEFT});
     }},
    {"JumpThroughASign",
     {Air, Wreckage, CrashLanding},
     {},
     [](SkillGround& test) {
         test.ground.Reach(90);
         // Placed before TakeOff, because Ahead measures from where the car is at the time of the
         // call.
         test.AddProp("LampPost", test.Ahead(0, 24));
         test.TakeOff();
         test.Land();
     }},
    {"LandBesideACar",
     {Air, NearMiss, Stuntman},
     {},
     [](SkillGround& test) {
         test.ground.Reach(90);
         test.TakeOff();
         test.Land();
         // 2.6 to the side must earn NearMiss; WideOfACar checks that 3.7 does not.
         test.AddParkedCar(test.Ahead(2.6f, 20));
         test.ground.Drive({GAS}, 1.5f);
     }},
    {"LandIntoADrift",
     {Air, Drift, EbisuStyle},
     {},
     [](SkillGround& test) {
         test.ground.Reach(105);
         test.TakeOff();
         test.Land();
         test.EnterDrift();
         test.ground.Drive({GAS, TO_RIGHT}, 2);
     }},
    {"ThreeCarsOnOneSide",
     {NearMiss, Daredevil},
     {ThreadingTheNeedle},
     [](SkillGround& test) {
         test.ground.Reach(90);
         // All three stand on the right, which must not count as ThreadingTheNeedle.
         // BetweenTwoCars is the counterpart: one on each side, and no Daredevil.
         for (const float ahead : {15.f, 25.f, 35.f}) test.AddParkedCar(test.Ahead(2.6f, ahead));
         test.ground.Drive({GAS}, 2);
     }},
    {"BetweenTwoCars",
     {NearMiss, ThreadingTheNeedle},
     {Daredevil},
     [](SkillGround& test) {
         test.ground.Reach(90);
         for (const float side : {-2.6f, 2.6f}) test.AddParkedCar(test.Ahead(side, 15));
         test.ground.Drive({GAS}, 1.5f);
     }},
    {"WideOfACar",
     {},
     {NearMiss},
     [](SkillGround& test) {
         test.ground.Reach(90);
         test.AddParkedCar(test.Ahead(3.7f, 15));
         test.ground.Drive({GAS}, 1.5f);
     }},
    {"RubbingARival",
     {TradePaint},
     {NearMiss},
     [](SkillGround& test) {
         test.AddRival({2.1f, 0, 0}, 70);
         test.ground.Reach(60);
         test.ground.Drive({GAS, TO_RIGHT}, 0.08f);
         test.ground.Drive({}, 2);
     }},
    {"ThroughARowOfProps",
     {Wreckage, WreckingBall},
     {Sideswipe},
     [](SkillGround& test) {
         test.ground.Reach(80);
         // Raised by 7 before each use, so the props stand at 12, 19, 26, 33, 40 and 47. Three
         // seconds at 80 km/h cover about 67, enough to pass the last.
         float ahead = 5;
         for (const char* prop : {"Cone", "Barrel", "Fence", "Crate", "Bin", "Barricade"})
             test.AddProp(prop, test.Ahead(0, ahead += 7));
         test.ground.Drive({GAS}, 3);
     }},
    {"DriftPastACar",
     {NearMiss, LuckyEscape},
     {},
     [](SkillGround& test) {
         test.ground.Reach(90);
         test.EnterDrift();
         test.AddParkedCar(test.Ahead(-2.6f, 6));
         test.ground.Drive({GAS, TO_RIGHT}, 1);
     }},
    {"DriftThroughACone",
     {Wreckage, Sideswipe},
     {},
     [](SkillGround& test) {
         test.ground.Reach(90);
         test.EnterDrift();
         test.AddProp("Cone", test.Ahead(0.5f, 7));
         test.ground.Drive({GAS, TO_RIGHT}, 1);
     }},
    {"TailAgainstAWall",
     {DriftTap},
     {},
     [](SkillGround& test) {
         test.ground.Reach(90);
         test.EnterDrift();
         // The difference of the two points is a direction 0.25 to the right for 1 forwards, about
         // 14 degrees, so the wall on the left draws in towards the car's path as it goes on.
         const Quat closing = LookRotation(test.Ahead(0.25f, 1) - test.Ahead(0, 0));
         test.AddBox(test.Ahead(-2.7f, 0), {0.3f, 1.2f, 24}, closing);
         test.ground.Drive({GAS, TO_RIGHT}, 1);
     }},
    {"PastThreeRivals",
     {Pass, TriplePass},
     {Showoff, AirbornePass, Slingshot},
     [](SkillGround& test) {
         for (const float z : {20.f, 30.f, 40.f}) test.AddRival({6, 0, z}, 50);
         test.StartRace();
         DriveTo(test, 170);
     }},
    {"JumpPastARival",
     {Pass, Air, AirbornePass},
     {},
     [](SkillGround& test) {
         test.AddRival({7, 0, 100}, 0);
         test.StartRace();
         // The rival stands at 100, so taking off after 70 puts the overtaking in the air.
         DriveTo(test, 70);
         test.TakeOff();
         test.Land();
     }},
    {"DriftPastARival",
     {Pass, Showoff},
     {},
     [](SkillGround& test) {
         test.AddRival({-7, 0, 100}, 0);
         test.StartRace();
         DriveTo(test, 60);
         test.EnterDrift();
         test.ground.Drive({GAS, TO_RIGHT}, 1.5f);
     }},
    {"OutOfASlipstream",
     {Drafting, Pass, Slingshot},
     {},
     [](SkillGround& test) {
         const Node& rival = test.AddRival({0, 0, 30}, 110).GetNode();
         test.StartRace();
         // Distance to the rival along z, negative once it is behind. The car closes to 22 in its
         // wake, swings out to the right, straightens and ends 2 past it.
         const auto gap = [&] { return rival.Position().z - test.ground.Position().z; };
         test.ground.DriveUntil({GAS}, [&] { return gap() < 22; }, 15);
         test.ground.Drive({GAS, TO_RIGHT}, 0.55f);
         test.ground.Drive({GAS, LEFT}, 0.6f);
         test.ground.DriveUntil({GAS}, [&] { return gap() < -2; }, 3);
     }},
    {"FirstThroughTwoGates",
     {CleanStart, CleanRacing},
     {},
     [](SkillGround& test) {
         for (const float z : {30.f, 60.f}) test.AddGate({0, 0, z});
         test.StartRace();
         DriveTo(test, 70);
     }},
    {"SecondThroughAGate",
     {CleanRacing},
     {CleanStart},
     [](SkillGround& test) {
         // Starts 10 short of the gate and well ahead of the player, so it goes through first and
         // CleanStart must stay unearned.
         test.AddRival({3.5f, 0, 20}, 100);
         test.AddGate({0, 0, 30});
         test.StartRace();
         DriveTo(test, 40);
     }},
    {"ThroughAGateAfterAShunt",
     {},
     {CleanStart, CleanRacing},
     [](SkillGround& test) {
         // Stands still and partly in the way, so that the player hits it before reaching the gate
         // at 20.
         test.AddRival({1.7f, 0, 6}, 0);
         test.AddGate({0, 0, 20});
         test.StartRace();
         DriveTo(test, 25);
     }},
};

class Earning : public SkillGround, public testing::WithParamInterface<Feat> {};

TEST_P(Earning, ByDriving) {
    Begin();
    GetParam().perform(*this);
    for (const CarSkillType skill : GetParam().earned)
        EXPECT_GT(Count(skill), 0) << EnumName(skill) << " is not among " << Awarded();
    for (const CarSkillType skill : GetParam().notEarned) EXPECT_EQ(Count(skill), 0) << Awarded();
}

TEST(Feats, CoverEverySkill) {
    // Seeded with None, which no feat earns but which counts among the enum's entries. A skill
    // added to the enum fails this test until some feat lists it as earned; notEarned does not
    // count.
    Skills covered{None};
    for (const Feat& feat : FEATS) covered.insert(feat.earned.begin(), feat.earned.end());
    EXPECT_EQ(covered.size(), EnumNames::Of<CarSkillType>().Entries().size());
}

INSTANTIATE_TEST_SUITE_P(Skills, Earning, testing::ValuesIn(FEATS), testing::PrintToStringParamName());

}  // namespace

}  // namespace vantrel
