#pragma once

#include <string>
#include <vector>

#include "engine/core/OrderedMap.h"

namespace vantrel {

class Fields;

/// What the local backends go by. content/Backends.yaml documents each field.
struct BackendSettings {
    enum class Network { Wifi, Mobile, None };
    enum class Call {
        QueryPacks,
        DownloadPacks,
        AskForMobileData,
        UpdateCatalog,
        StartCrashReporter,
        GetAdvertisingId
    };
    enum class Fault { None, Fail, Stall };

    std::string installer;
    std::string advertisingId;
    std::vector<std::string> testDevices;
    Network network = Network::Wifi;
    bool allowsMobileData = true;
    int downloadBytesPerSecond = 0;
    std::string deliveryFolder;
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
