/*
 * Runs rewarded videos, interstitials, banners and the consent step against the local backends and
 * checks what the game notices of them. The Adverts fixture starts the AdManager and collects the
 * close events of videos, and Consent builds on it to run the permission step alone for a region
 * and an answer. Commands passed to Play act as the player, or make the backends fail. Much of
 * this takes effect only as frames pass, so many checks follow RunFor or RunUntil.
 */
#include "backends/Backends.h"
#include "backends/ads/HouseAdNetwork.h"
#include "backends/consent/LocalConsentService.h"
#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/ImageBox.h"
#include "game/services/ads/AdBanners.h"
#include "game/services/ads/AdManager.h"
#include "tests/support/GameTest.h"

namespace vantrel {
namespace {

class Adverts : public GameTest {
protected:
    struct Closed {
        std::string ident;
        bool rewarded;
        // Lets a test compare the whole list, so a close event that comes twice fails just as a
        // wrong one does.
        bool operator==(const Closed&) const = default;
    };

    void StartAdverts() {
        Backends::Settings().interstitialUnit = "house-interstitial";
        LoadCommon();
        // Subscribed before Initialize, so that no close event can be missed.
        Listen(AdManager::onVideoRewardClosed,
               [this](const std::string& ident, bool rewarded) { closed.push_back({ident, rewarded}); });
        AdManager::instance->Initialize();
        ASSERT_TRUE(game.RunUntil([] { return AdManager::instance->IsInitialized(); }, 3));
    }

    template <class... Args, class Handler>
    void Listen(Event<Args...>& event, Handler handler) {
        _listeners.push_back(event.Subscribe(std::move(handler)));
    }

    // A cast to a reference throws std::bad_cast if another network is in use, which ends the test
    // at once instead of letting it go on with a null pointer.
    static HouseAdNetwork& Network() { return dynamic_cast<HouseAdNetwork&>(Backends::Adverts()); }

