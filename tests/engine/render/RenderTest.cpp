#include "tests/engine/render/RenderTest.h"

#include "engine/content/Assets.h"
#include "tools/playtest/Pictures.h"

namespace vantrel {

RenderTest::RenderTest() : EngineTest({.size = {64, 64}}), camera(AddCamera()) {}

Camera& RenderTest::AddCamera() {
    Camera& added = Node::Create("Camera").Add<Camera>();
    added.fieldOfView = 90;
    added.clearing = Camera::Clearing::Color;
    return added;
}

std::shared_ptr<Material> RenderTest::Flat(Color color) {
    auto material = std::make_shared<Material>(Shader::Named("Unlit"));
    material->Set(Material::MAIN_COLOR, color);
    material->SetKeyword("CLEAR_AIR", true);
    if (color.a < 1) material->blend = Blend::Alpha;
    return material;
}

MeshRenderer& RenderTest::AddShape(const char* shape, std::shared_ptr<Material> material, Vec3 position, Vec3 scale) {
    Node& node = Node::Create(shape);
    node.SetPosition(position);
    node.SetLocalScale(scale);
    MeshRenderer& renderer = node.Add<MeshRenderer>();
    renderer.mesh = Assets::Require<Mesh>(std::string("shapes/") + shape);
    renderer.SetMaterial(std::move(material));
    return renderer;
}

Color RenderTest::SeenAt(Vec3 point) {
    const Image picture = TakePicture(game);
    const Int2 pixel = glm::clamp(Int2(camera.WorldToScreen(point)), Int2(0), picture.size - 1);
    return picture.Get(pixel.x, pixel.y);
}

testing::AssertionResult IsColor(Color actual, Color expected, float tolerance) {
    if (glm::all(glm::lessThanEqual(glm::abs((actual - expected).ToVector()), Vec4(tolerance)))) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << fmt::format("the colour is ({}, {}, {}, {})", actual.r, actual.g, actual.b,
                                                      actual.a);
}

}  // namespace vantrel
