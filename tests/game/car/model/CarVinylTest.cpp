/*
 * Projects two-coloured decals onto a car, draws them into the body's decal texture and reads that
 * back to see what lies on the doors. Add places a layer on the left door, Look renders and stores
 * the pixels, and At and Door read that stored image, so Look has to run again after a change. The
 * last test edits layers through CarDecalLoader and checks that config.decal follows.
 */
#include "engine/render/assets/Texture.h"
#include "game/car/model/decals/CarDecalLoader.h"
#include "tests/game/car/model/ShownCar.h"

namespace vantrel {
namespace {

using testing::ElementsAre;

constexpr float DOOR_HEIGHT = 0.55f;

/// Its decals are twice as wide as tall: "flag" and "arrow" are red on the left and blue on the right.
class CarVinyls : public ShownCar {
protected:
    CarVinyls() {
        Image picture({64, 32}, {1, 0, 0, 1});
        picture.Paste(Image({32, 32}, {0, 0, 1, 1}), {32, 0});
        WriteContent("halves.png", picture.EncodePng());
        WriteContent("catalogues/cars/Decals.yaml", R"(
type: CarInventoryDecal
decals: [{ident: flag, asset: halves.png}, {ident: arrow, asset: halves.png, mirrorWhenSimmetry: true}]
)");
        Choose("pika");
        config.decal->RemoveAllLayers();
    }

    CarDecalLoader& Vinyls() const { return *car->Get<CarDecalLoader>(); }

    /// About a metre long, on the left door.
    CarDecalLoader::Layer Add(const std::string& ident) {
        const CarDecalLoader::Layer layer = Vinyls().AddLayer(ident);
        layer->config->cameraLocalPosition = {-3, DOOR_HEIGHT, 0};
        layer->config->scaleX = 0.4f;
        game.RunFrames(2);
        return layer;
    }

    /// Draws the vinyls and reads them back.
    void Look() {
        Vinyls().Render();
        game.RunFrames();
        const auto texture = Body().paintGroup1.renderers[0]->GetMaterial()->GetTexture("_DecalTex");
        // The cast relies on the vinyls having been drawn into a render target; a plain texture in
        // this slot would not do.
        _result = static_cast<const RenderTarget&>(*texture).ReadPixels();
    }

    /// On the left (-1) or right (1) flank, `z` metres ahead of the middle.
    Color At(float side, float z) const {
        const Vec3 aim(side * Body().shadowBounds.max.x, DOOR_HEIGHT, z);
        const Mesh& mesh = *Body().paintGroup1.renderers[0]->mesh;
        const auto middleOf = [&](const auto& values, size_t first) {
            const Mesh::Indices& corners = mesh.parts[0];
            return (values[corners[first]] + values[corners[first + 1]] + values[corners[first + 2]]) / 3.f;
        };
        // Finds the triangle whose centre is nearest to the point, then samples the image at the
        // centre of its texture coordinates. The positions are the mesh's own, so the car's pose
        // plays no part.
        size_t nearest = 0;
        for (size_t first = 0; first < mesh.parts[0].size(); first += 3) {
            if (Distance(middleOf(mesh.positions, first), aim) < Distance(middleOf(mesh.positions, nearest), aim))
                nearest = first;
        }
        return _result.Sample(middleOf(mesh.uvs, nearest));
    }

