/*
 * Runs a camera brain with three virtual cameras and checks how the game camera follows when a
 * shot is switched on, by a blend or by a cut. The fixture loads the director first and the game
 * camera second, with a few frames after each so that the first shot has settled. Scene actions
 * switch on the nodes Cut, Started and Finished, which the tests read as flags.
 */
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "game/world/cameras/GameCamera.h"
#include "kit/camera_rig/CameraBrain.h"
#include "tests/support/EngineTest.h"

namespace vantrel {
namespace {

class CameraShots : public EngineTest {
protected:
    CameraShots() {
        LoadScene(R"(
nodes:
  - name: Director
    CameraBrain:
      defaultBlend: {seconds: 1, ease: Linear}
      customBlends: [{to: Close, blend: {seconds: 0}}]
      onCameraCut: Cut.SetActive(true)
    CameraRigGameCameraBrainCopy: {}
    CameraRigGameCameraBlendListener:
      blendEvents:
        - camera: Side
          onStartActions: [{delay: 0.25, callMethod: Started.SetActive(true)}]
          onFinishActions: [{callMethod: Finished.SetActive(true)}]
    children:
      - {name: Wide, VirtualCamera: {fieldOfView: 60}}
      - {name: Side, active: false, position: [10, 0, 0], VirtualCamera: {fieldOfView: 20, lookAt: Wide}}
      - {name: Close, active: false, position: [0, 5, 0], VirtualCamera: {}}
      - {name: Cut, active: false}
      - {name: Started, active: false}
      - {name: Finished, active: false}
)");
        game.RunFrames(3);
        LoadScene("nodes: [{template: templates/cameras/GameCamera.yaml}]");
        game.RunFrames(3);
        // Setting up may itself count as a cut, so the flag is cleared and afterwards shows only
        // cuts made by the test.
        Switch("Cut", false);
    }

    // The flags and two of the shots start inactive, so they cannot be found without
    // Inactive::Include.
    static void Switch(const char* name, bool isOn) { Scenes::FindNode(name, Inactive::Include)->SetActive(isOn); }
    static bool IsOn(const char* name) { return !!Scenes::FindNode(name); }
    static Vec3 Position() { return GameCamera::instance->GetNode().Position(); }
};

TEST_F(CameraShots, BlendsIntoTheNewestShotAndReportsIt) {
    Switch("Side", true);
    game.RunFor(0.5);
    // Halfway through the linear one-second blend: x is between 0 and 10 at 5, and the field of
    // view between 60 and 20 at 40. The 0.25 s delay of Started has passed.
    EXPECT_TRUE(IsNear(Position(), {5, 0, 0}, 0.2f));
    EXPECT_NEAR(GameCamera::instance->camera->fieldOfView, 40, 1);
    EXPECT_TRUE(IsOn("Started"));
    EXPECT_FALSE(IsOn("Finished"));

    game.RunFor(0.6);
    // Side stands at x = 10 and looks at Wide in the origin, so it faces -x.
    EXPECT_TRUE(IsNear(GameCamera::instance->GetNode().Forward(), -RIGHT));
    EXPECT_TRUE(IsOn("Finished"));
    EXPECT_FALSE(IsOn("Cut"));
}

TEST_F(CameraShots, FinishesAShotThatIsCutShort) {
    Switch("Side", true);
    game.RunFor(0.1);
    // Only 0.1 s of the blend into Side has run. The zero-second blend to Close makes this a cut,
    // and Side's finish actions must still run.
    Switch("Close", true);
    game.RunFrames(2);
    EXPECT_TRUE(IsNear(Position(), {0, 5, 0}));
    EXPECT_TRUE(IsOn("Cut"));
    EXPECT_TRUE(IsOn("Finished"));
}

}  // namespace

}  // namespace vantrel
