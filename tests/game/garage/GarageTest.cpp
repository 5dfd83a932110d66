/*
 * Drives the garage scene in a running game and checks what a player would meet there: which car
 * is drawn, which panels and buttons answer, where the preview camera looks and what reaches the
 * saves. The cases mix scripted input through Play with direct calls and with raising static
 * events, so a panel can count as open without being built. Effects arrive over later frames, so
 * cases step the game with RunFor, RunFrames or RunUntil between an action and its check where
 * time has to pass. Some cases also write static state, such as the collected stars or the nitro
 * request, and set it themselves before they rely on it.
 */
#include <filesystem>

#include "engine/content/Assets.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/assets/Texture.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "engine/ui/ImageBox.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widget.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/pointer/PointerRouter.h"
#include "game/app/loading/SceneLoader.h"
#include "game/app/settings/UISettings.h"
#include "game/car/catalogue/CarInventory.h"
#include "game/car/catalogue/config/CarConfig.h"
#include "game/car/model/CarModel.h"
#include "game/car/model/CarModelLoader.h"
#include "game/car/model/parts/CarModelBodywork.h"
#include "game/common/TouchScreenHandler.h"
#include "game/driving/CarPhysics.h"
#include "game/driving/skills/CarDataSkillPerkGrid.h"
#include "game/driving/skills/CarSkillChain.h"
#include "game/driving/skills/CarSkillPerkLoader.h"
#include "game/economy/currency/UIStashButton.h"
#include "game/economy/rewards/Reward.h"
#include "game/economy/shop/UIShopIAP.h"
#include "game/garage/Garage.h"
#include "game/garage/cameras/GarageCameraBackgroundBlur.h"
#include "game/garage/cameras/GarageCameraCarPurchase.h"
#include "game/garage/cameras/GaragePreviewCamera.h"
#include "game/garage/stages/GarageStageSelection.h"
#include "game/garage/tuning/GarageHelpScroll.h"
#include "game/garage/tuning/GarageInstallNitroUpgradeRequest.h"
#include "game/garage/tuning/GarageTuneBar.h"
#include "game/garage/tuning/GarageTuneButtonInfo.h"
#include "game/garage/widgets/GarageItemLocked.h"
#include "game/garage/widgets/UICarIcon.h"
#include "game/garage/widgets/UIGarageSkillRow.h"
#include "game/save/car/SaveCarConfig.h"
#include "game/save/car/SaveCarTuneBalance.h"
#include "game/services/store/UIRateUs.h"
#include "game/world/stages/StageData.h"
#include "tests/support/GameTest.h"
#include "tools/playtest/InterfaceDriver.h"
#include "tools/playtest/Pictures.h"

namespace vantrel {

namespace {

class GarageTest : public GameTest {
protected:
    // The garage is looked up only after the game has run for a second. The reference belongs to
    // that scene, so a case that loads the main menu again has to look the garage up anew.
    void SetUp() override {
        StartGame();
        game.RunFor(1);
        garage = Scenes::Find<Garage>();
    }

    // Uses the lookup without Inactive::Include, so a node that exists but is switched off is
    // meant to count as not shown.
    static bool IsShown(std::string_view path) { return static_cast<bool>(Scenes::FindNode(path)); }
    // Visibility is read from the main camera's layers, not from the car's nodes: a car can exist
    // and be active while the camera still leaves its layer out.
    static bool IsCarVisible() { return Camera::Main()->layers.Contains(Layers::Index("CarBodywork")); }

    // T must sit on the root of the template, because Get is asked of the new instance itself and
    // the result is dereferenced at once.
    template <class T>
    static T& Place(const std::string& path) {
        return *Instantiate(Assets::Require<Template>(path), Scenes::FindNode("Main menu")).Get<T>();
    }

