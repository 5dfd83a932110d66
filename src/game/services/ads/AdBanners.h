#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/Component.h"

namespace vantrel {

class Canvas;
class ImageBox;

enum class BannerSizeType { Banner, MediumRectangle, IABBanner, Leaderboard, Adaptive };
enum class BannerPositionType { Bottom, Top };

/// A banner format of some advert network.
class IAdBannerClient {
public:
    std::function<void()> OnBannerAvailable = [] {}, OnBannerNotAvailable = [] {}, OnBannerOpened = [] {},
                          OnBannerClosed = [] {};

    virtual ~IAdBannerClient() = default;
    virtual void Initialize() = 0;
    virtual bool IsBannerAvailable() const = 0;
    virtual void RequestBanner(BannerSizeType size, BannerPositionType position) = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void RemoveBanner() = 0;
    virtual bool IsBannerShown() const = 0;
};

/// The game sells no banner space: this client loads nothing and never has a banner.
class AdBannerClientInactive : public IAdBannerClient {
public:
    void Initialize() override {}
    bool IsBannerAvailable() const override { return false; }
    void RequestBanner(BannerSizeType, BannerPositionType) override {}
    void ShowBanner() override {}
    void HideBanner() override {}
    void RemoveBanner() override {}
    bool IsBannerShown() const override { return false; }
};

/// Where banners would go. The screens that would carry one say so with an `AdBannerContent`; as no banner is sold,
/// the show step is never started and the banner area stays empty.
class AdBannerManager : public Component {
public:
    static inline Ref<AdBannerManager> instance;

    void RequestBanner(const std::string& ident, BannerSizeType size, BannerPositionType position);
    void ShowBanner();
    void HideBanner();
    bool CanShowBanner() const { return false; }
    bool IsBannerAvailable() const { return _client->IsBannerAvailable(); }
    bool IsBannerShown() const { return _client->IsBannerShown(); }
    void RemoveBanner() { _client->RemoveBanner(); }
    bool bannerBackgroundIsShown() const { return _bannerBackgroundIsShown; }
    const std::string& bannerIdent() const { return _bannerIdent; }
    BannerSizeType bannerSize() const { return _bannerSize; }
    BannerPositionType bannerPosition() const { return _bannerPosition; }
    bool IsHiding() const { return _hideRoutine.IsRunning(); }

    static Int2 GetScreenSize();
    /// An estimate of the screen's dots per inch, from its height alone.
    static float GetDpi();
    static int BannerSizeToPixels(int units);
    static int PixelsToBannerSize(int pixels);
    /// In the network's units; zero for a size that it does not know.
    static Int2 GetBannerSizeInt(BannerSizeType sizeType);
    /// In pixels from the bottom left of the screen.
    static Rect GetBannerPixelRect(BannerSizeType sizeType, BannerPositionType position);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    void OnDestroy() override;
    Routine ShowRoutine();
    Routine HideRoutine();

    std::unique_ptr<IAdBannerClient> _client;
    bool _onBannerNotAvailable = false, _onBannerOpened = false, _onBannerClosed = false;
    std::string _bannerIdent;
    BannerSizeType _bannerSize = BannerSizeType::Adaptive;
    BannerPositionType _bannerPosition = BannerPositionType::Bottom;
    RoutineHandle _showRoutine, _hideRoutine;
    bool _bannerBackgroundIsShown = false;
};

/// Marks a screen that would carry a banner, and asks for it as the screen comes and goes.
class AdBannerContent : public Component {
public:
    std::string bannerId = "Id";
    bool showOnEnable = true, hideOnEnable = false;
    bool showOnUpdate = false, hideOnUpdate = false;
    bool hideOnDisable = true;
    bool hideOnMainMenuScrolling = false;
    BannerSizeType size = BannerSizeType::Adaptive;
    BannerPositionType position = BannerPositionType::Bottom;
    bool positionNeedsCanvasSizeCorrection = true;

    void Describe(Fields& fields) override;

    bool ShouldHideBecauseScroll() const { return false; }

private:
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;
    void Show() const;
    static void Hide();

    bool _hasBeenStarted = false;
};

/// The backdrop of the banner area at the bottom of the screen, shown only while a banner is.
class AdBannerBackground : public Component {
public:
    Ref<ImageBox> _background;
    Ref<Canvas> _canvas;

    void Describe(Fields& fields) override;

private:
    void OnFrame() override;
};

}  // namespace vantrel
