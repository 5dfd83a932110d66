/*
 * Checks the life of a skill chain: awards come in, are shown one after another, raise a
 * multiplier, and are either banked as a total or lost. Most tests raise the award event directly
 * instead of driving, and let game time run. The fixture's subscriptions record when awards are
 * shown, what is banked and how often a chain is cancelled, and the tests read those records.
 * Later tests follow a banked total into mastery points and onto the screen, and check the perks
 * that change the scoring.
 */
#include <limits>

#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/text/Languages.h"
#include "engine/ui/Label.h"
#include "game/car/catalogue/CarInventory.h"
#include "game/driving/skills/CarSkill.h"
#include "game/driving/skills/CarSkillChain.h"
#include "game/driving/skills/CarSkillPerkLoader.h"
#include "game/driving/skills/display/UISkillChainScore.h"
#include "game/driving/skills/display/UISkillScoreResume.h"
#include "game/economy/currency/CurrencyManager.h"
#include "game/missions/MissionManager.h"
#include "game/save/car/SaveCarConfig.h"
#include "game/save/player/SavePlayer.h"
#include "tests/game/driving/skills/SkillGround.h"
#include "tools/playtest/InterfaceDriver.h"

namespace vantrel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SkillChain : public SkillGround {
protected:
    static void Give(int points, int times = 1) {
        for (int i = 0; i < times; ++i)
            CarSkillScore::onScore({.type = CarSkillType::Drift, .score = points, .localizedString = "Feat"});
    }

    /// A chain of exactly that total.
    void Bank(int total) {
        // With no increase per award and the car's own skills off, nothing but the argument goes
        // into the total, and finishing the race banks it without any waiting. Both settings stay
        // in force for the rest of the test.
        Chain().multiplierIncreaseFactor = 0;
        for (const Ref<CarSkill>& skill : Chain().GetNode().All<CarSkill>()) skill->SetEnabled(false);
        Give(total);
        MissionManager::onMissionFinished(*race);
    }

    /// Gives an award just before the blow.
    void CrashIntoAWall() {
        ground.Reach(50);
        AddBox(Ahead(0, 6), {10, 2, 1});
        Give(100);
        ground.Drive({}, 0.5f);
    }

    void ShowDisplay() { LoadScene("nodes: [{name: Display, template: ui/driving/Skills.yaml}]"); }

    InterfaceDriver screen{game};
    std::vector<float> shownAt;
    std::vector<int> banked;
    int cancels = 0;

private:
    // The subscriptions are declared after the lists and the counter that their handlers write to,
    // so they are destroyed first and no handler can reach a dead member.
    Subscription _shown = CarSkillChain::onConsumeScoreStarted.Subscribe([this] { shownAt.push_back(Time::Now()); });
    Subscription _banked =
        CarSkillChain::onCompleted.Subscribe([this](CarSkillChain& chain) { banked.push_back(chain.totalScore()); });
    Subscription _cancelled = CarSkillChain::onCancelled.Subscribe([this] { ++cancels; });
};

TEST(SkillLevels, GiveTheHighestReachedAndTheEarlierOfEquals) {
    using enum CarSkillLevel;
    // The last number of an entry is the value from which it applies, that value included: 99
    // still gets score 2 from the entry at 20, and 100 gets score 1. Below 5, the lowest, there is
    // no entry.
    const CarSkill::LevelTable table{.entries = {{Ultimate, 1, 100}, {Great, 2, 20}, {Great, 3, 10}, {Standard, 4, 5}}};
    EXPECT_FALSE(table.GetEntryWithValueMaxIsBetter(4.9f));
    for (const auto& [value, score] : {std::pair(5.f, 4), {10.f, 3}, {99.f, 2}, {100.f, 1}}) {
        EXPECT_EQ(table.GetEntryWithValueMaxIsBetter(value)->score, score) << value;
    }
}

TEST_F(SkillChain, ShowsABacklogFasterAndBanksFourSecondsAfterTheLast) {
    Begin();
    Give(100, 3);
    ASSERT_TRUE(game.RunUntil([&] { return !banked.empty(); }, 10));

    // Each award adds 0.1 to the multiplier: 300 points at 1.3.
    EXPECT_THAT(banked, ElementsAre(390));
    ASSERT_EQ(shownAt.size(), 3u);
    EXPECT_NEAR(shownAt[1] - shownAt[0], 0.8f, 0.04f);
    EXPECT_NEAR(shownAt[2] - shownAt[1], 0.9f, 0.04f);
    // The last award has no backlog behind it and takes a full second; the chain then waits 4
    // more.
    EXPECT_NEAR(Time::Now() - shownAt[2], 1 + 4, 0.05f);
}

