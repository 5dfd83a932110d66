#include "tools/bake/stage/land/Lake.h"

#include "game/world/water/WaterMesh.h"
#include "tools/bake/Oven.h"
#include "tools/bake/stage/Scenery.h"

namespace vantrel {
namespace {

const std::string NAME = "Lake";
constexpr int SHORE_TEXTURE_SIDE = 512;
/// Metres.
constexpr float ESCAPE_SPACING = 70, ESCAPE_REACH = 150;
/// The water shader reads depths from this far above the surface, on land, to this far below it.
constexpr float SHORE_ABOVE = 2, SHORE_BELOW = 6;

Image PaintShore(const LakeDesign& lake, const AuthoredTerrain& terrain) {
    Image image{Int2(SHORE_TEXTURE_SIDE)};
    for (int z = 0; z < SHORE_TEXTURE_SIDE; ++z) {
        for (int x = 0; x < SHORE_TEXTURE_SIDE; ++x) {
            const Vec2 place = lake.Extent().min + lake.Extent().Size() * (Vec2(x, z) + 0.5f) / Vec2(image.size);
            const float share = InverseLerp(-SHORE_ABOVE, SHORE_BELOW, lake.level - terrain.HeightAt(place));
            image.Set(x, z, {share, share, share});
        }
    }
    return image;
}

/// In the right-hand lane of the roads near the shore.
Value EscapePoints(const LakeDesign& lake, const RoadNetwork& network, Vec3 origin) {
    Value points = Value::List();
    for (const Road& road : network.roads) {
        for (int i = 1; static_cast<float>(i) * ESCAPE_SPACING < road.line.Length(); ++i) {
            const float distance = static_cast<float>(i) * ESCAPE_SPACING;
            const Vec3 point = road.EdgeAt(distance, 1, -road.style.margin - road.style.LaneWidth() / 2);
            if (lake.shore.DistanceTo(GroundPlane(point)) > ESCAPE_REACH || !road.HasSide(distance, 1, 10)) continue;
            points.Append(MapValue({{"name", "Escape point"},
                                    {"position", RoundedValue(point - origin)},
                                    {"rotation", RoundedValue(UP * YawOf(road.line.DirectionAt(distance)))}}));
        }
    }
    return points;
}

}  // namespace

Value BakeLake(const LakeDesign& lake, const AuthoredTerrain& terrain, const RoadNetwork& network,
               const std::string& folder, Oven& oven) {
    const std::string texture = fmt::format("textures/{}/{}", folder, WaterMesh::GetTextureName(NAME));
    const std::string materialPath = fmt::format("materials/{}/{}.yaml", folder, WaterMesh::GetMaterialName(NAME));
    oven.Write(texture, PaintShore(lake, terrain).EncodePng());
    Value material = oven.ReadYaml(lake.material), values = material.At("values");
    values.Set("_ShoreTex", texture + "#clamp");
    material.Set("values", values);
    oven.WriteYaml(materialPath, material);

    const Vec3 origin = AtHeight(lake.Extent().min, lake.level);
    const Vec2 size = lake.Extent().Size();
    const Value escapes = MapValue({{"name", "Escape points"}, {"children", EscapePoints(lake, network, origin)}});
    const Value depth = MapValue({{"scapePointsRoot", "Escape points"}});
    return MapValue({{"name", NAME},
                     {"template", "templates/stage/Water.yaml"},
                     {"position", WriteValue(origin)},
                     {"WaterMesh", MapValue({{"xSize", size.x}, {"zSize", size.y}})},
                     {"MeshRenderer", MapValue({{"material", materialPath}})},
                     {"overrides", MapValue({{"Depth", MapValue({{"WaterMeshDepth", depth}})}})},
                     {"children", Value::List({escapes})}});
}

}  // namespace vantrel
