#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "backends/Answer.h"

namespace vantrel {

/// An advert network as its SDK offers it: full-screen adverts that are loaded, shown once and then thrown away.
/// Every answer and callback comes on a later frame, on the main thread.
class AdNetwork {
public:
    enum class Format { Interstitial, Rewarded };

    /// One loaded advert. A rewarded one calls `onRewarded` before `onClosed` when it was watched to the end.
    class Advert {
    public:
        std::function<void(int64_t micros, const std::string& currency)> onPaid;
        std::function<void()> onImpression, onClick, onOpened, onClosed;
        std::function<void(const std::string& error)> onFailedToOpen;
        std::function<void(const std::string& type, int amount)> onRewarded;

        virtual ~Advert() = default;

        virtual bool CanShow() const = 0;
        virtual void Show() = 0;
        /// Its callbacks are not called any more.
        virtual void Destroy() = 0;
        /// What the network says of where the advert came from.
        virtual std::string ResponseInfo() const = 0;
    };

    virtual ~AdNetwork() = default;

    /// What the networks that the SDK mediates are told of the player's consent, as in "gdpr.consent".
    virtual void SetConsentFlag(const std::string& key, bool value) = 0;
    /// Gives the network's status text once it has started.
    virtual Answer<std::string> Initialize() = 0;
    /// Fails with the network's reason, such as that it had no advert to give.
    virtual Answer<std::shared_ptr<Advert>> Load(Format format, const std::string& unitId) = 0;
};

}  // namespace vantrel
