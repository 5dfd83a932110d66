#include "tools/bake/stage/land/Lake.h"

#include "game/world/water/WaterMesh.h"
#include "tools/bake/Oven.h"
#include "tools/bake/stage/Scenery.h"

namespace vantrel {
namespace {

const std::string NAME = "Lake";
constexpr int SHORE_TEXTURE_SIDE = 512;
/// Metres between escape points along a road, and how far from the shore a road may be to have them. Close together,
/// so that a car that leaves the road into the lake comes back about where it went in.
constexpr float ESCAPE_SPACING = 10, ESCAPE_REACH = 70;
/// A beach whose shore lies further than this from a road's middle gets escape points of its own, on the sand.
constexpr float BEACH_ROAD_REACH = 34;
/// Metres inland from the shore that a beach's point may lie, and its least height above the water.
constexpr float BEACH_DEPTH = 30, BEACH_RISE = 0.4f;
/// Metres that the ground may rise or fall across a car's length there, and that a tree must keep from it.
constexpr float BEACH_UNEVENNESS = 0.5f, TREE_ROOM = 4;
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

Value EscapePoint(Vec3 point, Vec3 facing) {
    return MapValue(
        {{"name", "Escape point"}, {"position", RoundedValue(point)}, {"rotation", RoundedValue(UP * YawOf(facing))}});
}

bool IsNearRoad(const RoadNetwork& network, Vec2 place, float reach) {
    return std::ranges::any_of(network.roads, [&](const Road& road) {
        return Distance(GroundPlane(road.line.At(road.line.Nearest(place))), place) < reach;
    });
}

/// Level, dry and clear of trees.
bool IsBeachSpot(const LakeDesign& lake, const AuthoredTerrain& terrain, Vec2 place, Vec2 along) {
    const float height = terrain.HeightAt(place);
    if (height < lake.level + BEACH_RISE) return false;
    const Vec2 across{along.y, -along.x};
    for (const Vec2 step : {along * 2.5f, -along * 2.5f, across * 1.5f, -across * 1.5f}) {
        if (std::abs(terrain.HeightAt(place + step) - height) > BEACH_UNEVENNESS) return false;
    }
    return std::ranges::none_of(terrain.field.trees, [&](const HeightField::Tree& tree) {
        return Distance(GroundPlane(tree.position + terrain.position), place) < TREE_ROOM;
    });
}

/// On the beaches that no road runs beside: on the first level sand above the water, facing along the shore as the
/// road round the lake does.
void AddBeachPoints(const LakeDesign& lake, const AuthoredTerrain& terrain, const RoadNetwork& network, Vec3 origin,
                    Value& points) {
    const Outline& shore = lake.shore.outline;
    float carried = 0;
    for (size_t i = 0; i < shore.size(); ++i) {
        const Vec2 from = shore[i], to = shore[(i + 1) % shore.size()];
        const float length = Distance(from, to);
        if (length <= 0) continue;
        const Vec2 along = (to - from) / length, outward{along.y, -along.x};
        for (; carried < length; carried += ESCAPE_SPACING) {
            const Vec2 edge = from + along * carried;
            if (IsNearRoad(network, edge, BEACH_ROAD_REACH)) continue;
            for (float out = 1; out < BEACH_DEPTH; ++out) {
                const Vec2 place = edge + outward * out;
                if (!IsBeachSpot(lake, terrain, place, along)) continue;
                points.Append(EscapePoint(AtHeight(place, terrain.HeightAt(place)) - origin, AtHeight(along, 0)));
                break;
            }
        }
        carried -= length;
    }
}

/// In the lane nearest the water of the roads beside the shore, facing the way that lane drives, so that a car put
/// back there drives on with the traffic.
Value EscapePoints(const LakeDesign& lake, const AuthoredTerrain& terrain, const RoadNetwork& network, Vec3 origin) {
    Value points = Value::List();
    for (const Road& road : network.roads) {
        const float inset = -road.style.margin - road.style.LaneWidth() / 2;
        for (float distance = ESCAPE_SPACING / 2; distance < road.line.Length(); distance += ESCAPE_SPACING) {
            const Vec3 left = road.EdgeAt(distance, -1, inset), right = road.EdgeAt(distance, 1, inset);
            const float side =
                lake.shore.DistanceTo(GroundPlane(left)) < lake.shore.DistanceTo(GroundPlane(right)) ? -1.f : 1.f;
            const Vec3 point = side < 0 ? left : right;
            if (lake.shore.DistanceTo(GroundPlane(point)) > ESCAPE_REACH || !road.HasSide(distance, side, 10)) continue;
            points.Append(EscapePoint(point - origin, side * road.line.DirectionAt(distance)));
        }
    }
    AddBeachPoints(lake, terrain, network, origin, points);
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
    const Value escapes =
        MapValue({{"name", "Escape points"}, {"children", EscapePoints(lake, terrain, network, origin)}});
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
