#include "engine/content/Assets.h"
#include "engine/content/Content.h"
#include "engine/data/Documents.h"
#include "engine/math/Random.h"
#include "engine/render/assets/UnitShapes.h"
#include "engine/render/model/Model.h"
#include "engine/scene/Template.h"
#include "tests/engine/render/RenderTest.h"

namespace vantrel {
namespace {

using Models = RenderTest;

ModelNode SampleModel() {
    auto mesh = std::make_shared<Mesh>(UnitShapes::Quad());
    mesh->name = "Panel";
    mesh->colors = {{1, 0.5f, 0.25f, 0.5f}, Color::WHITE, Color::BLACK, Color::WHITE};
    mesh->uvs2 = {{0, 0.25f}, {1, 0}, {0.5f, 1}, {0, 0}};
    mesh->parts = {{0, 1, 2}, {}, {0, 2, 3}};
    ModelNode left{"Left", {-1, 2, 3}, FromEuler(10, 20, 30), {1, 2, -3}, mesh, {"Chrome", "Glass", "Rubber"}};
    left.extras = ParseYaml("{layer: Glow, MeshRenderer: {receivesShadows: false}}", "extras");
    const ModelNode right{.name = "Right", .mesh = mesh, .materials = {"Matte", "Matte", "Matte"}, .isDrawn = false};
    return {.name = "Sample", .children = {left, right}};
}

/// A file as another tool would write it: one triangle in front of the origin, on glTF's +x side, facing +z.
std::string ForeignGlb() {
    const float vertices[] = {1, -2, 0, 5, -2, 0, 3, 2, 0};
    std::string json = R"({"asset":{"version":"2.0"},"scenes":[{"nodes":[0]}],"nodes":[{"mesh":0}],
        "meshes":[{"primitives":[{"attributes":{"POSITION":0},"material":0}]}],
        "materials":[{"name":"Theirs","pbrMetallicRoughness":{"baseColorFactor":[0,1,0,1],"metallicFactor":0}}],
        "accessors":[{"bufferView":0,"componentType":5126,"count":3,"type":"VEC3"}],
        "bufferViews":[{"buffer":0,"byteLength":36}],"buffers":[{"byteLength":36}]})";
    json.resize((json.size() + 3) / 4 * 4, ' ');
    const auto word = [](size_t number) { return std::string(reinterpret_cast<const char*>(&number), 4); };
    return "glTF" + word(2) + word(28 + json.size() + sizeof(vertices)) + word(json.size()) + "JSON" + json +
           word(sizeof(vertices)) + std::string("BIN\0", 4) +
           std::string(reinterpret_cast<const char*>(vertices), sizeof(vertices));
}

TEST_F(Models, AWrittenModelComesBackAsATemplate) {
    const ModelNode model = SampleModel();
    EXPECT_EQ(WriteGlb(model), WriteGlb(SampleModel()));
    WriteContent("models/Sample.glb", WriteGlb(model));
    const Node& root = Instantiate(Assets::Require<Template>("models/Sample.glb"));

    const Node& left = *root.Find("Left");
    EXPECT_TRUE(IsNear(left.Position(), {-1, 2, 3}));
    EXPECT_TRUE(IsNear(ToEuler(left.Rotation()), {10, 20, 30}, 0.01f));
    EXPECT_TRUE(IsNear(left.LocalScale(), {1, 2, -3}));
    EXPECT_EQ(left.Layer(), Layers::Index("Glow"));
    EXPECT_FALSE(root.Find("Right")->Get<MeshRenderer>());

    const MeshRenderer& renderer = *left.Get<MeshRenderer>();
    EXPECT_FALSE(renderer.receivesShadows);
    EXPECT_THAT(renderer.materials, testing::ElementsAre(Material::Named("Chrome"), Material::Named("Rubber")));
    EXPECT_EQ(renderer.mesh, Assets::Require<Mesh>("models/Sample.glb#Panel"));

    const Mesh& original = *model.children[0].mesh;
    EXPECT_EQ(renderer.mesh->positions, original.positions);
    EXPECT_EQ(renderer.mesh->normals, original.normals);
    EXPECT_EQ(renderer.mesh->uvs2, original.uvs2);
    EXPECT_THAT(renderer.mesh->parts, testing::ElementsAre(original.parts[0], original.parts[2]));
    EXPECT_TRUE(IsColor(renderer.mesh->colors[0], original.colors[0], 0.001f));
}

TEST_F(Models, AForeignFileLooksAsItDoesInItsOwnTool) {
    WriteContent("models/Foreign.glb", ForeignGlb());
    Instantiate(Assets::Require<Template>("models/Foreign.glb"));
    camera.GetNode().SetPose({0, 0, 5}, FromEuler(0, 180, 0));

    // Seen from the front, glTF's +x is on the viewer's right.
    const Color seen = SeenAt(camera.RayThroughView({0.8f, 0.5f}).At(5));
    EXPECT_GT(seen.g, seen.r + 0.2f);
}

TEST_F(Models, ADamagedFileIsRefusedOrReadAsSoundMeshes) {
    const std::string whole = WriteGlb(SampleModel());
    EXPECT_THROW(ReadGlb(whole.substr(0, whole.size() - 4), "Cut"), DataError);

    Random random(1);
    for (int attempt = 0; attempt < 300; ++attempt) {
        std::string bytes = whole;
        const int place = random.Integer(0, static_cast<int>(bytes.size()));
        bytes[bytes.find_first_of("0123456789", place) % bytes.size()] = '9';
        bytes[place] ^= static_cast<char>(attempt % 2);
        try {
            for (const ModelNode& node : ReadGlb(bytes, "Damaged").children)
                EXPECT_TRUE(!node.mesh || node.mesh->IsWellFormed());
        } catch (const DataError& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr("Damaged"));
        }
    }
}

TEST_F(Models, OneThatIsNotOnTheDeviceFailsToLoadInsteadOfBecomingAPlaceholder) {
    game.ExpectError("models/InAPack.glb");
    const ContentHandleOf<Template> handle = Content::Load<Template>({"models/InAPack.glb"});
    game.RunFrames(2);
    EXPECT_FALSE(handle.IsValid());
}

TEST(UnitShapes, FaceOutwards) {
    for (const Mesh& shape : {UnitShapes::Box(), UnitShapes::Sphere(), UnitShapes::Cylinder(), UnitShapes::Plane()}) {
        const Mesh::Indices& indices = shape.parts[0];
        for (size_t i = 0; i < indices.size(); i += 3) {
            const Vec3 a = shape.positions[indices[i]], normal = shape.normals[indices[i]];
            ASSERT_GE(Dot(Cross(shape.positions[indices[i + 1]] - a, shape.positions[indices[i + 2]] - a), normal),
                      -1e-6f);
            ASSERT_GE(Dot(a, normal), 0);
        }
    }
}

}  // namespace
}  // namespace vantrel
