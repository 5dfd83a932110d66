/*
 * Loads the set of parts bought for a car and adds those of its factory model each time, so they
 * count as owned even when the stored record lacks them. For a car that the catalogue does not
 * know, the record comes back as it was stored, or fresh.
 */
#include "game/save/car/SaveCarCustomizationPurchase.h"

#include "game/car/catalogue/CarInventory.h"

namespace vantrel {

REGISTER_TYPE(SaveCarCustomizationPurchase);

std::shared_ptr<SaveCarCustomizationPurchase> SaveCarCustomizationPurchase::Load(std::string_view carIdent,
                                                                                 SaveAccess access) {
    std::shared_ptr<SaveCarCustomizationPurchase> record = CarSave::Load(carIdent, access);
    if (const auto car = CarInventory::instance().bodyworks->GetBodyworkByIdent(carIdent)) {
        record->AddPartsOf(*car->defaultConfig->model);
    }
    return record;
}

void SaveCarCustomizationPurchase::Describe(Fields& fields) {
    fields("ident", ident);
    fields("purchasedCustomIdents", purchasedCustomIdents);
}

void SaveCarCustomizationPurchase::AddPartsOf(const CarConfigModel& model) {
    const auto add = [this](std::initializer_list<std::string> parts) {
        for (const std::string& part : parts) {
            // An empty ident means that no part is fitted there, and must not enter the set as if
            // it were one.
            if (!part.empty()) SetCustomizationPurchased(part);
        }
    };
    // Front and rear often share parts; the set keeps a repeated ident once.
    for (const CarConfigModelWheel* wheel : {&model.frontWheel, &model.rearWheel}) {
        add({wheel->alloyWheel.ident, wheel->tire.ident, wheel->brake.caliper.ident, wheel->brake.disc.ident});
    }
    add({model.headlight.ident, model.licensePlate.ident, model.muffler.ident, model.rearDiffuser.ident,
         model.splitter.ident, model.spoiler.ident, model.tailLight.ident});
}

}  // namespace vantrel
