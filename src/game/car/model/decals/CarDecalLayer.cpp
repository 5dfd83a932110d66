/*
 * Ties an entry of the car's configuration to the picture it shows, and makes copies and default
 * sizes for such layers.
 */
#include "game/car/model/decals/CarDecalLayer.h"

#include "engine/render/assets/Texture.h"
#include "game/car/catalogue/CarInventory.h"

namespace vantrel {

std::shared_ptr<CarDecalLayer> CarDecalLayer::CreateWithConfig(std::shared_ptr<CarConfigDecalLayer> config) {
    auto layer = std::make_shared<CarDecalLayer>();
    layer->config = std::move(config);
    return layer;
}

std::shared_ptr<CarDecalLayer> CarDecalLayer::Duplicate(const CarDecalLayer& source) {
    std::shared_ptr<CarDecalLayer> layer = CreateWithConfig(CarConfigDecalLayer::Duplicate(*source.config));
    // The copy starts with the original's texture and renderers, so it can be drawn without
    // waiting for a load.
    layer->decal = source.decal;
    return layer;
}

std::shared_ptr<CarDataDecal> CarDecalLayer::GetData() const {
    return CarInventory::instance().decals->GetDecalByIdent(config->decalIdent);
}

void CarDecalLayer::ScaleToDefault() {
    const Vec2 size = decal.texture ? Vec2(decal.texture->Size()) : Vec2(1);
    // The longer side gets the full default: 512 by 256 pixels give the factors 1 and 0.5. Without
    // a texture both are 1.
    const Vec2 scale = CarConfigDecalLayer::DefaultScale * size / std::max(size.x, size.y);
    config->scaleX = scale.x;
    config->scaleY = scale.y;
}

}  // namespace vantrel
