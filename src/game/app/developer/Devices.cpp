/*
 * Looks up the device's advertising id in the configured list of test devices; a device without an
 * id is not one.
 */
#include "game/app/developer/Devices.h"

#include "backends/Backends.h"
#include "game/common/Lists.h"

namespace vantrel {

bool Devices::IsTestDevice() {
    static const bool isTestDevice = [] {
        const std::string id = Backends::AdvertisingId();
        return !id.empty() && Contains(Backends::Settings().testDevices, id);
    }();
    return isTestDevice;
}

}  // namespace vantrel