TEST_F(SkillChain, CapsTheMultiplierAndCountsTheUnshownAtTheFinish) {
    Begin();
    Give(10, 60);
    MissionManager::onMissionFinished(*race);
    // 600 points at the cap of 5. Uncapped, 60 awards would reach 7 and bank 4200.
    EXPECT_THAT(banked, ElementsAre(3000));
    EXPECT_THAT(shownAt, IsEmpty());
}

TEST_F(SkillChain, IsLostInACrashAndCountsNothingForTwoSeconds) {
    Begin();
    CrashIntoAWall();
    EXPECT_EQ(cancels, 1);
    Give(100);
    // An award during the penalty is dropped, not put off: after the next one the chain stands at
    // 100, not 200.
    EXPECT_EQ(Chain().baseScore(), 0);
    game.RunFor(2);
    Give(100);
    EXPECT_EQ(Chain().baseScore(), 100);
}

TEST_F(SkillChain, StandsStillWhilePausedButServesOutItsPenalty) {
    Begin();
    // Starts the penalty. 2.1 seconds later it has run out although consuming is paused, so the
    // award counts.
    car->Reset({}, FORWARD);
    CarSkillChain::pauseScoreConsuming = true;
    game.RunFor(2.1);
    Give(100);
    game.RunFor(8);
    EXPECT_EQ(Chain().baseScore(), 100);
    EXPECT_THAT(shownAt, IsEmpty());
    EXPECT_THAT(banked, IsEmpty());

    CarSkillChain::pauseScoreConsuming = false;
    Chain().maxChainDurationBonus = 2;
    ASSERT_TRUE(game.RunUntil([&] { return !banked.empty(); }, 10));
    ASSERT_EQ(shownAt.size(), 1u);
    EXPECT_NEAR(Time::Now() - shownAt[0], 1 + 4 + 2, 0.05f);
}

TEST_F(SkillChain, SurvivesOneCrashWithThePerkAndAnotherCarsReset) {
    Begin();
    Chain().isFirstCollisionDoesntBreak = true;
    // Keeps the chain from being banked in the course of the test, as a completed chain would
    // leave nothing to cancel.
    Chain().maxChainDurationBonus = 60;
    CrashIntoAWall();
    AddRival({20, 0, 0}, 0).Reset({20, 0, 0}, FORWARD);
    EXPECT_EQ(cancels, 0);

    ground.Reset();
    CrashIntoAWall();
    EXPECT_EQ(cancels, 1);
    car->Reset({}, FORWARD);
    EXPECT_EQ(cancels, 2);
}

TEST_F(SkillChain, RunsOnThePlayersCarOnly) {
    Begin();
    CarPhysics& rival = AddRival({20, 0, 0}, 0);
    // Raised again now that the rival exists, so that a chain fitted to the wrong car would show.
    MissionManager::onMissionInitialized(*race);
    EXPECT_FALSE(rival.GetNode().InChildren<CarSkillChain>());
}

TEST_F(SkillChain, TurnsIntoMasteryPointsAndCarriesTheRest) {
    Begin();
    Node::Create("Handler").Add<CarSkillResumeHandler>();
    CarSkillResume last;
    const Subscription heard =
        CarSkillResumeHandler::onCarSkillChainResume.Subscribe([&](const CarSkillResume& resume) { last = resume; });

    // A point costs 50,000 and the rest carries over: 30,000 and 25,000 give one point and leave
    // 5,000. The last chain brings the sum to 610,000, enough for twelve, but ten is the most that
    // is paid and nothing is carried then. The third chain equals the best so far, which is not a
    // new best.
    const struct {
        int total, points, carried;
        bool isBest;
    } chains[] = {{30000, 0, 30000, true}, {25000, 1, 5000, false}, {30000, 0, 35000, false}, {575000, 10, 0, true}};
    for (const auto& c : chains) {
        const int before = CurrencyManager::GetMasteryPoints().quantity;
        Bank(c.total);
        EXPECT_EQ(CurrencyManager::GetMasteryPoints().quantity - before, c.points) << c.total;
        EXPECT_EQ(SavePlayer::Load(ReadOnly)->nextMasteryPointSkillScore, c.carried);
        EXPECT_EQ(last.isBestSkillScore, c.isBest);
    }
    EXPECT_EQ(SavePlayer::Load(ReadOnly)->totalSkillScoreEarned, 660000);

    // A career whose total has filled the counter keeps it full rather than turning it negative.
    const auto player = SavePlayer::Load(PrivateCopy);
    player->totalSkillScoreEarned = std::numeric_limits<int>::max() - 10;
    player->Save();
    Bank(30000);
    EXPECT_EQ(SavePlayer::Load(ReadOnly)->totalSkillScoreEarned, std::numeric_limits<int>::max());
}

