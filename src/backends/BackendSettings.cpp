/*
 * Builds the settings that the local backends go by from two YAML sources. `Load` reads both into
 * the same object, and the `Describe` methods pair each key with its field, so one list of names
 * serves either source.
 */
#include "backends/BackendSettings.h"

#include "engine/content/ContentFiles.h"
#include "engine/data/Documents.h"
#include "engine/data/Fields.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"

namespace vantrel {

BackendSettings BackendSettings::Load() {
    BackendSettings settings;
    ReadValue(settings, ContentFiles::ReadYaml("Backends.yaml"));
    const std::filesystem::path own = Application::DataFolder() / "backends.yaml";
    // Read second, so that its values go over the built-in ones. The file is optional: without it
    // the built-in values stand, but one that is there and broken is not caught here and ends the
    // load.
    if (std::filesystem::exists(own)) ReadValue(settings, ParseYaml(Files::Read(own), own.string()));
    return settings;
}

void BackendSettings::Describe(Fields& fields) {
    fields("installer", installer);
    fields("advertisingId", advertisingId);
    fields("testDevices", testDevices);
    fields("network", network);
    fields("allowsMobileData", allowsMobileData);
    fields("downloadBytesPerSecond", downloadBytesPerSecond);
    fields("deliveryFolder", deliveryFolder);
    fields("region", region);
    fields("timeZone", timeZone);
    fields("consentRegions", consentRegions);
    fields("interstitialUnit", interstitialUnit);
    fields("videoUnit", videoUnit);
    fields("advertLoadSeconds", advertLoadSeconds);
    fields("interstitialClosableAfter", interstitialClosableAfter);
    fields("videoSeconds", videoSeconds);
    fields("houseAdverts", houseAdverts);
    fields("storefront", storefront);
    fields("storeAnswerSeconds", storeAnswerSeconds);
    fields("storeRestores", storeRestores);
    fields("faults", faults);
}

void HouseAdvert::Describe(Fields& fields) {
    fields("headline", headline);
    fields("picture", picture);
    fields("subject", subject);
}

}  // namespace vantrel
