/*
 * Checks text from tagged string to placed glyphs: parsing tags into spans, turning outlines into
 * distances, and wrapping or shrinking lines to fit a box. The parsing and contour tests work on
 * plain values and need no game, while the layout tests load a font and so run on the engine
 * fixture.
 */
#include "engine/content/Assets.h"
#include "engine/text/Font.h"
#include "engine/text/Icons.h"
#include "engine/text/RichText.h"
#include "engine/text/TextLayout.h"
#include "tests/support/EngineTest.h"

namespace vantrel {
namespace {

using RichText::TextSpan;

TEST(RichText, TagsNestAndRestoreWhatWasOutside) {
    const Color red{1, 0, 0, 1}, clearBlue{0, 0, 1, 0};
    const struct {
        const char* text;
        std::vector<TextSpan> spans;
    } cases[] = {
        {"a<size=50%>b<size=60>c</size>d</size>e",
         {{"a", "", 40}, {"b", "", 20}, {"c", "", 60}, {"d", "", 20}, {"e", "", 40}}},
        {"<color=#FF0000>a<color=#0000FF00>b</color>c</color>",
         {{"a", "", 40, red}, {"b", "", 40, clearBlue}, {"c", "", 40, red}}},
        {"<s>9</s>5", {{"9", "", 40, {}, true}, {"5", "", 40}}},
        {"<size=150%><sprite name=Star></size><sprite name=\"XP\">3",
         {{"", "Star", 60}, {"", "XP", 40}, {"3", "", 40}}},
        {"1 < 2 <s>x", {{"1 < 2 ", "", 40}, {"x", "", 40, {}, true}}},
    };
    // The surrounding size is 40, so 50% gives 20 and 150% gives 60, and a closing tag returns to
    // the size outside it. A tag left open holds to the end of the text, and a lone < stays text.
    for (const auto& c : cases) EXPECT_TRUE(RichText::Parse(c.text, 40) == c.spans) << c.text;
}

TEST(RichText, AMalformedTagIsPlainText) {
    for (const char* text : {"<size=big>a", "<size=-5>a", "<size=1e30>a", "<size=%>a", "<color=#12345>a", "a</size>",
                             "<sprite name=>", "<sprite name=\"Star>", "<size=40", "<>", "<", "<b>a"}) {
        EXPECT_EQ(RichText::Plain(text), text);
    }
}

TEST(Contours, DistancesIgnoreBuriedEdgesAndKeepHoles) {
    const auto distanceAt = [](const char* path, Int2 cell) {
        // The grid is stored row by row, 20 cells wide, and a cell is measured at its centre: cell
        // 10 lies at 10.5. Distances are positive inside the shape and negative outside.
        return Contours::Parse(path).Distances({20, 20}, 8)[cell.y * 20 + cell.x];
    };
    const char* overlapping = "M 2 2 H 12 V 18 H 2 Z M 10 2 H 18 V 18 H 10 Z";
    // The two rectangles join into one from x 2 to 18, so the nearest edge is 18 - 10.5 = 7.5
    // away. The buried edges at 10 and 12 would give 0.5 or 1.5.
    EXPECT_NEAR(distanceAt(overlapping, {10, 10}), 7.5f, 0.01f);
    EXPECT_NEAR(distanceAt(overlapping, {0, 10}), -1.5f, 0.01f);
    // The negative radius cuts a hole of 3, so its centre is outside the shape by 3.
    EXPECT_NEAR(distanceAt("O 10.5 10.5 9 O 10.5 10.5 -3", {10, 10}), -3, 0.05f);
    // The row runs through the seam where the circle closes.
    EXPECT_NEAR(distanceAt("O 10.5 10.5 6", {19, 10}), -3, 0.05f);
    EXPECT_THROW(Contours::Parse("M 1 2 L 3"), DataError);
    EXPECT_THROW(Contours::Parse("M 1 2 Z 3"), DataError);
}

class TextLayoutTest : public EngineTest {
protected:
    TextFormat format{.font = Assets::Require<Font>("fonts/Body.ttf"), .size = 40, .lineSpacing = 1.25f};

    float WidthOf(const char* text) const { return TextLayout(text, format).Measure(10000).x; }
};

TEST_F(TextLayoutTest, WrapsAtSpacesAndShrinksOnlyAsFarAsItMust) {
    const float word = WidthOf("racing"), line = WidthOf("racing racing racing");
    const Rect oneLine{{0, 0}, {line * 0.8f, 50}};

    const TextLayout::Placed shrunk = TextLayout("racing racing racing", format).Place(oneLine, {});
    EXPECT_TRUE(shrunk.fits);
    EXPECT_NEAR(shrunk.scale, 0.8f, 0.01f);
    // A box one word wide would need the line at about a third of its size, which is further than
    // the layout will shrink it.
    EXPECT_FALSE(TextLayout("racing racing racing", format).Place({{0, 0}, {word, 50}}, {}).fits);

    format.wrap = true;
    // One line is 40 * 1.25 = 50 high, so two make 100. The space at the break adds no width.
    EXPECT_EQ(TextLayout("racing racing racing", format).Measure(line * 0.8f), Vec2(WidthOf("racing racing"), 100));
    // The empty line counts too: 3 * 50 = 150.
    EXPECT_EQ(TextLayout("a\n\nb", format).Measure(1000).y, 150);
    // A word that is too long shrinks rather than being split.
    EXPECT_NEAR(TextLayout("racing", format).Place({{0, 0}, {word * 0.9f, 500}}, {}).scale, 0.9f, 0.01f);
}

TEST_F(TextLayoutTest, AMissingGlyphIsLoggedOnceAndTheRestShows) {
    int warnings = 0;
    const Log::Observer outer = Log::SetObserver([&](Log::Level, const std::string&) { ++warnings; });
    EXPECT_GT(WidthOf("a漢b漢"), WidthOf("ab"));
    WidthOf("漢");
    // The observer refers to a local variable, so the previous one must be back before the test
    // returns.
    Log::SetObserver(outer);
    EXPECT_EQ(warnings, 1);
}

TEST_F(TextLayoutTest, AnUnknownSpriteShowsItsTag) {
    EXPECT_EQ(TextLayout("<sprite name=Star>", format).Place({{0, 0}, {999, 99}}, {}).pieces.size(), 1u);
    // The tag falls back to plain text, one piece for each of its 18 characters, the space
    // included.
    EXPECT_EQ(TextLayout("<sprite name=Nope>", format).Place({{0, 0}, {999, 99}}, {}).pieces.size(), 18u);
}

}  // namespace
}  // namespace vantrel
