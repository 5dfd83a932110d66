/*
 * Bakes a stage from its recipe: it fits terrain and roads to each other, gathers the fixed
 * geometry in one `Scenery`, dresses the result and writes the files of the stage. `Bake` runs all
 * of it, and its order matters, since the steps work on the same terrain and scenery and later
 * ones use what earlier ones left there. Writing starts once the ground has its light and the
 * dressing has been applied. The write methods share `PathOf`, so a path stored in one file
 * matches the place where another is written.
 */
#include "engine/text/Font.h"
#include "game/road/graph/RoadGraph.h"
#include "game/world/stages/StageAtlas.h"
#include "tools/bake/Recipe.h"
#include "tools/bake/model/Occlusion.h"
#include "tools/bake/stage/dressing/Dressing.h"
#include "tools/bake/stage/land/Lake.h"
#include "tools/bake/stage/land/MapPicture.h"
#include "tools/bake/stage/roads/RoadFurniture.h"
#include "tools/bake/stage/roads/RoadMeshes.h"

namespace vantrel {
namespace {

constexpr int MAP_SIDE = 1536;
constexpr float SIGN_GLOW = 0.75f;
/// Metres.
constexpr float MAP_MARGIN = 50, ATLAS_SPACING = 4;

// The fields of an asset with the name of its type added, for files that hold one asset.
template <class T>
Value AssetValue(const T& asset) {
    Value document = WriteValue(asset);
    document.Set("type", asset.GetType().name);
    return document;
}

// Roads become points at even distances and junctions become named places. A junction takes its
// direction from the road that passes through it, so one without such a road stops the bake.
void ListRoads(const RoadNetwork& network, StageAtlas& atlas) {
    for (const Road& road : network.roads) {
        StageAtlas::Road& entry = atlas.roads[road.name] = {{}, road.line.Length(), road.style.width};
        // Rounding up keeps the points no further apart than the spacing: a road of 10 metres
        // takes 3 steps and so 4 points, 3.33 metres apart.
        const int steps = CeilToInt(entry.length / ATLAS_SPACING);
        for (int i = 0; i <= steps; ++i) {
            // On a closed road the last point is taken at the start again, so the loop ends
            // exactly where it began.
            const float share = static_cast<float>(road.line.IsClosed() ? i % steps : i) / static_cast<float>(steps);
            entry.points.push_back(glm::round(road.line.At(entry.length * share) * 1000.f) / 1000.f);
        }
    }
    for (const Junction& junction : network.junctions) {
        if (!junction.through) throw DataError(fmt::format("no road passes the junction \"{}\"", junction.name));
        atlas.places[junction.name] = {junction.position,
                                       LookRotation(junction.through->line.DirectionAt(junction.distance))};
    }
}

/// A whole stage, as templates/stages/NAME/World.yaml and the files that this uses. docs/stages.md describes it.
class StageRecipe : public Recipe {
public:
    void Describe(Fields& fields) override {
        fields("land", _land);
        fields("cover", _cover);
        fields("plan", _plan);
        fields("dressing", _dressingFiles);
        fields("terrain", _terrainSettings);
        fields("signFont", _signFont);
    }

    void Bake(Oven& oven) override {
        _folder = "stages/" + oven.Name();
        // A stage with a height texture takes its heights from that picture, and one without has
        // them made by the landform.
        const bool isPainted = !_land.heightTexture.empty();
        AuthoredTerrain terrain = _land.MakeTerrain(
            oven.Name(),
            isPainted ? Image::Decode(oven.Read(_land.heightTexture), _land.heightTexture) : _land.PaintHeights());

        // The network is built before the terrain is graded, so the heights it asks for while
        // being built are those of the untouched land.
        const RoadNetwork network(_plan, [&](Vec2 place) { return terrain.HeightAt(place); });
        const RoadField roadField(network, _land.size.x);
        Scenery scenery;
        _land.Grade(terrain, network, roadField, RoadMeshes(network, _folder, scenery).Bed());
        _land.AddBoundary(scenery);
        _cover.Paint(terrain, network, roadField, _land.lake);
        RoadFurniture::PaintJunctions(network, scenery);
        RoadFurniture::AddRails(network, terrain, scenery);
        RoadFurniture::AddBridges(network, terrain, scenery);

        // `Solids` merges what the scenery holds at this moment, so this has to follow the roads,
        // junctions and bridges. What the dressing adds later is not in it, and neither are boxes.
        const RayCaster paving(scenery.Solids("Road"));
        // The site points to the terrain and the paving, which must both outlive it. A level of -1
        // stands for a stage without a lake.
        const Site site{terrain, network, roadField, {&terrain, &paving}, _land.lake ? _land.lake->level : -1};
        Dressing dressing;
        // The files are all read into one dressing before it is applied, so the parts of it can be
        // split among them.
        for (const std::string& file : _dressingFiles) ReadValue(dressing, oven.ReadYaml(file));
        Signs signs(_folder + "/Signs");
        const Dressing::Result dressed = dressing.Apply(site, scenery, signs);
        // The shades come from the dressing, so the ground can be lit only after that, and encoded
        // only after this.
        _cover.Light(terrain, dressed.shades);

        WriteRoads(network, oven);
        WriteSigns(signs, oven);
        WriteAtlas(site, dressed, oven);
        oven.Write(PathOf("models", "Ground.terrain"), terrain.field.Encode());
        oven.Write(PathOf("models", "Scenery.glb"), WriteGlb(scenery.ToModel()));
        WriteWorld(site, dressed, oven);
    }

private:
    // For a stage called Harbour, "models" and "Map.glb" give models/stages/Harbour/Map.glb. It
    // needs `_folder`, which `Bake` sets before anything else.
    std::string PathOf(std::string_view kind, std::string_view file) const {
        return fmt::format("{}/{}/{}", kind, _folder, file);
    }

