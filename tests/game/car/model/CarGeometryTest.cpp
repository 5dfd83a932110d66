/*
 * Checks the geometry that fits parts to a car: wheel sizes, flared arches, reshaped wheels and
 * bolt-on parts. Meshes are a few bare points, so the expected position of each can be worked out
 * by hand. Parts are fitted to a mount, and then a point in the part's own space is followed into
 * the world to see where it lands.
 */
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scenes.h"
#include "game/car/model/fitting/CarModelWheelResizer.h"
#include "game/car/model/fitting/WideKit.h"
#include "game/car/model/parts/CarModelBoltOns.h"
#include "game/car/model/parts/CarModelLicensePlate.h"
#include "game/car/model/parts/CarModelWheel.h"
#include "tests/support/EngineTest.h"

namespace vantrel {
namespace {

using CarGeometry = EngineTest;
using testing::ElementsAre;

std::vector<int> Column(const std::vector<CarWheelSize>& sizes, int CarWheelSize::* field) {
    std::vector<int> column;
    for (const CarWheelSize& size : sizes) column.push_back(size.*field);
    return column;
}

MeshRenderer& ShowPoints(Node& parent, std::vector<Vec3> points) {
    MeshRenderer& renderer = Node::Create("Points", parent).Add<MeshRenderer>();
    renderer.mesh = std::make_shared<Mesh>();
    renderer.mesh->positions = std::move(points);
    return renderer;
}

TEST_F(CarGeometry, EveryWheelSizeOnOfferKeepsTheOuterRadius) {
    CarWheelPosition axle;
    // The default 220/60 on 15 inches is 381 + 2 * 132 = 645 mm across. On 16 inches 238.6 mm are
    // left for two sidewalls, 54% of the width each; the other ratios follow for 17 to 20 inches.
    EXPECT_THAT(Column(axle.GetAvailableWheelSizeDiameters({}), &CarWheelSize::aspectRatio),
                ElementsAre(54, 48, 43, 37, 31));
    EXPECT_THAT(Column(axle.GetAvailableWheelSizeWidths({17, 230, 45}), &CarWheelSize::widthMM),
                ElementsAre(215, 225, 230, 235, 245));
    axle.minTireWidthMM = 200;
    axle.maxTireWidthMM = 210;
    EXPECT_THAT(Column(axle.GetAvailableWheelSizeWidths({17, 205, 45}), &CarWheelSize::widthMM),
                ElementsAre(200, 200, 205, 210));
}

TEST_F(CarGeometry, TheWideKitFlaresBothAxlesOnACopy) {
    Node& body = Node::Create("Body");
    body.SetPose({40, 3, -7}, FromEuler(0, 70, 0));
    MeshRenderer& side = ShowPoints(body, {{1, 0.4f, 2}, {-1, 0.475f, 2}, {1, 0.6f, 2}, {-1, 0.4f, -2}});
    const std::shared_ptr<Mesh> plain = side.mesh;

    WideKit kit;
    // The second call must build on the copy made by the first, or the front flare would be lost.
    // The body is moved and turned, so the work has to be done in its own space.
    kit.Flare({side}, {}, body);
    kit.Flare({side}, {.offsetZ = -2, .amount = 0.1f}, body);
    kit.Show(true);
    // Points move outwards on their own side. At the front the flare is 0.07 at a height of 0.4,
    // half that at 0.475 and gone at 0.6; the last point gets the rear's 0.1.
    const float expected[] = {1.07f, -1.035f, 1, -1.1f};
    for (size_t i = 0; i < std::size(expected); ++i) EXPECT_NEAR(side.mesh->positions[i].x, expected[i], 0.0001f) << i;

    kit.Show(false);
    EXPECT_EQ(side.mesh, plain);
    EXPECT_EQ(plain->positions[0].x, 1);
}

TEST_F(CarGeometry, AWheelIsReshapedEvenWithoutColoursOrNormals) {
    Node& node = Node::Create("Wheel");
    CarModelWheel& wheel = node.Add<CarModelWheel>();
    wheel.tire = node.Add<CarModelTire>();
    wheel.tire->meshRenderer = ShowPoints(node, {{0.1f, 0.2f, 0}, {-0.1f, 0, 0.3f}});
    wheel.tire->outerBounds.radius = 0.3f;
    wheel.alloyWheel = Node::Create("Rim", node).Add<CarModelAlloyWheel>();
    wheel.alloyWheel->brakeOffsetX = 0.04f;
    const MeshRenderer& rim = ShowPoints(wheel.alloyWheel->GetNode(), {{0.1f, 0.2f, 0}, {-0.1f, 0.2f, 0}});

    node.Add<CarModelWheelResizer>().Resize(0.3f, 0.25f, 0.33f);

    // Width 0.3 puts the sides at 0.15. The inner edge of the tyre goes from 0.2 to the new rim
    // radius of 0.25 and the tread from 0.3 to 0.33.
    const Mesh& tire = *wheel.tire->meshRenderer->mesh;
    EXPECT_TRUE(IsNear(tire.positions[0], {0.15f, 0.25f, 0}));
    EXPECT_TRUE(IsNear(tire.positions[1], {-0.15f, 0, 0.33f}));
    EXPECT_GT(tire.colors[0].r, tire.colors[1].r);
    EXPECT_TRUE(IsNear(rim.mesh->positions[0], {0.15f, 0.25f, 0}));
    EXPECT_TRUE(IsNear(rim.mesh->positions[1], {-0.15f, 0.25f, 0}));
    EXPECT_FLOAT_EQ(wheel.alloyWheel->brakeOffsetX, 0.075f);
    EXPECT_TRUE(game.HasLogged("Alloy wheel normals are null"));
}

TEST_F(CarGeometry, ABoltOnsAnchorMeetsItsMount) {
    Node& node = Node::Create("Part");
    CarModelMuffler& muffler = node.Add<CarModelMuffler>();
    muffler.anchor.anchor = {0.05f, 0.02f, 0.1f};
    const MufflerPosition mount{.position = {0.5f, 0.3f, -2}, .alignment = MufflerPosition::Alignment::Top};
    for (const bool isMirrored : {false, true}) {
        muffler.FitTo(mount, isMirrored);
        // Top alignment puts the meeting point 0.05 above the anchor, at 0.02 + 0.05. It must hit
        // the mount mirrored as well, and fitting the same part again must not add to the first
        // fit.
        EXPECT_TRUE(IsNear(node.PointToWorld({0.05f, 0.07f, 0.1f}), mount.position));
        EXPECT_EQ(node.LocalScale().x < 0, isMirrored);
    }

    CarModelSplitter& splitter = Node::Create("Splitter").Add<CarModelSplitter>();
    splitter.anchor = {.y = 0.1f, .z = -0.2f, .width = 2, .length = 0.5f};
    splitter.FitTo({.y = 0.15f, .z = 1.4f, .width = 1.6f, .length = 0.6f});
    // The width shrinks by 1.6 / 2 and the length grows by 0.6 / 0.5. The front right corner, at
    // -0.2 + 0.5 = 0.3 in the part, thus lands at 0.8 across and 1.4 + 0.6 = 2 along.
    EXPECT_TRUE(IsNear(splitter.GetNode().PointToWorld({1, 0.1f, 0.3f}), {0.8f, 0.15f, 2}));
    EXPECT_TRUE(IsNear(splitter.anchor.GetWorldRightAnchor(splitter.GetNode()), {0.8f, 0.15f, 1.4f}));

    CarModelLicensePlate& plate = Node::Create("Plate").Add<CarModelLicensePlate>();
    plate.anchorPoint = {.y = 0.5f, .z = 0.1f};
    plate.FitTo({.width = 0.5f, .aspectRatio = 0.05f, .rotation = 20});
    // This point is level with the anchor and on the axis of the tilt, so the 20 degrees don't
    // move it; the width alone halves its x.
    EXPECT_TRUE(IsNear(plate.GetNode().PointToWorld({0.5f, 0.5f, 0.1f}), {0.25f, 0.5f, -2}));
    EXPECT_FLOAT_EQ(plate.GetNode().LocalScale().y, 0.05f);
}

}  // namespace
}  // namespace vantrel
