#pragma once

#include <functional>
#include <memory>

#include "backends/BackendSettings.h"
#include "engine/scene/System.h"

namespace vantrel {

class AdNetwork;
class ConsentService;
class ContentCatalog;
class CrashReporter;
class PackDelivery;
class Store;

/// The outside services that the game talks to. The program chooses them once the engine is running.
class Backends : public System {
public:
    /// Stand-ins that work on this machine alone. Throws when their settings cannot be read.
    static void UseLocal();

    static PackDelivery& Packs() { return *Get<Backends>()._packs; }
    static ContentCatalog& Catalog() { return *Get<Backends>()._catalog; }
    static CrashReporter& Crashes() { return *Get<Backends>()._crashes; }
    static AdNetwork& Adverts() { return *Get<Backends>()._adverts; }
    static ConsentService& Consent() { return *Get<Backends>()._consent; }
    static Store& Purchases() { return *Get<Backends>()._store; }
    /// Empty when the device does not tell.
    static std::string AdvertisingId();
    /// Two letters; the settings may stand in for the device's.
    static std::string Region();
    static std::string TimeZone();

    /// They may be changed while the game runs.
    static BackendSettings& Settings() { return Get<Backends>()._settings; }
    /// For a backend: runs `step` at the start of each later frame in which `call` is not stalled, until it gives true.
    static void Defer(BackendSettings::Call call, std::function<bool()> step);

private:
    struct Work {
        BackendSettings::Call call;
        std::function<bool()> step;
    };

    void BeginFrame() override;

    BackendSettings _settings;
    std::shared_ptr<PackDelivery> _packs;
    std::shared_ptr<ContentCatalog> _catalog;
    std::shared_ptr<CrashReporter> _crashes;
    std::shared_ptr<AdNetwork> _adverts;
    std::shared_ptr<ConsentService> _consent;
    std::shared_ptr<Store> _store;
    std::vector<Work> _work;
};

}  // namespace vantrel
