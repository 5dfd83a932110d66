/*
 * Checks what a canvas draws, at two depths: some tests read the composed Painting, with its
 * vertices, draw runs and version, while others capture the screen and judge its pixels. Scenes
 * come from inline text. Loading adds to what is already there, so a test that reuses a canvas
 * name destroys the earlier canvas first. Positions and picture rows both count from the bottom
 * left, with y growing upwards.
 */
#include "engine/render/Rendering.h"
#include "engine/render/assets/Texture.h"
#include "engine/ui/FadeGroup.h"
#include "engine/ui/ImageBox.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Label.h"
#include "engine/ui/charts/Chart.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/drawing/Composition.h"
#include "tests/engine/ui/CanvasTest.h"

namespace vantrel {
namespace {

class CanvasDrawing : public CanvasTest {
protected:
    // Composes on request, so a test can change a component and look at the result without running
    // a frame. It needs a canvas named Screen to be loaded.
    static const Painting& Composed() { return The<Canvas>("Screen").GetComposition().Compose(); }

    /// Square pixels, each weighted by its opacity.
    static float CoveredArea() {
        const Painting& painting = Composed();
        float area = 0;
        for (size_t i = 0; i < painting.indices.size(); i += 3) {
            const auto corner = [&](size_t n) { return painting.vertices[painting.indices[i + n]]; };
            const Vec2 a = corner(1).position - corner(0).position, b = corner(2).position - corner(0).position;
            // Half the cross product of two edges is the triangle's area, whichever way round its
            // corners go, and the mean of the three alphas is its weight. A 200 by 200 square at
            // alpha 0.125 thus counts as 5000. Triangles that overlap are counted twice.
            area +=
                std::abs(a.x * b.y - a.y * b.x) / 2 * (corner(0).color.a + corner(1).color.a + corner(2).color.a) / 3;
        }
        return area;
    }
};

TEST_F(CanvasDrawing, ShapesFillsMasksAndGroupsCoverWhatTheyShould) {
    const float disc = PI * 100 * 100;
    // The widget is 200 by 200, so a plain box covers 40000. The radius of 999 is held to half the
    // side, which gives a disc of radius 100. The cut corner takes away 100 * 100 / 2, and the
    // slanted box keeps 20000, of which 30% is 6000. The masked child overlaps its parent by 50 by
    // 100. A clear mask adds no area of its own but still cuts its child to the disc. The last
    // case multiplies three halves: 40000 * 0.125 = 5000.
    const struct {
        const char* node;
        float area;
    } cases[] = {
        {"ImageBox: {radius: 999}", disc},
        {"ImageBox: {cut: [0, 0, 100, 0]}", 35000},
        {"ImageBox: {stroke: 10}", 200 * 200 - 180 * 180},
        {"ImageBox: {slant: 0.5, fill: FromRight, fillAmount: 0.3}", 6000},
        {"ImageBox: {fill: FromTop, fillAmount: 0}", 0},
        {"ImageBox: {radius: 999, fill: Round, fillAmount: 0.25}", disc / 4},
        {"ImageBox: {radius: 999, fill: Round, arc: [-135, 270]}", disc * 3 / 4},
        {"Mask: {}, children: [{Widget: {at: [150, 100], size: 200}, ImageBox: {}}]", 5000},
        {"Mask: {}, ImageBox: {radius: 999, color: Clear}, children: [{Widget: {size: 900}, ImageBox: {}}]", disc},
        {"FadeGroup: {alpha: 0.5}, children: [{FadeGroup: {alpha: 0.5}, ImageBox: {color: White 50%}}]", 5000},
    };
    for (const auto& c : cases) {
        Show(fmt::format("[{{Widget: {{size: 200}}, {}}}]", c.node));
        // The 1% leaves room for discs built from triangles. Where the expected area is 0 the
        // tolerance is 0 as well, so nothing with any opacity may be drawn.
        EXPECT_NEAR(CoveredArea(), c.area, c.area * 0.01f) << c.node;
        Scenes::FindNode("Screen")->DestroyNow();
    }
}

TEST_F(CanvasDrawing, AChartCutsItsLinesAtTheViewAndNumbersItsDivisions) {
    Show(
        "[{name: Chart, Widget: {size: [400, 200]}, Chart: {categories: [{name: A, lineWidth: 10}], gridWidth: 0, "
        "horizontal: {automaticView: false, mainDivisions: 0, numDecimals: 1}, "
        "vertical: {automaticView: false, mainDivisions: 0}}}]");
    Chart& chart = The<Chart>("Chart");
    chart.BeginBatch();
    // The line runs from -1 to 2 while the view shows 0 to 1, so only a third of it is in sight:
    // 400 units long and 10 wide. The point for a category that was not declared must add nothing.
    chart.AddPointToCategory("A", -1, 0.5f);
    chart.AddPointToCategory("A", 2, 0.5f);
    chart.AddPointToCategory("Not drawn", 0, 0);
    chart.EndBatch();
    game.RunFrames();
    EXPECT_NEAR(CoveredArea(), 400 * 10, 40);

    chart.BeginBatch();
    // A division is a distance in chart units, not a count: steps of 0.5 across 0 to 1 give three
    // numbers. No frame runs before they are read, so the labels have to exist once the batch has
    // ended.
    chart.horizontal.mainDivisions = 0.5f;
    chart.EndBatch();
    std::vector<std::string> numbers;
    for (const Ref<Label>& label : Scenes::FindNode("Chart")->AllInChildren<Label>()) numbers.push_back(label->Text());
    EXPECT_EQ(numbers, (std::vector<std::string>{"0.0", "0.5", "1.0"}));

    chart.horizontal.automaticView = chart.vertical.automaticView = true;
    // The automatic view takes its width from the points, -1 to 2. Its height starts at 0 although
    // both points lie at 0.5.
    EXPECT_EQ(chart.View(), (Rect{{-1, 0}, {2, 0.5f}}));
    chart.ClearCategory("A");
    EXPECT_TRUE(chart.PointsOf("A").empty());
}

TEST_F(CanvasDrawing, APictureKeepsItsAspectOrItsSlicedEdges) {
    Show("[{name: Picture, Widget: {anchor: BottomLeft, size: 200}, ImageBox: {keepAspect: true}}]");
    ImageBox& picture = The<ImageBox>("Picture");
    picture.sprite = Sprite::Of(std::make_shared<Texture>(Image({40, 20})));
    // The sprite is twice as wide as it is high, so in a 200 by 200 box it becomes 200 by 100,
    // centred with 50 free below and above.
    EXPECT_EQ(Composed().Box(), (Rect{{0, 50}, {200, 150}}));

    picture.keepAspect = false;
    picture.slice = {10, 5, 10, 5};
    // Slice edges keep their size in the box but are a share of the texture. The top right inner
    // corner lies 10 and 5 in from (200, 200), and in the 40 by 20 texture at 1 - 10/40 and 1 -
    // 5/20, both 0.75.
    const auto isInnerCorner = [](const Painting::Vertex& vertex) {
        return vertex.position == Vec2(190, 195) && vertex.uv == Vec2(0.75f);
    };
    EXPECT_TRUE(std::ranges::any_of(Composed().vertices, isInnerCorner));
}

TEST_F(CanvasDrawing, ACanvasIsComposedAgainOnlyAfterAChange) {
    Show("[{name: Go, template: ui/theme/Button.yaml, with: {text: Go}, FadeGroup: {}}]");
    const auto changes = [&](const std::function<void()>& action) {
        // The version is copied before the action, since the painting may be composed anew by the
        // time of the comparison.
        const int before = Composed().version;
        action();
        game.RunFrames();
        return Composed().version != before;
    };
    Label& caption = The<Label>("Caption");
    // Setting the text it already has must not count as a change.
    EXPECT_FALSE(changes([&] { caption.SetText("Go"); }));
    EXPECT_TRUE(changes([&] { caption.SetText("Stop"); }));
    EXPECT_TRUE(changes([&] { caption.size = 20; }));
    EXPECT_TRUE(changes([&] { caption.color = Color::BLACK; }));
    EXPECT_TRUE(changes([&] { The<ImageBox>("Go").slant = 0; }));
    EXPECT_TRUE(changes([&] { The<FadeGroup>("Go").alpha = 0.5f; }));
    EXPECT_TRUE(changes([&] { The<Widget>("Go").SetOffset({5, 0}); }));
    // The button is centred, so even after its shift by 5 this point lies on it, and its pressed
    // look is what changes. The finger stays down for the steps that follow.
    EXPECT_TRUE(changes([&] { game.Post({.kind = WindowEvent::Kind::FingerDown, .position = {960, 540}}); }));
    EXPECT_TRUE(changes([&] { The<Button>("Go").interactable = false; }));
    EXPECT_TRUE(changes([&] { caption.GetNode().SetSiblingIndex(0); }));
    // The caption reference is dead after this step, so any new step that uses it has to go above.
    EXPECT_TRUE(changes([&] { caption.GetNode().DestroyNow(); }));
    // Screen stays loaded beside the new canvas, and a change in one canvas must leave the other's
    // version alone.
    EXPECT_FALSE(changes([&] { LoadScene("nodes: [{name: Other, Canvas: {}, Label: {text: Other}}]"); }));
}

TEST_F(CanvasDrawing, WhatDoesNotOverlapIsDrawnTogetherAndWhatOverlapsKeepsItsOrder) {
    // Each button is a face in plain colour under an icon from the atlas.
    Show(R"([{Widget: {size: [1800, 88]}, RowLayout: {spacing: 16}, children: [
        {template: ui/theme/IconButton.yaml, with: {icon: close}}, {template: ui/theme/IconButton.yaml, with: {icon: flag-checkered}},
        {template: ui/theme/IconButton.yaml, with: {icon: Star}}, {template: ui/theme/IconButton.yaml, with: {icon: close}},
        {template: ui/theme/IconButton.yaml, with: {icon: Wheel}}, {template: ui/theme/IconButton.yaml, with: {icon: close}}]}])");
    // In plain tree order six faces and six icons would alternate in twelve runs. The buttons do
    // not touch one another, so all faces can go first and all icons after them.
    EXPECT_EQ(Composed().runs.size(), 2);
    EXPECT_FALSE(Composed().runs[0].usesAtlas);
    EXPECT_TRUE(Composed().runs[1].usesAtlas);
    Scenes::FindNode("Screen")->DestroyNow();

    // A panel that covers the first one's icon is drawn after it, and so cannot join the first panel.
    Show(
        R"([{name: Under, Widget: {size: 400}, ImageBox: {}, children: [{Widget: {size: 60}, ImageBox: {sprite: Star}}]},
             {name: Over, Widget: {at: [20, 20], size: 400}, ImageBox: {color: "#FF0000"}}])");
    // The order has to be panel, star, panel. The check stops the test on failure, because the
    // next line indexes into the runs.
    ASSERT_EQ(Composed().runs.size(), 3);
    EXPECT_TRUE(Composed().runs[1].usesAtlas);
    // The screen's centre lies under the star and under both panels, so red there proves that the
    // last panel was drawn on top.
    const Image picture = Rendering::CaptureScreen();
    EXPECT_LT(Distance(picture.Get(960, 540).ToVector(), Color{1, 0, 0, 1}.ToVector()), 0.01f);
}

