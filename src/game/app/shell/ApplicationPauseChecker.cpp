/*
 * Restarts the game when it comes back after more than timeToResetInSeconds in the background. The
 * moment of leaving is kept as text in Preferences and compared with the local time on return.
 * ResetGame is static and can be called without a long absence, as the settings do.
 */
#include "game/app/shell/ApplicationPauseChecker.h"

#include "engine/audio/Audio.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Scenes.h"
#include "game/app/loading/SceneLoader.h"
#include "game/services/crash/CrashReportCustomKey.h"

namespace vantrel {

namespace {

constexpr const char* BACKGROUND_TIME = "backgroundTime";

}  // namespace

REGISTER_TYPE(ApplicationPauseChecker);

void ApplicationPauseChecker::Describe(Fields& fields) {
    fields("isEnabled", isEnabled);
    fields("timeToResetInSeconds", timeToResetInSeconds);
}

void ApplicationPauseChecker::OnCreate() {
    Preferences::SetText(BACKGROUND_TIME, "");
}

void ApplicationPauseChecker::OnApplicationPause(bool isPaused) {
    if (!isEnabled) return;
    const std::string now = Time::LocalNow().ToString();
    CrashReportCustomKey::SetCustomKeySafe(isPaused ? "Last went to background" : "Last came to foreground", now);
    if (isPaused) {
        Preferences::SetText(BACKGROUND_TIME, now);
        // Written out at once, because the system may end a process in the background without
        // further notice.
        Preferences::Save();
        return;
    }

    const std::optional<DateTime> left = DateTime::Parse(Preferences::GetText(BACKGROUND_TIME));
    // A stored text that cannot be parsed means no restart. With the default of 60, an absence of
    // exactly 60 seconds is let pass and 61 restarts.
    const bool isStale = left && (*DateTime::Parse(now) - *left).TotalSeconds() > timeToResetInSeconds;
    CrashReportCustomKey::SetCustomKeySafe("Restarted after background", isStale ? "true" : "false");
    if (isStale) ResetGame();
}

void ApplicationPauseChecker::ResetGame() {
    if (SceneLoader::instance) SceneLoader::instance->Abandon();
    Scenes::Load(SceneLoader::sceneNameSplash);
    // Time scale and sound are not part of the scene, so a reset from the pause menu has to set
    // them running again.
    Time::SetScale(1);
    Audio::SetPaused(false);
}

}  // namespace vantrel
