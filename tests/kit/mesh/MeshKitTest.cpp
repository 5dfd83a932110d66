/*
 * Checks two mesh tools by what is drawn: MeshCombiner must lower the number of draws and leave
 * the picture unchanged, and DetailGenerator must give lighter levels that take over with
 * distance. Both tests destroy the tool right after adding it, so its result has to outlast it.
 * Rendering statistics describe the latest rendering, so each figure is read after a picture has
 * been taken.
 */
#include "engine/render/DetailLevels.h"
#include "engine/render/Rendering.h"
#include "kit/mesh/DetailGenerator.h"
#include "kit/mesh/MeshCombiner.h"
#include "tests/engine/render/RenderTest.h"
#include "tools/playtest/Pictures.h"

namespace vantrel {
namespace {

using MeshKit = RenderTest;

TEST_F(MeshKit, CombiningSavesDrawsAndChangesNoPixel) {
    Node& root = Node::Create("Root");
    // A moved and turned root shows up mistakes in carrying the pieces over into its space.
    root.SetPose({1, 0, 2}, FromEuler(0, 90, 0));
    const std::shared_ptr<Material> red = Flat(RED);
    MeshRenderer& hidden = AddQuad(BLUE, {0, -3, 5});
    // Were the disabled quad combined as well, its blue would appear in the picture.
    hidden.SetEnabled(false);
    // A sphere has too many triangles for the drawing to join it with the quad of its material in each frame.
    for (MeshRenderer* piece : {&AddShape("Quad", red, {-3, 0, 5}, {-2, 2, 2}), &AddShape("Sphere", red, {3, 0, 5}),
                                &AddQuad(GREEN, {0, 3, 5}), &hidden}) {
        piece->GetNode().SetParent(root);
    }
    const Image before = TakePicture(game);
    // Red quad, sphere and green quad make three draws; combining joins the two red pieces and
    // leaves two.
    EXPECT_EQ(Rendering::LastStatistics().draws, 3);

    root.Add<MeshCombiner>().DestroyNow();
    EXPECT_TRUE(TakePicture(game).pixels == before.pixels);
    EXPECT_EQ(Rendering::LastStatistics().draws, 2);
}

TEST_F(MeshKit, GeneratedLevelsAreLighterAndTakeOverWithDistance) {
    Node& ball = AddShape("Sphere", Flat(RED), {0, 0, 5}, Vec3(4)).GetNode();
    ball.Add<DetailGenerator>().DestroyNow();
    ASSERT_EQ(ball.Get<DetailLevels>()->Levels().size(), 3u);

    // Also a bound for the nearest level, which must have fewer than 2000 triangles. Each farther
    // level must have strictly fewer than the one before.
    int lastCount = 2000;
    for (const float distance : {5.f, 15.f, 30.f}) {
        ball.SetPosition(FORWARD * distance);
        EXPECT_TRUE(IsColor(SeenAt(ball.Position()), RED));
        // A single draw means that only one level is shown at a time.
        EXPECT_EQ(Rendering::LastStatistics().draws, 1);
        EXPECT_LT(Rendering::LastStatistics().triangles, lastCount);
        lastCount = Rendering::LastStatistics().triangles;
    }
}

}  // namespace
}  // namespace vantrel
