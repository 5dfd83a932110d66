/*
 * Builds each catalogue car and measures whether its parts fit, mostly by casting rays at its
 * meshes. Meshes are gathered into world-space shapes, a ray caster is made from the body's shape,
 * and `Gap` turns a hit into a signed distance that the tests hold against tolerances in metres.
 * The tests change `config` and then reassemble the car, which must therefore still read the same
 * `config.model`. The last test needs no car and looks at the wheel parts' own meshes.
 */
#include "engine/content/Assets.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Template.h"
#include "game/car/catalogue/CarInventory.h"
#include "game/car/model/CarModel.h"
#include "game/car/model/CarModelLoader.h"
#include "game/car/model/parts/CarDriver.h"
#include "game/car/model/parts/CarModelBodywork.h"
#include "game/car/model/parts/CarModelBoltOns.h"
#include "game/car/model/parts/CarModelLicensePlate.h"
#include "game/car/model/parts/CarModelSpoiler.h"
#include "game/car/model/parts/CarModelWheel.h"
#include "tests/support/EngineTest.h"
#include "tools/bake/model/Occlusion.h"
#include "tools/bake/model/Outline.h"
#include "tools/playtest/ShowCar.h"

namespace vantrel {
namespace {

/// In the world, where the car stands at the origin.
Shape ShapeOf(const MeshRenderers& renderers) {
    Shape whole;
    for (const Ref<MeshRenderer>& renderer : renderers) {
        const Mesh& mesh = *renderer->mesh;
        // Triangle indices count from the start of their own mesh, so each mesh is built as a
        // separate shape before it joins the whole.
        Shape shape;
        // Normals and uvs are read with the index of the position, so a mesh needs one of each for
        // every vertex.
        for (size_t i = 0; i < mesh.positions.size(); ++i) shape.Add({mesh.positions[i], mesh.normals[i], mesh.uvs[i]});
        for (const Mesh::Indices& part : mesh.parts) {
            for (size_t i = 0; i < part.size(); i += 3) shape.AddTriangle(part[i], part[i + 1], part[i + 2]);
        }
        whole.Append(shape.Transform(renderer->GetNode().WorldMatrix()));
    }
    return whole;
}

Shape ShapeOf(const Component& part) {
    return ShapeOf(part.GetNode().AllInChildren<MeshRenderer>());
}

/// How far a point is from the body, along `direction`. Negative inside it.
float Gap(const RayCaster& body, Vec3 point, Vec3 direction) {
    // The ray starts this far back, so that it can meet the skin from outside when the point is
    // slightly inside. For a point 2 cm deep it hits after 6 cm, and the gap is 0.06 - 0.08 =
    // -0.02. A point deeper than 8 cm does not show up as negative by that surface.
    constexpr float RUN_UP = 0.08f;
    const auto hit = body.Cast({point - direction * RUN_UP, direction});
    // A miss counts as very far away. It fails the checks for touching but passes those that only
    // ask for room.
    return hit ? hit->distance - RUN_UP : 1000;
}

class CarBodies : public EngineTest, public testing::WithParamInterface<std::string> {
protected:
    CarBodies() {
        game.MountPacks();
        config = ShowCar::FactoryConfig(GetParam());
        car = ShowCar::Assemble(game, config);
        model = car->Get<CarModelLoader>()->loadedModel();
    }

    /// Fits each of the parts in turn.
    template <class T>
    void ForEach(const Entries<T>& parts, std::string& ident, const std::function<void()>& check) {
        // An empty list would otherwise pass without a single check.
        EXPECT_FALSE(parts.empty());
        for (const auto& part : parts) {
            // The assignment does two jobs: `ident` refers into the config, so it chooses the part
            // for the reassembly, and the trace names that part in any failure. The last part
            // stays fitted when the loop ends.
            SCOPED_TRACE(ident = part->ident);
            ShowCar::Reassemble(game, *car);
            check();
        }
    }

    /// The outside, as it is shown now.
    RayCaster Skin() const {
        // The caster is built from the panels as they are at this moment, so it has to be made
        // again after a change to the bodywork.
        MeshRenderers panels = model->bodywork->frontWideKitPosition.targetMeshes;
        return RayCaster(ShapeOf(panels));
    }

