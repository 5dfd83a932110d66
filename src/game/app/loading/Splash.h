#pragma once

#include "engine/scene/Component.h"

namespace vantrel {

class Label;
class SavePlayer;
class Slider;

/// The start-up sequence, from the first frame or a restart to the main menu. A step that fails is logged and passed.
class Splash : public Component {
public:
    Ref<Node> root;
    Ref<Node> backdrop;  ///< Stays until the loading screen has covered it.
    Ref<Node> spinner;
    Ref<Slider> slider;

    /// What a new player starts with, which is lighter than the record's own defaults.
    static void ResetGraphicsSettings();
    /// The packs that the player's cars and their rims come from.
    static std::set<std::string> GetUsedAssetPacks();

    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;

    Routine StartUp();
    Routine SetUpFirstSession();
    Routine SyncWithCloud();
    Routine RefreshContentCatalog();
    Routine CheckAssetPacks();
    Routine StartServices();
    Routine LoadMainMenu();
    /// Moves the bar's target and waits a frame.
    Wait Reach(float progress);

    static inline bool _hasSetUpFirstSession = false;

    float _sliderValue = 0;
    bool _isCustomAssetPacksDownloading = false, _downloadFinished = false;
    bool _isSyncFinished = false, _isSaveForceSyncFailShowing = false;
};

/// Pays back, once, what the player spent on tyres that are no longer sold. The catalogue has retired none, so the
/// start-up does not ask for it.
class SplashOldTiresRefund : public Component {
public:
    Ref<Node> root;
    Ref<Label> quantityText;

    void Describe(Fields& fields) override;
    void CheckTiresRefund(SavePlayer& player);
    bool IsFinished() const { return !root->IsActiveSelf(); }
};

class VersionLabel : public Component {
public:
    Ref<Label> label;

    void Describe(Fields& fields) override;

private:
    void OnStart() override;
};

}  // namespace vantrel
