#pragma once

#include "engine/scene/Component.h"
#include "engine/text/Languages.h"
#include "game/services/packs/CustomAssetInventory.h"

namespace vantrel {

class Label;
class Slider;

/// The dialog that offers, shows and ends the download of the packs that somebody has asked for.
class UICustomAssetDownloader : public Component {
public:
    static inline Event<> onShow, onHide;

    Ref<Node> root;
    Ref<Node> downloadButton, closeButton, close2Button, cancelButton, tryAgainButton;
    /// Closes a mandatory request, which has no close button, so that the player goes on with what is installed.
    Ref<Node> playOnButton;
    Ref<Node> downloadRequestText, downloadCompletedText, downloadingText, loadingSpinner;
    Ref<Label> progressText;
    Ref<Slider> slider;
    LocalizedText localizedStringError, localizedStringDownloadSize;

    void Describe(Fields& fields) override;

    void OnDownloadButtonPressed();
    void OnCancelDownloadButtonPressed();
    void OnTryAgainButtonPressed();
    void OnCloseButtonPressed();

private:
    enum class View { RequestingInfo, ReadyForDownload, Downloading, Error, Finish };

    void OnCreate() override { root->SetActive(false); }
    void OnEnable() override;
    void OnAssetPacksDownloadRequested(const CustomAssetDownloadRequest& request, bool isMandatory);
    void OnRefreshAssetPacksStatusFinished();
    void OnDownloadFinished();
    Routine ShowProgress();

    void SetStateReadyForDownload();
    void SetStateError(CustomAssetPackStatus::Error error);
    void Show(View view, const std::string& detail = "");

    CustomAssetDownloadRequest _downloadRequest;
    bool _isDownloadMandatory = false;
    View _view = View::Finish;
};

}  // namespace vantrel