    /// What lies at the front and then at the rear of a door: "rb" is red ahead of blue, and '-' is bare paint.
    std::string Door(float side) const {
        const auto letter = [](Color color) {
            // A light colour passes the red test first, so white reads as 'r'; black fails both
            // and reads as 'k'.
            return color.a < 0.1f ? '-' : color.r > 0.5f ? 'r' : color.b > 0.5f ? 'b' : 'k';
        };
        return {letter(At(side, 0.25f)), letter(At(side, -0.25f))};
    }

private:
    Image _result;
};

TEST_F(CarVinyls, LandWhereTheyAreAimedHoweverTheCarStands) {
    Build();
    car->SetPose({100, 2, 50}, FromEuler(0, 130, 0));
    // On the right door a symmetric flag reads "br", since an onlooker there sees the car's front
    // on the right and the picture is not reversed. The arrow asks to be mirrored under symmetry,
    // so its red half leads on both sides.
    const struct {
        const char* decal;
        bool mirror, symmetry;
        const char *left, *right;
    } cases[] = {
        {"flag", false, false, "rb", "--"}, {"flag", true, false, "br", "--"},      {"flag", false, true, "rb", "br"},
        {"arrow", false, true, "rb", "rb"}, {"withdrawn", false, true, "--", "--"},
    };
    for (const auto& c : cases) {
        Vinyls().RemoveAllLayers();
        CarConfigDecalLayer& layer = *Add(c.decal)->config;
        layer.mirror = c.mirror;
        layer.symmetry = c.symmetry;
        Look();
        EXPECT_EQ(Door(-1) + " " + Door(1), std::string(c.left) + " " + c.right) << c.decal;
        // The decal reaches about half a metre either way from the middle, so 0.75 ahead must be
        // bare.
        EXPECT_EQ(At(-1, 0.75f).a, 0);
    }
}

TEST_F(CarVinyls, FadeAlongTheirGradient) {
    Build();
    CarConfigDecalLayer& layer = *Add("flag")->config;
    layer.gradient = DecalProjectorGradient::Horizontal;
    Look();
    EXPECT_GT(At(-1, 0.25f).a, At(-1, -0.25f).a + 0.3f);
    layer.gradient = DecalProjectorGradient::HorizontalInv;
    Look();
    EXPECT_LT(At(-1, 0.25f).a + 0.3f, At(-1, -0.25f).a);
}

TEST_F(CarVinyls, KeepTheirOrderWhileOneIsEditedMovedAndBlinks) {
    Build(true);
    const CarDecalLoader::Layer black = Add("flag");
    black->config->color = ColorHSL(Color::BLACK);
    const CarDecalLoader::Layer plain = Add("flag");

    Vinyls().StartEditLayer(black);
    Look();
    EXPECT_EQ(Door(-1), "rb");
    // Starting an edit leaves the order alone, so the later flag still covers the black one. Two
    // layers use the indexes 0 and 1; after 2 and then 1 the black layer must come last and be
    // drawn on top.
    Vinyls().SetNewEditLayerIndex(2);
    Vinyls().SetNewEditLayerIndex(1);
    Look();
    EXPECT_EQ(Door(-1), "kk");
    EXPECT_THAT(config.decal->layers, ElementsAre(plain->config, black->config));

    game.RunFor(1.15);
    Look();
    // Neither black, red nor blue has any green, so a high value here is the blink.
    EXPECT_GT(At(-1, 0.25f).g, 0.5f);
    Vinyls().StopEditLayer();
    Look();
    EXPECT_EQ(Door(-1), "kk");
}

TEST_F(CarVinyls, EditingKeepsTheConfigurationInStep) {
    Build(true);
    const CarDecalLoader::Layer first = Add("flag");
    Add("");
    const CarDecalLoader::Layer last = Add("arrow");
    first->ScaleToDefault();
    EXPECT_EQ(Vec2(first->config->scaleX, first->config->scaleY), Vec2(0.25f, 0.125f));

    Vinyls().StartEditLayer(first);
    const CarDecalLoader::Layer copy = Vinyls().DuplicateEditLayer();
    EXPECT_EQ(copy->decal.texture, first->decal.texture);
    // Of the four layers the second one added is dropped here, and the copy stays directly behind
    // the layer it was made from.
    Vinyls().RemoveInvalidDecalLayers();
    EXPECT_THAT(config.decal->layers, ElementsAre(first->config, copy->config, last->config));

    std::vector<std::string> events;
    const Subscription stopped = Vinyls().onCarDecalLayerStopEdit.Subscribe([&] { events.emplace_back("stopped"); });
    const Subscription removed = Vinyls().onCarDecalLayerRemoved.Subscribe([&] { events.emplace_back("removed"); });
    Vinyls().StartEditLayer(copy);
    Vinyls().RemoveEditLayer();
    EXPECT_THAT(events, ElementsAre("stopped", "removed"));
    EXPECT_THAT(config.decal->layers, ElementsAre(first->config, last->config));
}

}  // namespace
}  // namespace vantrel