    Ref<Garage> garage;
};

TEST_F(GarageTest, ACarIsHiddenUntilItRestsOnItsWheels) {
    garage->ChangeCar("drover");
    // No frame has run since ChangeCar, so the layer has to be taken from the camera within that
    // very call.
    ASSERT_FALSE(IsCarVisible());
    // Its parts arrive over several frames, and none may be drawn before the rest.
    int partsDrawnEarly = 0;
    // The wait ends as soon as the car shows and fails after 2. Until then the layer of each part
    // is compared with the camera's, so a part left on some other visible layer is counted too,
    // not just one on CarBodywork.
    ASSERT_TRUE(game.RunUntil(
        [&] {
            if (IsCarVisible()) return true;
            for (const Ref<MeshRenderer>& part : garage->car()->GetNode().AllInChildren<MeshRenderer>())
                partsDrawnEarly += Camera::Main()->layers.Contains(part->GetNode().Layer());
            return false;
        },
        2));
    EXPECT_EQ(partsDrawnEarly, 0);
    // The car must already be at rest when it first shows: it stands on four wheels, and holding
    // Up for a second may not move it by more than 0.005, so neither settling nor driving input
    // shifts it.
    const Vec3 first = garage->car()->GetNode().Position();
    EXPECT_EQ(garage->car()->GetNumWheelsGrounded(), 4);
    Play("hold Up 1");
    EXPECT_TRUE(IsNear(garage->car()->GetNode().Position(), first, 0.005f));

    // A second change during the delay must not uncover a car that is half built.
    garage->ChangeCar("meridian");
    // The wait for the built model plus 0.25 puts the next change inside the delay before meridian
    // is shown. If that pending reveal survived the change, it could fall due within the following
    // 0.2 and show pika unfinished.
    ASSERT_TRUE(game.RunUntil([&] { return static_cast<bool>(garage->BuiltModel()); }, 2));
    game.RunFor(0.25);
    garage->ChangeCar("pika");
    game.RunFor(0.2);
    EXPECT_FALSE(IsCarVisible());
}

TEST_F(GarageTest, ACarBoughtWhileItLoadsIsPaidOnceAndPresentedOnce) {
    int presentations = 0;
    // The handler captures a local counter by reference, so the subscription is kept in a local
    // declared after it and ends first.
    const Subscription finished = GarageCameraCarPurchase::onAnimationFinished.Subscribe([&] { ++presentations; });
    Play("give-coins 40000\ntap garage.cars");
    garage->ChangeCar("meridian");
    const Ref<Button> buy = Scenes::FindNode("Actions/Buy")->Get<Button>();
    // Both clicks come without a frame between them, while the car is still loading. A second
    // charge would leave fewer than the 25000 coins expected below.
    buy->Click();
    buy->Click();
    Play("wait-for garage.claim.button\nexpect-coins 25000");
    // Paying and claiming are separate steps in the record: the car stays unclaimed until the
    // claim button is tapped. The wait of 8 after that tap leaves time for a second presentation
    // to finish and be counted.
    EXPECT_FALSE(SaveCarConfig::Load("meridian", true, ReadOnly)->claimed);
    Play("tap garage.claim.button\nexpect-text \"Cars 2/8\"\nwait 8");
    EXPECT_TRUE(SaveCarConfig::Load("meridian", true, ReadOnly)->claimed);
    EXPECT_EQ(presentations, 1);
}

TEST_F(GarageTest, PanelsBlurTheRoomAndHoldAPresentationBackUntilTheLastCloses) {
    int blurs = 0, claims = 0;
    const Subscription blurred = GarageCameraBackgroundBlur::onBackgroundBlurEnabled.Subscribe([&] { ++blurs; });
    const Subscription claimed = Garage::onCarClaimedStarted.Subscribe([&] { ++claims; });
    // A record that is purchased but not claimed is what makes showing this car start a
    // presentation, so it is saved before the car is changed.
    const auto prize = SaveCarConfig::Load("meridian", true, PrivateCopy);
    prize->purchased = true;
    prize->claimed = false;
    prize->Save();

    // Two panels overlap: the shop, opened by its event alone, and the settings. Closing the shop
    // leaves the settings open, so the claim must still be held back after a full second. Escape
    // then closes the last panel and lets it start.
    UIShopIAP::onEnabled();
    Scenes::Find<UISettings>()->Enable(true);
    TakePicture(game);
    garage->ChangeCar("meridian");
    UIShopIAP::onDisabled();
    game.RunFor(1);
    EXPECT_EQ(claims, 0);

    Play("press Escape\nwait 0.15");
    // The count covers both panels, so the second one to open must not raise the blur event again.
    EXPECT_EQ(blurs, 1);
    EXPECT_EQ(claims, 1);
    // Once the last panel is gone the camera has to draw both the car's layer and the room's
    // again.
    EXPECT_TRUE(IsCarVisible());
    EXPECT_TRUE(Camera::Main()->layers.Contains(Layers::Index("Default")));
}

TEST_F(GarageTest, AdoptsARecordSavedElsewhereAndKeepsEditsOnLeavingTuning) {
    const Ref<CarPhysics> car = garage->car();
    // A private copy that is edited and saved acts as a writer outside the garage. The garage has
    // to take over the new record while keeping the same CarPhysics, so the car is not replaced
    // for it.
    const auto other = SaveCarConfig::Load("pika", true, PrivateCopy);
    other->SetPerkPurchased(0, 0);
    other->Save();
    EXPECT_EQ(garage->car(), car);
    EXPECT_EQ(garage->carModelLoader()->configModel, other->config->model);

    garage->OnTuneButtonPressed();
    // This changes the record the garage holds, which is written when tuning is left. The perk
    // from the other copy must survive that write, or adopting the record has failed.
    garage->lastSaveCarConfig()->config->tune->brake.balance = 0.8f;
    Play("tap \"Back from tuning\"\nwait 0.2");
    EXPECT_TRUE(SaveCarConfig::Load("pika", true, ReadOnly)->IsPerkPurchased(0, 0));
    EXPECT_FLOAT_EQ(SaveCarTuneBalance::Load("pika", ReadOnly)->brakeBalance, 0.8f);

    // The list shows the new picture, and the catalogue's again once the file is gone.
    const auto bodywork = CarInventory::instance().bodyworks->defaultBodywork;
    UICarIcon& icon = *Scenes::FindNode("Content/pika")->InChildren<UICarIcon>();
    // The catalogue's sprite is kept for comparison. After the visit to tuning the row must hold a
    // different one of 512 by 256, which comes from the car's screenshot.
    const std::shared_ptr<Sprite> stock = Assets::Require<Sprite>(bodywork->icon.path);
    ASSERT_TRUE(icon.image->sprite);
    EXPECT_NE(icon.image->sprite, stock);
    EXPECT_EQ(icon.image->sprite->Size(), Vec2(512, 256));
    // Removing the file returns false if it was not there, so this also proves that a screenshot
    // had been written. The icon is then loaded again and given two frames before it is compared.
    ASSERT_TRUE(std::filesystem::remove(bodywork->GetScreenshotPath()));
    icon.Load("pika");
    game.RunFrames(2);
    EXPECT_EQ(icon.image->sprite, stock);
}

TEST_F(GarageTest, TheHeaderFollowsScreensAndPanelsAndTheOverviewReturnsWhenceItCame) {
    Play("tap garage.cars");
    // The event alone is enough for the header to switch to its shop layout, which hides Home and
    // the car class. Closing has to restore the layout of the car list, the screen underneath.
    UIShopIAP::onEnabled();
    EXPECT_TRUE(IsShown("Header/Progress/Stashes"));
    EXPECT_FALSE(IsShown("Header/Home") || IsShown("Car class"));
    UIShopIAP::onDisabled();
    EXPECT_TRUE(IsShown("Header/Home") && IsShown("Car class"));

    Play("tap \"Touch area\"");
    EXPECT_FALSE(IsShown("Stashes"));
    // The overview is left twice. The first return leads back to the list, where Home is within
    // reach. The second overview is opened from the main menu, so leaving it must end there.
    Play("tap \"Back from overview\"\ntap Home\ntap \"Touch area\"\ntap \"Back from overview\"");
    EXPECT_TRUE(IsShown("Main menu") && IsShown("Settings button"));
}

TEST_F(GarageTest, ButtonsWithNothingBehindThemAnswerNoTap) {
    // The coin shop that the stashes open, the saved-games service and the store page to rate are not in this game.
    const struct {
        std::string path;
        bool looksDisabled;  ///< A display that is no button looks the same either way.
    } cases[] = {{"Header/Progress/Stashes", false}, {"Saved games/Button", true}, {"Rate/Button", true}};
    int raised = 0;
    const Subscription shop = UIStashButton::onSoftCoinsButtonPressed.Subscribe([&] { ++raised; });
    const Subscription rating = UIRateUs::onRateUsRequested.Subscribe([&] { ++raised; });
    for (const auto& c : cases) {
        // Some of these buttons sit on panels that are not open yet, so inactive nodes are
        // searched as well.
        const Button& button = *Scenes::FindNode(c.path, Inactive::Include)->Get<Button>();
        EXPECT_FALSE(button.interactable) << c.path;
        EXPECT_EQ(button.feedback, c.looksDisabled) << c.path;
    }
    EXPECT_THROW(Play("tap Stashes"), PlayError);
    Scenes::Find<UISettings>()->Enable(true);
    game.RunFor(0.6);
    Play("tap \"Content tab\"");
    // This step succeeding first shows that the failure of the next one comes from the button
    // refusing the tap, and not from the button being scrolled out of view.
    Play("locate Rate/Button");  // It is in sight.
    EXPECT_THROW(Play("tap Rate/Button"), PlayError);
    EXPECT_EQ(raised, 0);
}

TEST_F(GarageTest, AFingerOnTheHeadersBadgesStaysInTheHeader) {
    for (const char* badge : {"Car class", "Player level"}) {
        // The topmost node under the badge must lie within the header. If the badge let the finger
        // through, the hit would be something behind it or nothing, and the failure message names
        // which.
        const Ref<Node> hit = PointerRouter::HitTest(InterfaceDriver(game).PointOn(badge));
        EXPECT_TRUE(hit && hit->IsWithin(*Scenes::FindNode("Header")))
            << badge << " lets it reach " << (hit ? hit->Path() : "nothing");
    }
}

TEST_F(GarageTest, TheListOpensOnTheShownCar) {
    game.MountPacks();
    garage->ChangeCar("corvane");
    // Nothing is dragged after the list opens, so the position checked next is the one the list
    // chose for the shown car by itself.
    Play("tap garage.cars\nwait 0.2");
    EXPECT_NEAR(Scenes::FindNode("Content/corvane")->Position().x, 640, 1);
}

TEST_F(GarageTest, WonCoinsFlyFromTheirSourceIntoTheirStash) {
    const Vec3 source{400, 200, 0};
    // The reward holds coins and xp but no gold, so a flight is expected at the coin stash and
    // none at the gold one. Three frames in, the piece must still be within 50 of its source.
    UIStashButton::onAddRewardAnimationRequested(source, Reward{.softCurrency = 100, .xp = 5});
    game.RunFrames(3);
    EXPECT_FALSE(IsShown("Gold/Flight"));
    const Ref<Node> piece = Scenes::FindNode("Coins/Flight/Sprites/Piece");
    ASSERT_TRUE(piece);
    EXPECT_LT(Distance(piece->Position(), source), 50);

    Vec3 last;
    EXPECT_TRUE(game.RunUntil(
        [&] {
            // The position is recorded only while the piece is active, so the last value is where
            // it was before being switched off. Reading it afterwards could give a place to which
            // it had been reset.
            if (piece->IsActive()) last = piece->Position();
            return !piece->IsActive();
        },
        2));
    EXPECT_LT(Distance(last, Scenes::FindNode("Coins/Icon")->Position()), 50);
}

TEST_F(GarageTest, TheOrbitFollowsFingersWithinItsLimits) {
    GaragePreviewCamera& orbit = *Scenes::Find<GaragePreviewCamera>(Inactive::Include);
    garage->OnOverviewCarButtonPressed();
    // The first drag comes straight after the overview opens, and the later one names another
    // area. Neither may turn the camera, so it still stands at its default angle.
    TouchScreenHandler::OnTouchDrag({"Showroom", {100, 0}});
    game.RunFor(0.6);
    TouchScreenHandler::OnTouchDrag({"Other", {100, 0}});
    EXPECT_EQ(orbit.rotateDegrees(), orbit.defaultDegrees);

    // The 100 across is taken in full, while the 5000 down and the pinch run far past their
    // limits. The camera must stop at its least height and stay within 10 of the centre.
    TouchScreenHandler::OnTouchDrag({"Showroom", {100, 5000}});
    TouchScreenHandler::OnTouchPinch({"Showroom", -5000});
    game.RunFrames();
    EXPECT_FLOAT_EQ(orbit.rotateDegrees(), orbit.defaultDegrees + 100 * orbit.dragSpeedRotateHorizontal);
    EXPECT_FLOAT_EQ(orbit.GetNode().Position().y, orbit.minCameraHeight);
    EXPECT_LT(Length(orbit.GetNode().Position()), 10) << "the furniture starts there";

    const float before = orbit.rotateDegrees();
    // A release that carries {1000, 0} lets the orbit coast. One frame of 1/60 second turns it by
    // 50/60, about 0.83 degrees, which is 50 degrees a second.
    TouchScreenHandler::OnTouchUp({"Showroom", {}, {1000, 0}});
    game.RunFrames();
    EXPECT_NEAR(orbit.rotateDegrees() - before, 50.f / 60, 0.001f);

    orbit.enableConstraintRotation = true;
    // Angles outside the range are not simply moved to the nearest limit. Asked for -30 in 0..180,
    // the camera goes to 180, as 330 would. Asked for 350 in -90..90 it stops at 90 and is not
    // read as -10. Whole turns are removed where that fits the range: 300 becomes -60 and -400
    // becomes -40.
    const struct {
        float min, max, asked, taken;
    } cases[] = {{0, 180, -30, 180}, {-90, 90, 350, 90}, {-170, -10, 300, -60}, {-90, 90, -400, -40}};
    for (const auto& c : cases) {
        orbit.minConstraintRotation = c.min;
        orbit.maxConstraintRotation = c.max;
        orbit.SetCameraRotation(c.asked);
        EXPECT_FLOAT_EQ(orbit.rotateDegrees(), c.taken) << c.asked;
    }
}

TEST_F(GarageTest, TheOrbitFramesThePartOfEachMenu) {
    using enum GarageCustomizeType;
    GaragePreviewCamera& orbit = *Scenes::Find<GaragePreviewCamera>(Inactive::Include);
    const CarModelBodywork& body = *garage->BuiltModel()->bodywork;
    // The expected points come from the built model in world space, so no coordinates of this car
    // are written into the test.
    const Vec3 front = body.frontWheelsPosition.GetLeftWheelWorldPosition(body.GetNode(), 0);
    const Vec3 rear = body.rearWheelsPosition.GetLeftWheelWorldPosition(body.GetNode(), 0);
    const Vec3 plate = body.licensePlatePosition.GetWorldPosition(body.GetNode());
    // The middle of the view is 0.5, 0.5. Going through Vec2 drops the depth, because only the
    // direction of the camera matters here and not its distance.
    const auto looksAt = [](Vec3 point) {
        return IsNear(Vec3(Vec2(Camera::Main()->WorldToView(point)), 0), {0.5f, 0.5f, 0}, 0.01f);
    };

    garage->OnCustomizeCarButtonPressed();
    const struct {
        GarageCustomizeType type;
        Vec3 focus;
    } cases[] = {{WheelFrontTire, front}, {MenuPartLicensePlateText, plate}, {MenuPaintRearWheelsMaterial2, rear}};
    for (const auto& c : cases) {
        orbit.SetupConstraint(c.type);
        game.RunFor(0.6);
        EXPECT_TRUE(looksAt(c.focus)) << static_cast<int>(c.type);
    }
    // The loop ended on the rear wheels, so another rear wheel type needs no move and starts no
    // blend. The hood does start one, and it also lifts the limits on rotation.
    orbit.SetupConstraint(PaintRearWheelsColor1);
    EXPECT_FALSE(orbit.IsBlending());
    orbit.SetupConstraint(MenuPaintHood);
    EXPECT_TRUE(orbit.IsBlending());
    EXPECT_FALSE(orbit.enableConstraintRotation);

    garage->OnTuneButtonPressed();
    // Suspension height concerns both axles, so the camera aims midway between the front and rear
    // wheels and the stats make room. ABS has no part to look at: the orbit goes off and the stats
    // return.
    Garage::onTuneButtonSelected({GarageTuneType::MenuTuneSuspensionHeight});
    game.RunFor(0.6);
    EXPECT_TRUE(looksAt((front + rear) / 2.f));
    EXPECT_FALSE(garage->carStatsRoot->IsActive());
    Garage::onTuneButtonSelected({GarageTuneType::MenuTuneABS});
    EXPECT_FALSE(orbit.IsEnabled());
    EXPECT_TRUE(garage->carStatsRoot->IsActive());
}

TEST_F(GarageTest, ALockShowsEachConditionThatIsNotMet) {
    GarageItemLocked& lock = Place<GarageItemLocked>("ui/garage/ItemLocked.yaml");
    Garage::stagesTotalCollectedStars = 7;
    Play("save-level 4");
    // The three numbers are stars, level and daily streak. With 7 stars and level 4, a condition
    // met exactly does not lock: {7, 4, 0} is open, while {8, 0, 0} is locked by its stars alone.
    // A zero sets no condition.
    const struct {
        PurchaseConfig config;
        bool byStars, byLevel, byStreak;
    } cases[] = {
        {{7, 4, 0}, false, false, false},
        {{8, 0, 0}, true, false, false},
        {{0, 0, 1}, false, false, true},
        {{10, 5, 0}, true, true, false},
    };
    for (const auto& c : cases) {
        lock.SetConfig(c.config);
        EXPECT_EQ(lock.IsLockedByStars(), c.byStars);
        EXPECT_EQ(lock.IsLockedByPlayerLevel(), c.byLevel);
        EXPECT_EQ(lock.IsLockedByDailyReward(), c.byStreak);
        EXPECT_EQ(lock.IsLocked(), c.byStars || c.byLevel || c.byStreak);
    }
    // The widget still holds the last case, {10, 5, 0}, so 10 - 7 leaves 3 stars. The texts
    // checked next depend on that case too, so it has to stay last.
    EXPECT_EQ(lock.lockedByStars->leftStars(), 3);
    Play("expect-text garage.lock.levelFree\nexpect-no-text garage.lock.level");
}

TEST_F(GarageTest, AStageOpensWithItsStarsAndOnlyWithItsPack) {
    GarageStageSelectionButton& button = *Scenes::Find<GarageStageSelectionButton>(Inactive::Include);
    // The data is copied before it is edited, because other holders of the shared pointer would
    // otherwise see the changed stage.
    button.data = std::make_shared<StageData>(*button.data);
    button.data->unlockLevel = 5;
    button.data->customAsset.pack = "racing_cars";
    Play("tap garage.stages");
    // The stage needs 5 stars: 4 show the lock and exactly 5 open it. An unavailable stage shows
    // the notice instead of a lock, and even 9 stars do not open it. The open case comes last
    // because the tap below needs an enabled button.
    const struct {
        int stars;
        bool isAvailable, isOpen, showsLock;
    } cases[] = {{4, true, false, true}, {4, false, false, false}, {9, false, false, false}, {5, true, true, false}};
    for (const auto& c : cases) {
        Garage::stagesTotalCollectedStars = c.stars;
        button.data->isAvailable = c.isAvailable;
        button.Refresh();
        EXPECT_EQ(button.button->interactable, c.isOpen);
        EXPECT_EQ(button.lockedItem->GetNode().IsActive(), c.showsLock);
        EXPECT_EQ(button.availableSoon->IsActive(), !c.isAvailable);
    }
    // Stars alone do not start the stage: its pack is not there, so the tap must lead to the
    // download prompt and leave the loader idle.
    Play("tap Content/Lakeside\nwait-for packs.download");
    EXPECT_FALSE(SceneLoader::instance->IsBusy());
}

TEST_F(GarageTest, ARequestForNitroOpensTuningOnceIfItHasSuchAMenu) {
    for (const bool hasMenu : {false, true}) {
        // The request is static, so it outlives the change of scene. The new garage has to clear
        // it whether or not it finds a nitro menu to open.
        GarageInstallNitroUpgradeRequest::request = true;
        SceneLoader::instance->LoadMainMenu();
        // Waiting for the old garage to go before waiting for a new one ensures that the options
        // edited next belong to the new scene.
        Play("wait-no-node Garage\nwait-node Garage");
        std::vector<GarageTuneBarOption>& options = Scenes::Find<GarageTuneBar>(Inactive::Include)->options;
        // Removing any nitro entry before perhaps adding one gives exactly none or one. This has
        // to be done before loading ends, when the request is answered.
        std::erase_if(options, [](const auto& option) { return option.type == GarageTuneType::MenuPartNitro; });
        if (hasMenu) options.push_back({GarageTuneType::MenuPartNitro});
        Play("wait-loaded");
        EXPECT_EQ(Scenes::Find<Garage>()->carTuneRoot->IsActive(), hasMenu);
        EXPECT_FALSE(GarageInstallNitroUpgradeRequest::request);
    }
}

TEST_F(GarageTest, TheHelpTickerWaitsForAFingerAndStartsOver) {
    GarageHelpScroll& ticker = Place<GarageHelpScroll>("ui/garage/HelpTicker.yaml");
    ticker.GetNode().SetName("Ticker");
    ticker.SetupText("More grip");
    const float start = ticker.scroll->Scroll().x;
    game.RunFor(1);
    // The ticker runs at 80 units a second, while the scroll position is a fraction of the
    // content. Content 800 wide would thus advance by 0.1 a second.
    const float perSecond = 80 / ticker.scroll->content->Width();
    EXPECT_NEAR(ticker.scroll->Scroll().x - start, perSecond, perSecond / 20);
    // Running on through a drag of 4 seconds would add 4 * perSecond to the second already run, so
    // staying below that shows that the ticker waited.
    Play("drag Ticker -40 0 4");
    EXPECT_LT(ticker.scroll->Scroll().x - start, 4 * perSecond);

    // From 0.999 the end is passed well within half a second. A position below one second's travel
    // shows that it began again from the start.
    ticker.scroll->SetScrollX(0.999f);
    game.RunFor(0.5);
    EXPECT_LT(ticker.scroll->Scroll().x, perSecond);
}

TEST_F(GarageTest, ASkillRowStandsOutOncePerksHaveRaisedIt) {
    using enum CarDataSkillPerkType;
    const CarSkillPerkLoader& loader = *garage->car()->Get<CarSkillPerkLoader>();
    // Only the chain duration is raised, so just one of the four rows below may take the raised
    // colour.
    loader.GetSkillChain()->maxChainDurationBonus = 2;
    UIGarageSkillRow& row = Place<UIGarageSkillRow>("ui/garage/SkillRow.yaml");
    row.data = std::make_shared<CarDataSkillPerk>();
    // Bonuses print with a plus, multipliers with an x, and a perk without a number as a dash. The
    // limit reads 5.0 yet keeps the plain colour: what counts is whether perks raised the value,
    // not whether it exceeds 1.
    const struct {
        CarDataSkillPerkType type;
        const char* text;
        bool isRaised;
    } cases[] = {
        {SkillChainDurationBonus, "<size=70%>+ </size>2.0", true},
        {SkillChainMultiplierLimit, "<size=70%>x </size>5.0", false},
        {SkillMultiplierDrift, "<size=70%>x </size>1.0", false},
        {FirstCollisionDoesntBreakSkillChain, "-", false},
    };
    for (const auto& c : cases) {
        row.data->type = c.type;
        row.UpdateMult(loader);
        EXPECT_EQ(row.skillMult->Text(), c.text);
        EXPECT_EQ(row.skillMult->color, c.isRaised ? row.multAbove1 : row.mult1);
    }
}

TEST(CarIcon, BlackensOnlyALightGreyFringe) {
    Texture texture(Image({4, 1}));
    // Only the first pixel is both light grey and not fully opaque, so it turns black and keeps
    // its alpha of 254. The second is opaque, the third too dark, and the fourth not an exact
    // grey, as its blue is 201.
    texture.image.pixels = {{255, 255, 255, 254}, {255, 255, 255, 255}, {100, 100, 100, 9}, {200, 200, 201, 9}};
    std::vector<Pixel> expected = texture.image.pixels;
    expected[0] = {0, 0, 0, 254};
    UICarIcon::FixTransparency(texture);
    EXPECT_EQ(texture.image.pixels, expected);
}

}  // namespace

}  // namespace vantrel
