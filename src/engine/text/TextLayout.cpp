/*
 * Turns a text into a flat list of pieces once, then breaks that list into lines as often as a box
 * needs. The constructor shapes at full size, and nothing after it changes `_pieces`. `Break`
 * decides where lines end, `MakeLine` sizes each of them, and `Measure` returns the result at full
 * size. `Place` first asks `FindScale` for a scale, breaks again in a box enlarged by its inverse,
 * and only then scales copies of the pieces into position.
 */
#include "engine/text/TextLayout.h"

#include "engine/core/Strings.h"
#include "engine/text/Font.h"
#include "engine/text/Icons.h"
#include "engine/text/RichText.h"

namespace vantrel {
namespace {

/// A box that was sized from a measurement comes back with rounding errors.
constexpr float TOLERANCE = 0.05f;
constexpr float SPRITE_GAP = 0.18f;
constexpr int SHRINK_STEPS = 8;

}  // namespace

TextLayout::TextLayout(std::string_view text, TextFormat format) : _format(std::move(format)) {
    std::vector<RichText::TextSpan> spans =
        _format.rich ? RichText::Parse(text, _format.size)
                     : std::vector<RichText::TextSpan>{{std::string(text), {}, _format.size, {}}};
    for (RichText::TextSpan& span : spans) {
        Piece piece{.size = span.size, .color = span.color, .isStruck = span.isStruck};
        if (!span.sprite.empty()) {
            piece.sprite = Icons::Named(span.sprite);
            if (piece.sprite) {
                piece.advance = (SPRITE_SIZE + SPRITE_GAP) * span.size;
                _pieces.push_back(piece);
                continue;
            }
            // A name without an icon shows up as its own tag, shaped like any other text.
            span.text = "<sprite name=" + span.sprite + ">";
        }
        for (const Font::Glyph& glyph : _format.font->Shape(_format.upper ? Strings::ToUpper(span.text) : span.text)) {
            if (glyph.character < ' ' && glyph.character != '\n') continue;
            piece.character = glyph.character;
            piece.glyph = glyph.index;
            piece.position = glyph.offset * span.size;
            // A line break has no width, because `Break` still adds its advance to the new line's
            // pen.
            piece.advance = glyph.character == '\n' ? 0 : (glyph.advance + _format.tracking) * span.size;
            _pieces.push_back(piece);
        }
    }
}

Vec2 TextLayout::Measure(float width) const {
    return Break(width).size;
}

TextLayout::Placed TextLayout::Place(const Rect& box, Vec2 alignment) const {
    Placed placed;
    const float scale = placed.scale = FindScale(box.Size());
    const Block block = Break(box.Width() / scale);
    placed.fits = Fits(block, box.Size() / scale);

    float top = box.max.y - (box.Height() - block.size.y * scale) * (1 - alignment.y);
    for (const Line& line : block.lines) {
        // Capitals sit in the middle of their line, so that a caption looks centred on its button.
        const float height = line.size * _format.lineSpacing * scale;
        const float capitals = line.size * _format.font->CapitalHeight() * scale;
        // At size 32, with spacing 1.2 and capitals of 0.7 em, the line is 38.4 high and the
        // capitals 22.4, so the baseline lies 30.4 below the top and 8 is left on either side.
        Vec2 pen(box.min.x + (box.Width() - line.width * scale) * alignment.x, top - (height + capitals) / 2);
        top -= height;

        const Rect inked{pen, pen + Vec2(line.width * scale, capitals)};
        // Blank lines at the start leave no pieces, so the first line with some replaces the
        // bounds.
        placed.bounds = placed.pieces.empty()
                            ? inked
                            : Rect{glm::min(inked.min, placed.bounds.min), glm::max(inked.max, placed.bounds.max)};
        for (size_t i = line.first; i < line.end; ++i) {
            Piece& piece = placed.pieces.emplace_back(_pieces[i]);
            piece.position = pen + piece.position * scale;
            piece.size *= scale;
            piece.advance *= scale;
            pen.x += piece.advance;
        }
    }
    return placed;
}

TextLayout::Block TextLayout::Break(float width) const {
    Block block;
    size_t first = 0, wordStart = 0;
    float x = 0, wordX = 0;
    const auto endLine = [&](size_t end, size_t next) {
        const Line& line = block.lines.emplace_back(MakeLine(first, end));
        block.size = {std::max(block.size.x, line.width), block.size.y + line.size * _format.lineSpacing};
        first = wordStart = next;
    };

    for (size_t i = 0; i < _pieces.size(); ++i) {
        const Piece& piece = _pieces[i];
        const float right = x + piece.advance - _format.tracking * piece.size;
        if (piece.character == '\n') {
            endLine(i, i + 1);
            x = 0;
        } else if (piece.character == ' ') {
            wordStart = i + 1;
            wordX = x + piece.advance;
        } else if (_format.wrap && i > first && right > width + TOLERANCE) {
            // The word begun after the last space moves down whole, and the pen keeps its width so
            // far: with `wordX` 50 and `x` 70 it restarts at 20. Without a space the line ends
            // before this piece, which splits a word.
            const bool hasSpace = wordStart > first;
            block.splitsWord |= !hasSpace;
            x = hasSpace ? x - wordX : 0;
            endLine(hasSpace ? wordStart : i, hasSpace ? wordStart : i);
        }
        x += piece.advance;
    }
    if (!_pieces.empty()) endLine(_pieces.size(), _pieces.size());
    return block;
}

TextLayout::Line TextLayout::MakeLine(size_t first, size_t end) const {
    while (end > first && _pieces[end - 1].character == ' ') --end;
    // A blank line takes the format's size, or it would have no height.
    if (first == end) return {first, end, 0, _format.size};

    // Starts below zero to take off the tracking behind the last letter.
    Line line{first, end, -_format.tracking * _pieces[end - 1].size, 0};
    for (size_t i = first; i < end; ++i) {
        line.width += _pieces[i].advance;
        line.size = std::max(line.size, _pieces[i].size);
    }
    return line;
}

bool TextLayout::Fits(const Block& block, Vec2 room) const {
    if (block.lines.empty()) return true;
    // The space above the first line and below the last shows nothing.
    const float leading = block.lines.front().size * (_format.lineSpacing - 0.9f);
    return block.size.x <= room.x + TOLERANCE && block.size.y - leading <= room.y + TOLERANCE;
}

float TextLayout::FindScale(Vec2 room) const {
    const auto isGood = [&](float scale) {
        const Block block = Break(room.x / scale);
        return !block.splitsWord && Fits(block, room / scale);
    };
    if (isGood(1)) return 1;

    // Halves the range between the smallest allowed scale and 1, which has already failed. From
    // 0.6 the steps try 0.8 first and narrow the range to 0.4 / 256. If nothing passes, the
    // minimum comes back untested, and `Place` finds out whether it fits.
    float low = Clamp(_format.minScale, 0.05f, 1.f), high = 1;
    for (int step = 0; step < SHRINK_STEPS; ++step) {
        const float middle = (low + high) / 2;
        (isGood(middle) ? low : high) = middle;
    }
    return low;
}

}  // namespace vantrel