TEST_F(SkillChain, MultipliesCompletesAndCancelsOnTheScreen) {
    ShowDisplay();
    Begin();
    ground.Reach(60);
    for (const float ahead : {6.f, 8.f, 10.f}) AddProp("Cone", Ahead(0, ahead));
    ground.Drive({}, 2.5f);
    // 350 at x 1.2 makes the 420 that is looked for below.
    EXPECT_THAT(screen.Texts(), testing::IsSupersetOf({"350", "x 1.2", "Wreckage", "250"}));

    screen.WaitFor("skill.newBest");
    EXPECT_TRUE(screen.ShowsText("420"));
    game.RunFor(4);
    EXPECT_THAT(screen.Texts(), IsEmpty());

    Give(100);
    game.RunFor(0.8);
    EXPECT_TRUE(screen.ShowsText("x 1.1"));
    CrashIntoAWall();
    game.RunFor(1);
    EXPECT_THAT(screen.Texts(), IsEmpty());
}

TEST_F(SkillChain, LeavesTheScreenHoldingTheScoreThatItWasCountingUpTo) {
    ShowDisplay();
    Begin();
    std::vector<Ref<Label>> counts;
    for (const Ref<Label>& label :
         Scenes::Find<UISkillChainScore>()->GetNode().AllInChildren<Label>(Inactive::Include)) {
        if (label->GetNode().Name() == "Score" && label->GetNode().Parent()->Name() != "Chain score")
            counts.push_back(label);
    }
    // Fatal, since shown below indexes both labels.
    ASSERT_EQ(counts.size(), 2u);
    const auto shown = [&] { return std::vector{counts[0]->Text(), counts[1]->Text()}; };

    // Two digits or three: neither the 0 that it began from nor the 1,000 it is counting up to.
    const testing::Matcher<std::string> partWay = testing::MatchesRegex("[1-9][0-9][0-9]?");
    for (const bool isCancelled : {true, false}) {
        // Forgets the round before, or the wait below would end at once.
        shownAt.clear();
        Give(1000);
        ASSERT_TRUE(game.RunUntil([&] { return !shownAt.empty(); }, 5));
        game.RunFor(0.2);
        const std::vector<std::string> partWayThere = shown();
        ASSERT_THAT(partWayThere, testing::Contains(partWay));
        if (isCancelled) {
            MissionManager::onMissionFailed(*race);
        } else {
            MissionManager::onMissionFinished(*race);
        }
        // Had the counting gone on after the end, the text would have changed within these 0.3
        // seconds.
        game.RunFor(0.3);
        EXPECT_EQ(shown(), partWayThere) << (isCancelled ? "cancelled" : "completed");
        game.RunFor(3);
    }
}

TEST_F(SkillChain, WaitsForTheSummaryUnlessThatIsCutShort) {
    ShowDisplay();
    Begin();
    float finishedAt = 0;
    const Subscription heard =
        UISkillScoreResume::onSkillScoreResumeFinished.Subscribe([&] { finishedAt = Time::Now(); });
    const float start = Time::Now();
    Bank(175000);
    Give(100);
    // 175,000 is three points and half a bar. 5.2 is 1.3 + 2 + 1 + 0.9 from the sum below, the
    // moment when the three points have been counted.
    game.RunFor(5.2);
    EXPECT_TRUE(screen.ShowsText("x3"));
    ASSERT_TRUE(game.RunUntil([&] { return !shownAt.empty(); }, 10));
    // The total, a full bar, the point, three counts, the emptying, half a bar and the rest.
    EXPECT_NEAR(finishedAt - start, 1.3f + 2 + 1 + 0.9f + 1.4f + 1 + 2, 0.2f);
    EXPECT_GE(shownAt[0], finishedAt);

    Bank(100);
    // Hiding the display in the middle of a summary must lift the pause, which is static and would
    // otherwise hold up later awards.
    Scenes::FindNode("Display")->SetActive(false);
    EXPECT_FALSE(CarSkillChain::pauseScoreConsuming);
}

