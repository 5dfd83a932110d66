/*
 * Checks where widgets end up, as rectangles in screen pixels, after loading, resizing, cloning
 * and changes to their content. Layout normally settles while frames run, so most changes are
 * followed by frames before a place is compared, and RebuildLayout is the way to have it at once.
 * At the reference size of 1920 by 1080 a unit is a pixel.
 */
#include "engine/scene/Template.h"
#include "engine/ui/Label.h"
#include "tests/engine/ui/CanvasTest.h"

namespace vantrel {
namespace {

using WidgetPlacement = CanvasTest;

TEST_F(WidgetPlacement, AnchorsMarginsAndSizesFollowTheScreen) {
    Show(R"([
      {name: Corner, Widget: {anchor: BottomRight, margin: 40, size: [300, 80]}},
      {name: Bar, Widget: {anchor: Top, at: [0, -20], size: [0, 100], margin: [60, 0]}},
      {name: Half, Widget: {anchor: [0, 0, 0.5, 1], margin: [0, 10, 20, 30]}},
      {name: Plain, children: [{name: Middle, Widget: {size: 200}}, {name: Whole, ImageBox: {}}]}])");
    EXPECT_TRUE(IsAt("Corner", {1580, 40, 1880, 120}));
    EXPECT_TRUE(IsAt("Bar", {60, 960, 1860, 1060}));
    EXPECT_TRUE(IsAt("Half", {0, 10, 950, 1050}));
    EXPECT_TRUE(IsAt("Whole", {0, 0, 1920, 1080}));

    // The scale is the smaller of 960 / 1920 and 720 / 1080, so everything halves. Corner's margin
    // of 40 becomes 20 and its width of 300 becomes 150, while anchors follow the real edges of
    // the new screen.
    game.Resize({960, 720});
    game.RunFrames();
    EXPECT_TRUE(IsAt("Corner", {790, 20, 940, 60}));
    EXPECT_TRUE(IsAt("Bar", {30, 660, 930, 710}));
    EXPECT_TRUE(IsAt("Middle", {430, 310, 530, 410}));
}

TEST_F(WidgetPlacement, AMovedNodeKeepsItsPlaceThroughResizingAndCloning) {
    Show("[{name: Sign, active: false, Widget: {anchor: TopLeft, size: 100}}]");
    Node& sign = The<Widget>("Sign").GetNode();
    // The node is moved directly, past its widget and while inactive. The widget has to take this
    // up as an offset, or the next layout would put the node back at its anchor.
    sign.SetLocalPosition(sign.LocalPosition() + Vec3(50, -30, 0));
    Node& copy = Instantiate(sign, sign.Parent());
    copy.SetName("Copy");
    copy.SetActive(true);
    EXPECT_EQ(The<Widget>("Sign").Offset(), Vec2(50, -30));

    game.Resize({1920, 1440});
    game.RunFrames();
    // The width still allows a scale of 1, so only the top edge moves: 1440 - 30 = 1410. The copy
    // was made after the move and must share the offset.
    EXPECT_TRUE(IsAt("Sign", {50, 1310, 150, 1410}));
    EXPECT_TRUE(IsAt("Copy", {50, 1310, 150, 1410}));
}

TEST_F(WidgetPlacement, RowsShareTheirRoomAndGridsWrap) {
    Show(R"([
      {Widget: {anchor: BottomLeft, size: [1000, 120]}, RowLayout: {spacing: 20, padding: 10}, children: [
        {name: Fixed, Widget: {size: [100, 40]}}, {name: Hidden, active: false, Widget: {size: 500}},
        {name: Free, Widget: {size: 300, floating: true}}, {name: One, Widget: {grow: 1}}, {name: Two, Widget: {grow: 2}}]},
      {name: Grid, Widget: {anchor: TopLeft, size: [330, 0], fit: Height}, GridLayout: {cell: 100, spacing: 10}, children: [
        {Widget: {}}, {Widget: {}}, {name: Third, Widget: {}}, {name: Fourth, Widget: {}}]}])");
    EXPECT_TRUE(IsAt("Fixed", {10, 40, 110, 80}));
    // Padding leaves 980. Fixed takes 100 and two gaps take 40, so 840 is shared as 280 and 560.
    // Hidden and Free take neither room nor a gap.
    EXPECT_TRUE(IsAt("One", {130, 10, 410, 110}));
    EXPECT_TRUE(IsAt("Two", {430, 10, 990, 110}));
    EXPECT_TRUE(IsAt("Third", {220, 980, 320, 1080}));
    // Three cells and two gaps need 320 of the 330, so the fourth cell wraps. Two rows make the
    // grid 210 high.
    EXPECT_TRUE(IsAt("Fourth", {0, 870, 100, 970}));
    EXPECT_TRUE(IsAt("Grid", {0, 870, 330, 1080}));

    The<Widget>("Hidden").GetNode().SetActive(true);
    game.RunFrames();
    // Now Hidden takes 500 and a third gap, which leaves 980 - 100 - 500 - 60 = 320 to share.
    EXPECT_NEAR(The<Widget>("Two").Width(), 320.f * 2 / 3, 0.01f);
}

TEST_F(WidgetPlacement, AColumnGrowsWithAWrappedLabelAtOnceWhenAsked) {
    Show(R"([{name: Column, Widget: {anchor: Top, size: [300, 0], fit: Height}, ColumnLayout: {spacing: 10}, children: [
      {name: Story, Label: {text: Short, size: 40, lineSpacing: 1.25, wrap: true}}, {name: Below, Widget: {size: 50}}]}])");
    EXPECT_TRUE(IsAt("Below", {935, 970, 985, 1020}));

    The<Label>("Story").SetText("Overtaking overtaking overtaking");
    The<Widget>("Column").RebuildLayout();
    // A line is 40 * 1.25 = 50 high. Three lines and a gap of 10 put the top of Below at 1080 -
    // 160 = 920, and no frame has run since the text changed.
    EXPECT_TRUE(IsAt("Below", {935, 870, 985, 920}));
    EXPECT_EQ(The<Widget>("Column").Height(), 210);
}

/// Content whose size cannot be had while `isBroken` is on.
class FailingMeasure : public Component, public Measurable {
public:
    bool isBroken = true;

    float Measure(Dimension) override {
        if (isBroken) throw std::runtime_error("the size cannot be had");
        return 60;
    }
};

REGISTER_TYPE(FailingMeasure);

TEST_F(WidgetPlacement, ARowIsArrangedAgainAfterItsContentFailedToMeasure) {
    Show(R"([{name: Row, Widget: {anchor: BottomLeft, size: [0, 100], fit: Width}, RowLayout: {spacing: 10}, children: [
      {name: Odd, Widget: {fit: Width}}, {name: Even, Widget: {size: [200, 0]}}]}])");
    game.ExpectError("the size cannot be had");
    FailingMeasure& odd = The<Widget>("Odd").GetNode().Add<FailingMeasure>();
    The<Widget>("Odd").InvalidateLayout();
    game.RunFrames();

    odd.isBroken = false;
    // Only Even is changed here, and Odd is not invalidated again. The row must still measure Odd
    // anew, because the failed attempt gave no size to keep: 60 + 10 puts Even at 70.
    The<Widget>("Even").SetWidth(300);
    game.RunFrames();
    EXPECT_TRUE(IsAt("Even", {70, 0, 370, 100}));
    EXPECT_EQ(The<Widget>("Row").Width(), 370);
}

}  // namespace
}  // namespace vantrel
