/*
 * Renders a car to pictures and compares the images and their cost before and after it is
 * optimised, then covers the screenshots a car stores of itself. Each comparison saves the first
 * image and its statistics before optimising, because LastStatistics speaks of the latest picture.
 * The limits are shares of the pixels that the car or its shadow covers, and these have a minimum
 * of their own, so a blank picture fails.
 */
#include "engine/content/Assets.h"
#include "engine/physics/MeshCollider.h"
#include "engine/platform/Files.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Rendering.h"
#include "engine/render/assets/Texture.h"
#include "engine/scene/Template.h"
#include "game/car/model/CarScreenshot.h"
#include "game/car/model/optimizer/CarModelOptimizer.h"
#include "tests/game/car/model/ShownCar.h"
#include "tools/playtest/Pictures.h"

namespace vantrel {
namespace {

class CarPictures : public ShownCar {
protected:
    CarPictures() { Instantiate(Assets::Require<Template>("templates/lighting/Day.yaml")); }
};

TEST_F(CarPictures, AnOptimisedCarLooksTheSameFromAfarAndCostsFarLess) {
    Choose("pika");
    ShowCar::Dress(config, 1);
    Build();
    Camera& camera = Node::Create("Camera").Add<Camera>();
    camera.GetNode().SetPosition({-18, 3, -14});
    camera.GetNode().LookAt({});
    camera.clearing = Camera::Clearing::Color;
    camera.background = {1, 0, 1, 1};
    const Image full = TakePicture(game);
    const Rendering::Statistics fullCost = Rendering::LastStatistics();

    Body().collider.curbSafeHeight = 0.4f;
    ShowCar::Optimize(game, *car);
    const Image light = TakePicture(game);
    EXPECT_LT(Rendering::LastStatistics().triangles, fullCost.triangles / 2);
    EXPECT_LT(Rendering::LastStatistics().draws, fullCost.draws);
    EXPECT_EQ(Body().GetCollidersLocalBounds().min.y, 0.4f);

    int covered = 0, changed = 0;
    for (size_t i = 0; i < full.pixels.size(); ++i) {
        // The corner pixel is taken as background; whatever differs from it belongs to the car.
        covered += full.pixels[i] != full.pixels[0];
        changed += Distance(full.pixels[i].ToColor().ToVector(), light.pixels[i].ToColor().ToVector()) > 0.3f;
    }
    EXPECT_GT(covered, 2000);
    EXPECT_LT(changed, covered / 10);

    // Doubling the position moves the camera from 23 to 46 units along the same line through the
    // origin, so it still faces the car without another LookAt.
    camera.GetNode().SetPosition(camera.GetNode().Position() * 2.f);
    TakePicture(game);
    EXPECT_LT(Rendering::LastStatistics().triangles, fullCost.triangles / 5);
}

TEST_F(CarPictures, ThePlayersCarThrowsTheSameShadowFromStandInsForFarLess) {
    Build();
    MeshRenderer& floor = Node::Create("Floor").Add<MeshRenderer>();
    floor.mesh = Assets::Require<Mesh>("shapes/Plane");
    floor.SetMaterial(Material::Named("Matte"));
    floor.GetNode().SetLocalScale(Vec3(60));
    floor.shadows = ShadowCasting::Off;
    Camera& camera = Node::Create("Camera").Add<Camera>();
    camera.GetNode().SetPose({0, 9, -4}, FromEuler(65, 0, 0));
    const Image full = TakePicture(game);
    const Rendering::Statistics fullCost = Rendering::LastStatistics();

    // As a mission optimises the player's car.
    CarModelOptimizer& optimizer = *Model().GetNode().InChildren<CarModelOptimizer>();
    optimizer.SafeColliders();
    optimizer.CombineMeshes();
    game.RunFrames(2);
    const Image light = TakePicture(game);
    EXPECT_LT(Rendering::LastStatistics().shadowTriangles, fullCost.shadowTriangles / 5);
    EXPECT_EQ(Rendering::LastStatistics().triangles, fullCost.triangles);

    const Pixel ground = full.pixels[0];
    int shaded = 0, changed = 0;
    for (size_t i = 0; i < full.pixels.size(); ++i) {
        // A pixel counts as shaded when its green falls below 80% of the corner's: against 0.5
        // that is anything under 0.4. Dark parts of the car count as well.
        shaded += full.pixels[i].ToColor().ToVector().g < ground.ToColor().ToVector().g * 0.8f;
        changed += Distance(full.pixels[i].ToColor().ToVector(), light.pixels[i].ToColor().ToVector()) > 0.1f;
    }
    EXPECT_GT(shaded, 3000);
    EXPECT_LT(changed, shaded / 20);
}

TEST_F(CarPictures, TheWholeCarIsStoredAgainstNothingAndReadBack) {
    Choose("drover");
    Build();
    const std::filesystem::path path =
        CarInventory::instance().bodyworks->GetBodyworkByIdent("drover")->GetScreenshotPath();
    EXPECT_FALSE(CarScreenshot::LoadFromFile(path));
    std::shared_ptr<Texture> stored;
    // The file is read back inside the handler, which shows that it is complete by the time the
    // event is raised.
    const Subscription listener =
        CarScreenshot::onCarScreenshotFinished.Subscribe([&] { stored = CarScreenshot::LoadFromFile(path); });

    car->InChildren<CarScreenshot>()->CaptureToFile(path, 128, 64, false);
    game.RunFrames();
    ASSERT_TRUE(stored);
    const Image& picture = stored->image;
    EXPECT_EQ(picture.At(64, 30).a, 255);
    // Nearly clear rows and columns along the border show that the car fits in the frame with
    // nothing cut off.
    for (int x = 0; x < 128; ++x) EXPECT_LT(std::max(picture.At(x, 0).a, picture.At(x, 63).a), 40) << x;
    for (int y = 0; y < 64; ++y) EXPECT_LT(std::max(picture.At(0, y).a, picture.At(127, y).a), 40) << y;

    Files::Write(path, "not a picture");
    EXPECT_FALSE(CarScreenshot::LoadFromFile(path));
}

TEST_F(CarPictures, TheEdgeFixClearsOnlyTheFringe) {
    Image row({6, 1});
    // The fourth pixel is half clear beside a fully clear one and is wiped. The fifth touches the
    // fourth but no clear pixel, so it stays: pixels are judged by their old alpha, not by what
    // was just cleared. The first shows that the image's edge does not count as clear.
    const uint8_t before[] = {128, 255, 0, 128, 128, 255};
    const uint8_t after[] = {128, 255, 0, 0, 128, 255};
    for (int x = 0; x < 6; ++x) row.At(x, 0) = {9, 9, 9, before[x]};
    const std::filesystem::path path = scratch.Path() / "row.png";
    Files::Write(path, row.EncodePng());

    CarScreenshot::ApplyEdgeFix(path);
    const std::shared_ptr<Texture> fixed = CarScreenshot::LoadFromFile(path);
    for (int x = 0; x < 6; ++x) EXPECT_EQ(fixed->image.At(x, 0).a, after[x]) << x;
}

}  // namespace
}  // namespace vantrel
