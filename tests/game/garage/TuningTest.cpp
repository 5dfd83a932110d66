/*
 * Checks the tuning screen from the button bar to the saved record: buying and installing upgrade
 * levels, moving sliders, and the graphs and help that follow the selection. Almost everything
 * hangs on the event Garage::onTuneButtonSelected, which the fixture raises through Select in
 * place of a tap. Two kinds of state are kept apart: upgrade levels live in SaveCarTuneUpgrade and
 * are written at once, while slider values change the tune of the shown car and are saved on
 * leaving. Cases that need owned levels edit a private copy of the upgrade record and save it
 * before selecting.
 */
#include "engine/scene/Scenes.h"
#include "engine/ui/ImageBox.h"
#include "engine/ui/Label.h"
#include "engine/ui/charts/Chart.h"
#include "engine/ui/controls/Slider.h"
#include "game/car/catalogue/CarInventory.h"
#include "game/car/catalogue/config/CarConfig.h"
#include "game/car/catalogue/entries/CarDataEngine.h"
#include "game/car/catalogue/tune/CarTuneLoader.h"
#include "game/car/model/CarModel.h"
#include "game/car/model/parts/CarModelBodywork.h"
#include "game/economy/currency/CurrencyManager.h"
#include "game/economy/rewards/RewardWidgets.h"
#include "game/garage/Garage.h"
#include "game/garage/tuning/GarageHelpScroll.h"
#include "game/garage/tuning/GarageTune.h"
#include "game/garage/tuning/GarageTuneBar.h"
#include "game/garage/tuning/GarageTuneGraphs.h"
#include "game/garage/tuning/GarageTuneWidgets.h"
#include "game/save/car/SaveCarConfig.h"
#include "game/save/car/SaveCarTuneBalance.h"
#include "game/save/car/SaveCarTuneUpgrade.h"
#include "tests/support/GameTest.h"

namespace vantrel {

namespace {

using enum GarageTuneType;

class TuningTest : public GameTest {
protected:
    // The bar and the tune panel are looked up only after tuning has been opened and two frames
    // have run, as these lookups do not ask for inactive objects.
    void SetUp() override {
        StartGame();
        game.RunFor(1);
        garage = Scenes::Find<Garage>();
        garage->OnTuneButtonPressed();
        game.RunFrames(2);
        bar = Scenes::Find<GarageTuneBar>();
        tune = Scenes::Find<GarageTune>();
    }

    // Stands for a tap on a bar button. The level travels as text in the button's extra field, and
    // the help is left empty, which matters to the case about the help text.
    static void Select(GarageTuneType type, int level = 0) {
        Garage::onTuneButtonSelected({type, "", std::to_string(level), {}});
    }
    static int Coins() { return CurrencyManager::GetSoftCoins().quantity; }
    // A car with no entry for the upgrade gives a default progress, so callers can compare levels
    // without a check for null.
    static CarTuneUpgradeProgress Progress(std::string_view upgrade) {
        const auto found = SaveCarTuneUpgrade::Load("pika", ReadOnly)->GetUpgradeProgressByIdent(upgrade);
        return found ? *found : CarTuneUpgradeProgress{};
    }
    static bool IsShown(const Ref<Node>& node) { return node->IsActive(); }
    static bool IsShown(const Component& component) { return component.GetNode().IsActive(); }
    // This is the live tune held by the garage, returned by reference: writing to it changes the
    // shown car's record but saves nothing.
    CarConfigTune& ShownTune() const { return *garage->lastSaveCarConfig()->config->tune; }
    std::vector<Ref<GarageTuneButton>> Buttons() const { return bar->barScroll->Buttons(); }

