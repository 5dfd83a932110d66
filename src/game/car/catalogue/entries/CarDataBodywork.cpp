/*
 * Describes cars and their tags to the content system and checks each car once it is loaded.
 * `OnLoaded` throws a `DataError` for a bad entry, so code that uses a loaded car can count on its
 * default model, decal and tune.
 */
#include "game/car/catalogue/entries/CarDataBodywork.h"

#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "game/driving/skills/CarDataSkillPerkGrid.h"

namespace vantrel {

REGISTER_TYPE(CarDataTag);
REGISTER_TYPE(CarDataBodywork);

void CarDataTag::Describe(Fields& fields) {
    fields("ident", ident, Required);
    fields("displayName", displayName);
    fields("icon", icon);
    fields("color", color);
}

void CarDataBodywork::Describe(Fields& fields) {
    fields("ident", ident, Required);
    fields("isAvailable", isAvailable);
    fields("customAsset", customAsset);
    fields("icon", icon);
    fields("purchaseConfig", purchaseConfig);
    fields("wideBodyKitPrice", wideBodyKitPrice);
    fields("perkGrid", perkGrid);
    fields("linkedParts", linkedParts);
    fields("tags", tags);
    fields("defaultConfig", defaultConfig, Required);
}

void CarDataBodywork::OnLoaded() {
    // The ident becomes part of a file name, as in `GetScreenshotPath`.
    if (!Files::IsPlainName(ident)) throw DataError(fmt::format("the car \"{}\" cannot name its save files", ident));
    // One missing piece of the three is enough to refuse the car.
    if (!defaultConfig->model || !defaultConfig->decal || !defaultConfig->tune) {
        throw DataError(fmt::format("the default configuration of {} needs a model, a decal and a tune", ident));
    }
}

// Only builds the path; the picture need not exist yet.
std::filesystem::path CarDataBodywork::GetScreenshotPath() const {
    return Application::DataFolder() / "Screenshots" / (ident + ".png");
}

}  // namespace vantrel
