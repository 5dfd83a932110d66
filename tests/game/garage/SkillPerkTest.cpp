/*
 * Checks the perk grid of the garage: which cells can be bought, what a purchase costs, and what
 * it changes in the save, the currencies and the skill rows. The fixture opens the perk screen for
 * the first car, and cases then pay with mastery points they grant themselves. Buying goes through
 * the same two steps as in play, selecting a cell and pressing the buy button, so the screen's own
 * checks decide whether anything happens.
 */
#include "engine/scene/Scenes.h"
#include "engine/ui/ImageBox.h"
#include "engine/ui/Label.h"
#include "game/driving/skills/CarDataSkillPerkGrid.h"
#include "game/economy/currency/CurrencyManager.h"
#include "game/economy/rewards/RewardWidgets.h"
#include "game/garage/Garage.h"
#include "game/garage/perks/GarageSkillPerk.h"
#include "game/garage/widgets/UIGarageSkillRow.h"
#include "game/save/car/SaveCarConfig.h"
#include "tests/support/GameTest.h"

namespace vantrel {

namespace {

class SkillPerkTest : public GameTest {
protected:
    void SetUp() override {
        StartGame();
        game.RunFor(1);
        garage = Scenes::Find<Garage>();
        garage->OnCarSkillPerksButtonPressed();
        game.RunFrames(2);
        perks = Scenes::Find<GarageSkillPerk>();
    }

    static void GiveMastery(int points) {
        CurrencyValue value;
        value.ident = "MasteryPoint";
        value.quantity = points;
        CurrencyManager::Add(value, "test");
    }
    // The buy button acts on the selected cell, so the selection has to be raised first. Nothing
    // is returned: a refused purchase shows only in the grid, the save or the balance.
    void Buy(int row, int column) {
        GarageSkillPerk::onSkillPerkButtonSelected(*perks->GetButton(row, column));
        perks->OnBuyPerkButtonPressed();
    }
    /// "P" bought, "o" on offer, "." out of reach, row by row.
    std::string Grid() const {
        std::string cells;
        for (const Ref<GarageSkillPerkButton>& button : perks->buttons)
            cells += button->isPurchased() ? 'P' : button->isAvailable() ? 'o' : '.';
        return cells;
    }

    Ref<Garage> garage;
    Ref<GarageSkillPerk> perks;
};

TEST_F(SkillPerkTest, ACellOpensWhenANeighbourIsBoughtAndIsPaidOnce) {
    EXPECT_EQ(Grid(), "o...............");
    GiveMastery(20);
    Buy(0, 0);
    Buy(0, 0);
    game.RunFor(1);
    // Buying the first cell opens the second and the fifth in reading order, which are its
    // neighbours to the right and below in rows of four.
    EXPECT_EQ(Grid(), "Po..o...........");
    const int price = perks->GetButton(0, 0)->perk()->price.quantity;
    // One price is gone although the cell was bought twice in a row.
    EXPECT_EQ(CurrencyManager::GetMasteryPoints().quantity, 20 - price);

    // Any bought neighbour opens a cell, the one above too.
    Buy(0, 1);
    Buy(1, 1);
    game.RunFor(1);
    EXPECT_TRUE(SaveCarConfig::Load("pika", false, ReadOnly)->IsPerkPurchased(1, 1));
    // With (0,0), (0,1) and (1,1) bought, (2,1) lies directly below a bought cell and opens. (2,2)
    // touches one only at a corner and stays shut.
    EXPECT_FALSE(perks->GetButton(2, 2)->isAvailable());
    EXPECT_TRUE(perks->GetButton(2, 1)->isAvailable());
}

TEST_F(SkillPerkTest, WithoutThePointsNothingIsBoughtAndACellOutOfReachShowsOnlyWhatItDoes) {
    // No points were given, so the purchase must leave the record untouched.
    Buy(0, 0);
    EXPECT_FALSE(SaveCarConfig::Load("pika", true, ReadOnly)->IsPerkPurchased(0, 0));

    GarageSkillPerk::onSkillPerkButtonSelected(*perks->GetButton(3, 3));
    EXPECT_TRUE(perks->detailsRoot->IsActive());
    EXPECT_TRUE(perks->completedRoot->IsActive());
    EXPECT_FALSE(perks->purchaseButton->GetNode().IsActive());
    EXPECT_EQ(perks->detailsTextDescription->Text(), perks->GetButton(3, 3)->perk()->GetLocalizedString());
    EXPECT_TRUE(perks->GetButton(3, 3)->frame->GetNode().IsActive());
    EXPECT_FALSE(perks->GetButton(0, 0)->frame->GetNode().IsActive());
}

TEST_F(SkillPerkTest, ACoinPerkPaysItsCoinsAndASkillPerkRaisesItsRow) {
    // On the first car, the third cell of the top row pays coins and the first raises near misses.
    const CarSkillPerk& coins = *perks->GetButton(0, 2)->perk();
    ASSERT_EQ(coins.data->type, CarDataSkillPerkType::SoftCoins);
    std::vector<std::string> sources;
    const Subscription added =
        CurrencyManager::onCurrencyAdded.Subscribe([&](const CurrencyValue& value, const std::string& from) {
            sources.push_back(fmt::format("{} {}", from, value.quantity));
        });
    GiveMastery(10);
    const int before = CurrencyManager::GetSoftCoins().quantity;
    // Finds the row by its perk type, since the order of rows is not fixed here. It returns an
    // empty string if there is none.
    const auto nearMiss = [&] {
        for (const Ref<UIGarageSkillRow>& row : perks->skillRowsContainer->AllInChildren<UIGarageSkillRow>())
            if (row->data->type == CarDataSkillPerkType::SkillMultiplierNearMiss) return row->skillMult->Text();
        return std::string();
    };
    const std::string stock = nearMiss();
    Buy(0, 0);
    EXPECT_NE(nearMiss(), stock);
    // The coin cell is reached by buying its way along the top row, because each purchase opens
    // the next cell.
    Buy(0, 1);
    Buy(0, 2);
    EXPECT_EQ(CurrencyManager::GetSoftCoins().quantity, before + coins.value);
    EXPECT_EQ(sources.back(), fmt::format("skill_perk_soft_coins_bonus {}", coins.value));
}

}  // namespace

}  // namespace vantrel
