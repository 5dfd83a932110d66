#pragma once

#include <string>
#include <vector>

#include "engine/core/OrderedMap.h"

namespace vantrel {

class Fields;

/// A full-screen advert for something in the game itself.
struct HouseAdvert {
    std::string headline;  ///< A key of the strings.
    std::string picture;   ///< A sprite.
    std::string subject;   ///< The car or stage shown, in plain words for the log.

    void Describe(Fields& fields);
};

/// What the local backends go by. content/Backends.yaml documents each field.
struct BackendSettings {
    enum class Network { Wifi, Mobile, None };
    enum class Call {
        QueryPacks,
        DownloadPacks,
        AskForMobileData,
        UpdateCatalog,
        StartCrashReporter,
        GetAdvertisingId,
        InitializeAdverts,
        LoadAdvert,
        ShowAdvert,
        UpdateConsent,
        LoadConsentForm,
        ShowConsentForm,
        ConnectStore,
        FetchProducts,
        Purchase,
        ConfirmPurchase,
        RestorePurchases
    };
    enum class Fault { None, Fail, Stall };

    std::string installer;
    std::string advertisingId;
    std::vector<std::string> testDevices;
    Network network = Network::Wifi;
    bool allowsMobileData = true;
    int downloadBytesPerSecond = 0;
    std::string deliveryFolder;

    /// Empty for the device's own.
    std::string region, timeZone;
    /// Where the player must be asked before adverts may be personalised.
    std::vector<std::string> consentRegions;

    std::string interstitialUnit, videoUnit;
    float advertLoadSeconds = 0;
    float interstitialClosableAfter = 0;
    float videoSeconds = 0;
    /// The house adverts that the local network serves, in turn.
    std::vector<HouseAdvert> houseAdverts;

    /// Which of the price lists of StorePrices.yaml the local store sells by.
    std::string storefront;
    float storeAnswerSeconds = 0;
    bool storeRestores = false;
    OrderedMap<Call, Fault> faults;

    /// The built-in file, with backends.yaml of the data folder on top. Throws `DataError`.
    static BackendSettings Load();

    void Describe(Fields& fields);
    bool Fails(Call call) const { return FaultOf(call) == Fault::Fail; }
    bool Stalls(Call call) const { return FaultOf(call) == Fault::Stall; }

private:
    Fault FaultOf(Call call) const { return faults.Contains(call) ? *faults.Find(call) : Fault::None; }
};

}  // namespace vantrel
