/*
 * Replaces or adds sets of scenes behind a fading screen. LoadScenes stores the request and
 * activates the node; OnEnable then starts Load, which fades the screen in, frees the old scenes,
 * waits for adverts and loads the entries in order. The screen goes away by itself or on
 * FadeOutAndExit, and deactivating the node ends the cycle, since its active state is also the
 * busy flag. A set that fails is replaced by the main menu's. A second, independent component adds
 * scenes by name when it is created.
 */
#include "game/app/loading/SceneLoader.h"

#include <fmt/format.h>

#include "engine/content/Assets.h"
#include "engine/core/Strings.h"
#include "engine/platform/Application.h"
#include "engine/render/Rendering.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/FadeGroup.h"
#include "game/common/Singleton.h"
#include "game/missions/data/MissionData.h"
#include "game/missions/data/MissionDataManager.h"
#include "game/services/ads/AdManager.h"
#include "game/services/ads/PopUpManager.h"
#include "game/services/crash/CrashReportCustomKey.h"

namespace vantrel {

namespace {

constexpr float FADE_DURATION = 0.6f;
constexpr const char* LOADING_KEY = "SceneLoader is loading";

// True while an advert is being requested, is about to open or is open; Load holds the new scenes
// back that long.
bool IsAdvertInTheWay() {
    return PopUpManager::instance->isWaitingForAdRequest() || AdManager::instance->isInterstitialWaitingToOpen() ||
           AdManager::instance->isInterstitialOpened();
}

}  // namespace

REGISTER_TYPE(SceneLoader);
REGISTER_TYPE(SceneLoadAdditive);

bool SceneLoader::IsMainMenuSceneLoaded() {
    return Scenes::Named(sceneNameMainMenu) != nullptr;
}

bool SceneLoader::IsSplashSceneLoaded() {
    return Scenes::Named(sceneNameSplash) != nullptr;
}

void SceneLoader::Describe(Fields& fields) {
    fields("root", root, Required);
    fields("splash", splash, Required);
    fields("missionInfo", missionInfo, Required);
}

void SceneLoader::OnCreate() {
    if (BecomeInstance(instance, *this)) _canvasGroup = GetNode().GetOrAdd<FadeGroup>();
}

void SceneLoader::OnEnable() {
    // The node may also be enabled without a request, for instance when it starts out active; it
    // then hides itself at once.
    if (_isLoading) {
        Start(Load());
    } else {
        GetNode().SetActive(false);
    }
}

void SceneLoader::OnDisable() {
    for (const Ref<Node>& panel : {root, splash, missionInfo}) panel->SetActive(false);
}

// Both panels are opaque from edge to edge, so what lies beneath one that has faded in need not be drawn.
void SceneLoader::OnLateFrame() {
    if (root->IsActiveSelf() && _canvasGroup->alpha >= 1) Rendering::CoverScreen();
}

void SceneLoader::LoadScenes(std::vector<SceneLoaderEntry> scenes, int activeSceneIndex, bool autoFadeOut,
                             bool removeCurrentScenes) {
    if (IsBusy()) return;
    // The fields must be set before the node is activated, because OnEnable reads _isLoading and
    // starts Load, which uses the rest.
    _isLoading = true;
    _scenes = std::move(scenes);
    _activeSceneIndex = activeSceneIndex;
    _autoFadeOut = autoFadeOut;
    _removeCurrentScenes = removeCurrentScenes;
    GetNode().SetActive(true);
}

void SceneLoader::FadeOutAndExit() {
    // Does nothing while the load is still running, so a caller has to wait until isLoading is
    // false. The check on _fadeOut keeps a second call from starting a second fade.
    if (!_autoFadeOut && !_isLoading && !_fadeOut.IsRunning()) _fadeOut = Start(FadeOut());
}

void SceneLoader::Abandon() {
    _isLoading = false;
    _scenes.clear();
    Scenes::CancelOperations();
    GetNode().SetActive(false);
}

bool SceneLoader::ContainsSceneToLoad(std::string_view name) const {
    return std::ranges::any_of(
        _scenes, [name](const SceneLoaderEntry& entry) { return entry.sceneName.find(name) != name.npos; });
}

std::string SceneLoader::GetCrashReportSceneNames() const {
    std::vector<std::string> names;
    for (const SceneLoaderEntry& entry : _scenes) {
        names.push_back(!entry.isAddressable() || entry.sceneAsset.IsAvailable() ? entry.sceneName : "asset null");
    }
    return Strings::Join(names, ", ");
}

Routine SceneLoader::Load() {
    ShowPanel();
    co_await Fade(0, 1);
    onLoadStarted();
    co_await CleanMemory();
    co_await Until(std::not_fn(IsAdvertInTheWay));
    co_await LoadEntries();
    co_await NextFrame();

    // Listeners of onLoadFinished already find isLoading false and the set empty. IsBusy is still
    // true until the fade ends, so a LoadScenes call made from such a listener is ignored.
    _scenes.clear();
    _isLoading = false;
    onLoadFinished();
    if (_autoFadeOut) co_await FadeOut();
    CrashReportCustomKey::SetCustomKeySafe(LOADING_KEY, "false");
}

void SceneLoader::ShowPanel() {
    const std::shared_ptr<MissionData> mission = MissionDataManager::instance->missionData;
    CrashReportCustomKey::SetCustomKeySafe(LOADING_KEY, "true");
    CrashReportCustomKey::SetCustomKeySafe("SceneLoader scenes", GetCrashReportSceneNames());
    CrashReportCustomKey::SetCustomKeySafe("SceneLoader mission", mission ? mission->ident : "");

    // A mission can still be set while the game returns to the main menu, so the set is checked
    // too; sandbox missions get the plain splash.
    const bool showsMission =
        mission && mission->config.missionType != MissionType::Sandbox && !ContainsSceneToLoad(sceneNameMainMenu);
    missionInfo->SetActive(showsMission);
    splash->SetActive(!showsMission);
    root->SetActive(true);
}

Routine SceneLoader::CleanMemory() {
    if (_removeCurrentScenes) {
        // An empty scene takes the place of the old ones, so they are gone before the first new
        // scene is loaded and the two do not fill memory together.
        co_await Scenes::LoadAsync("Empty").Done();
        // The old scenes' memory is let go at the end of the frame in which they went.
        co_await NextFrame();
        Assets::ReleaseUnused();
    }
    co_await NextFrame();
    co_await NextFrame();
    onLoadCleanedMemory();
    co_await NextFrame();
    co_await NextFrame();
}

Routine SceneLoader::LoadEntries() {
    for (size_t i = 0; i < _scenes.size(); ++i) {
        const SceneLoaderEntry& entry = _scenes[i];
        // With removal, the main menu's set loads the garage alone and the menu beside it; without
        // removal both are added. A catalogue scene is loaded alone wherever it stands.
        const bool isAlone = entry.isAddressable() || (i == 0 && _removeCurrentScenes);
        const SceneOperation load = Scenes::LoadAsync(entry.isAddressable() ? entry.sceneAsset.path : entry.sceneName,
                                                      isAlone ? LoadMode::Alone : LoadMode::Additive);
        co_await load.Done();
        if (!load.HasFailed()) continue;
        // The main menu is where every failed load returns to, so without it the game cannot go on.
        if (ContainsSceneToLoad(sceneNameMainMenu)) {
            Application::Fail(fmt::format("cannot load the scene \"{}\" of the main menu", entry.sceneName));
            co_return;
        }

        // Ends the life of what entry refers to, so entry must not be used from here on. The retry
        // cannot go on forever: a failure in this set contains the main menu and stops above.
        _scenes = GetMainMenuScenes();
        _activeSceneIndex = 0;
        _autoFadeOut = _removeCurrentScenes = true;
        co_return co_await LoadEntries();
    }
    // Index 0 or less leaves the active scene as it is; an index beyond the set makes at() throw.
    if (_activeSceneIndex <= 0) co_return;
    if (Scene* scene = Scenes::Named(_scenes.at(_activeSceneIndex).sceneName)) Scenes::SetActive(*scene);
}

Routine SceneLoader::Fade(float from, float to) {
    for (float elapsed = 0; elapsed < FADE_DURATION; co_await NextFrame()) {
        // Time is added before alpha is set, so the last pass has a ratio of at least 1: two
        // frames of 0.3 s give 0.5 and 1.
        elapsed += Time::Delta();
        _canvasGroup->alpha = Lerp(from, to, elapsed / FADE_DURATION);
    }
}

Routine SceneLoader::FadeOut() {
    co_await Fade(1, 0);
    // Also runs OnDisable, which hides the panels, and lets IsBusy accept requests again.
    GetNode().SetActive(false);
}

void SceneLoadAdditive::Describe(Fields& fields) {
    fields("scenesToLoadAdditive", scenesToLoadAdditive);
}

void SceneLoadAdditive::OnCreate() {
    for (const std::string& name : scenesToLoadAdditive) {
        // Scenes already loaded are skipped, so none is there twice.
        if (!Scenes::Named(name)) Scenes::Load(name, LoadMode::Additive);
    }
}

}  // namespace vantrel
