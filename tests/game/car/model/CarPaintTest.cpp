/*
 * Edits the colours in a car's configuration, has them applied by a Build or a call to
 * CarMaterialLoader, and reads the materials that the renderers end up wearing. Comparing material
 * pointers shows whether two panels share one paint, while comparing colours shows what was
 * applied.
 */
#include "game/car/model/CarMaterialLoader.h"
#include "game/car/model/parts/CarModelWheel.h"
#include "tests/game/car/model/ShownCar.h"

namespace vantrel {
namespace {

using CarPaint = ShownCar;

std::shared_ptr<Material> WornBy(const CarMaterialGroup& group) {
    return group.renderers.at(0)->GetMaterial();
}

Color ColorOf(const CarMaterialGroup& group) {
    return WornBy(group)->GetColor(Material::MAIN_COLOR);
}

TEST_F(CarPaint, TheHoodSharesTheBodysPaintUntilItIsGivenItsOwn) {
    Build();
    CarMaterialLoader& paints = *car->Get<CarMaterialLoader>();
    const CarMaterialGroup& hood = Model().hood->paintGroup;
    const std::shared_ptr<Material> bodyPaint = WornBy(Body().paintGroup1);

    paints.OverrideBodywork1();
    config.model->bodywork.paint1.color = ColorHSL(Color{0, 0, 1, 1});
    paints.SetupBodywork();
    // The same material is recoloured in place, so the hood, which wears it too, turns blue
    // without a call of its own.
    EXPECT_EQ(WornBy(Body().paintGroup1), bodyPaint);
    EXPECT_EQ(ColorOf(hood), (Color{0, 0, 1, 1}));

    paints.OverrideHood();
    EXPECT_EQ(config.model->hood.paint.ident, config.model->bodywork.paint1.ident);
    config.model->hood.paint.color = ColorHSL(Color::BLACK);
    paints.SetupHood();
    EXPECT_EQ(ColorOf(hood), Color::BLACK);
    EXPECT_EQ(ColorOf(Body().paintGroup1), (Color{0, 0, 1, 1}));
    // With its own paint the hood still has to carry the body's vinyls, hence the shared decal
    // texture.
    EXPECT_EQ(WornBy(hood)->GetTexture("_DecalTex"), bodyPaint->GetTexture("_DecalTex"));

    config.model->hood.paint.isOverride = false;
    paints.SetupHood();
    EXPECT_EQ(WornBy(hood), bodyPaint);
}

TEST_F(CarPaint, OneCarsColoursDoNotReachAnother) {
    Build();
    // Held here because Model() refers to the second car after the next Build.
    const Ref<CarModel> stock = Model();
    const Color body = ColorOf(Body().paintGroup1);
    const Color caliper = ColorOf(stock->frontLeftWheel->brakeCaliper->paintGroup);

    Choose("pika");
    const CarMaterial green{true, "a finish that was withdrawn", ColorHSL(Color{0, 1, 0, 1})};
    config.model->bodywork.paint1 = config.model->frontWheel.brake.caliper.paint = green;
    Build();
    EXPECT_EQ(ColorOf(Body().paintGroup1), green.color.GetRGBA());
    EXPECT_EQ(ColorOf(Model().frontRightWheel->brakeCaliper->paintGroup), green.color.GetRGBA());
    EXPECT_EQ(ColorOf(Model().rearRightWheel->brakeCaliper->paintGroup), caliper);
    EXPECT_EQ(ColorOf(stock->bodywork->paintGroup1), body);
    EXPECT_EQ(ColorOf(stock->frontLeftWheel->brakeCaliper->paintGroup), caliper);
}

TEST_F(CarPaint, GlassIsNeverQuiteClear) {
    Build();
    const struct {
        const char* finish;
        float strength;
        Color tint;
    } cases[] = {
        {"Window", -1, {0, 0, 0, 0.25f}},
        {"WindowColorized", 1, {0.5f, 0, 0, 1}},
        {"WindowMetallized", 0.5f, {0, 0, 0, 0.75f}},
    };
    // The expected alphas fit (strength + 1) / 2 with a floor of 0.25: -1 would give 0 and is held
    // at 0.25, 0.5 gives 0.75 and 1 gives 1.
    for (const auto& [finish, strength, tint] : cases) {
        config.model->bodywork.paintWindow = {true, finish, {0, 0.2f, 0.9f, strength}};
        car->Get<CarMaterialLoader>()->SetupBodywork();
        EXPECT_EQ(ColorOf(Body().windowGroup), tint) << finish;
    }
    // The last case is still applied: metallized glass keeps a black main colour and carries the
    // hue in its specular colour.
    EXPECT_EQ(WornBy(Body().windowGroup)->GetColor("_SpecColor"), (Color{1, 0, 0, 0.75f}));
}

}  // namespace
}  // namespace vantrel
