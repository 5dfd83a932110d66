/*
 * Turns a text or a language key into letters by way of caches: Shaped() holds the shaped text,
 * Measure() its size at one width, and Placed() the letters within the widget's rectangle. The
 * caches keep the format, language, width, rectangle and alignment they were made for and compare
 * these when asked, which is how a field written directly is noticed. Shaping again drops the
 * other two. CheckForChanges() brings the placement up to date and asks for a repaint, and Paint()
 * then reads that placement without checking it.
 */
#include "engine/ui/Label.h"

#include "engine/text/Font.h"
#include "engine/text/Icons.h"
#include "engine/ui/Theme.h"
#include "engine/ui/drawing/Painter.h"

namespace vantrel {

REGISTER_TYPE(Label);

namespace {

// In ems.
constexpr float SHADOW_GROWTH = 0.03f;
constexpr float SHADOW_BLUR = 0.16f;
constexpr float STRIKE_HEIGHT = 0.32f;
constexpr float STRIKE_WIDTH = 0.08f;

}  // namespace

void Label::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("text", _text);
    fields("key", _key);
    fields("align", align);
    fields("font", font);
    fields("size", size);
    fields("tracking", tracking);
    fields("lineSpacing", lineSpacing);
    fields("minScale", minScale);
    fields("wrap", wrap);
    fields("upper", upper);
    fields("rich", rich);
    fields("slant", slant);
    fields("gradient", gradient);
    fields("outline", outline);
    fields("outlineColor", outlineColor);
    fields("shadow", shadow);
    fields("shadowOffset", shadowOffset);
    fields.Method("SetText", this, &Label::SetText);
    fields.Method("SetKey", this, &Label::SetKey);
}

void Label::SetText(const std::string& text) {
    // While a key is shown even an equal text goes through, because the key has to be dropped for
    // the label to stop following the language.
    if (_key.empty() && text == _text) return;
    _key = {};
    _text = text;
    OnTextChanged();
}

void Label::SetKey(const LocalizedText& key) {
    // A file may set both fields, and the key then wins in Text(). Only a label without leftover
    // text counts as unchanged.
    if (key == _key && _text.empty()) return;
    _key = key;
    _text.clear();
    OnTextChanged();
}

void Label::OnEnable() {
    Graphic::OnEnable();
    GetWidget().InvalidateLayout();
    Listen(Languages::onChanged, &Label::OnTextChanged);
}

void Label::OnTextChanged() {
    // Shaped() compares the format and the language but not the text, so a new text has to empty
    // the cache itself.
    _shaped.reset();
    GetWidget().InvalidateLayout();
}

const TextLayout& Label::Shaped() {
    if (!font) font = Theme::DefaultFont();
    // Seen as its TextFormat base, so that the fields of LabelLook, which move no letters, do not
    // cause shaping.
    const TextFormat& format = *this;
    if (!_shaped || format != _shapedFormat || _shapedLanguage != Languages::SelectedIndex()) {
        // An empty _shaped means that OnTextChanged() or OnEnable() has already asked for the
        // layout. Only a changed format or language has to ask here.
        if (_shaped) GetWidget().InvalidateLayout();
        _shaped.emplace(Text(), format);
        _shapedFormat = format;
        _shapedLanguage = Languages::SelectedIndex();
        _placed.reset();
        _measured.reset();
    }
    return *_shaped;
}

float Label::Measure(Dimension dimension) {
    // The width is asked as if no line ever had to break. The height depends on where lines break,
    // so it uses the width that the widget has by then.
    const float width = dimension == Dimension::Width ? std::numeric_limits<float>::max() : GetWidget().Width();
    const TextLayout& shaped = Shaped();
    if (!_measured || _measured->first != width) _measured.emplace(width, shaped.Measure(width));
    return Along(_measured->second, dimension);
}

const TextLayout::Placed& Label::Placed() {
    // Comes before the test below, since shaping again empties _placed.
    const TextLayout& shaped = Shaped();
    const Rect rect = GetWidget().LocalRect();
    if (!_placed || rect != _placedRect || align != _placedAlign) {
        _placed = shaped.Place(rect, PointOf(align));
        _placedRect = rect;
        _placedAlign = align;
        Repaint();
    }
    return *_placed;
}

void Label::CheckForChanges() {
    Placed();
    const LabelLook& look = *this;
    // Stores the present look while comparing the previous one, so one change asks for one
    // repaint.
    if (std::exchange(_painted, look) != look) Repaint();
}

void Label::Paint(Painter& painter) {
    // The shadow grows by the outline too, so it still shows around it: an outline of 0.05 ems
    // gives a shadow grown by 0.08.
    if (shadow.a > 0) PaintBehind(painter, shadowOffset, shadow, outline + SHADOW_GROWTH, SHADOW_BLUR);
    if (outline > 0) PaintBehind(painter, {}, outlineColor, outline, 0);
    for (const TextLayout::Piece& piece : _placed->pieces) PaintPiece(painter, piece);
}

void Label::PaintBehind(Painter& painter, Vec2 offset, Color tint, float grow, float blur) {
    for (const TextLayout::Piece& piece : _placed->pieces) {
        // A piece with a translucent colour of its own fades what lies behind it as well: a tint
        // alpha of 0.5 and a piece alpha of 0.5 give 0.25.
        const Color faded = tint.WithAlpha(tint.a * piece.color.value_or(Color::WHITE).a);
        // The offset is in ems of the piece, so larger letters in the same text throw their shadow
        // further.
        const Vec2 shift = offset * piece.size;
        if (piece.sprite) {
            const Rect rect = SpriteRect(piece);
            painter.Silhouette(*piece.sprite, {rect.min + shift, rect.max + shift}, faded, grow, blur);
        } else {
            painter.Glyph(*font, piece.glyph, {piece.position + shift, piece.size, slant, grow, blur}, faded);
        }
    }
}

void Label::PaintPiece(Painter& painter, const TextLayout::Piece& piece) const {
    // Spans the baseline to the top of the capitals for this piece's own size, so the gradient
    // runs its full length on small and large pieces alike.
    const Rect capitals{piece.position, piece.position + Vec2(piece.advance, font->CapitalHeight() * piece.size)};
    const Brush brush = Brush::Over(capitals, piece.color.value_or(color.WithAlpha(1)), gradient, false);
    if (piece.sprite) {
        // An icon with colours of its own takes only the alpha of the piece's colour. Other icons
        // are filled like letters.
        const Brush untinted = Color::WHITE.WithAlpha(piece.color.value_or(Color::WHITE).a);
        painter.DrawIcon(*piece.sprite, SpriteRect(piece), piece.sprite->isColored ? untinted : brush);
    } else {
        painter.Glyph(*font, piece.glyph, {piece.position, piece.size, slant}, brush);
    }
    if (piece.isStruck) {
        // Centres the stroke on STRIKE_HEIGHT: at size 50 it runs from 14 to 18 above the
        // baseline.
        const Vec2 start = piece.position + Vec2(0, (STRIKE_HEIGHT - STRIKE_WIDTH / 2) * piece.size);
        painter.Rectangle({start, start + Vec2(piece.advance, STRIKE_WIDTH * piece.size)}, brush);
    }
}

Rect Label::SpriteRect(const TextLayout::Piece& piece) const {
    // Centred on the capitals rather than on the line, so the icon sits level with the letters
    // beside it.
    const Vec2 center = piece.position + Vec2(piece.advance, font->CapitalHeight() * piece.size) / 2.f;
    const float half = TextLayout::SPRITE_SIZE * piece.size / 2;
    return {center - half, center + half};
}

}  // namespace vantrel