TEST_F(CanvasDrawing, LayersShareTheirDrawsWhereTheyDoNotOverlap) {
    // Draws both canvases with the front button at the given place and returns the number of
    // draws. The canvases are destroyed before returning so that the next call can load the same
    // names again.
    const auto layers = [&](const char* secondPlace) {
        LoadScene(fmt::format(R"(
nodes:
  - {{name: Back, Canvas: {{order: 1}}, children: [{{template: ui/theme/IconButton.yaml, Widget: {{at: [-400, 0]}}}}]}}
  - {{name: Front, Canvas: {{order: 2}}, children: [{{template: ui/theme/IconButton.yaml, Widget: {{at: {}}}}}]}}
)",
                              secondPlace));
        game.RunFrames();
        const Image picture = Rendering::CaptureScreen();
        Scenes::FindNode("Back")->DestroyNow();
        Scenes::FindNode("Front")->DestroyNow();
        return Interface::Current().LastDraws();
    };
    // Far apart, the two faces share one draw and the two icons another, even across canvases.
    EXPECT_EQ(layers("[400, 0]"), 2);
    // The front button's face hides the back one's icon, so it waits for it, and the front icon for the face.
    EXPECT_EQ(layers("[-390, 0]"), 4);
}

TEST_F(CanvasDrawing, TextWearsItsGradientFromTopToBaselineInsideItsOutline) {
    Show(R"([{Label: {text: H, size: 700, color: White, gradient: ["#FF0000", "#0000FF"], outline: 0.1,
                      outlineColor: "#00FF00"}}])");
    const Image picture = Rendering::CaptureScreen();
    Bounds ink, rim;
    float redHeight = 0, blueHeight = 0, reds = 0, blues = 0;
    for (int y = 0; y < picture.size.y; ++y) {
        for (int x = 0; x < picture.size.x; ++x) {
            const Vec4 pixel = picture.Get(x, y).ToVector();
            // Pure green is outline. Along the gradient red and blue add up to about 1 with no
            // green, which marks the letter itself. The blended pixels between the two, and the
            // background, fall into neither group.
            if (pixel.g > 0.9f && pixel.r + pixel.b < 0.1f) rim.Include(Vec3(x, y, 0));
            if (pixel.g > 0.1f || pixel.r + pixel.b < 0.9f) continue;
            ink.Include(Vec3(x, y, 0));
            if (pixel.r > 0.7f) redHeight += static_cast<float>(y), ++reds;
            if (pixel.b > 0.7f) blueHeight += static_cast<float>(y), ++blues;
        }
    }
    // Besides proving that both ends of the gradient appear, these checks keep the averages below
    // from dividing by zero.
    ASSERT_GT(reds, 100);
    ASSERT_GT(blues, 100);
    // Row 0 is the bottom of the picture, so the red end at the top has the greater mean height.
    EXPECT_GT(redHeight / reds, blueHeight / blues + 100);
    // The outline is a band of its own colour all round the letter.
    EXPECT_LT(rim.min.x, ink.min.x - 20);
    EXPECT_GT(rim.max.x, ink.max.x + 20);
    EXPECT_LT(rim.min.y, ink.min.y - 20);
    EXPECT_GT(rim.max.y, ink.max.y + 20);
}