TEST_F(SkillChain, HasASignThatFitsForEveryAwardInEveryLanguage) {
    ShowDisplay();
    Begin();
    for (const Languages::Language& language : Languages::All()) {
        Languages::Select(language.code);
        for (const Ref<CarSkill>& skill : Chain().GetNode().All<CarSkill>()) {
            for (const CarSkill::LevelTable::Entry& entry : skill->levelTable.entries) {
                const std::string name = entry.localizedString.Get();
                // Raises the display's event directly, so no award has to be driven for. The
                // seven-digit number makes the sign hold a long score beside the name.
                CarSkillChain::onConsumeScoreStarted(
                    {{skill->kind(), entry.level, entry.score, name, skill->isSpecial, skill->icon}, 1234567, 10});
                game.RunFor(0.85);
                EXPECT_TRUE(screen.ShowsText(name));
                EXPECT_THAT(screen.TextProblems(), IsEmpty());
            }
        }
    }
}

using SkillPerks = SkillGround;

TEST_F(SkillPerks, CompoundAndAreNeverAppliedTwice) {
    // Wreckage 30% and 40%, a longer wait and a higher cap.
    const auto save = SaveCarConfig::Load("drover", true, PrivateCopy);
    save->perksPurchased = {0, 10, 7, 14};
    save->Save();
    Begin("drover");
    car->Get<CarSkillPerkLoader>()->ResetAndApplyPerks();

    ground.Reach(40);
    AddProp("Cone", Ahead(0, 5));
    ground.Drive({}, 1);
    // 100 × 1.3 × 1.4: the two perks multiply, where adding their percentages would give 170.
    ASSERT_EQ(Awarded(), "Wreckage (Standard): 182; ");
    EXPECT_EQ(Chain().maxMultiplier, 7);
    EXPECT_EQ(Chain().maxChainDurationBonus, 2);

    save->perksPurchased.clear();
    save->Save();
    car->Get<CarSkillPerkLoader>()->ResetAndApplyPerks();
    // With no perks left the cap falls from 7 to 5, so applying them starts from the plain values
    // and not from the last result.
    EXPECT_EQ(Chain().maxMultiplier, 5);
}

TEST_F(SkillPerks, FillEveryCarsGridWithSomethingThatWorks) {
    Begin();
    for (const auto& bodywork : CarInventory::instance().bodyworks->bodyworks) {
        ASSERT_TRUE(bodywork->perkGrid) << bodywork->ident;
        EXPECT_EQ(bodywork->perkGrid->perks.size(), 16u);
        for (const CarSkillPerk& perk : bodywork->perkGrid->perks) {
            EXPECT_TRUE(perk.price.IsMasteryPointCurrency() && !perk.price.IsZero());
            // A brace left in the text would mean a placeholder that was not filled in.
            EXPECT_THAT(perk.GetLocalizedString(), testing::Not(testing::HasSubstr("{")));
            // A perk that raises no skill finds none here, and its data must then say None.
            const Ref<CarSkill> raised = car->Get<CarSkillPerkLoader>()->GetCarSkillWithType(perk.data->type);
            EXPECT_EQ(raised ? raised->kind() : CarSkillType::None, perk.data->skillRelated);
        }
    }
    const CarDataSkillPerkGrid& grid = *CarInventory::instance().bodyworks->GetBodyworkByIdent("solenne")->perkGrid;
    EXPECT_EQ(grid.GetPerk(0, 0)->GetLocalizedString(), "Drift scores 25% more points");
    EXPECT_EQ(grid.GetPerk(0, 3)->GetLocalizedString(), "Receive 8,000 coins at once");
    // Index 4 lies outside the grid and gives null.
    EXPECT_FALSE(grid.GetPerk(0, 4));
}

}  // namespace

}  // namespace vantrel