    Ref<Garage> garage;
    Ref<GarageTuneBar> bar;
    Ref<GarageTune> tune;
};

TEST_F(TuningTest, ALevelIsPaidOnceInstalledAtOnceAndNamedForTheAccounts) {
    Play("give-coins 5000");
    const int before = Coins();
    std::vector<std::string> heard;
    const Subscription spent = CurrencyManager::onCurrencySpentSucceeded.Subscribe(
        [&](const CurrencyValue& price, const std::string& item, const std::string& category) {
            heard.push_back(fmt::format("{} {} {}", item, category, price.quantity));
        });
    const Subscription bought =
        Garage::onTuneUpgradePurchased.Subscribe([&](const std::string& car, const GarageTuneButtonInfo& info) {
            heard.push_back("bought " + car + info.extra);
        });
    const Subscription installed = Garage::onTuneUpgradeInstalled.Subscribe(
        [&](const std::string& car, const GarageTuneButtonInfo& info) { heard.push_back("in " + car + info.extra); });

    bar->LoadOption(MenuPartNitro);
    Select(PartNitro, 1);
    ASSERT_TRUE(IsShown(*tune->buttonBuy));
    tune->OnBuyButtonPressed();
    tune->OnBuyButtonPressed();  // A second tap before the button has gone.

    EXPECT_EQ(Coins(), before - 1000);
    // One charge, one purchase and one installation are heard, in that order, in spite of the
    // second press. The accounts get the button type and level joined as PartNitro_1.
    EXPECT_EQ(heard, (std::vector<std::string>{"PartNitro_1 buy_tune_upgrade 1000", "bought pika1", "in pika1"}));
    EXPECT_EQ(Progress("Nitro").levelPurchased, 1);
    EXPECT_EQ(Progress("Nitro").levelSelected, 1);
    EXPECT_GT(ShownTune().engine.nitroDuration, 0);
    EXPECT_EQ(garage->carTuneLoader()->configTune, garage->lastSaveCarConfig()->config->tune);

    // Level 3 is out of reach and level 2 is dearer than what is left: neither charges nor writes.
    Select(PartNitro, 3);
    tune->OnBuyButtonPressed();
    CurrencyValue most;
    // Spends all but 2500 coins, which is less than level 2 costs. The balance must then still be
    // 2500 after the attempt.
    most.quantity = Coins() - 2500;
    ASSERT_TRUE(CurrencyManager::Spend(most, "test", "test"));
    Select(PartNitro, 2);
    tune->OnBuyButtonPressed();
    EXPECT_EQ(Coins(), 2500);
    EXPECT_EQ(Progress("Nitro").levelPurchased, 1);
}

TEST_F(TuningTest, TheButtonsOfferOnlyTheNextLevelAndWhatIsOwnedButNotInstalled) {
    bar->LoadOption(MenuPartExhaust);
    // The pair is buy first and install second, read straight after the selection with no frame in
    // between.
    const auto offers = [&](int level) {
        Select(PartExhaust, level);
        return std::pair(IsShown(*tune->buttonBuy), IsShown(tune->buttonInstall));
    };
    // On a stock car level 0 is installed, so it offers nothing. Level 1 is next and can be
    // bought, and level 2 has to wait for it.
    EXPECT_EQ(offers(0), std::pair(false, false));
    EXPECT_EQ(offers(1), std::pair(true, false));
    EXPECT_EQ(offers(2), std::pair(false, false));

    const auto save = SaveCarTuneUpgrade::Load("pika", PrivateCopy);
    *save->GetOrCreateUpgradeProgressByIdent("Exhaust") = {"Exhaust", 2, 2};
    save->Save();
    // With level 2 owned and installed, the stock part can be put back without paying, level 2
    // itself offers nothing, and level 3 is now the next to buy.
    EXPECT_EQ(offers(0), std::pair(false, true));
    EXPECT_EQ(offers(2), std::pair(false, false));
    EXPECT_EQ(offers(3), std::pair(true, false));

    Select(PartExhaust, 0);
    tune->OnInstallTuneUpgradePressed();
    // Going back to a lower level changes only what is installed. The purchase is kept, so level 2
    // need not be paid for again.
    EXPECT_EQ(Progress("Exhaust").levelSelected, 0);
    EXPECT_EQ(Progress("Exhaust").levelPurchased, 2);

    // A menu has nothing to sell.
    Select(MenuPartExhaust);
    EXPECT_EQ(std::pair(IsShown(*tune->buttonBuy), IsShown(tune->buttonInstall)), std::pair(false, false));
}

TEST_F(TuningTest, InstallingALevelKeepsTheSlidersOfThisVisit) {
    ShownTune().brake.balance = 0.8f;
    ShownTune().transmission.finalDriveRatio = 4.4f;
    const auto save = SaveCarTuneUpgrade::Load("pika", PrivateCopy);
    // Sets the level as owned but leaves it uninstalled, so the install button applies without any
    // coins.
    save->GetOrCreateUpgradeProgressByIdent("Piston")->levelPurchased = 1;
    save->Save();
    const float torque = ShownTune().engine.torque;

    bar->LoadOption(MenuPartPiston);
    Select(PartPiston, 1);
    tune->OnInstallTuneUpgradePressed();
    // The new piston has to raise the torque while both slider values set above survive, so
    // installing may not rebuild the whole tune from the saved balance.
    EXPECT_GT(ShownTune().engine.torque, torque);
    EXPECT_FLOAT_EQ(ShownTune().brake.balance, 0.8f);
    EXPECT_FLOAT_EQ(ShownTune().transmission.finalDriveRatio, 4.4f);
    // Nothing is written until tuning is left.
    EXPECT_FLOAT_EQ(SaveCarTuneBalance::Load("pika", ReadOnly)->brakeBalance, 0.5f);
}

TEST_F(TuningTest, LevelButtonsAreMarkedFromTheRecord) {
    Select(MenuPartExhaust);
    const auto marks = [&] {
        std::string shown;
        for (const Ref<GarageTuneButton>& button : Buttons())
            shown += button->installed->IsActive() ? 'I' : button->locked->IsActive() ? 'L' : '.';
        return shown;
    };
    ASSERT_EQ(Buttons().size(), 4);
    // Stock is installed, level 1 can be bought, and levels 2 and 3 are locked. Once level 1 is
    // owned and installed the marks move along by one, to .I.L.
    EXPECT_EQ(marks(), "I.LL");

    const auto save = SaveCarTuneUpgrade::Load("pika", PrivateCopy);
    *save->GetOrCreateUpgradeProgressByIdent("Exhaust") = {"Exhaust", 1, 1};
    save->Save();
    Select(PartExhaust, 2);
    EXPECT_EQ(marks(), ".I.L");
    // Selecting level 2 marks the button at index 2, because level 0 has a button of its own.
    EXPECT_TRUE(Buttons()[2]->selected->GetNode().IsActive());
    EXPECT_FALSE(Buttons()[1]->selected->GetNode().IsActive());
}

TEST_F(TuningTest, TheTreeClimbsToTheExitAndOffersOneKindOfCharger) {
    // The back button of the top menu leaves tuning, while that of a submenu leads to its parent.
    EXPECT_EQ(bar->backButton->info.customType, ExitTune);
    Select(MenuParts);
    EXPECT_EQ(bar->backButton->info.customType, Root);
    const auto lists = [&](GarageTuneType menu) {
        return std::ranges::any_of(Buttons(), [&](const auto& button) { return button->info.customType == menu; });
    };
    // Which charger is listed depends on the engine, and exactly one of the two may appear. The
    // count of 14 therefore holds for either kind.
    const bool isTurbocharged = CarTuneLoader::GetEngine(ShownTune())->isTurbocharged;
    EXPECT_EQ(lists(MenuPartTurbo), isTurbocharged);
    EXPECT_EQ(lists(MenuPartSupercharger), !isTurbocharged);
    EXPECT_EQ(Buttons().size(), 14);
    EXPECT_EQ(Scenes::Find<GarageTuneBarHeader>()->text->Text(), "Parts");

    Select(Root);
    Select(ExitTune);
    EXPECT_FALSE(garage->carTuneRoot->IsActive());
    EXPECT_TRUE(garage->carSelectionRoot->IsActive());
}

TEST_F(TuningTest, TheHelpFollowsMenusButNotLevelsOrSettings) {
    const GarageHelpScroll& help = *Scenes::Find<GarageTuneHelp>()->scroll;
    const GarageTuneBarOption& exhaust = *bar->GetOption(MenuPartExhaust);
    // Passes the option's own help along, as Select would send an empty one.
    Garage::onTuneButtonSelected({exhaust.type, "", exhaust.extra, exhaust.localizedHelp});
    const std::string shown = help.text->Text();
    EXPECT_EQ(shown, exhaust.localizedHelp.Get());
    Select(PartExhaust, 1);
    Select(TuneBrakeBalance);
    // Levels and slider settings also arrive with empty help, yet the text stays. Only a menu
    // replaces it, even with nothing, as the last step shows.
    EXPECT_EQ(help.text->Text(), shown);
    Select(MenuPartNitro);  // Without its help.
    EXPECT_EQ(help.text->Text(), "");
}

TEST_F(TuningTest, SlidersWriteTheShownCarsTuneInTheirRanges) {
    Select(MenuTune);
    Select(MenuTuneTransmission);
    ASSERT_TRUE(bar->slider->GetNode().IsActive());
    bar->slider->slider->SetValue(0.5f);
    // The middle of the slider gives 4.1, so the slider runs from 0 to 1 and is mapped onto the
    // range of the ratio. The label shows two decimals.
    EXPECT_FLOAT_EQ(ShownTune().transmission.finalDriveRatio, 4.1f);
    EXPECT_EQ(bar->slider->textValue->Text(), "4.10");

    bar->slider->slider->SetValue(1);
    // A step past either end must leave the slider at 1 or 0.
    bar->slider->OnIncrementButtonPressed();
    EXPECT_FLOAT_EQ(bar->slider->slider->GetValue(), 1);
    bar->slider->slider->SetValue(0);
    bar->slider->OnDecrementButtonPressed();
    EXPECT_FLOAT_EQ(bar->slider->slider->GetValue(), 0);

    Select(MenuTuneTirePressure);
    ASSERT_TRUE(bar->doubleSliders->GetNode().IsActive());
    bar->doubleSliders->slider2->SetValue(0.3f);
    // Tyre pressure is stored as the slider's own value, without mapping: 0.3 is written as it is
    // and shown as 30%. The second slider is the rear axle.
    EXPECT_FLOAT_EQ(ShownTune().tire.tirePressureRear, 0.3f);
    EXPECT_EQ(bar->doubleSliders->textValue2->Text(), "30%");
}

TEST_F(TuningTest, AStepDownOnADoubleSliderEndsLikeADragAndAHiddenOneIsSilent) {
    std::string heard;
    const Subscription changed = Garage::onTuneDoubleSliderValueChanged.Subscribe([&](auto&) { heard += 'c'; });
    const Subscription finished = Garage::onTuneDoubleSliderDragFinished.Subscribe([&](auto&) { heard += 'f'; });
    Select(MenuTune);
    Select(MenuTuneSuspensionStiffness);
    GarageTuneDoubleSlider& sliders = *bar->doubleSliders;
    sliders.OnSlider1IncrementButtonPressed();
    // A step up is heard as two changes, a step down as one change and then the end of a drag. The
    // exchange empties the log, so each step is judged alone.
    EXPECT_EQ(std::exchange(heard, ""), "cc");
    sliders.OnSlider1DecrementButtonPressed();
    EXPECT_EQ(std::exchange(heard, ""), "cf");

    // The nitro menu hides the double sliders, and a press that still reaches them may raise
    // nothing.
    Select(MenuTuneNitro);
    sliders.OnSlider1DecrementButtonPressed();
    EXPECT_EQ(heard, "");
}

TEST_F(TuningTest, TheArchCorrectionStopsAtTheTopOfTheTravel) {
    // An arch that every tyre reaches, however high the body goes.
    CarWheelPosition& front = garage->BuiltModel()->bodywork->frontWheelsPosition;
    front.archOffsetX = 0;
    front.archOffsetY = -10;
    Select(MenuTune);
    Select(MenuTuneSuspensionHeight);
    bar->doubleSliders->slider1->SetValue(0.9f);
    // The step down ends like a drag, which is what sets the correction off. With an arch that
    // stays in reach of the tyre, the height climbs until it meets the limit of 1 and must stop
    // there, on the tune and the slider alike.
    bar->doubleSliders->OnSlider1DecrementButtonPressed();
    game.RunFor(3);
    EXPECT_FLOAT_EQ(ShownTune().suspension.distanceFront, 1);
    EXPECT_FLOAT_EQ(bar->doubleSliders->slider1->GetValue(), 1);
}

TEST_F(TuningTest, TheDynoDrawsTheBrowsedLevelAgainstTheInstalledOne) {
    GarageTuneDynoGraph& dyno = *Scenes::Find<GarageTuneDynoGraph>();
    const auto save = SaveCarTuneUpgrade::Load("pika", PrivateCopy);
    *save->GetOrCreateUpgradeProgressByIdent("Exhaust") = {"Exhaust", 1, 1};
    save->Save();
    // Gives the highest point of a curve, or 0 for an empty one.
    const auto peak = [&](const std::string& category) {
        float most = 0;
        for (const Vec2 point : dyno.graph->PointsOf(category)) most = std::max(most, point.y);
        return most;
    };
    Select(MenuPartExhaust);
    Select(PartExhaust, 2);
    ASSERT_TRUE(dyno.root->IsActive());
    EXPECT_EQ(dyno.graph->PointsOf("Torque").size(), 21);
    // The solid curve is the browsed level 2 and the translucent one the installed level 1, so the
    // better exhaust must peak higher.
    EXPECT_GT(peak("Torque"), peak("TorqueTranslucent"));
    EXPECT_GT(peak("PowerTranslucent"), 0);
    EXPECT_FLOAT_EQ(dyno.graph->vertical.viewSize, 5 * dyno.graph->vertical.mainDivisions);

    Select(PartExhaust, 1);
    // Browsing the installed level leaves nothing to compare, so the translucent curve is removed
    // and not drawn on top of the other.
    EXPECT_TRUE(dyno.graph->PointsOf("TorqueTranslucent").empty());
    Select(MenuPartNitro);
    EXPECT_FALSE(dyno.root->IsActive());
}

TEST_F(TuningTest, GearSlidersKeepLowerGearsAtLeastAsShortAsHigherOnes) {
    GarageTuneTransmissionSliders& gears = *Scenes::Find<GarageTuneTransmissionSliders>();
    GarageTuneTransmissionGraph& graph = *Scenes::Find<GarageTuneTransmissionGraph>();
    // The number of gears is set before the menu is selected, so that the sliders and the graph
    // open with eight. The graph draws the seventh gear but has no line for the eighth.
    ShownTune().transmission.numGears = 8;
    Select(MenuTune);
    Select(MenuTuneTransmission);
    ASSERT_TRUE(gears.root->IsActive() && graph.root->IsActive());
    EXPECT_EQ(graph.graph->PointsOf("Gear7").size(), 2);
    EXPECT_TRUE(graph.graph->PointsOf("Gear8").empty());

    const auto& ratios = ShownTune().transmission.gearRatios;
    // Gears are counted from 1 and sliders from 0, so sliders[2] below is third gear.
    const auto position = [&](int gear) { return gears.sliders[gear - 1]->GetValue(); };
    const float fourth = position(4);
    // Lowering third below fourth drags fourth down to the same position, and every higher gear
    // has to stay at or under it.
    gears.sliders[2]->SetValue(fourth - 0.1f);
    EXPECT_FLOAT_EQ(position(4), fourth - 0.1f);
    EXPECT_LE(position(8), fourth - 0.1f);
    // Raising third above first pushes first and second up to it. In the loop each gear's ratio
    // must then be at least that of the next.
    gears.sliders[2]->SetValue(position(1) + 0.05f);
    EXPECT_FLOAT_EQ(position(1), position(3));
    EXPECT_FLOAT_EQ(position(2), position(3));
    for (int gear = 1; gear < 8; ++gear) EXPECT_GE(ratios[gear - 1], ratios[gear]) << gear;

    // The button takes the gear number, so 5 changes the ratio at index 4.
    gears.OnDecrementButtonPressed(5);
    EXPECT_EQ(gears.values[4]->Text(), Format::Number(ratios[4], "N2"));
    // The position is spread evenly over the range: with limits of 1 and 5, a position of 0.25
    // would give 1 + 4 * 0.25 = 2.
    EXPECT_NEAR(ratios[4], gears.minValue() + (gears.maxValue() - gears.minValue()) * position(5), 1e-5f);

    // A reset restores the ratios of all gears from the default tune of the car's bodywork, not
    // just the gear changed last.
    gears.OnResetButtonPressed();
    EXPECT_EQ(
        ratios,
        CarInventory::instance().bodyworks->GetBodyworkByIdent("pika")->defaultConfig->tune->transmission.gearRatios);
}

}  // namespace

}  // namespace vantrel
