#pragma once

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/assets/Texture.h"
#include "tests/support/EngineTest.h"

namespace vantrel {

/// A small screen and a camera at the origin that looks along +z and clears to black. At a distance of 5 its view is
/// 10 across, so the point (x, y, 5) is the pixel (32 + 6.4 x, 32 + 6.4 y).
class RenderTest : public EngineTest {
protected:
    static constexpr Color RED{1, 0, 0}, GREEN{0, 1, 0}, BLUE{0, 0, 1}, MAGENTA{1, 0, 1};

    RenderTest();

    static Camera& AddCamera();
    /// Shows exactly this colour, see-through if its alpha is below 1.
    static std::shared_ptr<Material> Flat(Color color);
    static MeshRenderer& AddShape(const char* shape, std::shared_ptr<Material> material, Vec3 position,
                                  Vec3 scale = Vec3(2));
    static MeshRenderer& AddQuad(Color color, Vec3 position, Vec3 scale = Vec3(2)) {
        return AddShape("Quad", Flat(color), position, scale);
    }

    /// Takes a picture, and returns its colour where the camera sees `point`.
    Color SeenAt(Vec3 point);

    Camera& camera;
};

testing::AssertionResult IsColor(Color actual, Color expected, float tolerance = 0.02f);

}  // namespace vantrel
