/*
 * Carries out a pending request to show the nitro upgrade once the garage has finished its first
 * load. It opens tuning through the garage, then raises the selection event as if the nitro option
 * had been chosen.
 */
#include "game/garage/tuning/GarageInstallNitroUpgradeRequest.h"

#include "game/garage/Garage.h"
#include "game/garage/tuning/GarageTuneBar.h"
#include "game/garage/tuning/GarageTuneButtonInfo.h"

namespace vantrel {

REGISTER_TYPE(GarageInstallNitroUpgradeRequest);

void GarageInstallNitroUpgradeRequest::Describe(Fields& fields) {
    fields("garage", garage, Required);
    fields("tuneBar", tuneBar, Required);
}

void GarageInstallNitroUpgradeRequest::OnEnable() {
    Listen(Garage::onFirstLoadFinished, &GarageInstallNitroUpgradeRequest::OnFirstLoadFinished);
}

void GarageInstallNitroUpgradeRequest::OnFirstLoadFinished() {
    const GarageTuneBarOption* nitro = tuneBar->GetOption(GarageTuneType::MenuPartNitro);
    // The exchange comes first, so the request is used up even when the bar has no nitro option.
    if (std::exchange(request, false) && nitro) {
        garage->OnTuneButtonPressed();
        Garage::onTuneButtonSelected({nitro->type, "", nitro->extra, nitro->localizedHelp});
    }
    SetEnabled(false);
}

}  // namespace vantrel
