/*
 * Gives each driving skill a fixed number, with gaps at 29 and 31, and ranks awards in four
 * levels.
 */
#pragma once

namespace vantrel {

/// The kinds of driving skill. Perks are numbered alike.
enum class CarSkillType {
    None = 0,
    Air = 1,
    Burnout = 2,
    CleanRacing = 3,
    Drafting = 4,
    Drift = 5,
    EDrift = 6,
    JTurn = 7,
    NearMiss = 8,
    OneEighty = 9,
    Pass = 10,
    InARow = 11,
    Speed = 12,
    TradePaint = 13,
    TwoWheels = 14,
    Wreckage = 15,
    AirbornePass = 16,
    CrashLanding = 17,
    EbisuStyle = 18,
    LuckyEscape = 19,
    Showoff = 20,
    Sideswipe = 21,
    Slingshot = 22,
    Stuntman = 23,
    BarrelRoll = 24,
    CleanStart = 25,
    Daredevil = 26,
    DriftTap = 27,
    HardCharger = 28,
    Kangaroo = 30,
    ThreadingTheNeedle = 32,
    TriplePass = 33,
    WreckingBall = 34,
};

// The order counts: UISkillScoreSign::Show uses the level as an index into levelColors, so
// Standard takes colour 0 and Ultimate colour 3.
enum class CarSkillLevel { Standard, Great, Awesome, Ultimate };

}  // namespace vantrel
