#pragma once

#include "engine/content/Content.h"
#include "engine/scene/Component.h"

namespace vantrel {

class FadeGroup;

/// One scene of a set: built in, or from the content catalogue.
struct SceneLoaderEntry {
    std::string sceneName;
    ContentRef sceneAsset;

    bool isAddressable() const { return !sceneAsset.empty(); }
};

/// The one way between screens: it changes the scenes behind a loading screen. Its node is active only meanwhile. The
/// fades run on game time, so resume the game before asking for a load.
class SceneLoader : public Component {
public:
    static constexpr const char* sceneNameMainMenu = "MainMenu";
    static constexpr const char* sceneNameGarage = "FBX_Garage";
    static constexpr const char* sceneNameSplash = "Splash";

    static inline Ref<SceneLoader> instance;
    /// Once the screen is covered; once the old scenes are gone; once the new ones are there.
    static inline Event<> onLoadStarted, onLoadCleanedMemory, onLoadFinished;

    Ref<Node> root;
    Ref<Node> splash, missionInfo;  ///< One of the two is shown.

    static std::vector<SceneLoaderEntry> GetMainMenuScenes() { return {{sceneNameGarage}, {sceneNameMainMenu}}; }
    static bool IsMainMenuSceneLoaded();
    static bool IsSplashSceneLoaded();

    void Describe(Fields& fields) override;

    bool isLoading() const { return _isLoading; }
    /// From a request until the screen has faded out again. Further requests are ignored meanwhile.
    bool IsBusy() const { return GetNode().IsActiveSelf(); }

    /// Without `autoFadeOut` the screen stays up until `FadeOutAndExit`. A set that cannot be loaded gives way to the
    /// main menu.
    void LoadScenes(std::vector<SceneLoaderEntry> scenes, int activeSceneIndex, bool autoFadeOut,
                    bool removeCurrentScenes);
    /// In place of whatever is loaded.
    void LoadMainMenu() { LoadScenes(GetMainMenuScenes(), 0, true, true); }
    void FadeOutAndExit();
    /// Drops the load in progress, for a restart of the game.
    void Abandon();

    /// Whether the name of a scene that is being loaded contains the text.
    bool ContainsSceneToLoad(std::string_view name) const;
    bool ContainsSplashSceneToLoad() const { return ContainsSceneToLoad(sceneNameSplash); }
    std::string GetCrashReportSceneNames() const;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;

    Routine Load();
    void ShowPanel();
    Routine CleanMemory();
    Routine LoadEntries();
    Routine Fade(float from, float to);
    Routine FadeOut();

    std::vector<SceneLoaderEntry> _scenes;
    int _activeSceneIndex = 0;
    bool _autoFadeOut = false, _removeCurrentScenes = false;
    bool _isLoading = false;
    Ref<FadeGroup> _canvasGroup;
    RoutineHandle _fadeOut;
};

/// Loads further scenes beside its own.
class SceneLoadAdditive : public Component {
public:
    std::vector<std::string> scenesToLoadAdditive;

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
};

}  // namespace vantrel
