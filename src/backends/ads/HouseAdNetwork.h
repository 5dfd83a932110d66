#pragma once

#include <map>
#include <vector>

#include "backends/BackendSettings.h"
#include "backends/ads/AdNetwork.h"

namespace vantrel {

/// Serves the game's own adverts for its cars and stages. A shown advert covers the screen, above the loading screen,
/// and holds the game at time scale 0 until it closes.
class HouseAdNetwork : public AdNetwork {
public:
    /// The advert on screen, as its screen draws it.
    struct Showing {
        Format format = Format::Interstitial;
        HouseAdvert creative;
        float elapsed = 0;  ///< Seconds of real time.
        float length = 0;   ///< Of a video; an interstitial may be closed after it.
        bool isRewardEarned = false;

        bool CanClose() const { return format == Format::Rewarded || elapsed >= length; }
        float Remaining() const { return elapsed < length ? length - elapsed : 0; }
    };

    void SetConsentFlag(const std::string& key, bool value) override { _consentFlags[key] = value; }
    Answer<std::string> Initialize() override;
    Answer<std::shared_ptr<Advert>> Load(Format format, const std::string& unitId) override;

    /// Null while no advert is on screen.
    const Showing* GetShowing() const;
    /// Closing a video before its end forfeits the reward. An interstitial closes only once `CanClose`.
    void Close();
    void Click();

    const std::map<std::string, bool>& ConsentFlags() const { return _consentFlags; }

private:
    class House;

    std::map<std::string, bool> _consentFlags;
    bool _isInitialized = false;
    size_t _nextCreative = 0;
    std::shared_ptr<House> _shown;
};

}  // namespace vantrel
