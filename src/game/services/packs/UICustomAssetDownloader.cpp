/*
 * Runs the download dialog as a small state machine. A request starts in `RequestingInfo`, and the
 * refreshed statuses lead to `ReadyForDownload`, `Error` or `Finish`. The download button leads to
 * `Downloading`, which ends in `Finish` or `Error`, or goes back to `ReadyForDownload` after a
 * cancel. `Show` alone sets `_view` and what is visible under the root, while the event handlers
 * judge the result from `_downloadRequest`.
 */
#include "game/services/packs/UICustomAssetDownloader.h"

#include "engine/platform/Application.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Slider.h"
#include "game/services/packs/CustomAssetManager.h"

namespace vantrel {

namespace {

using Error = CustomAssetPackStatus::Error;

/// So that the bar is seen to be one from the start.
constexpr float LEAST_PROGRESS_SHOWN = 0.1f;

// Switched on by the download button and off only when the dialog closes, so the screen also stays
// on while the result is shown.
void KeepAwake(bool isKeptAwake) {
    Application::GetPlatform().window->KeepAwake(isKeptAwake);
}

}  // namespace

REGISTER_TYPE(UICustomAssetDownloader);

void UICustomAssetDownloader::Describe(Fields& fields) {
    fields("root", root, Required);
    fields("downloadButton", downloadButton, Required);
    fields("closeButton", closeButton, Required);
    fields("close2Button", close2Button, Required);
    fields("cancelButton", cancelButton, Required);
    fields("tryAgainButton", tryAgainButton, Required);
    fields("playOnButton", playOnButton, Required);
    fields("downloadRequestText", downloadRequestText, Required);
    fields("downloadCompletedText", downloadCompletedText, Required);
    fields("downloadingText", downloadingText, Required);
    fields("loadingSpinner", loadingSpinner, Required);
    fields("progressText", progressText, Required);
    fields("slider", slider, Required);
    fields("localizedStringError", localizedStringError, Required);
    fields("localizedStringDownloadSize", localizedStringDownloadSize, Required);
    fields.Method("OnDownloadButtonPressed", this, &UICustomAssetDownloader::OnDownloadButtonPressed);
    fields.Method("OnCancelDownloadButtonPressed", this, &UICustomAssetDownloader::OnCancelDownloadButtonPressed);
    fields.Method("OnTryAgainButtonPressed", this, &UICustomAssetDownloader::OnTryAgainButtonPressed);
    fields.Method("OnCloseButtonPressed", this, &UICustomAssetDownloader::OnCloseButtonPressed);
}

void UICustomAssetDownloader::OnEnable() {
    Listen(CustomAssetManager::onAssetPacksDownloadRequested, &UICustomAssetDownloader::OnAssetPacksDownloadRequested);
    Listen(CustomAssetManager::onRefreshAssetPacksStatusFinished,
           &UICustomAssetDownloader::OnRefreshAssetPacksStatusFinished);
    Listen(CustomAssetManager::onDownloadFinished, &UICustomAssetDownloader::OnDownloadFinished);
    Listen(CustomAssetManager::onDownloadCanceled, &UICustomAssetDownloader::SetStateReadyForDownload);
}

void UICustomAssetDownloader::OnAssetPacksDownloadRequested(const CustomAssetDownloadRequest& request,
                                                            bool isMandatory) {
    // The game may restart behind the dialog and ask again.
    if (_view == View::Downloading) CustomAssetManager::instance->CancelCurrentDownload();
    // The cancel above comes first because its event shows `ReadyForDownload` for the old request,
    // which also lets the old `ShowProgress` end. The steps from here on then replace that view.
    _downloadRequest = request;
    // Set before the view changes, since `Show` chooses the close and play-on buttons by it.
    _isDownloadMandatory = isMandatory;
    OnTryAgainButtonPressed();
    root->SetActive(true);
    onShow();
}

// Serves as the first step of every new request as well as the button's action.
void UICustomAssetDownloader::OnTryAgainButtonPressed() {
    // The view changes before the refresh starts. A refresh that finishes at once, as when no pack
    // needs a query, would otherwise be ignored by its handler.
    Show(View::RequestingInfo);
    CustomAssetManager::instance->RefreshAssetPacksStatus();
}

void UICustomAssetDownloader::OnRefreshAssetPacksStatusFinished() {
    // The event is shared by everyone who refreshes, so one that arrives in another view must not
    // pull the dialog out of a download.
    if (_view != View::RequestingInfo) return;
    if (_downloadRequest.AreAllPacksDownloaded()) return Show(View::Finish);
    const Error error = _downloadRequest.GetError();
    // An error counts only when there is no size either. A request that has both a size and an
    // error is still offered.
    if (_downloadRequest.GetDownloadSize() <= 0 && error != Error::NoError) return SetStateError(error);
    SetStateReadyForDownload();
}

void UICustomAssetDownloader::OnDownloadButtonPressed() {
    // The view must be `Downloading` before the routine starts, or its loop would end at the first
    // check.
    Show(View::Downloading, Format::Text("{0:N2} MB", _downloadRequest.GetDownloadSizeMB()));
    KeepAwake(true);
    Start(ShowProgress());
}

Routine UICustomAssetDownloader::ShowProgress() {
    slider->SetValue(LEAST_PROGRESS_SHOWN);
    // From here on progress is read from the request that the manager returns, which takes the
    // place of the one that was offered.
    _downloadRequest = CustomAssetManager::instance->DownloadPacks(_downloadRequest.GetPackNames());
    // Nobody has to stop this routine: it ends once a finish, an error or a cancel has changed the
    // view.
    for (; _view == View::Downloading; co_await NextFrame()) {
        const float progress = _downloadRequest.GetProgress();
        // Rounded down, so that 0.999 reads 99% and 100% appears only when the progress is full.
        progressText->SetText(Format::Text("{0}% ({1:N2} MB / {2:N2} MB)", FloorToInt(progress * 100),
                                           _downloadRequest.GetDownloadedSizeMB(),
                                           _downloadRequest.GetDownloadSizeMB()));
        // At a progress of 0.05 the text says 5% while the bar stays at 0.1.
        slider->SetValue(std::max(progress, LEAST_PROGRESS_SHOWN));
    }
}

void UICustomAssetDownloader::OnDownloadFinished() {
    // The event tells only that the attempt is over, not that it succeeded.
    if (_downloadRequest.AreAllPacksDownloaded()) return Show(View::Finish);
    const Error error = _downloadRequest.GetError();
    // Packs may be missing without any error being reported. The dialog then names an internal
    // error instead of showing `NoError`.
    SetStateError(error == Error::NoError ? Error::InternalError : error);
}

void UICustomAssetDownloader::OnCancelDownloadButtonPressed() {
    // The view is left alone here; it changes when `onDownloadCanceled` arrives.
    CustomAssetManager::instance->CancelCurrentDownload();
}

// No close or play-on button is visible while downloading, so the way out of a running download is
// to cancel it first.
void UICustomAssetDownloader::OnCloseButtonPressed() {
    KeepAwake(false);
    root->SetActive(false);
    onHide();
}

void UICustomAssetDownloader::SetStateReadyForDownload() {
    Show(View::ReadyForDownload,
         Format::Text("{0}: {1:N2} MB", localizedStringDownloadSize.Get(), _downloadRequest.GetDownloadSizeMB()));
}

void UICustomAssetDownloader::SetStateError(Error error) {
    Show(View::Error, localizedStringError.Get() + ": " + CustomAssetManager::instance->GetLocalizedError(error));
}

void UICustomAssetDownloader::Show(View view, const std::string& detail) {
    _view = view;
    downloadRequestText->SetActive(view == View::RequestingInfo || view == View::ReadyForDownload);
    downloadingText->SetActive(view == View::Downloading);
    downloadCompletedText->SetActive(view == View::Finish);
    progressText->SetText(detail);
    // Views shown without a detail, such as `RequestingInfo` and `Finish`, hide the text
    // altogether.
    progressText->GetNode().SetActive(!detail.empty());
    loadingSpinner->SetActive(view == View::RequestingInfo);
    slider->GetNode().SetActive(view == View::Downloading);

    downloadButton->SetActive(view == View::ReadyForDownload);
    cancelButton->SetActive(view == View::Downloading);
    tryAgainButton->SetActive(view == View::Error);
    // A finished download can be closed even if it was mandatory. Before that only an optional one
    // can, and not while it is downloading.
    closeButton->SetActive(view == View::Finish || (view != View::Downloading && !_isDownloadMandatory));
    close2Button->SetActive(view == View::Finish);
    // Without it a pack that cannot be had would keep the player here for good.
    playOnButton->SetActive(_isDownloadMandatory && view != View::Downloading && view != View::Finish);
}

}  // namespace vantrel
