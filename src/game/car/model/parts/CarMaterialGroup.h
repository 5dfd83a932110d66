#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "game/car/catalogue/config/CarMaterial.h"

namespace vantrel {

class Material;
class MeshRenderer;

using MeshRenderers = std::vector<Ref<MeshRenderer>>;

/// Gives each of them this as its first material.
void SetMaterial(const MeshRenderers& renderers, const std::shared_ptr<Material>& material);

/// The pieces of a part that wear one paint.
struct CarMaterialGroup {
    MeshRenderers renderers;
    /// Until the player chooses one. With `isOverride` a spoiler, hood or mirror keeps it, whatever the body's colour.
    CarMaterial material = CarMaterial::CreateDefault();

    static CarMaterialGroup CreateDefaultWindow() { return {.material = CarMaterial::CreateDefaultWindow()}; }

    void Describe(Fields& fields);

    /// Lets the renderers share a copy of the first one's material, which can then be changed for this car alone.
    void CopyMaterial() const;
};

}  // namespace vantrel
