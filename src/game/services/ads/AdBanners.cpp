/*
 * Keeps the state of the banner area and draws its backdrop. An AdBannerContent on a screen passes
 * its wishes to the one AdBannerManager, found through the static instance, and does nothing while
 * there is none. The manager records the request and moves the backdrop flag in routines that
 * start with a delay. AdBannerBackground reads that flag in its own frame step and lays out its
 * image with the manager's static size helpers, which depend only on the screen size.
 */
#include "game/services/ads/AdBanners.h"

#include "engine/data/EnumNames.h"
#include "engine/platform/Application.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ImageBox.h"
#include "game/common/Singleton.h"

namespace vantrel {

REGISTER_TYPE(AdBannerManager);
REGISTER_TYPE(AdBannerContent);
REGISTER_TYPE(AdBannerBackground);

void AdBannerManager::OnCreate() {
    if (!BecomeInstance(instance, *this)) return;
    _client = std::make_unique<AdBannerClientInactive>();
    _client->Initialize();
}

// The callbacks only set flags, which OnFrame then clears. They capture this, so OnDisable has to
// take them away again.
void AdBannerManager::OnEnable() {
    _client->OnBannerAvailable = [] {};
    _client->OnBannerNotAvailable = [this] { _onBannerNotAvailable = true; };
    _client->OnBannerOpened = [this] { _onBannerOpened = true; };
    _client->OnBannerClosed = [this] { _onBannerClosed = true; };
}

void AdBannerManager::OnDisable() {
    // Empty lambdas rather than null, because calling an empty std::function throws.
    _client->OnBannerAvailable = _client->OnBannerNotAvailable = [] {};
    _client->OnBannerOpened = _client->OnBannerClosed = [] {};
}

void AdBannerManager::OnFrame() {
    // Nothing listens for banners, as none is ever shown.
    _onBannerNotAvailable = _onBannerOpened = _onBannerClosed = false;
}

void AdBannerManager::OnDestroy() {
    // Only the registered manager clears the reference, so destroying another copy leaves the
    // current one in place.
    if (instance == this) instance = nullptr;
}

// Only records the wish. The client is not told of it.
void AdBannerManager::RequestBanner(const std::string& ident, BannerSizeType size, BannerPositionType position) {
    _bannerIdent = ident;
    _bannerSize = size;
    _bannerPosition = position;
}

// Calls off a hide that is still within its half second, so the area does not flicker when one
// screen goes and the next one comes.
void AdBannerManager::ShowBanner() {
    _hideRoutine.Stop();
}

void AdBannerManager::HideBanner() {
    _showRoutine.Stop();
    // AdBannerContent may ask for this every frame. Without the check, each call would start
    // another routine while the first is still in its delay.
    if (!_hideRoutine.IsRunning()) _hideRoutine = Start(HideRoutine());
}

Routine AdBannerManager::ShowRoutine() {
    co_await Seconds(0.5f);
    _bannerBackgroundIsShown = true;
    // Asks again every second until the client reports a banner, so with a client that never has
    // one only stopping the routine ends the loop.
    while (!_client->IsBannerShown()) {
        _client->ShowBanner();
        co_await Seconds(1);
    }
}

Routine AdBannerManager::HideRoutine() {
    co_await Seconds(0.5f);
    _bannerBackgroundIsShown = false;
    _client->HideBanner();
}

Int2 AdBannerManager::GetScreenSize() {
    return Application::ScreenSize();
}

float AdBannerManager::GetDpi() {
    // A height of 1440 gives 570, and 1080 gives 427.5.
    return static_cast<float>(GetScreenSize().y) * 570 / 1440;
}

namespace {

// A unit is one pixel at 160 dots per inch. A height of 1440 gives 570 / 160 = 3.56, so 4 pixels,
// and 1080 gives 2.67, so 3. Heights below about 202 round to 0, which PixelsToBannerSize has to
// guard against.
int PixelsPerUnit() {
    return RoundToInt(AdBannerManager::GetDpi() / 160);
}

}  // namespace

int AdBannerManager::BannerSizeToPixels(int units) {
    return units * PixelsPerUnit();
}

// Rounds down, so a round trip can lose pixels: at 3 pixels to a unit, 1000 becomes 333 units and
// then 999 pixels.
int AdBannerManager::PixelsToBannerSize(int pixels) {
    const int factor = PixelsPerUnit();
    return factor == 0 ? 0 : pixels / factor;
}

Int2 AdBannerManager::GetBannerSizeInt(BannerSizeType sizeType) {
    switch (sizeType) {
        case BannerSizeType::Banner: return {320, 50};
        case BannerSizeType::MediumRectangle: return {300, 250};
        case BannerSizeType::IABBanner: return {468, 60};
        case BannerSizeType::Leaderboard: return {728, 90};
        // The full width and 15 percent of the height. On 2560 by 1440 that is 2560 / 4 = 640 by
        // 216 / 4 = 54 units.
        case BannerSizeType::Adaptive: {
            const Int2 screen = GetScreenSize();
            return {PixelsToBannerSize(screen.x), PixelsToBannerSize(screen.y * 15 / 100)};
        }
    }
    // Reached only by a value outside the enum, since each case returns.
    Log::Warning("Banner size unknown: {}", EnumName(sizeType));
    return {0, 0};
}

// Centred across the screen, with y growing upwards. On 2560 by 1440 a Banner is 1280 by 200
// pixels with x at 640, and y at 0 for the bottom or 1240 for the top.
Rect AdBannerManager::GetBannerPixelRect(BannerSizeType sizeType, BannerPositionType position) {
    const Int2 units = GetBannerSizeInt(sizeType);
    const Vec2 size(BannerSizeToPixels(units.x), BannerSizeToPixels(units.y));
    const Vec2 screen(GetScreenSize());
    const float x = (screen.x - size.x) / 2;
    const float y = position == BannerPositionType::Bottom ? 0 : screen.y - size.y;
    return {{x, y}, {x + size.x, y + size.y}};
}

void AdBannerContent::Describe(Fields& fields) {
    fields("bannerId", bannerId);
    fields("showOnEnable", showOnEnable);
    fields("hideOnEnable", hideOnEnable);
    fields("showOnUpdate", showOnUpdate);
    fields("hideOnUpdate", hideOnUpdate);
    fields("hideOnDisable", hideOnDisable);
    fields("hideOnMainMenuScrolling", hideOnMainMenuScrolling);
    fields("size", size);
    fields("position", position);
    fields("positionNeedsCanvasSizeCorrection", positionNeedsCanvasSizeCorrection);
}

void AdBannerContent::OnEnable() {
    _hasBeenStarted = true;
    // Hiding wins when both flags are set, here and in OnFrame.
    if (hideOnEnable) {
        Hide();
    } else if (showOnEnable) {
        Show();
    }
}

void AdBannerContent::OnFrame() {
    if (hideOnUpdate) {
        Hide();
    } else if (showOnUpdate) {
        Show();
    }
}

void AdBannerContent::OnDisable() {
    if (_hasBeenStarted && hideOnDisable) Hide();
}

void AdBannerContent::Show() const {
    if (!AdBannerManager::instance) return;
    // The request goes first, so the manager already holds this screen's ident, size and position
    // when it is told to show.
    AdBannerManager::instance->RequestBanner(bannerId, size, position);
    AdBannerManager::instance->ShowBanner();
}

void AdBannerContent::Hide() {
    if (AdBannerManager::instance) AdBannerManager::instance->HideBanner();
}

void AdBannerBackground::Describe(Fields& fields) {
    fields("_background", _background, Required);
    fields("_canvas", _canvas, Required);
}

void AdBannerBackground::OnFrame() {
    const bool isShown = AdBannerManager::instance && AdBannerManager::instance->bannerBackgroundIsShown();
    _background->SetEnabled(isShown);
    if (!isShown) return;
    Widget& own = GetNode().GetOrAdd<Widget>();
    own.SetAnchors({{0, 0}, {1, 1}});
    own.SetOffset({0, 0});
    own.SetExtraSize({0, 0});
    // Units of the canvas to a pixel of the screen.
    const float scale = _canvas->GetWidget().Width() / static_cast<float>(AdBannerManager::GetScreenSize().x);
    // The backdrop has the adaptive size at the bottom, whatever size and position the screen
    // requested.
    const Rect banner = AdBannerManager::GetBannerPixelRect(BannerSizeType::Adaptive, BannerPositionType::Bottom);
    const Vec2 size = banner.Size() * scale;
    Widget& image = _background->GetNode().GetOrAdd<Widget>();
    image.SetAnchors({{0.5f, 0.5f}, {0.5f, 0.5f}});
    image.SetPivot({0.5f, 0.5f});
    image.SetSize(size);
    // Moves the centred image down until its lower edge meets that of the parent: with a height of
    // 1000 and an image of 150 the offset is -425, and -425 - 75 = -500 is the bottom.
    image.SetOffset({0, (size.y - own.Height()) / 2});
}

}  // namespace vantrel