TEST_F(CanvasDrawing, TextReachesTheScreenAndTheWorldTheRightWayRound) {
    // At a tenth of the reference size the canvas letter of size 800 shrinks to 80 pixels, and the
    // loops below have far fewer pixels to visit.
    game.Resize({192, 108});
    LoadScene(R"(
nodes:
  - {name: Eye, position: [0, 0, -3], Camera: {}}
  - {name: Sign, template: ui/theme/WorldText.yaml, with: {text: L}, position: [1, 0, 0], Label: {size: 110, slant: 0, color: "#FF0000"}}
  - {name: Screen, Canvas: {}, Label: {text: L, size: 800, color: "#00FF00"}}
)");
    game.RunFrames();
    const Image picture = Rendering::CaptureScreen();
    for (const Color ink : {Color{1, 0, 0, 1}, Color{0, 1, 0, 1}}) {
        Bounds box;
        Vec3 sum;
        float count = 0;
        for (int y = 0; y < picture.size.y; ++y) {
            for (int x = 0; x < picture.size.x; ++x) {
                if (Distance(picture.Get(x, y).ToVector(), ink.ToVector()) > 0.2f) continue;
                box.Include(Vec3(x, y, 0));
                sum += Vec3(x, y, 0);
                ++count;
            }
        }
        // Most of an L's ink lies low and to the left.
        ASSERT_GT(count, 50);
        // The mean of the ink is compared with the middle of its box. A mirrored L would have its
        // mean to the right of the middle, and one upside down would have it above.
        EXPECT_LT(sum.x / count, box.Center().x - 1);
        EXPECT_LT(sum.y / count, box.Center().y - 1);
    }
}

}  // namespace
}  // namespace vantrel