    CarConfig config;
    Ref<Node> car;
    Ref<CarModel> model;
};

TEST_P(CarBodies, EveryBoltOnTouchesTheBodyAndClearsTheRoad) {
    const CarInventory& inventory = CarInventory::instance();
    const std::string& ident = GetParam();
    const RayCaster skin = Skin();
    // The lowest ride height and a bump take this much.
    constexpr float CLEARANCE = 0.09f;

    ForEach(inventory.spoilers->GetCompatibleSpoilers(ident), config.model->spoiler.ident, [&] {
        const SpoilerAnchorPoints& feet = model->spoiler->anchors;
        for (const auto& foot : {feet.anchor1, feet.anchor2}) {
            const Vec3 point = model->spoiler->GetNode().PointToWorld(foot.GetRightPosition(feet.width));
            // Looks straight down at each foot, which may float or sink by 12 mm at the most.
            EXPECT_NEAR(Gap(skin, point, -UP), 0, 0.012f);
        }
        const Shape wing = ShapeOf(*model->spoiler);
        const auto isBuried = [&](const Shape::Vertex& vertex) {
            const Vec3 local = model->spoiler->GetNode().PointToLocal(vertex.position);
            // The lowest centimetre of the spoiler may sink into the body, so that its feet leave
            // no crack. Anything higher must stay above the skin.
            return local.y > 0.01f && Gap(skin, vertex.position, -UP) < 0;
        };
        EXPECT_EQ(std::ranges::count_if(wing.vertices, isBuried), 0);
    });
    ForEach(inventory.splitters->GetCompatibleSplitters(ident), config.model->splitter.ident, [&] {
        const Bounds bounds = ShapeOf(*model->splitter).GetBounds();
        const float top = model->splitter->GetNode().Position().y;
        // Looks up from 10 cm ahead of the splitter's rear edge, a little to one side, where its
        // top must meet the underside.
        EXPECT_NEAR(Gap(skin, {0.3f, top, bounds.min.z + 0.1f}, UP), 0, 0.003f);
        // From the front edge this looks back at the nose. A gap over 1 cm means that the lip
        // sticks out ahead of it.
        EXPECT_GT(Gap(skin, {0, top + 0.005f, bounds.max.z}, -FORWARD), 0.01f) << "it is hidden under the nose";
        // The rear edge has to end ahead of the front tyre.
        EXPECT_GT(bounds.min.z, ShapeOf(*model->frontLeftWheel->tire).GetBounds().max.z);
        EXPECT_GT(bounds.min.y, CLEARANCE - 0.02f);
    });
    // Keeps the widest reach of all the diffusers. Each muffler is then held against that one
    // number, which covers every pairing without fitting them all together.
    float diffuserReach = 0;
    ForEach(inventory.rearDiffusers->GetCompatibleRearDiffusers(ident), config.model->rearDiffuser.ident, [&] {
        const Bounds bounds = ShapeOf(*model->rearDiffuser).GetBounds();
        const Vec3 anchor = model->rearDiffuser->GetNode().Position();
        // Checks the middle and the outer edge, as a diffuser can meet the bumper at one and miss
        // it at the other.
        for (const float x : {0.f, bounds.max.x}) EXPECT_NEAR(Gap(skin, anchor + Vec3(x, 0.01f, 0), FORWARD), 0, 0.03f);
        EXPECT_GT(bounds.min.y, CLEARANCE);
        diffuserReach = std::max(diffuserReach, bounds.max.x);
    });
    ForEach(inventory.mufflers->GetCompatibleMufflers(ident), config.model->muffler.ident, [&] {
        ASSERT_EQ(model->mufflers.size(), 2u);
        const CarModelMuffler& right = *model->mufflers[1];
        const Bounds bounds = ShapeOf(right).GetBounds();
        const Vec3 tip = right.exhaustPoints.at(0).GetWorldPosition(right.GetNode());
        EXPECT_GT(Gap(skin, tip, FORWARD), 0.09f) << "the bumper shows in its mouth";
        // The top of the muffler, 10 cm ahead of its tip, may be from 15 mm inside the body to 35
        // mm below it.
        EXPECT_NEAR(Gap(skin, {bounds.Center().x, bounds.max.y, tip.z + 0.1f}, UP), 0.01f, 0.025f);
        EXPECT_GT(bounds.min.x, diffuserReach);
        EXPECT_GT(bounds.min.y, CLEARANCE);
    });
    ForEach(inventory.licensePlates->GetCompatibleLicensePlates(ident), config.model->licensePlate.ident, [&] {
        const CarModelLicensePlate& plate = *model->licensePlate;
        // The centre, the middles of the top and bottom edges, and the two corners on one side.
        // The -1 puts each point on the plate's rear face, which must be outside the skin yet less
        // than 32 mm from it.
        for (const Vec2 place : {Vec2(0, 0), Vec2(0, 1), Vec2(0, -1), Vec2(1, 1), Vec2(1, -1)}) {
            const Vec3 face = plate.GetNode().PointToWorld(Vec3(place, -1) * plate.size / 2.f);
            EXPECT_THAT(Gap(skin, face, FORWARD), testing::AllOf(testing::Gt(0), testing::Lt(0.032f)));
        }
    });
}

TEST_P(CarBodies, TheWidestWheelsStayInsideTheirArchesAndTheBrakesInsideEveryRim) {
    const CarModelBodywork& body = *model->bodywork;
    // Takes the widest tyre on the biggest rim and picks the aspect ratio that best keeps the
    // default outer radius. For example, a radius of 330 mm on a 19-inch rim of 241 mm leaves 89
    // mm of sidewall, which is about 33 per cent of a 265 mm width.
    const auto largest = [](const CarWheelPosition& axle) {
        const int inches = axle.maxWheelDiametersInches, width = axle.maxTireWidthMM;
        const float radius = axle.defaultWheelSize.GetTotalRadiusUnits();
        return CarWheelSize{inches, width, CarWheelSize::GetNearestAspectRatio(radius, width, inches)};
    };
    EXPECT_TRUE(config.model->frontWheel.size.IsSameSize(body.frontWheelsPosition.defaultWheelSize));
    EXPECT_TRUE(config.model->rearWheel.size.IsSameSize(body.rearWheelsPosition.defaultWheelSize));

    // The rims are tried at the factory size, so this loop has to run before the sizes are changed
    // below.
    config.model->frontWheel.brake.caliper.ident = "CaliperRace";
    ForEach(CarInventory::instance().wheels->alloyWheels, config.model->frontWheel.alloyWheel.ident, [&] {
        const CarModelWheel& wheel = *model->frontRightWheel;
        const RayCaster rim(ShapeOf(*wheel.alloyWheel));
        const Shape caliper = ShapeOf(*wheel.brakeCaliper);
        const auto pokesOut = [&](const Shape::Vertex& vertex) {
            // Looks from the caliper towards the car's middle. A rim surface there that faces
            // outwards, within about 45 degrees, means that the vertex has come through the front
            // of the wheel. The second test keeps the caliper within 96 per cent of the wheel's
            // radius.
            const auto behind = rim.Cast({vertex.position, -RIGHT}, 0.05f);
            const Vec3 fromHub = vertex.position - wheel.GetNode().Position();
            return (behind && behind->normal.x > 0.7f) ||
                   Length(Vec2(fromHub.y, fromHub.z)) > wheel.size.GetDiameterUnits() * 0.48f;
        };
        EXPECT_EQ(std::ranges::count_if(caliper.vertices, pokesOut), 0);
    });

    config.model->frontWheel.size = largest(body.frontWheelsPosition);
    config.model->rearWheel.size = largest(body.rearWheelsPosition);
    for (const bool isWide : {false, true}) {
        config.model->bodywork.enableWideKit = isWide;
        ShowCar::Reassemble(game, *car);
        // Both casters are made inside the loop, since the wide kit changes the panels.
        const RayCaster skin = Skin(), paint(ShapeOf(model->GetAllDecalRenderers()));
        for (const Ref<CarModelWheel>& wheel : {model->frontRightWheel, model->rearRightWheel}) {
            const Bounds tyre = ShapeOf(*wheel->tire).GetBounds();
            EXPECT_NEAR(tyre.min.y, 0, 0.004f);
            // Starts 10 cm outside the tyre and just above it, then takes those 10 cm off again. A
            // hit after 12 cm gives 0.02, a tyre that stands 2 cm proud of its arch, and a
            // negative value means that the arch stands out further.
            const float lip = Gap(skin, {tyre.max.x + 0.1f, tyre.max.y + 0.075f, tyre.Center().z}, -RIGHT) - 0.1f;
            EXPECT_NEAR(lip, 0, 0.03f) << "the wheel is not flush with its arch";
            EXPECT_GT(Gap(skin, {tyre.max.x - 0.03f, tyre.max.y, tyre.Center().z}, UP), 0.02f);
            EXPECT_GT(Gap(skin, {tyre.min.x, tyre.Center().y, tyre.Center().z}, -RIGHT), 0);
            // Looks up from the top of the tyre near its inner edge. Finding no panel counts as a
            // metre of room.
            const auto wing = paint.Cast({{tyre.min.x + 0.02f, tyre.max.y, tyre.Center().z}, UP});
            EXPECT_GT(wing ? wing->distance : 1, 0.06f) << "it comes through the wing on a bump";
        }
    }
}

TEST_P(CarBodies, NoTwoPanelsShareATexelOfTheVinylAtlas) {
    constexpr int SIZE = 512;
    const Shape panels = ShapeOf(model->GetAllDecalRenderers());
    // Counts for each texel how many triangles cover its centre.
    std::vector<int> layers(SIZE * SIZE);
    int mirrored = 0;
    for (const auto& [corners, patch] : panels.triangles) {
        Outline uv;
        for (const int corner : corners) uv.push_back(panels.vertices[corner].uv * static_cast<float>(SIZE));
        // The cross product of these two edges is twice the signed area in texels. Corners (0,0),
        // (4,0), (0,4) give 16, and swapping the last two gives -16, which counts as mirrored. The
        // limit of -0.5 lets slivers under a quarter of a texel pass.
        const Vec2 along = uv[1] - uv[0], across = uv[2] - uv[0];
        // Every panel winds the same way round in the atlas as on the car. What is to take no vinyl lies flat at the
        // origin, and the unwrapping leaves a few slivers.
        mirrored += along.x * across.y - along.y * across.x < -0.5f;
        const Int2 low(glm::min(uv[0], glm::min(uv[1], uv[2]))), high(glm::max(uv[0], glm::max(uv[1], uv[2])));
        // Walks the triangle's bounding box and tests each texel's centre. The small negative
        // limit keeps a centre that lies on an edge shared by two triangles from counting for
        // both. An index outside the atlas makes `at` throw, which fails the test too.
        for (int y = low.y; y <= high.y; ++y) {
            for (int x = low.x; x <= high.x; ++x)
                layers.at(y * SIZE + x) += SignedDistance(uv, Vec2(x, y) + 0.5f) < -0.001f;
        }
    }
    // A 2 would be an overlap, and a 0 would mean that nothing was drawn at all.
    EXPECT_EQ(std::ranges::max(layers), 1);
    EXPECT_EQ(mirrored, 0) << "a panel lies in the atlas as a mirror image";
    // At least a fifth of the atlas must be in use, over 52428 of its 262144 texels, so that
    // panels shrunk to almost nothing do not pass.
    EXPECT_GT(std::ranges::count(layers, 1), SIZE * SIZE / 5);
    EXPECT_EQ(layers[0], 0) << "spoilers read the atlas here";
}

TEST_P(CarBodies, IsModelledAsTheFittingExpects) {
    const CarModelBodywork& body = *model->bodywork;
    const Mat4 toBody = body.GetNode().InverseWorldMatrix();
    // Compares the node's matrix relative to the body with the identity, column by column, so a
    // shift, a turn or a scale all fail.
    const auto isUnmoved = [&](const Node& node) {
        const Mat4 offset = toBody * node.WorldMatrix();
        for (int column = 0; column < 4; ++column) {
            if (!IsNear(offset[column], Mat4(1)[column], 0.0001f)) return false;
        }
        return true;
    };
    EXPECT_FALSE(body.collider.colliders.empty());
    for (const Ref<Collider>& collider : body.collider.colliders) {
        EXPECT_TRUE(isUnmoved(collider->GetNode())) << collider->GetNode().Name();
    }

    // The flare fades out over a band a few centimetres wide, which takes a fine mesh to follow.
    for (const WideKitPosition* arches : {&body.frontWideKitPosition, &body.rearWideKitPosition}) {
        EXPECT_FALSE(arches->targetMeshes.empty());
        const Vec3 left = arches->GetLeftWorldPosition(body.GetNode(), 0);
        const Vec3 right = arches->GetRightWorldPosition(body.GetNode(), 0);
        int inBand = 0;
        for (const Ref<MeshRenderer>& target : arches->targetMeshes) {
            EXPECT_TRUE(isUnmoved(target->GetNode())) << target->GetNode().Name();
            for (const Vec3& vertex : target->mesh->positions) {
                // How far the vertex lies outside the arch's radius, measured from the arch on its
                // own side. Choosing the side by the mesh's own x works because the panel has just
                // been checked to share the body's space.
                const float beyond =
                    Distance(vertex.x < 0 ? left : right, target->GetNode().PointToWorld(vertex)) - arches->radius;
                inBand += beyond > arches->distance1 && beyond < arches->distance2;
            }
        }
        // The count takes in both sides and all the target meshes of this pair of arches.
        EXPECT_GT(inBand, 200);
    }

    // Paints and tints are swapped by the renderer, so each one wears a single material.
    for (const Ref<MeshRenderer>& panel : body.GetNode().AllInChildren<MeshRenderer>(Inactive::Include)) {
        // Hidden panels are included, since they can be shown later.
        EXPECT_EQ(panel->mesh->parts.size(), 1u) << panel->GetNode().Name();
        EXPECT_EQ(panel->materials.size(), 1u) << panel->GetNode().Name();
    }
    EXPECT_TRUE(body.GetNode().InChildren<CarDriver>()) << "nobody drives it";
}

using CarWheelParts = EngineTest;

/// The resizer reshapes a wheel by its normals and shades it in its vertex colours.
TEST_F(CarWheelParts, HaveNormalsAndColoursAtEveryVertex) {
    game.MountPacks();
    const CarInventoryWheel& wheels = *CarInventory::instance().wheels;
    // Collects the parts straight from the inventory, so a new rim, tyre, caliper or disc is
    // covered without a change here.
    std::vector<ContentRef> parts;
    for (const auto& rim : wheels.alloyWheels) parts.push_back(rim->customAsset.asset);
    for (const auto& tire : wheels.tires) parts.push_back(tire->asset);
    for (const auto& caliper : wheels.brakeCalipers) parts.push_back(caliper->asset);
    for (const auto& disc : wheels.brakeDiscs) parts.push_back(disc->asset);

    for (const ContentRef& part : parts) {
        const auto source = Assets::Require<Template>(part.path);
        const MeshRenderers renderers = source->Root().AllInChildren<MeshRenderer>(Inactive::Include);
        EXPECT_FALSE(renderers.empty()) << part.path;
        for (const Ref<MeshRenderer>& renderer : renderers) {
            const Mesh& mesh = *renderer->mesh;
            // A mesh with no normals or colours has an empty list, which fails here against its
            // positions.
            EXPECT_EQ(mesh.normals.size(), mesh.positions.size()) << part.path;
            EXPECT_EQ(mesh.colors.size(), mesh.positions.size()) << part.path;
        }
    }
}

// Each ident also becomes the end of its test's name, where GoogleTest allows only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Catalogue, CarBodies,
                         testing::Values("pika", "meridian", "drover", "solenne", "corvane", "brannock", "tarn",
                                         "ixion"),
                         [](const auto& row) { return row.param; });

}  // namespace
}  // namespace vantrel
