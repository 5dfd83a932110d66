#pragma once

#include <string>
#include <vector>

#include "engine/content/Content.h"
#include "engine/text/Languages.h"

namespace vantrel {

class Material;

struct CarDataMaterialProperty {
    static constexpr std::string_view NAME_WINDOW = "IsWindow";
    static constexpr std::string_view NAME_WINDOW_COLORIZED = "IsWindowColorized";
    static constexpr std::string_view NAME_WINDOW_METALLIZED = "IsWindowMetallized";

    std::string name;
    std::string value;

    void Describe(Fields& fields);

    bool GetBoolValue() const { return value == "true"; }
};

/// A finish of paint or glass.
class CarDataMaterial : public Asset {
public:
    std::string ident;
    std::shared_ptr<Material> material;  ///< Each car colours a copy.
    bool isCompatibleWithDecals = true;
    ContentRef icon;
    LocalizedText localizedName;
    std::vector<CarDataMaterialProperty> properties;

    void Describe(Fields& fields) override;

    /// Null when it has none of that name.
    const CarDataMaterialProperty* GetProperty(std::string_view name) const;
    /// Whether it has the property, and that is true.
    bool ContainsPropertyValue(std::string_view name) const;
};

}  // namespace vantrel
