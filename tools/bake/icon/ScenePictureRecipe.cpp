/*
 * Loads a scene, adds a main camera of its own with the pose and lens from the recipe's fields,
 * and writes what that camera sees as a PNG.
 */
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "kit/screenshot/ScreenshotWriter.h"
#include "tools/bake/Recipe.h"
#include "tools/playtest/GameDriver.h"

namespace vantrel {

/// A view of a scene, such as a stage's picture in the garage.
class ScenePictureRecipe : public PictureRecipe {
public:
    void Describe(Fields& fields) override {
        fields("scene", _scene, Required);
        fields("output", _output, Required);
        fields("size", _size);
        fields("position", _position);
        fields("target", _target);
        fields("fieldOfView", _fieldOfView);
    }

    void Bake(Oven& oven) override {
        if (!Scenes::Load(_scene)) throw PlayError("cannot load the scene " + _scene);
        Camera& camera = Node::Create("Picture camera").Add<Camera>();
        camera.isMain = true;
        camera.fieldOfView = _fieldOfView;
        camera.nearClip = 2;
        camera.farClip = 4000;
        camera.layers = ~LayerSet::Of({"MiniMap"});
        // The view direction is the target minus the position, so the two have to differ: from (0,
        // 2, -10) to (0, 2, 0) it is (0, 0, 10).
        camera.GetNode().SetPose(_position, LookRotation(_target - _position));
        // Run after the camera has its pose, so that these frames already happen with it in place.
        oven.Game().RunFrames(2);
        oven.Write(_output, ScreenshotWriter::Capture(camera, _size).EncodePng());
    }

private:
    std::string _scene, _output;
    Int2 _size{960, 540};
    Vec3 _position, _target;
    float _fieldOfView = 45;
};

REGISTER_RECIPE(ScenePictureRecipe);

}  // namespace vantrel
