/*
 * Shows a notice when a save fails and hides it again when its close button is pressed; a later
 * failure brings it back.
 */
#include "game/app/shell/UISaveFailedNotice.h"

#include "game/save/ISaveNotifier.h"

namespace vantrel {

REGISTER_TYPE(UISaveFailedNotice);

void UISaveFailedNotice::Describe(Fields& fields) {
    fields("root", root, Required);
    fields.Method("OnCloseButtonPressed", this, &UISaveFailedNotice::OnCloseButtonPressed);
}

void UISaveFailedNotice::OnEnable() {
    Listen(ISaveNotifier::onSaveFailed, [this] { root->SetActive(true); });
}

void UISaveFailedNotice::OnCloseButtonPressed() {
    root->SetActive(false);
}

}  // namespace vantrel
