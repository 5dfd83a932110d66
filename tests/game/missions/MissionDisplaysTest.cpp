/*
 * Checks what the mission widgets show for a given result. Start() loads a real mission and
 * freezes the clock once it is under way. Show() then edits the player's live result, lets one
 * frame pass so that the widgets redraw, and reads a label. Expected limits come from the
 * mission's own tiers wherever possible, so retuning a mission does not break the tests.
 */
#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/ImageBox.h"
#include "engine/ui/Label.h"
#include "game/common/TimeFormat.h"
#include "game/common/widgets/UIStar.h"
#include "game/missions/CurrentMission.h"
#include "game/missions/Mission.h"
#include "game/missions/data/MissionConfig.h"
#include "game/missions/data/MissionData.h"
#include "game/missions/display/MissionDisplays.h"
#include "game/missions/display/UIOpponentInfo.h"
#include "tests/support/GameTest.h"

namespace vantrel {
namespace {

/// The widgets of the running mission, read with the clock stopped so that only the test moves the result.
class MissionDisplays : public GameTest {
protected:
    MissionDisplays() { StartGame(); }

    // The order matters: the script loads the mission and waits out the start while time still
    // runs, and the clock stops after that. A frame run later then adds nothing to the result by
    // itself.
    void Start(const std::string& mission) {
        Play("mission " + mission + "\nwait-started");
        Time::SetScale(0);
    }

    // Reports a missing widget with EXPECT, because ASSERT can be used only in functions that
    // return void.
    template <class Display>
    static Display& Find() {
        const Ref<Display> display = Scenes::Find<Display>();
        EXPECT_TRUE(display);
        return *display;
    }

    // The change works on the result that the mission itself holds, so a value set in one call is
    // still there in the next. An empty change merely lets a frame pass before the label is read.
    template <class Change>
    std::string Show(Change change, const Ref<Label>& label) {
        change(*CurrentMission::PlayerResult());
        game.RunFrames(1);
        return label->Text();
    }

    // A star counts as lit when its image carries that star's own spriteOn.
    static int Lit(const std::array<Ref<UIStar>, 3>& stars) {
        return static_cast<int>(std::ranges::count_if(
            stars, [](const Ref<UIStar>& star) { return star->image->sprite == star->spriteOn; }));
    }

