/*
 * Loads a car's record and fits it to the catalogue: missing parts of the setup are filled from
 * the factory setup, and a free car is marked as purchased. This happens on the loaded object at
 * every `Load`, and nothing is written until someone saves it.
 */
#include "game/save/car/SaveCarConfig.h"

#include "game/car/catalogue/CarInventory.h"
#include "game/driving/skills/CarDataSkillPerkGrid.h"

namespace vantrel {

REGISTER_TYPE(SaveCarConfig);

std::shared_ptr<SaveCarConfig> SaveCarConfig::Load(std::string_view carIdent, bool loadDefaultIfNotFound,
                                                   SaveAccess access) {
    std::shared_ptr<SaveCarConfig> record = CarSave::Load(carIdent, access);
    if (const auto car = CarInventory::instance().bodyworks->GetBodyworkByIdent(carIdent)) {
        // Without the flag, a record that has no `config` keeps it null, while one that is partly
        // filled is still completed.
        if (loadDefaultIfNotFound || record->config) record->CompleteConfig(*car->defaultConfig);
        if (car->purchaseConfig.IsFree()) record->purchased = true;
    }
    return record;
}

void SaveCarConfig::Describe(Fields& fields) {
    fields("ident", ident);
    fields("purchased", purchased);
    fields("claimed", claimed);
    fields("config", config);
    fields("distanceTravelled", distanceTravelled);
    fields("perksPurchased", perksPurchased);
}

bool SaveCarConfig::IsPerkPurchased(int row, int column) const {
    const int index = CarDataSkillPerkGrid::GetPerkIndex(row, column);
    // A negative index stands for no perk, and so never counts as purchased.
    return index >= 0 && Contains(perksPurchased, index);
}

void SaveCarConfig::SetPerkPurchased(int row, int column) {
    const int index = CarDataSkillPerkGrid::GetPerkIndex(row, column);
    if (index >= 0 && !Contains(perksPurchased, index)) perksPurchased.push_back(index);
}

void SaveCarConfig::CompleteConfig(const CarConfig& factory) {
    if (!config) config = std::make_shared<CarConfig>();
    // Copied deeply, so that changing the player's car leaves the catalogue's factory setup as it
    // was.
    if (!config->model) config->model = DeepCopy(factory.model);
    if (!config->decal) config->decal = DeepCopy(factory.decal);
    if (!config->tune) config->tune = DeepCopy(factory.tune);
    // Needs the decal that was filled in above; null layers are dropped so that code walking the
    // list meets none.
    std::erase(config->decal->layers, nullptr);
}

}  // namespace vantrel
