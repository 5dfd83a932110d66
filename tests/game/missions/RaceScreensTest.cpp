#include "engine/scene/Scenes.h"
#include "game/driving/CarPhysics.h"
#include "game/economy/currency/CurrencyManager.h"
#include "game/missions/display/UIOpponentInfo.h"
#include "game/services/ads/AdManager.h"
#include "tests/support/GameTest.h"

namespace vantrel {
namespace {

class RaceScreens : public GameTest {
protected:
    RaceScreens() { StartGame(); }

    static std::vector<Rect> ShownLabels() {
        std::vector<Rect> shown;
        for (const Ref<UIOpponentInfo>& info : Scenes::FindAll<UIOpponentInfo>()) {
            if (const Rect box = info->Lettering(); !box.IsEmpty()) shown.push_back(box);
        }
        return shown;
    }
};

TEST_F(RaceScreens, TheLabelsOfAPackAheadNeverCoverOneAnother) {
    Play("mission lakeside_harbour_sprint\nwait-started\nautopilot");
    int framesWithSeveral = 0;
    for (int frame = 0; frame < 300; ++frame) {
        game.RunFrames(1);
        const std::vector<Rect> shown = ShownLabels();
        framesWithSeveral += shown.size() > 1;
        for (size_t i = 0; i < shown.size(); ++i) {
            for (size_t j = i + 1; j < shown.size(); ++j)
                ASSERT_TRUE(shown[i].Intersection(shown[j]).IsEmpty()) << "frame " << frame;
        }
    }
    EXPECT_GT(framesWithSeveral, 0) << "the start puts the three opponents ahead together";
}

TEST_F(RaceScreens, AnOpponentBehindTheCameraShowsNoLabel) {
    Play("mission lakeside_harbour_sprint\nwait-started");
    // Turned round on the grid, the player's car looks away from the pack that is still ahead in the race.
    const Node& car = CarPhysics::player->GetNode();
    const Vec3 at = car.Position();
    Play(fmt::format("drop-car {} {} {} {}\nwait 1.5", at.x, at.y, at.z, ToEuler(car.Rotation()).y + 180));
    EXPECT_THAT(ShownLabels(), testing::IsEmpty());
}

TEST_F(RaceScreens, OnlyTheResultsOwnVideoPaysItsBonusAndOnlyOnce) {
    Play("mission lakeside_harbour_sprint\nwait-started\nautopilot\nwait-finished 150\nwait-node Results/Buttons 40");
    const int paid = CurrencyManager::GetSoftCoins().quantity;
    AdManager::onVideoRewardClosed("DailyReward", true);
    AdManager::onVideoRewardClosed("FinishRace", false);
    EXPECT_EQ(CurrencyManager::GetSoftCoins().quantity, paid) << "another video, or one not watched to its end";

    AdManager::onVideoRewardClosed("FinishRace", true);
    const int withBonus = CurrencyManager::GetSoftCoins().quantity;
    EXPECT_GT(withBonus, paid);
    AdManager::onVideoRewardClosed("FinishRace", true);
    EXPECT_EQ(CurrencyManager::GetSoftCoins().quantity, withBonus);
    Play("tap Continue\nwait-loaded\nexpect-mission lakeside_free_roam");
}

}  // namespace
}  // namespace vantrel
