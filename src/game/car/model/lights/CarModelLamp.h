#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "game/car/model/parts/CarMaterialGroup.h"

namespace vantrel {

/// A lamp unit behind glass that the player can tint.
class CarModelLamp : public Component {
public:
    MeshRenderers glassRenderers;

    void Describe(Fields& fields) override;

    /// Takes the tint off again.
    void SetupDefaultGlassMaterials();

protected:
    void OnCreate() override;

private:
    std::vector<std::shared_ptr<Material>> _glassDefaultMaterials;
};

}  // namespace vantrel