    std::vector<Closed> closed;

private:
    // Declared after the list of closed videos and therefore destroyed before it, since the
    // handler appends to that list.
    std::vector<Subscription> _listeners;
};

TEST_F(Adverts, PayAVideoOnlyWhenItIsWatchedToTheEnd) {
    StartAdverts();
    for (const auto& [answer, rewarded] : {std::pair{"watch", true}, {"close", false}}) {
        // Otherwise the second round would still hold the event of the first and the comparison
        // would fail.
        closed.clear();
        AdManager::instance->RequestAndPlayVideoReward("FinishRace", 10, true);
        Play(std::string("advert ") + answer);
        game.RunFor(0.1);
        EXPECT_EQ(closed, std::vector<Closed>({{"FinishRace", rewarded}})) << answer;
        EXPECT_FALSE(AdManager::instance->isVideoRewardOpened());
        // Time has to run again after either ending, whether or not the reward was earned.
        EXPECT_EQ(Time::Scale(), 1);
    }
}

TEST_F(Adverts, HoldTheGameWhileAnInterstitialIsOnScreen) {
    StartAdverts();
    // Nothing has been requested yet, so there is nothing to show. The ident is noted all the
    // same, but the time stamp stays far in the past: this attempt does not count as an
    // interstitial shown.
    EXPECT_FALSE(AdManager::instance->ShowInterstitial("Scene loader"));
    EXPECT_EQ(AdManager::instance->lastInterstitialIdent(), "Scene loader");
    EXPECT_LT(AdManager::instance->lastInterstitialTimeStamp(), -999);

    AdManager::instance->RequestInterstitial();
    ASSERT_TRUE(game.RunUntil([] { return AdManager::instance->IsInterstitialAvailable(); }, 3));
    EXPECT_TRUE(AdManager::instance->ShowInterstitial("Game resumed"));
    // A true result means that the advert was accepted, not that it is on screen. It waits first
    // and is open within the next half second.
    EXPECT_TRUE(AdManager::instance->isInterstitialWaitingToOpen());
    game.RunFor(0.5);
    EXPECT_TRUE(AdManager::instance->isInterstitialOpened());
    EXPECT_EQ(Time::Scale(), 0);
    Play("expect-text advert.sponsored");
    // The back key cannot close it before its time, nor reach the game behind.
    Play("press Escape");
    EXPECT_TRUE(AdManager::instance->isInterstitialOpened());

    Play("advert watch");
    game.RunFor(0.1);
    EXPECT_FALSE(AdManager::instance->isInterstitialOpened() || AdManager::instance->isInterstitialWaitingToOpen());
    EXPECT_EQ(Time::Scale(), 1);
    // The 0.1 seconds are those run since the advert closed. Counted from its opening, the value
    // would be above 0.5.
    EXPECT_NEAR(AdManager::instance->lastInterstitialTimeElapsed(), 0.1, 0.05);
}

TEST_F(Adverts, ThatFailToShowCountAsClosed) {
    StartAdverts();
    AdManager::instance->RequestVideoReward();
    AdManager::instance->RequestInterstitial();
    ASSERT_TRUE(game.RunUntil([] { return AdManager::instance->IsInterstitialAvailable(); }, 3));
    // One load at a time, interstitials first.
    EXPECT_FALSE(AdManager::instance->IsVideoRewardAvailable());
    ASSERT_TRUE(game.RunUntil([] { return AdManager::instance->IsVideoRewardAvailable(); }, 7));

    // Set only after both adverts have loaded, so that what fails is the showing and not the
    // loading.
    Play("backends \"faults: {ShowAdvert: Fail}\"");
    game.ExpectError("failed to open full screen content");
    EXPECT_TRUE(AdManager::instance->ShowInterstitial("Scene loader"));
    AdManager::instance->PlayVideoReward("CurrencyRewardPanel", false);
    game.RunFor(0.2);
    EXPECT_FALSE(AdManager::instance->isInterstitialOpened() || AdManager::instance->isInterstitialWaitingToOpen());
    // A failed show also sets the time of the last interstitial, as a real one does when it
    // closes.
    EXPECT_NEAR(AdManager::instance->lastInterstitialTimeElapsed(), 0.1, 0.15);
    EXPECT_EQ(closed, std::vector<Closed>({{"CurrencyRewardPanel", false}}));
    // The failure uses the adverts up: each kind needs a new load before it can be shown again.
    EXPECT_FALSE(AdManager::instance->IsInterstitialAvailable() || AdManager::instance->IsVideoRewardAvailable());
}

TEST_F(Adverts, GiveUpWaitingForAVideoWithoutAWord) {
    StartAdverts();
    Play("backends \"faults: {LoadAdvert: Fail}\"");
    game.ExpectError("Rewarded ad failed to load");
    const Ref<Node> overlay = AdManager::instance->loadingRoot;
    AdManager::instance->RequestAndPlayVideoReward("FinishRace", 10, true);
    // The longest wait passed above is ten seconds. The overlay is still there after 9.8 and gone
    // after 9.8 + 0.4 = 10.2.
    game.RunFor(9.8);
    EXPECT_TRUE(overlay->IsActiveSelf());
    game.RunFor(0.4);
    EXPECT_FALSE(overlay->IsActiveSelf());

    // A video that comes after the back key has ended the wait is not played.
    Play("backends \"faults: {}\"");
    // The load now takes two seconds. The back key comes after 0.5, and the checks after 3.5, when
    // the video has had time to arrive.
    Backends::Settings().advertLoadSeconds = 2;
    AdManager::instance->RequestAndPlayVideoReward("FinishRace", 10, true);
    game.RunFor(0.5);
    Play("press Escape");
    game.RunFor(3);
    EXPECT_FALSE(overlay->IsActiveSelf());
    EXPECT_FALSE(Network().GetShowing());
    // Neither the timeout nor the back key raises the close event, so a caller cannot count on it
    // to learn that a wait has ended.
    EXPECT_TRUE(closed.empty());
}

class Consent : public Adverts {
protected:
    // The region is set before the step starts, as the step depends on it. An empty answer sends
    // no command, for cases in which no form is expected.
    void RunConsent(const std::string& region, const std::string& answer = "") {
        LoadCommon();
        Backends::Settings().region = region;
        _step = AdManager::instance->Start(AdManager::instance->RequestTrackingPermissionRoutine());
        if (!answer.empty()) Play("consent " + answer);
        game.RunFor(0.2);
    }

private:
    RoutineHandle _step;
};

struct ConsentCase {
    const char* region;
    const char* answer;
    // The value for the faults setting of the backends, or an empty string for none.
    const char* fault;
    bool hasConsent;
};

class ConsentCases : public Consent, public testing::WithParamInterface<ConsentCase> {};

TEST_P(ConsentCases, IsPassedOnOnlyWhenGivenOrNotNeeded) {
    const ConsentCase& c = GetParam();
    // Looks at the first character, which is the terminating zero when the text is empty.
    if (*c.fault) Play(std::string("backends \"faults: ") + c.fault + "\"");
    RunConsent(c.region, c.answer);
    EXPECT_EQ(AdManager::instance->hasTrackingConsent(), c.hasConsent);
}

// In the US consent holds without a question. In Spain it follows the answer, whichever case the
// region code is written in. If the consent state cannot be updated or the form cannot be loaded,
// it counts as not given.
INSTANTIATE_TEST_SUITE_P(Regions, ConsentCases,
                         testing::Values(ConsentCase{"US", "", "", true}, ConsentCase{"ES", "accept", "", true},
                                         ConsentCase{"es", "refuse", "", false},
                                         ConsentCase{"ES", "", "{UpdateConsent: Fail}", false},
                                         ConsentCase{"ES", "", "{LoadConsentForm: Fail}", false}));

TEST_F(Consent, AsksOnceAndTellsTheNetworks) {
    RunConsent("FR", "refuse");
    EXPECT_FALSE(Scenes::FindNode("Consent form/Form"));
    // The answer is remembered: a second run of the step shows no form.
    AdManager::instance->Start(AdManager::instance->RequestTrackingPermissionRoutine());
    // Long enough for a form to come up if the step wanted one, since the first run needed only
    // 0.2 seconds after its answer.
    game.RunFor(0.5);
    EXPECT_FALSE(dynamic_cast<LocalConsentService&>(Backends::Consent()).IsFormShown());

    AdManager::instance->Initialize();
    game.RunFor(0.2);
    for (const char* key : {"gdpr.consent", "privacy.consent", "user.consent", "ccpa.consent", "gdpr.status"}) {
        EXPECT_FALSE(Network().ConsentFlags().at(key)) << key;
    }
    // This flag has the opposite sense of the five above: refusing consent turns it on.
    EXPECT_TRUE(Network().ConsentFlags().at("user.doNotSell"));
}

// The game carries the frame of banners and sells no banner space: a screen that would carry one asks for it and lets
// it go, and nothing is ever loaded or shown.
TEST_F(Adverts, BannersAreAskedForAndNeverShown) {
    LoadCommon();
    AdBannerManager& banners = *AdBannerManager::instance;
    LoadScene(R"(nodes:
      - name: Canvas
        Canvas: {}
        children:
          - name: Area
            AdBannerBackground: {_background: Backdrop, _canvas: Canvas}
            children: [{name: Backdrop, ImageBox: {}}])");
    const Ref<ImageBox> backdrop = Scenes::FindNode("Backdrop")->Get<ImageBox>();
    Node& screen = Node::Create("Screen");
    screen.SetActive(false);
    // The node is inactive while the component is added, so that bannerId is set before activation
    // makes the component ask for a banner.
    screen.Add<AdBannerContent>().bannerId = "Garage";
    screen.SetActive(true);
    EXPECT_EQ(banners.bannerIdent(), "Garage");
    EXPECT_EQ(banners.bannerSize(), BannerSizeType::Adaptive);
    EXPECT_EQ(banners.bannerPosition(), BannerPositionType::Bottom);
    screen.SetActive(false);
    EXPECT_TRUE(banners.IsHiding());
    // Gives a banner a second in which to turn up, so that the checks below do not pass merely
    // because it is too early.
    game.RunFor(1);
    EXPECT_FALSE(banners.IsBannerShown() || banners.IsBannerAvailable() || banners.bannerBackgroundIsShown());
    EXPECT_FALSE(backdrop->IsEnabled());

    // At this size one banner unit is 4 pixels. The banner of 320 by 50 units takes 1280 by 200
    // pixels, centred from x = 640 to 1920. With y growing upwards, its top edge lies at 1440. The
    // adaptive one spans the window: 2560 / 4 = 640 units.
    game.Resize({2560, 1440});
    EXPECT_EQ(AdBannerManager::BannerSizeToPixels(1), 4);
    EXPECT_EQ(AdBannerManager::GetBannerPixelRect(BannerSizeType::Banner, BannerPositionType::Top),
              (Rect{{640, 1240}, {1920, 1440}}));
    EXPECT_EQ(AdBannerManager::GetBannerSizeInt(BannerSizeType::Adaptive), (Int2{640, 54}));
    // In a window this low, 320 pixels come out as 0 units, so callers have to reckon with a size
    // of zero.
    game.Resize({1280, 200});
    EXPECT_EQ(AdBannerManager::PixelsToBannerSize(320), 0);
}

}  // namespace
}  // namespace vantrel
