/*
 * Turns the opening and closing of three interface panels into a pause of the game. An opening
 * swaps the audio nodes, schedules the time stop for the next frame and raises onPauseEnabled,
 * which hides the canvases; a closing reverses this at once.
 */
#include "game/app/shell/GamePause.h"

#include "engine/ui/Canvas.h"
#include "game/missions/panels/UIMissionDownloadRequest.h"
#include "game/missions/panels/UIMissionPanelFull.h"
#include "game/missions/panels/UIPause.h"

namespace vantrel {

REGISTER_TYPE(GamePause);
REGISTER_TYPE(GamePauseCanvasAuto);
REGISTER_TYPE(TimeScale);

void GamePause::Describe(Fields& fields) {
    fields("audioSnapshotOnEnterPause", audioSnapshotOnEnterPause, Required);
    fields("audioSnapshotOnExitPause", audioSnapshotOnExitPause, Required);
}

void GamePause::OnEnable() {
    for (Event<>* opened :
         {&UIPause::onEnabled, &UIMissionPanelFull::onEnabled, &UIMissionDownloadRequest::onEnabled}) {
        Listen(*opened, &GamePause::EnablePause);
    }
    for (Event<>* closed :
         {&UIPause::onDisabled, &UIMissionPanelFull::onDisabled, &UIMissionDownloadRequest::onDisabled}) {
        Listen(*closed, &GamePause::DisablePause);
    }
}

void GamePause::EnablePause() {
    Pause();
    onPauseEnabled();
}

void GamePause::DisablePause() {
    Resume();
    onPauseDisabled();
}

void GamePause::Pause() {
    // A snapshot node fades the mix only when it is enabled, so the opposite one is switched off
    // first and can fade again later.
    audioSnapshotOnExitPause->SetActive(false);
    audioSnapshotOnEnterPause->SetActive(true);
    Start(StopTime());
}

Routine GamePause::StopTime() {
    co_await NextFrame();
    Time::SetScale(0);
}

void GamePause::Resume() {
    // Cancels a StopTime that still waits for its frame. Otherwise a panel opened and closed
    // within one frame would leave the scale at 0, after the 1 set below.
    StopRoutines();
    audioSnapshotOnEnterPause->SetActive(false);
    audioSnapshotOnExitPause->SetActive(true);
    Time::SetScale(1);
}

void GamePauseCanvasAuto::OnEnable() {
    Listen(GamePause::onPauseEnabled, [this] { Get<Canvas>()->SetEnabled(false); });
    Listen(GamePause::onPauseDisabled, [this] { Get<Canvas>()->SetEnabled(true); });
}

}  // namespace vantrel
