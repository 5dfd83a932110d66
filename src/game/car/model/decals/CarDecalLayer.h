#pragma once

#include <memory>
#include <string>

#include "game/car/catalogue/config/CarConfigDecal.h"
#include "game/car/model/parts/CarMaterialGroup.h"

namespace vantrel {

class CarDataDecal;
class Texture;

/// What a layer shows at present, and on what.
struct Decal {
    std::string decalIdent;
    std::shared_ptr<Texture> texture;
    MeshRenderers renderers;
};

/// A vinyl on a car.
class CarDecalLayer {
public:
    std::shared_ptr<CarConfigDecalLayer> config;  ///< The very entry of the car's configuration.
    Decal decal;

    static std::shared_ptr<CarDecalLayer> CreateWithConfig(std::shared_ptr<CarConfigDecalLayer> config);
    /// With a configuration and an id of its own.
    static std::shared_ptr<CarDecalLayer> Duplicate(const CarDecalLayer& source);

    /// Never reused. It names the layer's slot in the car's `ContentLoader`.
    const std::string& id() const { return _id; }
    /// Null when the catalogue lacks its decal.
    std::shared_ptr<CarDataDecal> GetData() const;
    /// The default size, in the proportions of its picture.
    void ScaleToDefault();

private:
    static inline int64_t _idPool = 1;

    std::string _id = std::to_string(_idPool++);
};

}  // namespace vantrel
