/*
 * Grows plant models and paints leaf textures from parameters and fixed seeds. Plant::Build
 * chooses a method by habit, which fills a PlantMesh for each level of detail; a tuft has just one
 * mesh. The levels draw from one Random in turn, so an extra draw in the near level also changes
 * the later ones. Many vertices share their piece's centre and carry their offset in the second
 * texture coordinates. Two recipes at the end write the models and the textures.
 */
#include "engine/math/Noise.h"
#include "engine/math/Random.h"
#include "engine/render/assets/Image.h"
#include "engine/render/model/Model.h"
#include "tools/bake/Recipe.h"
#include "tools/bake/model/ModelPart.h"
#include "tools/bake/model/Solids.h"

namespace vantrel {
namespace {

// Goes from fine to coarse. Build uses the value as an index into screenHeights, so the order
// matters.
enum class Detail { Near, Middle, Far };

/// Metres across which the leaf texture repeats.
constexpr float LEAF_REPEAT = 5;
// In degrees. Repeated turns by it do not line up: the first four items stand at 0, 137.5, 275 and
// 52.5.
constexpr float GOLDEN_ANGLE = 137.5f;

float Share(int index, int count) {
    return static_cast<float>(index) / static_cast<float>(count);
}

/// A mesh for shaders/stage/Plant.glsl, which spreads each vertex across the view by its second texture coordinates.
struct PlantMesh {
    std::shared_ptr<Mesh> mesh = std::make_shared<Mesh>();

    // The five arrays must grow together, as one index serves them all. Returns that index, which
    // callers pass to AppendTriangles as the base of their own small indices.
    uint32_t Add(Vec3 position, Vec3 normal, Color color, Vec2 uv = {}, Vec2 spread = {}) {
        mesh->positions.push_back(position);
        mesh->normals.push_back(normal);
        mesh->colors.push_back(color);
        mesh->uvs.push_back(uv);
        mesh->uvs2.push_back(spread);
        return static_cast<uint32_t>(mesh->positions.size()) - 1;
    }

    void Add(const Shape& shape, Color color) {
        // Taken before the vertices are added, because the shape's triangles count from 0.
        const auto first = static_cast<uint32_t>(mesh->positions.size());
        for (const Shape::Vertex& vertex : shape.vertices) Add(vertex.position, vertex.normal, color, vertex.uv);
        mesh->AppendTriangles(0, ToMesh(shape)->parts[0], first);
    }

    void AddLimb(Vec3 from, Vec3 to, float radius, float tipRadius, int sides, Color color) {
        // An open tube that rises from the origin along y. A crease of 180 degrees smooths it all
        // round, which hides how few sides it has.
        Shape limb = Solids::Lathe({{radius, 0}, {tipRadius, Distance(from, to)}}, sides, 180);
        // Both coordinates ran from 0 to 1, so a limb now covers half the texture's width and 0.08
        // of its height, whatever its length.
        for (Shape::Vertex& vertex : limb.vertices) vertex.uv *= Vec2(0.5f, 0.08f);
        Add(limb.Transform(Compose(from, RotationBetween(UP, to - from))), color.WithAlpha(0.75f));
    }

    /// A flat piece that faces the camera. The outline goes clockwise.
    void AddCutout(Vec3 centre, Vec3 normal, const Outline& outline, Color color, Vec2 uv) {
        // The rim's vertices lie at the centre like the hub, and only their spread holds the
        // outline. The hub is index 0 and the rim starts at 1.
        const uint32_t hub = Add(centre, normal, color, uv), count = outline.size();
        for (uint32_t i = 0; i < count; ++i) {
            // Shades the rim from 1.15 at the top down to 0.75 at the bottom.
            const float light = 0.95f + 0.2f * Normalize(outline[i]).y;
            Add(centre, normal, (color * light).WithAlpha(Saturate(color.a * light)), uv + outline[i] / LEAF_REPEAT,
                outline[i]);
            // The remainder closes the fan: with 7 points the last triangle is 0, 7, 1.
            mesh->AppendTriangles(0, {0, 1 + i, 1 + (i + 1) % count}, hub);
        }
    }
};

Outline RaggedOval(Vec2 radii, int points, float raggedness, Random& random) {
    Outline outline;
    const float start = random.Between(0, 2 * PI);
    for (int i = 0; i < points; ++i) {
        // A point strays at most a quarter of a step, so neighbours stay at least half a step
        // apart and keep their order. With 8 points that is 22.5 of 45 degrees. Sine for x and
        // cosine for y make the outline clockwise, as AddCutout requires.
        const float angle =
            start + 2 * PI * (Share(i, points) + random.Between(-0.25f, 0.25f) / static_cast<float>(points));
        // Even points reach out and odd ones draw in: a raggedness of 0.15 gives 1.045 to 1.15 and
        // 0.85 to 0.955.
        const float reach = 1 + raggedness * (i % 2 ? -1.f : 1.f) * random.Between(0.3f, 1);
        outline.push_back(Vec2(std::sin(angle), std::cos(angle)) * radii * reach);
    }
    return outline;
}

struct Plant {
    enum class Habit { Leafy, Conifer, Rock, Tuft };

