/*
 * Checks how a finished car is made cheaper: the lower edge of its colliders, the simplified
 * levels of its body and the flat discs that stand in for distant wheels. The fixture builds a
 * dressed car up front, so a test can alter a mesh or a setting in place, run one step of the
 * optimisation and compare the result.
 */
#include "engine/physics/MeshCollider.h"
#include "engine/render/DetailLevels.h"
#include "game/car/model/optimizer/CarModelOptimizer.h"
#include "game/car/model/optimizer/CarWheelImpostor.h"
#include "game/car/model/parts/CarModelWheel.h"
#include "tests/game/car/model/ShownCar.h"

namespace vantrel {
namespace {

class CarOptimizer : public ShownCar {
protected:
    CarOptimizer() {
        Choose("tarn");
        ShowCar::Dress(config, 2);
        Build();
    }

    CarModelOptimizer& Optimizer() const { return *Model().GetNode().InChildren<CarModelOptimizer>(); }
};

TEST_F(CarOptimizer, FlattensTheBodysUndersideAtTheKerbHeight) {
    const float kerb = Body().collider.curbSafeHeight;
    const Ref<MeshCollider> collider = Body().collider.colliders.at(0)->Get<MeshCollider>();
    Mesh& mesh = *collider->GetMesh();
    mesh.positions.at(0).y = kerb;
    mesh.positions.at(1).y = kerb - 0.001f;
    mesh.positions.at(2).y = kerb + 0.3f;
    // A copy, because the check needs the heights from before the step: of the three vertices set
    // at the kerb, just below it and 0.3 above, only the one below is to move.
    const std::vector<Vec3> before = mesh.positions;

    Optimizer().SafeColliders();
    const std::vector<Vec3>& after = collider->GetMesh()->positions;
    EXPECT_NE(collider->GetMesh().get(), &mesh) << "the template's mesh was changed";
    EXPECT_EQ(after[0], before[0]);
    EXPECT_EQ(after[1], Vec3(before[1].x, kerb, before[1].z));
    EXPECT_EQ(after[2], before[2]);
    for (const Vec3& vertex : after) EXPECT_GE(vertex.y, kerb);
}

TEST_F(CarOptimizer, KeepsEveryCoarserLevelWithinTheFinestAndPhotographsTheRims) {
    ShowCar::Optimize(game, *car);

    // A simplified body that stands out a little is left so, one that stands out further is pulled back in.
    const Ref<DetailLevels> body = Optimizer().bodyworkRoot->InChildren<DetailLevels>();
    // Stops here if the body or its second level is absent, as the lines below index Levels()[1].
    ASSERT_TRUE(body && body->Levels().size() >= 2);
    const Bounds finest = body->Levels()[0].renderers.at(0).As<MeshRenderer>()->mesh->LocalBounds();
    Mesh& coarse = *body->Levels()[1].renderers.at(0).As<MeshRenderer>()->mesh;
    coarse.positions.at(0) = Vec3(finest.max.x + 0.04f, finest.Center().y, finest.Center().z);
    // This vertex stands out by 0.06 both below and in front, and both coordinates come back to
    // the finest bounds. The other vertex's 0.04 is left alone, so the tolerance lies between the
    // two.
    coarse.positions.at(1) = Vec3(finest.Center().x, finest.min.y - 0.06f, finest.max.z + 0.06f);
    Optimizer().CheckLODsBounds();
    EXPECT_FLOAT_EQ(coarse.positions[0].x, finest.max.x + 0.04f);
    EXPECT_TRUE(IsNear(coarse.positions[1], {finest.Center().x, finest.min.y, finest.max.z}));

    // Each axle's pair shares one picture and one disc.
    for (const Ref<CarModelWheel>& wheel : Model().GetWheels()) {
        const Ref<CarWheelImpostor> impostor = wheel->GetNode().InChildren<CarWheelImpostor>(Inactive::Include);
        ASSERT_TRUE(impostor);
        EXPECT_EQ(impostor->GetCarModelWheel(), wheel);
        const Ref<MeshRenderer> disc = impostor->Get<MeshRenderer>();
        const auto points = static_cast<size_t>(impostor->numMeshVertices);
        // A disc of n points has 4n + 2 vertices and 4n triangles, so 12 points would give 50
        // vertices and 144 indices.
        EXPECT_EQ(disc->mesh->positions.size(), 4 * points + 2);
        EXPECT_EQ(disc->mesh->parts.at(0).size(), 3 * 4 * points);
        const std::vector<DetailLevels::Level>& levels = wheel->Get<DetailLevels>()->Levels();
        ASSERT_EQ(levels.size(), 2u);
        EXPECT_THAT(levels[1].renderers, testing::ElementsAre(disc));
    }
    const auto discOf = [&](const Ref<CarModelWheel>& wheel) {
        return wheel->GetNode().InChildren<CarWheelImpostor>(Inactive::Include)->Get<MeshRenderer>();
    };
    EXPECT_EQ(discOf(Model().frontLeftWheel)->mesh, discOf(Model().frontRightWheel)->mesh);
    EXPECT_EQ(discOf(Model().rearLeftWheel)->GetMaterial(), discOf(Model().rearRightWheel)->GetMaterial());
    // Front and rear wheels can be fitted differently, so a picture shared between the axles could
    // show the wrong rim on one.
    EXPECT_NE(discOf(Model().frontLeftWheel)->GetMaterial(), discOf(Model().rearLeftWheel)->GetMaterial());
}

TEST_F(CarOptimizer, GivesADiscOfTooFewPointsThree) {
    CarWheelImpostor& impostor = *Optimizer().alloyWheelImpostors[0];
    impostor.GetNode().SetActive(true);
    impostor.numMeshVertices = 2;
    impostor.UpdateImpostor();
    const Mesh& disc = *impostor.MeshInstance();
    // Two points are raised to three, which makes 4 * 3 + 2 = 14 vertices and 12 triangles.
    EXPECT_EQ(disc.positions.size(), 14u);
    EXPECT_EQ(disc.parts.at(0).size(), 3 * 12u);
}

}  // namespace
}  // namespace vantrel
