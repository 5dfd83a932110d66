#include "backends/screens/BackendScreens.h"

#include <cmath>

#include "backends/Backends.h"
#include "backends/ads/HouseAdNetwork.h"
#include "backends/consent/LocalConsentService.h"
#include "backends/store/LocalStore.h"
#include "engine/ui/ImageBox.h"
#include "engine/ui/Label.h"

namespace vantrel {

REGISTER_TYPE(HouseAdvertScreen);
REGISTER_TYPE(ConsentFormScreen);
REGISTER_TYPE(PurchaseSheetScreen);

namespace {

// Other backends have screens of their own, or none.
template <class Local, class Service>
Local* AsLocal(Service& service) {
    return dynamic_cast<Local*>(&service);
}

}  // namespace

void HouseAdvertScreen::Describe(Fields& fields) {
    fields("root", root, Required);
    fields("closeButton", closeButton, Required);
    fields("headline", headline, Required);
    fields("countdown", countdown, Required);
    fields("picture", picture, Required);
    fields("videoCountdown", videoCountdown, Required);
    fields("interstitialCountdown", interstitialCountdown, Required);
    fields("rewardEarned", rewardEarned, Required);
    fields.Method("Close", this, &HouseAdvertScreen::Close);
    fields.Method("Click", this, &HouseAdvertScreen::Click);
}

void HouseAdvertScreen::OnFrame() {
    HouseAdNetwork* network = AsLocal<HouseAdNetwork>(Backends::Adverts());
    const HouseAdNetwork::Showing* showing = network ? network->GetShowing() : nullptr;
    root->SetActive(showing != nullptr);
    if (!showing) return;

    headline->SetKey({showing->creative.headline});
    if (_shownPicture != showing->creative.picture) {
        _shownPicture = showing->creative.picture;
        picture->sprite = Sprite::Load(_shownPicture);
    }
    const int seconds = static_cast<int>(std::ceil(showing->Remaining()));
    const bool isVideo = showing->format == AdNetwork::Format::Rewarded;
    countdown->SetText(isVideo && showing->isRewardEarned ? rewardEarned.Get()
                       : seconds > 0 ? (isVideo ? videoCountdown : interstitialCountdown).Get(seconds)
                                     : "");
    closeButton->SetActive(showing->CanClose());
}

void HouseAdvertScreen::Close() {
    if (HouseAdNetwork* network = AsLocal<HouseAdNetwork>(Backends::Adverts())) network->Close();
}

void HouseAdvertScreen::Click() {
    if (HouseAdNetwork* network = AsLocal<HouseAdNetwork>(Backends::Adverts())) network->Click();
}

void ConsentFormScreen::Describe(Fields& fields) {
    fields("root", root, Required);
    fields.Method("Accept", this, &ConsentFormScreen::Accept);
    fields.Method("Refuse", this, &ConsentFormScreen::Refuse);
}

void ConsentFormScreen::OnFrame() {
    const LocalConsentService* service = AsLocal<LocalConsentService>(Backends::Consent());
    root->SetActive(service && service->IsFormShown());
}

void ConsentFormScreen::Accept() {
    if (LocalConsentService* service = AsLocal<LocalConsentService>(Backends::Consent())) service->Choose(true);
}

void ConsentFormScreen::Refuse() {
    if (LocalConsentService* service = AsLocal<LocalConsentService>(Backends::Consent())) service->Choose(false);
}

void PurchaseSheetScreen::Describe(Fields& fields) {
    fields("root", root, Required);
    fields("title", title, Required);
    fields("price", price, Required);
    fields.Method("Confirm", this, &PurchaseSheetScreen::Confirm);
    fields.Method("Cancel", this, &PurchaseSheetScreen::Cancel);
}

void PurchaseSheetScreen::OnFrame() {
    const LocalStore* store = AsLocal<LocalStore>(Backends::Purchases());
    const Store::Product* product = store ? store->GetSheet() : nullptr;
    root->SetActive(product != nullptr);
    if (!product) return;
    title->SetText(product->title);
    price->SetText(product->localizedPrice);
}

void PurchaseSheetScreen::Confirm() {
    if (LocalStore* store = AsLocal<LocalStore>(Backends::Purchases())) store->AnswerSheet(true);
}

void PurchaseSheetScreen::Cancel() {
    if (LocalStore* store = AsLocal<LocalStore>(Backends::Purchases())) store->AnswerSheet(false);
}

}  // namespace vantrel