    Habit habit = Habit::Leafy;
    float height = 10;
    float radius = 3.5f;
    float stem = 2.5f;  ///< Metres of bare trunk.
    int clumps = 28;    ///< Or tiers, or blades.
    Color color{0.33f, 0.5f, 0.2f}, tip{0.5f, 0.62f, 0.22f}, bark{0.36f, 0.28f, 0.21f};
    std::vector<Color> flowers;
    std::string layer = "Tree";
    Vec3 screenHeights{0.12f, 0.04f, 0.006f};  ///< Down to which each level of detail is shown.
    int seed = 1;

    void Describe(Fields& fields) {
        fields("habit", habit);
        fields("height", height);
        fields("radius", radius);
        fields("stem", stem);
        fields("clumps", clumps);
        fields("color", color);
        fields("tip", tip);
        fields("bark", bark);
        fields("flowers", flowers);
        fields("layer", layer);
        fields("screenHeights", screenHeights);
        fields("seed", seed);
    }

    ModelNode Build(const std::string& name) const;

private:
    void GrowTrunk(PlantMesh& plant, Detail detail, float top) const;
    void GrowLeafy(PlantMesh& plant, Detail detail, Random& random) const;
    void GrowConifer(PlantMesh& plant, Detail detail, Random& random) const;
    void GrowTuft(PlantMesh& plant, Random& random) const;
    Shape Rock(int sides) const;
};

void Plant::GrowTrunk(PlantMesh& plant, Detail detail, float top) const {
    // The far level has no trunk; GrowLeafy and GrowConifer let their flat shapes reach down over
    // the stem instead.
    if (stem <= 0 || detail == Detail::Far) return;
    const float girth = 0.1f + radius * 0.055f;
    // Starts a metre below the origin, so a dip in the ground does not bare the open end.
    if (detail == Detail::Middle) return plant.AddLimb(-UP, UP * top, girth * 1.3f, girth * 0.7f, 3, bark);
    plant.AddLimb(-UP, UP * 0.6f, girth * 2, girth * 1.05f, 6, bark);
    // Begins with the radius at which the flared foot ends, so the two pieces meet without a step.
    plant.AddLimb(UP * 0.6f, UP * top, girth * 1.05f, girth * 0.55f, 6, bark);
    // Only leafy plants fork. The branches leave at 0.7, 0.82 and 0.94 of the stem's height.
    for (int i = 0; i < 3 && habit == Habit::Leafy; ++i) {
        const Vec3 out = AroundAxis(UP, GOLDEN_ANGLE * static_cast<float>(i)) * FORWARD;
        const Vec3 fork = UP * (stem * (0.7f + 0.12f * static_cast<float>(i)));
        plant.AddLimb(fork, fork + (out + UP * 1.1f) * (radius * 0.55f), girth * 0.6f, girth * 0.3f, 4, bark);
    }
}

/// Clumps of leaves on the skin of an egg, around a dark core that casts the shadow.
void Plant::GrowLeafy(PlantMesh& plant, Detail detail, Random& random) const {
    // The egg fills the space between stem and top: a height of 10 and a stem of 2.5 give a half
    // height of 3.75 about 6.25.
    const Vec3 radii{radius, (height - stem) / 2, radius}, centre = UP * (height - radii.y);
    GrowTrunk(plant, detail, centre.y);
    if (detail == Detail::Far) {
        // Stretched downwards to stand in for the trunk. With the default sizes the oval is 4.625
        // high each way about 5.375, so it spans 0.75 to 10.
        const Vec2 size{radius, radii.y + stem * 0.35f};
        return plant.AddCutout(UP * (height - size.y), UP, RaggedOval(size, 7, 0.05f, random),
                               Mix(color, tip, 0.3f).WithAlpha(0.8f), {});
    }

    const bool isNear = detail == Detail::Near;
    const int count = isNear ? clumps : std::max(clumps / 4, 3);
    // Shares out the egg's approximate surface, so fewer clumps become larger ones. The defaults
    // give about 1.23 for 28 near clumps and 2.06 for the 7 of the middle level.
    const float size =
        std::sqrt(radius * (radius + 2 * radii.y) / static_cast<float>(count)) * (isNear ? 1.05f : 0.88f);
    if (isNear) plant.Add(Solids::Sphere(0.72f, 6).Scale(radii).Move(centre), (color * 0.75f).WithAlpha(0.4f));
    for (int i = 0; i < count; ++i) {
        // Runs down from just under 1 to just above -0.75, which leaves the underside bare and
        // keeps the square root below real. With 28 clumps it goes from 0.97 to -0.72.
        const float rise = 1 - 1.75f * (static_cast<float>(i) + 0.5f) / static_cast<float>(count);
        const Vec3 out =
            AroundAxis(UP, GOLDEN_ANGLE * static_cast<float>(i)) * Vec3(0, rise, std::sqrt(1 - Square(rise)));
        // Draws the centres inwards so that the clumps' rims, not their middles, lie near the
        // skin. The lower limit of 0.3 keeps clumps that are large for the plant from passing
        // through to the other side.
        const Vec3 reach = glm::max(radii - size * 0.7f, radii * 0.3f) * random.Between(0.8f, 1.2f);
        Color leaves = Lerp(color, tip, random.Between(-0.15f, 0.6f) + 0.35f * rise);
        if (!flowers.empty() && i % 3 == 1) leaves = flowers[random.Bits() % flowers.size()];
        plant.AddCutout(centre + out * reach, out,
                        RaggedOval(Vec2(1, 0.86f) * (size * random.Between(0.8f, 1.15f)), isNear ? 16 : 7,
                                   isNear ? 0.15f : 0.06f, random),
                        leaves.WithAlpha(0.74f + 0.26f * rise), {random.Value(), random.Value()});
    }
    // The clumps have no size until they are drawn, and the bounds must hold them.
    for (const float side : {-1.15f, 1.15f}) plant.Add(centre + radii * side, UP, color);
}

/// Skirts of drooping branches, dark where the next one covers them.
void Plant::GrowConifer(PlantMesh& plant, Detail detail, Random& random) const {
    GrowTrunk(plant, detail, stem + 2);
    if (detail == Detail::Far) {
        const Color far = Mix(color, tip, 0.35f).WithAlpha(0.75f);
        // Each holds the centre's height, the half height and the width, as shares of the plant's.
        // At a height of 10 the lower triangle spans 0.9 to 6.6 and the upper one 3.92 to 10.
        for (const Vec3 tier : {Vec3(0.36f, 0.3f, 0.95f), Vec3(0.68f, 0.32f, 0.58f)}) {
            const Vec3 centre = UP * (height * tier.x);
            const float half = height * tier.y, width = radius * tier.z;
            const uint32_t first = plant.Add(centre, UP, far, {}, {0, half});
            for (const float side : {1.f, -1.f}) plant.Add(centre, UP, far, {}, {side * width, -half * 0.9f});
            plant.mesh->AppendTriangles(0, {0, 1, 2}, first);
        }
        return;
    }

    const bool isNear = detail == Detail::Near;
    const int tiers = isNear ? clumps : 4, points = isNear ? 18 : 7;
    // The extra 0.6 leaves room above the last tier. With a height of 10, a stem of 2 and 8 tiers,
    // a step is 0.93 and the last tier starts at 8.51.
    const float step = (height - stem) / (static_cast<float>(tiers) + 0.6f);
    for (int tier = 0; tier < tiers; ++tier) {
        const float bottom = stem + step * static_cast<float>(tier),
                    reach = radius * Mix(1.f, 0.1f, Share(tier, tiers));
        // A skirt reaches up behind the ones above it, which closes the gaps between tiers. The
        // topmost would overshoot and is held to the plant's height.
        const float turn = random.Between(0, 360), top = std::min(bottom + step * (isNear ? 2.6f : 1.9f), height);
        // The apex is dim where a further tier covers it, and bright only on the last.
        const uint32_t apex = plant.Add(UP * top, UP, color.WithAlpha(tier + 1 == tiers ? 1 : 0.3f), Vec2(0.5f));
        // Index 1, the middle of the underside, faces down. It is added even where no underside is
        // drawn, so the ring begins at 2 in either case.
        plant.Add(UP * (bottom + step * 0.5f), -UP, (color * 0.6f).WithAlpha(0.3f), Vec2(0.5f));
        for (uint32_t i = 0, count = points; i < count; ++i) {
            // Odd points are pulled in and up to separate the branches. The near ring's 18 points
            // alternate evenly across its seam, which an odd number would not.
            const bool isNotch = isNear && i % 2;
            const Vec3 out = AroundAxis(UP, turn + 360 * Share(static_cast<int>(i), points)) * FORWARD;
            const float length = reach * (isNotch ? 0.66f : 1) * random.Between(0.86f, 1.12f);
            const Vec3 point = out * length + UP * (bottom + step * (isNotch ? 0.42f : random.Between(-0.18f, 0.12f)));
            const Color needles = isNotch ? color.WithAlpha(0.6f) : Lerp(color, tip, random.Between(0.4f, 1));
            plant.Add(point, Normalize(out + UP * 0.6f), needles, 0.5f + GroundPlane(out) * (length * 0.2f));
            plant.mesh->AppendTriangles(0, {0, 2 + i, 2 + (i + 1) % count}, apex);
            // The underside uses the reverse order to face down. Only the lower half of the tiers
            // gets one: with 8 tiers, those from 0 to 3.
            if (isNear && 2 * tier < tiers) plant.mesh->AppendTriangles(0, {1, 2 + (i + 1) % count, 2 + i}, apex);
        }
    }
}

void Plant::GrowTuft(PlantMesh& plant, Random& random) const {
    for (int i = 0; i < clumps; ++i) {
        const Vec2 around = random.InCircle() * radius;
        // Slightly below the ground, so that the blade's lower edge is hidden.
        const Vec3 root{around.x, -0.05f, around.y};
        // Half the blade's width, as the two lower corners lie this far to either side of the
        // root.
        const Vec3 across = AroundAxis(UP, random.Between(0, 360)) * RIGHT * (height * 0.085f);
        const Vec3 top =
            root * 1.25f + Flatten(random.InSphere()) * (height * 0.4f) + UP * (height * random.Between(0.6f, 1.1f));
        const uint32_t first = plant.Add(root - across, UP, color);
        plant.Add(root + across, UP, color);
        plant.Add(top, UP, Lerp(color, tip, random.Between(0.5f, 1)));
        plant.mesh->AppendTriangles(0, {0, 1, 2}, first);
        // Flowers sit on the even blades only.
        if (flowers.empty() || i % 2) continue;
        const Color petals = flowers[random.Bits() % flowers.size()];
        // These become indices 3 to 6, after the blade's three, and form a diamond about its tip.
        for (const Vec3 corner : {across, UP * 0.04f, -across, UP * -0.04f}) plant.Add(top + corner * 1.1f, UP, petals);
        plant.mesh->AppendTriangles(0, {3, 4, 5, 3, 5, 6}, first);
    }
}

Shape Plant::Rock(int sides) const {
    Shape rock = Solids::Sphere(1, sides);
    for (Shape::Vertex& vertex : rock.vertices) {
        // Flattens the sphere towards a box: a coordinate beyond 0.76 ends up at 0.95, because
        // 0.76 times 1.25 is 0.95.
        const Vec3 blocky = glm::clamp(vertex.position * 1.25f, -0.95f, 0.95f);
        // The noise depends on the position alone, so vertices that share a place move together
        // and the surface does not tear.
        vertex.position = blocky * (1 + 0.42f * Noise::At(vertex.position * 1.7f + 0.37f, seed)) *
                          Vec3(radius, height * 0.7f, radius * 0.8f);
    }
    // The normals must be made anew after the vertices have moved, and the colours below read
    // them. A crease of 0 keeps the facets sharp. Before noise the rock spans about -0.37 to 0.97
    // of the height, so its foot is buried.
    rock.Move(UP * (height * 0.3f)).SmoothNormals(0).ProjectUv(0.2f);
    for (Shape::Vertex& vertex : rock.vertices) {
        const float rise = vertex.position.y / height;
        vertex.color =
            Lerp(color, tip, vertex.normal.y * 1.4f - 0.3f).WithAlpha(Saturate(0.55f + rise * 0.6f)).ToLinear();
    }
    return rock;
}

ModelNode Plant::Build(const std::string& name) const {
    ModelNode root{.name = name};
    root.extras.Set("layer", layer);
    // Seeded from the plant alone, so the same settings give the same model again.
    Random random(seed);
    if (habit == Habit::Tuft) {
        PlantMesh tuft;
        GrowTuft(tuft, random);
        root.mesh = tuft.mesh;
        root.materials = {"stage/Grass"};
        return root;
    }

    Value levels;
    for (const Detail detail : {Detail::Near, Detail::Middle, Detail::Far}) {
        const int index = static_cast<int>(detail);
        PlantMesh plant;
        std::string material = detail == Detail::Far   ? "stage/FarPlant"
                               : habit == Habit::Leafy ? "stage/Leaves"
                                                       : "stage/Needles";
        if (habit == Habit::Leafy) GrowLeafy(plant, detail, random);
        if (habit == Habit::Conifer) GrowConifer(plant, detail, random);
        if (habit == Habit::Rock) {
            // Rocks have only two levels, so the third screen height has no effect on them.
            if (detail == Detail::Far) break;
            plant.mesh = ToMesh(Rock(detail == Detail::Near ? 9 : 5));
            material = "stage/Stone";
        }
        // The reference is used only within this round, as the next emplace_back may move the
        // children.
        ModelNode& node =
            root.children.emplace_back(ModelNode{WriteValue(detail).AsText(), {}, {}, Vec3(1), plant.mesh, {material}});
        Value& level = levels.Append({});
        level.Set("screenHeight", screenHeights[index]);
        // Refers to the child by name, so the name must stay equal to the node's.
        level.Set("renderers", Value::List({node.name}));
    }
    root.extras.Set("DetailLevels", Value::Map()).Set("levels", levels);
    return root;
}

/// Thousands of leaves around mid grey, the later ones lighter. It tiles.
Image PaintLeaves(int side, Vec2 leaf, bool isRadial) {
    constexpr int COUNT = 4200;
    Image image(Int2(side), {0.3f, 0.3f, 0.3f});
    Random random(5);
    // The leaf's x is half its length in pixels, and no part of it lies further from the centre
    // whichever way it points.
    const int reach = CeilToInt(leaf.x);
    for (int i = 0; i < COUNT; ++i) {
        const Int2 centre{random.Integer(0, side), random.Integer(0, side)};
        // The radial bias of 3 outweighs the random part, which is at most 1, so needles stay
        // within about 19.5 degrees of pointing outwards. The weak bias of 0.5 still lets leaves
        // point anywhere.
        const Vec2 along =
            Normalize(random.InCircle() + (isRadial ? Normalize(Vec2(centre - side / 2)) * 3.f : Vec2(0, 0.5f)));
        // Rises by 0.2 over the loop, and since later leaves cover earlier ones, the top layer is
        // the lightest. The noise spans its 7 cells exactly over the side, so it matches at the
        // edges.
        const float tone = 0.34f + 0.2f * Share(i, COUNT) + random.Between(-0.06f, 0.08f) +
                           0.1f * Noise::Tiled(Vec2(centre) * (7.f / static_cast<float>(side)), 7);
        for (int y = -reach; y <= reach; ++y) {
            for (int x = -reach; x <= reach; ++x) {
                // Turns the pixel into the leaf's own axes, where x runs from -1 to 1 along it and
                // y across it.
                const Vec2 local = Vec2(Dot(Vec2(x, y), along), Dot(Vec2(-y, x), along)) / leaf;
                // The width tapers to points: full at x = 0, 0.75 at 0.5 and nothing at 1. Beyond
                // that the right side is negative, so the pixel is skipped.
                if (std::abs(local.y) > 1 - Square(local.x)) continue;
                const float shade = tone + 0.04f * static_cast<float>(y) / leaf.x;
                // Leaves that cross an edge go on at the opposite one: on a side of 512, column
                // 515 becomes 3. Adding the side first keeps the remainder from going negative.
                image.Set((centre.x + x + side) % side, (centre.y + y + side) % side, {shade, shade, shade});
            }
        }
    }
    return image;
}

/// Trees, bushes, rocks and tufts, as models/plants/NAME.glb.
class PlantRecipe : public Recipe {
public:
    void Describe(Fields& fields) override { fields("plants", _plants, Required); }

    void Bake(Oven& oven) override {
        for (const auto& [name, plant] : _plants)
            oven.Write("models/plants/" + name + ".glb", WriteGlb(plant.Build(name)));
    }

private:
    // By the name that becomes the file's name and the root node's.
    OrderedMap<std::string, Plant> _plants;
};

class LeafTexturesRecipe : public Recipe {
public:
    void Bake(Oven& oven) override {
        // Broad leaves with no centre, whereas the needles below are long, thin and radiate from
        // the middle of the image.
        oven.Write("textures/stage/Leaves.png", PaintLeaves(512, {15, 8}, false).EncodePng());
        oven.Write("textures/stage/Needles.png", PaintLeaves(512, {26, 4}, true).EncodePng());
    }
};

}  // namespace

REGISTER_RECIPE(PlantRecipe);
REGISTER_RECIPE(LeafTexturesRecipe);

}  // namespace vantrel
