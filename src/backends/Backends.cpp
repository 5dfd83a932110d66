/*
 * Holds one implementation of each outside service and the queue by which they answer late.
 * `UseLocal` must run before a service is asked for, since the accessors dereference pointers that
 * it fills. A backend hands its pending call to `Defer`, and `BeginFrame` tries it once a frame
 * until it reports that it is finished.
 */
#include "backends/Backends.h"

#include "backends/ads/HouseAdNetwork.h"
#include "backends/consent/LocalConsentService.h"
#include "backends/crash/FileCrashReporter.h"
#include "backends/packs/LocalPackStore.h"
#include "backends/store/LocalStore.h"
#include "engine/platform/Application.h"

namespace vantrel {

REGISTER_SYSTEM(Backends);

void Backends::UseLocal() {
    Backends& self = Get<Backends>();
    const Platform& platform = Application::GetPlatform();
    self._settings = BackendSettings::Load();

    // One object under two interfaces, so that delivery and catalogue share their record of the
    // packs.
    const auto store =
        std::make_shared<LocalPackStore>(platform.installFolder / "delivery", platform.dataFolder / "packs");
    self._packs = store;
    self._catalog = store;
    self._crashes = std::make_shared<FileCrashReporter>(platform.dataFolder / "crash-report.txt");
    self._adverts = std::make_shared<HouseAdNetwork>();
    self._consent = std::make_shared<LocalConsentService>(platform.dataFolder / "consent.json");
    self._store = std::make_shared<LocalStore>(platform.dataFolder / "store-orders.json");
}

std::string Backends::AdvertisingId() {
    return Settings().Fails(BackendSettings::Call::GetAdvertisingId) ? "" : Settings().advertisingId;
}

std::string Backends::Region() {
    return Settings().region.empty() ? Application::GetPlatform().device.region : Settings().region;
}

std::string Backends::TimeZone() {
    return Settings().timeZone.empty() ? Application::GetPlatform().device.timeZone : Settings().timeZone;
}

void Backends::Defer(BackendSettings::Call call, std::function<bool()> step) {
    Get<Backends>()._work.push_back({call, std::move(step)});
}

void Backends::BeginFrame() {
    // Taken out first, as a step may itself call `Defer`: that work lands in the new list and
    // waits for the next frame.
    for (Work& work : std::exchange(_work, {})) {
        bool isFinished = !_settings.Stalls(work.call);
        // A step that throws does not assign `isFinished`, which stays true, so it is not queued
        // again.
        if (isFinished) RunGuarded(nullptr, [&] { isFinished = work.step(); });
        if (!isFinished) _work.push_back(std::move(work));
    }
}

}  // namespace vantrel
