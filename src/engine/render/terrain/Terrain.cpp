#include "engine/render/terrain/Terrain.h"

#include <string_view>

#include "engine/math/Noise.h"
#include "engine/render/assets/Texture.h"
#include "engine/render/terrain/Forest.h"
#include "engine/render/terrain/TerrainPatches.h"

namespace vantrel {
namespace {

/// Metres beyond which the grain is too fine to see, and is not sampled.
constexpr float GRAIN_DISTANCE = 160;
/// Metres across the light and dark patches that keep a wide meadow from looking painted.
constexpr float MOTTLE_SIZE = 45;
constexpr Color MOTTLE{0.16f, 0.10f, 0.04f, 0};
constexpr int MIN_COLOR_MAP_SIDE = 256;

Color CoverColor(const HeightField& field, const std::vector<TerrainLayer>& layers, Vec2 place) {
    Color sum = Color::CLEAR;
    for (size_t layer = 0; layer < layers.size(); ++layer) {
        sum = sum + layers[layer].color.WithAlpha(1) * field.WeightAt(place, layer);
    }
    return sum.a > 0 ? sum * (1 / sum.a) : TerrainLayer().color;
}

/// All the layers in one picture, so that a pixel costs the same however many there are. Alpha is the sunlight.
Image MakeColorMap(const HeightField& field, const std::vector<TerrainLayer>& layers) {
    const int side =
        std::max({field.splats.empty() ? 0 : field.splats[0].side, field.shading.size.x, MIN_COLOR_MAP_SIDE});
    Image map{Int2(side)};
    for (int z = 0; z < side; ++z) {
        for (int x = 0; x < side; ++x) {
            const Vec2 uv = (Vec2(x, z) + 0.5f) / static_cast<float>(side);
            const Vec2 place = uv * GroundPlane(field.size);
            Color color = CoverColor(field, layers, place);
            color = color * (Color::WHITE + MOTTLE * Noise::Fractal(place / MOTTLE_SIZE, 3, 0, 0.7f));
            if (!field.shading.empty()) color = color * field.shading.Sample(uv) * Color{2, 2, 2, 1};
            map.Set(x, z, color);
        }
    }
    return map;
}

size_t HashBytes(size_t seed, const void* data, size_t size) {
    const size_t hash = std::hash<std::string_view>()({static_cast<const char*>(data), size});
    return seed ^ (hash + 0x9e3779b97f4a7c15 + (seed << 6) + (seed >> 2));
}

template <class T>
size_t HashValues(size_t seed, const std::vector<T>& values) {
    return HashBytes(seed, values.data(), values.size() * sizeof(T));
}

/// Of everything that the colour map is made from.
size_t ColorMapKey(const HeightField& field, const std::vector<TerrainLayer>& layers) {
    size_t key = HashBytes(0, &field.size, sizeof(field.size));
    for (const Grid<uint8_t>& splat : field.splats)
        key = HashValues(HashBytes(key, &splat.side, sizeof(int)), splat.values);
    key = HashValues(HashBytes(key, &field.shading.size, sizeof(Int2)), field.shading.pixels);
    for (const TerrainLayer& layer : layers) key = HashBytes(key, &layer.color, sizeof(Color));
    return HashBytes(key, &MIN_COLOR_MAP_SIDE, sizeof(int));
}

/// A stage that is left and loaded again makes the same map, which takes long enough to notice behind the loading
/// screen, so the last one is kept, with the device's copy of it.
std::shared_ptr<Texture> ColorMapOf(const HeightField& field, const std::vector<TerrainLayer>& layers) {
    static size_t lastKey = 0;
    static std::shared_ptr<Texture> last;
    const size_t key = ColorMapKey(field, layers);
    if (!last || key != lastKey) {
        last = std::make_shared<Texture>(MakeColorMap(field, layers), Texture::Filter::Mipmaps, Texture::Edge::Clamp);
        lastKey = key;
    }
    return last;
}

}  // namespace

REGISTER_TYPE(Terrain);

void TerrainLayer::Describe(Fields& fields) {
    fields("name", name);
    fields("color", color);
    fields("grain", grain);
}

Terrain::Terrain() {
    // Its trees are drawn on the layers of their own nodes.
    _isSeenOffItsLayer = true;
}
Terrain::~Terrain() = default;

float Terrain::HeightAt(Vec3 point) const {
    return GetNode().Position().y + (field ? field->HeightAt(PlaceOf(point)) : 0);
}

Vec3 Terrain::NormalAt(Vec3 point) const {
    return field ? field->NormalAt(PlaceOf(point)) : UP;
}

Bounds Terrain::WorldBounds() const {
    return field ? Bounds{GetNode().Position(), GetNode().Position() + field->size} : Bounds();
}

/// The ground and the trees have their own layers and bounds, and are culled piece by piece.
bool Terrain::IsSeenFrom(const View& view) const {
    return field && (!field->trees.empty() || Renderer::IsSeenFrom(view));
}

void Terrain::Collect(DrawList& list) {
    if (!field || field->CellCount() < 1) return;
    if (field != _preparedField || field->Version() != _preparedVersion) Prepare();

    const View& view = list.GetView();
    const Vec3 origin = GetNode().Position();
    _forest->Collect(list, origin, treeDistance);

    const int layer = GetNode().Layer();
    if (list.GetPurpose() == DrawList::Purpose::Shadows || !view.layers.Contains(layer)) return;
    _patches->Select(view, origin, tolerance, [&](const Mesh& mesh, const Bounds& bounds) {
        if (!view.Sees(bounds, layer)) return;
        const bool isNear = Distance(bounds.ClosestPoint(view.position), view.position) < GRAIN_DISTANCE;
        for (DrawItem& item : list.Add(*this, mesh, Compose(origin), bounds)) {
            item.material = (isNear ? _nearMaterial : _farMaterial).get();
        }
    });
}

void Terrain::Prepare() {
    _preparedField = field;
    _preparedVersion = field->Version();
    if (layers.empty()) layers.emplace_back();
    if (!GetMaterial()) SetMaterial(Material::Named("Terrain"));

    _patches = std::make_unique<TerrainPatches>(*field, layers);
    _forest = std::make_unique<Forest>(*field, treeKinds);

    _nearMaterial = GetMaterial() ? GetMaterial()->Copy() : std::make_shared<Material>();
    _nearMaterial->Set(Material::MAIN_TEXTURE, ColorMapOf(*field, layers));
    _nearMaterial->Set(Material::MAIN_TILING, Vec4(1 / field->size.x, 1 / field->size.z, 0, 0));
    _nearMaterial->Set("_GrainDistance", GRAIN_DISTANCE);
    _farMaterial = _nearMaterial->Copy();
    _farMaterial->values.Remove("_GrainTex");
}

void Terrain::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields("field", field);
    fields("layers", layers);
    fields("treeKinds", treeKinds);
    fields("treeDistance", treeDistance);
    fields("tolerance", tolerance);
}

}  // namespace vantrel
