#pragma once

#include <functional>

namespace vantrel {

/// Asks the consent service whether the player must be asked about personalised adverts, and if so shows its form.
class GDPRConsent {
public:
    /// `callback` is called exactly once, when the flow ends by any path.
    static void GDPRConsentFlow(std::function<void()> callback);
};

}  // namespace vantrel
