/*
 * Gives equal sign texts one shared cell in a texture atlas, builds the box of each sign with UVs
 * into that cell, and later draws the cells. A board's index in `_boards` ties the two halves
 * together: `Add` turns it into UVs and `Paint` into the place of the picture. So the list may
 * only grow at its end, and `Paint` has to run after the last `Add`.
 */
#include "tools/bake/stage/dressing/Signs.h"

#include "engine/text/Font.h"
#include "tools/bake/model/Solids.h"

namespace vantrel {
namespace {

constexpr Int2 BOARD{384, 96}, BOARDS{4, 10};
constexpr float BORDER = 5;

Int2 CornerOf(size_t board) {
    return Int2(board % BOARDS.x, board / BOARDS.x) * BOARD;
}

/// Centred about the height `middle`, and narrowed if it is too long.
void Write(Image& image, const Font& font, const std::string& text, float middle, float capitalHeight, Color color) {
    Contours letters;
    float pen = 0;
    for (const Font::Glyph& glyph : font.Shape(text)) {
        Contours shape = font.ContoursOf(glyph.index);
        shape.Transform(Vec2(1), glyph.offset + Vec2(pen, 0));
        letters.lines.insert(letters.lines.end(), shape.lines.begin(), shape.lines.end());
        pen += glyph.advance;
    }
    if (letters.lines.empty()) return;
    // `pen` is the text's length in font units. The width has 344 pixels to fill (384 less 8
    // borders of 5), so a text 10 units long at size 40 is squeezed to 34.4 across and keeps its
    // height.
    const float size = capitalHeight / font.CapitalHeight(), width = std::min(size, (BOARD.x - 8 * BORDER) / pen);
    letters.Transform({width, size}, {(BOARD.x - pen * width) / 2, middle - capitalHeight / 2});
    const std::vector<float> distances = letters.Distances(BOARD, 1);
    for (size_t i = 0; i < distances.size(); ++i) {
        image.pixels[i] = Pixel::From(Lerp(image.pixels[i].ToColor(), color, distances[i] + 0.5f));
    }
}

}  // namespace

void SignBoard::Describe(Fields& fields) {
    fields("text", text, Required);
    fields("smallText", smallText);
    fields("color", color);
    fields("background", background);
}

void Signs::Add(const SignBoard& board, const Mat4& pose, float width, Scenery& scenery) {
    const auto index = static_cast<size_t>(std::ranges::find(_boards, board) - _boards.begin());
    if (index == _boards.size()) _boards.push_back(board);
    // The atlas has 4 x 10 cells, so the 41st different board throws. Repeats of a known board
    // cost nothing.
    if (_boards.size() > static_cast<size_t>(BOARDS.x) * BOARDS.y)
        throw DataError("there are too many different signs");

    const Vec2 size{width, width / 4};
    Shape sign = Solids::Box({size, 0.16f});
    for (Shape::Vertex& vertex : sign.vertices) {
        const bool isFace = vertex.normal.z < -0.5f;
        // The face stays one pixel inside its cell, from 1 to 383 across, so that filtering does
        // not pick up the neighbour. The other sides all sample pixel 2, which is plain background
        // outside the border line.
        const Vec2 pixel = isFace ? (Vec2(vertex.position) / size + 0.5f) * Vec2(BOARD - 2) + 1.f : Vec2(2);
        vertex.uv = (Vec2(CornerOf(index)) + pixel) / Vec2(BOARD * BOARDS);
        if (!isFace) vertex.color = {0.15f, 0.15f, 0.15f, 1};
    }
    scenery.Add({.name = "Signs", .layer = "PropLarge", .cellSize = 500, .castsShadows = true}, _material,
                sign.Transform(pose));
}

Image Signs::Paint(const Font& font) const {
    Image atlas(BOARD * BOARDS, Color::BLACK);
    for (size_t i = 0; i < _boards.size(); ++i) {
        const SignBoard& board = _boards[i];
        Image image(BOARD, board.background);
        for (int y = 0; y < BOARD.y; ++y) {
            for (int x = 0; x < BOARD.x; ++x) {
                const auto inset = static_cast<float>(std::min({x, y, BOARD.x - 1 - x, BOARD.y - 1 - y}));
                if (std::abs(inset - BORDER) < 1.5f) image.Set(x, y, board.color);
            }
        }
        const bool isAlone = board.smallText.empty();
        // Heights count from the bottom. With a second line, the main text spans 45 to 77 and the
        // small one 17.5 to 34.5. An empty second line leaves the picture as it is.
        Write(image, font, board.text, isAlone ? 48 : 61, isAlone ? 44 : 32, board.color);
        Write(image, font, board.smallText, 26, 17, board.color);
        atlas.Paste(image, CornerOf(i));
    }
    return atlas;
}

}  // namespace vantrel
