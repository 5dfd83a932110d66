#pragma once

#include "engine/render/terrain/Terrain.h"
#include "tools/bake/stage/land/Landform.h"

namespace vantrel {

/// Where something grows or lies: everywhere, less what each field that is set rules out.
struct Habitat {
    Area area;
    Vec2 heights{-1000, 10000};
    float patchSize = 0;      ///< Metres across the patches that it comes in; 0 for none.
    float patchShare = 0.5f;  ///< Roughly how much of the ground they cover.
    int seed = 0;

    void Describe(Fields& fields);

    /// 0 to 1.
    float At(Vec2 place, float height) const;
};

/// What the ground is covered with, and how it is lit.
struct GroundCover {
    struct Layer : TerrainLayer {
        std::string surface = "surfaces/Grass.yaml";
        float grass = 0;  ///< 0 to 1: how densely tufts grow on it.

        void Describe(Fields& fields);
    };

    struct Coat {
        std::string layer;
        Habitat habitat;
        float strength = 1;
        float roadMargin = 0;          ///< Metres beside the paving that it leaves free.
        std::optional<float> furrows;  ///< The heading of a field's rows, in degrees.

        void Describe(Fields& fields);
    };

    /// Something that stands in the sun.
    struct Shade {
        Vec3 position;
        float radius, height;
    };

    std::vector<Layer> layers;  ///< The first lies under all the others.
    std::vector<Coat> coats;
    RoadNetworkTerrainSlopeTexture slopes;
    Vec3 sunRotation{42, -140, 0};

    void Describe(Fields& fields);

    int IndexOf(const std::string& layer) const;
    void Paint(AuthoredTerrain& terrain, const RoadNetwork& network, const RoadField& roadField,
               const std::optional<LakeDesign>& lake) const;
    /// Bakes the shadows that lie beyond the sun's own, and the grain that is too fine for the splats.
    void Light(AuthoredTerrain& terrain, std::span<const Shade> shades) const;
    Color ColorAt(const AuthoredTerrain& terrain, Vec2 place) const;
};

}  // namespace vantrel
