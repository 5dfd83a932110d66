/*
 * Runs the consent flow as a chain of asynchronous steps: update the information, load the form,
 * show it. Each step starts inside the answer to the one before. An error or a form that is not
 * needed ends the chain early, and every ending calls the callback.
 */
#include "game/services/ads/GDPRConsent.h"

#include "backends/Backends.h"
#include "backends/consent/ConsentService.h"
#include "engine/core/Log.h"
#include "engine/data/EnumNames.h"

namespace vantrel {

namespace {

using Status = ConsentService::Status;

// The error text decides; the number is just logged beside it.
bool IsError(const Answer<int>& answer) {
    if (answer.Error().empty()) return false;
    Log::Warning("GDPR Error: ({}) {}", answer.Get(), answer.Error());
    return true;
}

}  // namespace

void GDPRConsent::GDPRConsentFlow(std::function<void()> callback) {
    ConsentService& service = Backends::Consent();
    // The callback is copied into each step, because the steps may be answered after this function
    // has returned. The service is held by reference and must outlive the flow.
    service.RequestInfoUpdate(false).Then([&service, callback](const Answer<int>& update) {
        if (IsError(update)) return callback();
        // Both conditions are needed to go on: consent required but no form available ends here
        // too.
        if (service.GetStatus() != Status::Required || !service.IsFormAvailable()) {
            Log::Info("GDPR Consent status: {}", EnumName(service.GetStatus()));
            return callback();
        }
        service.LoadForm().Then([&service, callback](const Answer<int>& load) {
            if (IsError(load)) return callback();
            service.ShowForm().Then([callback](const Answer<int>& form) {
                if (!IsError(form)) Log::Info("GDPR Form shown");
                callback();
            });
        });
    });
}

}  // namespace vantrel
