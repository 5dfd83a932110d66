/*
 * Describes finishes and looks up their properties, which are pairs of text found by name.
 */
#include "game/car/catalogue/entries/CarDataMaterial.h"

#include "engine/render/assets/Material.h"

namespace vantrel {

REGISTER_TYPE(CarDataMaterial);

void CarDataMaterialProperty::Describe(Fields& fields) {
    fields("name", name);
    fields("value", value);
}

void CarDataMaterial::Describe(Fields& fields) {
    fields("ident", ident, Required);
    fields("material", material, Required);
    fields("isCompatibleWithDecals", isCompatibleWithDecals);
    fields("icon", icon);
    fields("localizedName", localizedName);
    fields("properties", properties);
}

// The first match wins if a name occurs twice. The pointer leads into `properties`, so it is good
// only until that list changes.
const CarDataMaterialProperty* CarDataMaterial::GetProperty(std::string_view name) const {
    const auto found = std::ranges::find(properties, name, &CarDataMaterialProperty::name);
    return found == properties.end() ? nullptr : &*found;
}

// Only the exact text "true" counts; "True" or "1" reads as false, just like a missing property.
bool CarDataMaterial::ContainsPropertyValue(std::string_view name) const {
    const CarDataMaterialProperty* property = GetProperty(name);
    return property && property->GetBoolValue();
}

}  // namespace vantrel
