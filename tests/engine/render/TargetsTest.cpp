#include "engine/content/Assets.h"
#include "engine/render/CommandList.h"
#include "engine/render/frame/RenderSystem.h"
#include "engine/render/gl/GpuObjects.h"
#include "tests/engine/render/RenderTest.h"
#include "tools/playtest/Pictures.h"

namespace vantrel {
namespace {

class Targets : public RenderTest {
protected:
    static std::shared_ptr<RenderTarget> MakeTarget() {
        return std::make_shared<RenderTarget>(RenderTarget::Layout{{8, 8}});
    }
    static Color Middle(const RenderTarget& target) { return target.ReadPixels().Get(4, 4); }

    /// Lists that last for one frame, which is not shown.
    void RunForOneFrame(std::initializer_list<CommandList> lists) {
        for (const CommandList& list : lists)
            camera.AddCommands(Camera::Stage::BeforeScene, std::make_shared<CommandList>(list));
        game.RunFrames();
        camera.RemoveAllCommands();
    }

    static CommandList Filling(std::shared_ptr<RenderTarget> target, Color color) {
        CommandList list;
        list.SetTarget(std::move(target));
        list.Clear(color);
        return list;
    }
};

TEST_F(Targets, ListsRunInOrderAndTheirResultsOutlastFramesThatAreNotShown) {
    const std::shared_ptr<RenderTarget> target = MakeTarget();
    MeshRenderer& hidden = AddQuad(Color::WHITE, {0, 0, 5}, Vec3(20));
    hidden.GetNode().SetActive(false);
    const std::shared_ptr<Material> paint = Flat(GREEN.WithAlpha(0.5f));
    CommandList painting;
    painting.SetTarget(target);
    painting.DrawRenderer(hidden, paint);
    RunForOneFrame({Filling(target, RED), painting});

    paint->Set(Material::MAIN_COLOR, BLUE);
    hidden.GetNode().Destroy();
    game.RunFrames(100);
    AddQuad(Color::WHITE, {0, 0, 5}).GetMaterial()->Set(Material::MAIN_TEXTURE, target);
    EXPECT_TRUE(IsColor(SeenAt({0, 0, 5}), {0.5f, 0.5f, 0}));
}

TEST_F(Targets, TheSceneShowsWhatAListBeforeItFilledAndNotWhatOneAfterItDid) {
    const std::shared_ptr<RenderTarget> target = MakeTarget();
    AddQuad(Color::WHITE, {0, 0, 5}).GetMaterial()->Set(Material::MAIN_TEXTURE, target);
    camera.AddCommands(Camera::Stage::BeforeScene, std::make_shared<CommandList>(Filling(target, GREEN)));
    camera.AddCommands(Camera::Stage::AfterScene, std::make_shared<CommandList>(Filling(target, BLUE)));
    EXPECT_TRUE(IsColor(SeenAt({0, 0, 5}), GREEN));
    EXPECT_TRUE(IsColor(Middle(*target), BLUE));
}

TEST_F(Targets, WaitingWorkIsDroppedOnlyWhenNothingCanSeeIt) {
    const std::shared_ptr<RenderTarget> scratchTarget = MakeTarget(), copy = MakeTarget();
    CommandList copying;
    copying.Blit(scratchTarget, copy);
    RunForOneFrame({Filling(scratchTarget, RED), copying});
    for (int frame = 0; frame < 500; ++frame)
        RunForOneFrame({Filling(scratchTarget, GREEN), Filling(MakeTarget(), BLUE)});

    EXPECT_LT(System::Get<RenderSystem>().WaitingPassCount(), 50u);
    EXPECT_TRUE(IsColor(Middle(*copy), RED));
    EXPECT_TRUE(IsColor(Middle(*scratchTarget), GREEN));
}

TEST_F(Targets, ACameraDrawsOnDemandWhatIsThereAtThatMoment) {
    MeshRenderer& quad = AddQuad(RED, {0, 0, 5}, Vec3(4));
    const std::shared_ptr<RenderTarget> target = camera.target = MakeTarget();
    camera.SetEnabled(false);
    camera.Render();
    camera.GetNode().DestroyNow();
    quad.GetNode().SetPosition({0, 0, -5});
    game.RunFrames(2);
    EXPECT_TRUE(IsColor(Middle(*target), RED));
}

TEST_F(Targets, HooksCanRouteThePictureThroughAPooledTargetUnderTheOverlay) {
    AddQuad(Color::WHITE, {0, 3, 5}, {10, 3, 1});
    WriteContent("shaders/KeepGreen.glsl", R"(#include "lib/Blit.glsl"
        #ifndef VERTEX
        void main() { o_color = texture(_MainTex, v_uv) * vec4(0, 1, 0, 1); }
        #endif)");
    const auto filter = std::make_shared<Material>(Shader::Named("KeepGreen"));
    std::set<const RenderTarget*> borrowed;
    const Subscription before = camera.onBeforeDrawing.Subscribe([&] {
        camera.target = RenderTarget::Borrow({{32, 32}, RenderTarget::Planes::ColorAndDepth, 4});
        borrowed.insert(camera.target.get());
    });
    const Subscription after = camera.onAfterDrawing.Subscribe(
        [&] { Rendering::Blit(std::exchange(camera.target, nullptr), nullptr, filter); });
    const Subscription overlay = Rendering::onDrawOverlay.Subscribe([&](CommandList& list) {
        list.DrawMesh(Assets::Require<Mesh>("shapes/Quad"), 0, Flat(RED), Compose({10, 51, 0}, {}, Vec3(8)));
    });

    const Image picture = TakePicture(game);
    EXPECT_TRUE(IsColor(picture.Get(32, 51), GREEN));
    EXPECT_TRUE(IsColor(picture.Get(32, 12), Color::BLACK));
    EXPECT_TRUE(IsColor(picture.Get(10, 51), RED));
    EXPECT_EQ(borrowed.size(), 1u);
}

TEST_F(Targets, ACameraOverAPictureRoutedToTheScreenFindsNoDepthOfAnEarlierOne) {
    AddQuad(RED, {0, 0, 2});
    TakePicture(game);

    camera.layers = LayerSet::Only(0);
    const Subscription before = camera.onBeforeDrawing.Subscribe(
        [&] { camera.target = RenderTarget::Borrow({{64, 64}, RenderTarget::Planes::ColorAndDepth}); });
    const Subscription after =
        camera.onAfterDrawing.Subscribe([&] { Rendering::Blit(std::exchange(camera.target, nullptr), nullptr); });
    Camera& second = AddCamera();
    second.depth = 1;
    second.clearing = Camera::Clearing::Nothing;
    second.layers = LayerSet::Only(1);
    AddQuad(GREEN, {0, 0, 5}).GetNode().SetLayer(1);
    EXPECT_TRUE(IsColor(SeenAt({0, 0, 5}), GREEN));
}

TEST_F(Targets, AReplacementShaderFillsADepthTargetThatOtherShadersRead) {
    AddQuad(RED, {-3, 0, 5});
    AddQuad(RED.WithAlpha(0.5f), {3, 0, 5});
    Camera& depthCamera = AddCamera();
    depthCamera.isOrthographic = true;
    depthCamera.nearClip = 0;
    depthCamera.farClip = 20;
    depthCamera.depth = -1;
    depthCamera.replacementShader = Shader::Named("engine/ShadowCaster");
    depthCamera.target = std::make_shared<RenderTarget>(RenderTarget::Layout{{64, 64}, RenderTarget::Planes::Depth});
    const Subscription after = camera.onAfterDrawing.Subscribe([&] { Rendering::Blit(depthCamera.target, nullptr); });

    EXPECT_NEAR(SeenAt({-3, 0, 5}).r, 0.25f, 0.01f);
    EXPECT_EQ(SeenAt({3, 0, 5}).r, 1);
}

TEST_F(Targets, ThePostShadersSpreadGlowOnlyFromWhatIsNotHidden) {
    const auto post = [](const char* name) {
        return std::make_shared<Material>(Shader::Named(std::string("post/") + name));
    };
    const auto mask = post("GlowMask");
    Image glowing({64, 64}, Color::BLACK), seen = glowing;
    for (const int x : {12, 44}) glowing.Paste(Image({8, 8}, RED), {x, 28});
    seen.Paste(Image({8, 8}, RED), {12, 28});
    const auto picture = std::make_shared<Texture>(seen);
    for (const char* name : {"_MaskMultiplier", "_BlurMultiplier", "_GlowIntensity"})
        Rendering::Globals().Set(name, 1.f);
    Rendering::Globals().Set("_BlurRadius", 0.15f);
    mask->Set("_GlowTex", std::make_shared<Texture>(glowing));

    std::shared_ptr<Texture> glow = picture;
    for (const std::shared_ptr<Material>& pass : {mask, post("BlurH"), post("BlurV")}) {
        const std::shared_ptr<RenderTarget> next = RenderTarget::Borrow({{64, 64}});
        Rendering::Blit(std::exchange(glow, next), next, pass);
    }

    // The glow alone, and brought along by a speed blur that smears nothing.
    for (const bool isBlurred : {false, true}) {
        SCOPED_TRACE(isBlurred ? "with the speed blur" : "alone");
        const auto composite = post("Composite");
        composite->Set("_GlowTex", glow);
        composite->keywords = {"POSTPRO_GLOW_ENABLED", "POSTPRO_CHROMATIC_ABERRATION_ENABLED"};
        if (isBlurred) {
            const auto radialBlur = post("RadialBlur");
            radialBlur->Set("_StepBlur", 0.f);
            radialBlur->Set("_GlowTex", glow);
            radialBlur->keywords = {"POSTPRO_GLOW_ENABLED"};
            const std::shared_ptr<RenderTarget> effects = RenderTarget::Borrow({{64, 64}});
            Rendering::Blit(picture, effects, radialBlur);
            composite->Set("_RadialBlurTex", effects);
            composite->keywords.insert("POSTPRO_RADIAL_BLUR_ENABLED");
        }
        const std::shared_ptr<RenderTarget> result = RenderTarget::Borrow({{64, 64}});
        Rendering::Blit(picture, result, composite);

        const Image shown = result->ReadPixels();
        EXPECT_TRUE(IsColor(shown.Get(15, 31), RED));
        EXPECT_GT(shown.Get(21, 32).r, 0.1f);
        EXPECT_GT(shown.Get(16, 37).r, 0.1f);
        EXPECT_TRUE(IsColor(shown.Get(48, 32), Color::BLACK));
    }
}

TEST_F(Targets, AByteTextureShowsRowsThatChangeAndKeepsItsPixelsWhenItGrows) {
    const auto atlas = std::make_shared<ByteTexture>(Int2(3, 2));
    atlas->filter = Texture::Filter::Nearest;
    AddQuad(Color::WHITE, {0, 0, 5}, Vec3(10)).GetMaterial()->Set(Material::MAIN_TEXTURE, atlas);
    EXPECT_TRUE(IsColor(SeenAt({0, 2, 5}), Color::BLACK));

    atlas->bytes[4] = 255;
    atlas->MarkRowsChanged(1, 1);
    EXPECT_TRUE(IsColor(SeenAt({0, 2, 5}), RED));
    atlas->Resize({6, 4});
    EXPECT_TRUE(IsColor(SeenAt({-2.5f, -1, 5}), RED));
}

}  // namespace
TEST_F(Targets, EachShownFrameShowsTheWindowOnePictureAndAHiddenOneNone) {
    AddQuad(RED, {0, 0, 5});
    const int before = game.PresentedCount();
    for (int i = 0; i < 3; ++i) game.RunShownFrame();
    game.RunFrames(2);
    EXPECT_EQ(game.PresentedCount() - before, 3);
}

namespace {

class Storage : public Targets {
protected:
    static GLuint NameOf(const Texture& texture) { return static_cast<GpuTexture&>(*texture.gpu.object).name; }
    GLuint Filled(const std::shared_ptr<RenderTarget>& target) {
        camera.AddCommands(Camera::Stage::BeforeScene, std::make_shared<CommandList>(Filling(target, RED)));
        game.RunShownFrame();
        camera.RemoveAllCommands();
        return NameOf(*target);
    }
    /// Lets the renderer find that what was dropped is gone.
    void Forget() {
        for (int frame = 0; frame < 2; ++frame) game.RunShownFrame();
    }
};

TEST_F(Storage, ADeletedTargetsStorageGoesClearedToTheNextOfItsLayoutAndIsLetGoAfterAWhile) {
    const RenderTarget::Layout layouts[] = {
        {{8, 8}}, {{8, 8}, RenderTarget::Planes::ColorAndDepth, 4}, {{8, 8}, RenderTarget::Planes::Depth}};
    for (const RenderTarget::Layout& layout : layouts) {
        SCOPED_TRACE(fmt::format("planes {}, samples {}", static_cast<int>(layout.planes), layout.samples));
        auto first = std::make_shared<RenderTarget>(layout);
        const GLuint name = Filled(first);
        first = nullptr;
        Forget();
        const int kept = GpuTexture::LiveCount();

        auto other = std::make_shared<RenderTarget>(RenderTarget::Layout{{16, 8}, layout.planes, layout.samples});
        auto second = std::make_shared<RenderTarget>(layout);
        EXPECT_NE(Filled(other), name);
        if (layout.planes != RenderTarget::Planes::Depth) {
            // Reading it is what first asks the device for it.
            const Color middle = Middle(*second);
            EXPECT_EQ(NameOf(*second), name);
            EXPECT_EQ(middle.a, 0);
        }
        EXPECT_EQ(Filled(second), name);
        EXPECT_EQ(GpuTexture::LiveCount(), kept + 1);

        other = second = nullptr;
        for (uint64_t frame = 0; frame <= GpuStore::SPARE_PATIENCE_ROUNDS; ++frame) game.RunShownFrame();
        EXPECT_EQ(GpuTexture::LiveCount(), kept - 1);
    }
}

TEST_F(Storage, APictureTakesOnlyTheStorageOfOneOfItsSizeAndFormatAndShowsItsOwnPixels) {
    MeshRenderer& quad = AddQuad(Color::WHITE, {0, 0, 5}, Vec3(10));
    const auto show = [&](std::shared_ptr<Texture> texture) {
        quad.GetMaterial()->Set(Material::MAIN_TEXTURE, texture);
        const Color seen = SeenAt({0, 0, 5});
        return std::pair(NameOf(*texture), seen);
    };

    const GLuint name = show(std::make_shared<Texture>(Image({4, 4}, GREEN))).first;
    quad.GetMaterial()->Set(Material::MAIN_TEXTURE, std::shared_ptr<Texture>());
    Forget();
    EXPECT_NE(show(std::make_shared<ByteTexture>(Int2(4, 4))).first, name);
    EXPECT_NE(show(std::make_shared<Texture>(Image({4, 2}, BLUE))).first, name);
    const auto [reused, seen] = show(std::make_shared<Texture>(Image({4, 4}, BLUE)));
    EXPECT_EQ(reused, name);
    EXPECT_TRUE(IsColor(seen, BLUE));
}

}  // namespace
}  // namespace vantrel