    // Reads one field, named by a pointer to member, from the tier with that many stars. The
    // mission has to own such a tier, as the lookup is dereferenced unchecked.
    template <class T>
    static T Tier(int stars, T MissionReward::* field) {
        return CurrentMission::Data()->GetRewardWithNumStars(stars)->*field;
    }
};

TEST_F(MissionDisplays, ARaceShowsThePlaceInTheFieldAndNeverAFullHundredPercent) {
    Start("lakeside_harbour_sprint");
    auto& position = Find<MissionUIRacePosition>();
    EXPECT_EQ(Show([](MissionResult&) {}, position.textNumCars), "/4");
    EXPECT_EQ(position.textRacePosition->Text(), std::to_string(CurrentMission::PlayerResult()->position));

    // Halves go to the even neighbour: 12.5 becomes 12 and 37.5 becomes 38. Both fractions are
    // exact in binary, so the rounding rule alone decides. A progress of 1 would be 100 and is
    // held at 99.
    const struct {
        float progress;
        std::string shown;
    } cases[] = {{0.125f, "12%"}, {0.375f, "38%"}, {0.994f, "99%"}, {1, "99%"}};
    auto& progress = Find<MissionUIRaceProgress>();
    for (const auto& c : cases) {
        EXPECT_EQ(Show([&](MissionResult& result) { result.progress = c.progress; }, progress.textProgress), c.shown)
            << c.progress;
    }
    // Widgets of other mission kinds are in the scene as well, and it is their root that is
    // switched off.
    EXPECT_FALSE(Find<MissionUITargetTime>().root->IsActiveSelf());
    EXPECT_FALSE(Find<MissionUIScore>().root->IsActiveSelf());
}

TEST_F(MissionDisplays, TheScoreTargetIsTheNextTierAndStaysOnTheLastOnceReached) {
    Start("lakeside_show_off");
    auto& target = Find<MissionUITargetScore>();
    const std::array stars{target.star1, target.star2, target.star3};
    const int one = Tier(1, &MissionReward::score), two = Tier(2, &MissionReward::score),
              three = Tier(3, &MissionReward::score);
    // The lit stars are those that the shown target is worth, not those earned: at a score of 0
    // the first is already lit. Reaching a tier exactly moves the target on at once, so a score of
    // one shows two. Beyond the last tier nothing is left to aim for and three stays.
    const struct {
        int score, shown, lit;
    } cases[] = {{0, one, 1}, {one - 1, one, 1}, {one, two, 2}, {two, three, 3}, {three + 1000, three, 3}};
    for (const auto& c : cases) {
        EXPECT_EQ(Show([&](MissionResult& result) { result.score = c.score; }, target.textTargetScore),
                  Format::Number(c.shown, "N0"))
            << c.score;
        EXPECT_EQ(Lit(stars), c.lit) << c.score;
    }
}

TEST_F(MissionDisplays, AReachScoreClockCountsDownToZeroAndStaysThere) {
    Start("lakeside_show_off");
    auto& clock = Find<MissionUITime>();
    const float total = CurrentMission::Config()->reachScore.time;
    EXPECT_EQ(Show([](MissionResult& result) { result.time = 0; }, clock.textTime), FormatUtil::FormatTime(total));
    // Five seconds past the end would leave -5 on the clock, which must read zero instead.
    EXPECT_EQ(Show([&](MissionResult& result) { result.time = total + 5; }, clock.textTime), "0:00.000");
}

TEST_F(MissionDisplays, TheTimeTargetIsTheBestTierStillWithinReach) {
    Start("lakeside_apron_gymkhana");
    auto& target = Find<MissionUITargetTime>();
    const std::array stars{target.star1, target.star2, target.star3};
    const float one = Tier(1, &MissionReward::time), two = Tier(2, &MissionReward::time),
                three = Tier(3, &MissionReward::time);
    // More stars mean a shorter time. The midpoint used in the table lies between two tiers only
    // if this holds, so the test stops when it does not.
    ASSERT_TRUE(three < two && two < one);
    const struct {
        float time;
        std::string shown;
        // A limit still counts at its exact value, as the rows for three and one show. Halfway
        // between three and two the best tier is lost and two becomes the target. A second past
        // the slowest limit no tier is left: a dash and no lit star.
        int lit;
    } cases[] = {
        {three, FormatUtil::FormatShortTime(three), 3},
        {(three + two) / 2, FormatUtil::FormatShortTime(two), 2},
        {one, FormatUtil::FormatShortTime(one), 1},
        {one + 1, "-", 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Show([&](MissionResult& result) { result.time = c.time; }, target.textTargetTime), c.shown) << c.time;
        EXPECT_EQ(Lit(stars), c.lit) << c.time;
    }
    EXPECT_FALSE(Find<MissionUIRacePosition>().root->IsActiveSelf());
}

// The suffix comes from a static function, so no game is started here. Places below 1 take the
// general ending as well.
TEST(OpponentLabel, TakesTheEnglishOrdinalOfItsPlace) {
    const struct {
        int position;
        const char* suffix;
    } cases[] = {{1, "st"}, {2, "nd"}, {3, "rd"}, {4, "th"}, {11, "th"}, {21, "th"}, {0, "th"}, {-1, "th"}};
    for (const auto& c : cases) EXPECT_EQ(UIOpponentInfoRacePosition::GetSuffixWithPosition(c.position), c.suffix);
}

TEST_F(MissionDisplays, AnOpponentsPlaceEndsInTheLanguageChosenEvenMidRace) {
    Play("language es");
    Start("lakeside_harbour_sprint");
    const auto places = Scenes::FindAll<UIOpponentInfoRacePosition>(Inactive::Include);
    // Four cars race and the player has no such label, which leaves three.
    ASSERT_EQ(places.size(), 3u);
    // Takes what follows the last space, where the suffix and the closing size tag stand. A text
    // without a space comes back whole.
    const auto ending = [](const Ref<UIOpponentInfoRacePosition>& place) {
        const std::string text = place->label->Text();
        const size_t space = text.rfind(' ');
        return space == std::string::npos ? text : text.substr(space + 1);
    };
    for (const auto& place : places) EXPECT_EQ(ending(place), "º</size>");

    // The language changes with no reload, and the same labels are read again, so they have to
    // rewrite themselves.
    Play("language en");
    for (const auto& place : places) {
        // Who holds which place depends on the race so far, hence any of the four endings will do.
        EXPECT_THAT(ending(place), testing::AnyOf("st</size>", "nd</size>", "rd</size>", "th</size>"));
    }
}

}  // namespace
}  // namespace vantrel
