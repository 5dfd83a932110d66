/*
 * Captures a camera to a PNG file and checks the decoded pixels, the camera's state afterwards and
 * the finish event, which must come on success and on failure alike.
 */
#include "engine/platform/Files.h"
#include "kit/screenshot/ScreenshotWriter.h"
#include "tests/engine/render/RenderTest.h"

namespace vantrel {
namespace {

using Screenshots = RenderTest;

TEST_F(Screenshots, KeepTransparencyWithoutADarkFringe) {
    camera.background = Color::CLEAR;
    // The capture has to work with a camera that is not drawing to the screen.
    camera.SetEnabled(false);
    AddQuad(RED, {0, 3, 5}, {2.5f, 4, 1});
    AddQuad(GREEN.WithAlpha(0.5f), {0, -3, 5});
    const std::filesystem::path file = scratch.Path() / "Screenshots" / "Car.png";
    Image picture;
    // The file is read inside the handler, so it must be complete by the time the event fires.
    const Subscription finished =
        ScreenshotWriter::onCaptureFinished.Subscribe([&] { picture = Image::Decode(Files::Read(file), "Car"); });
    ASSERT_TRUE(ScreenshotWriter::CaptureToFile(camera, file, {40, 20}));

    ASSERT_EQ(picture.size, Int2(40, 20));
    EXPECT_TRUE(IsColor(picture.Get(20, 16), RED));
    // At two pixels to a unit, the red quad is 5 pixels wide and its edge covers half of this
    // pixel. The colour must stay full red with only alpha halved, not mixed with the black of the
    // clear background.
    EXPECT_TRUE(IsColor(picture.Get(22, 16), RED.WithAlpha(0.5f)));
    EXPECT_TRUE(IsColor(picture.Get(20, 4), GREEN.WithAlpha(0.5f)));
    EXPECT_EQ(picture.At(2, 2).a, 0);
    EXPECT_FALSE(camera.target);
}

TEST_F(Screenshots, AFileThatCannotBeWrittenIsReportedAndStillEndsTheCapture) {
    // A plain file stands where the path needs a folder, so the screenshot cannot be written.
    Files::Write(scratch.Path() / "Taken", "a file, not a folder");
    game.ExpectError("Cannot save a screenshot");
    int finishedCount = 0;
    const Subscription finished = ScreenshotWriter::onCaptureFinished.Subscribe([&] { ++finishedCount; });
    EXPECT_FALSE(ScreenshotWriter::CaptureToFile(camera, scratch.Path() / "Taken" / "Car.png", {8, 8}));
    EXPECT_EQ(finishedCount, 1);
}

}  // namespace
}  // namespace vantrel