    void WriteRoads(const RoadNetwork& network, Oven& oven) const {
        RoadGraph graph;
        network.FillGraph(graph);
        oven.WriteYaml(PathOf("catalogues", "Roads.yaml"), AssetValue(graph));
        // Each style of the plan gets a material, whether or not a road uses it.
        for (const auto& [name, style] : _plan.styles) {
            oven.WriteYaml(PathOf("materials", name + ".yaml"), RoadMeshes::MaterialOf(style));
        }
    }

    // The texture is painted from the signs that the dressing was given to fill, so this must come
    // after it.
    void WriteSigns(const Signs& signs, Oven& oven) const {
        const std::string texture = PathOf("textures", "Signs.png");
        oven.Write(texture, signs.Paint(*Font::Decode(oven.Read(_signFont), _signFont)).EncodePng());
        const Value values =
            MapValue({{"_MainTex", texture}, {"_Emission", WriteValue(Vec3(SIGN_GLOW))}, {"_Sharpness", 0.7f}});
        oven.WriteYaml(PathOf("materials", "Signs.yaml"),
                       MapValue({{"type", "Material"}, {"shader", "shaders/Lit.glsl"}, {"values", values}}));
    }

    void WriteAtlas(const Site& site, const Dressing::Result& dressed, Oven& oven) const {
        StageAtlas atlas;
        ListRoads(site.network, atlas);
        // These follow the junctions, so a dressed place with the name of a junction takes over
        // its entry.
        for (const AuthoredObject& place : dressed.places) atlas.places[place.name] = {place.position, place.rotation};
        const Rect& box = _land.boundary.box;
        // Half of the longer side makes the area a square about the middle of the boundary: a box
        // of 800 by 600 gives 450 each way, so 900 by 900. The atlas stores the same area that the
        // picture is painted for, which lets positions be found on it.
        const float half = std::max(box.Width(), box.Height()) / 2 + MAP_MARGIN;
        atlas.mapArea = {box.Center() - half, box.Center() + half};
        oven.WriteYaml(PathOf("catalogues", "Atlas.yaml"), AssetValue(atlas));
        oven.Write(PathOf("textures", "Map.png"),
                   PaintMap(site, _cover, dressed.buildings, _land.Ponds(), atlas.mapArea, MAP_SIDE).EncodePng());
    }

    Value GroundNode(const AuthoredTerrain& terrain, const Value& treeKinds) const {
        Value drawn = _terrainSettings, layers, surfaces;
        // One loop fills both lists, so an index means the same layer to the drawn terrain and to
        // its collider. Each layer is written as a `TerrainLayer`, which leaves out what only the
        // cover needs.
        for (const GroundCover::Layer& layer : _cover.layers) {
            layers.Append(WriteValue<TerrainLayer>(layer));
            surfaces.Append(layer.surface);
        }
        const std::string field = PathOf("models", "Ground.terrain");
        drawn.Set("field", field);
        drawn.Set("layers", layers);
        drawn.Set("treeKinds", treeKinds);
        return MapValue({{"name", "Ground"},
                         {"layer", "Terrain"},
                         {"position", WriteValue(terrain.position)},
                         {"Terrain", drawn},
                         {"TerrainCollider", MapValue({{"field", field}, {"layerMaterials", surfaces}})}});
    }

    // Ties the other files together: the scenery and atlas are named by path, while props and
    // grass are written into the world itself. A lake is baked here too, and adds a child only if
    // the landform has one.
    void WriteWorld(const Site& site, const Dressing::Result& dressed, Oven& oven) const {
        Value children = Value::List({GroundNode(site.terrain, dressed.treeKinds),
                                      MapValue({{"name", "Scenery"}, {"template", PathOf("models", "Scenery.glb")}}),
                                      MapValue({{"name", "Props"}, {"children", dressed.props}}),
                                      MapValue({{"name", "Grass"}, {"layer", "Grass"}, {"children", dressed.grass}})});
        if (_land.lake) children.Append(BakeLake(*_land.lake, site.terrain, site.network, _folder, oven));
        oven.WriteYaml(PathOf("templates", "World.yaml"),
                       MapValue({{"name", "World"},
                                 {"StageMap", MapValue({{"atlas", PathOf("catalogues", "Atlas.yaml")}})},
                                 {"children", children}}));
    }

    Landform _land;
    GroundCover _cover;
    RoadPlan _plan;
    std::vector<std::string> _dressingFiles;  ///< Each gives some of the fields of a `Dressing`.
    Value _terrainSettings;                   ///< Fields of the `Terrain`.
    // Used unless the recipe names another font.
    std::string _signFont = "/usr/share/fonts/truetype/play/Play-Bold.ttf";
    // Worked out from the name of the recipe being baked, so it is not among the described fields.
    std::string _folder;
};

}  // namespace

REGISTER_RECIPE(StageRecipe);

}  // namespace vantrel
