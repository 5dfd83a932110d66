#pragma once

#include "engine/text/Languages.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Graphic.h"

namespace vantrel {

/// The fields of a `Label` that colour its letters without moving them.
struct LabelLook {
    float slant = 0;     ///< How far the letters lean to the right for each unit of height.
    ColorPair gradient;  ///< From the top of the capitals to the baseline.
    float outline = 0;   ///< Ems, up to 0.12.
    Color outlineColor = Color::BLACK;
    Color shadow = Color::CLEAR;
    Vec2 shadowOffset{0.02f, -0.05f};  ///< Ems. Without one the shadow is a glow.

    bool operator==(const LabelLook&) const = default;
};

/// A text in a widget, with the tags of `RichText`. It shrinks to fit. Code may set its fields at any time.
class Label : public Graphic, public Measurable, public TextFormat, public LabelLook {
public:
    Align align = Align::Left;

    void Describe(Fields& fields) override;

    /// With its tags, in the selected language if it shows a key.
    std::string Text() const { return _key.empty() ? _text : _key.Get(); }
    /// Setting the text that it already has costs nothing.
    void SetText(const std::string& text);
    /// Shows that text, and follows the language until the next `SetText`.
    void SetKey(const LocalizedText& key);
    const LocalizedText& GetKey() const { return _key; }

    float Measure(Dimension dimension) override;
    /// Where the letters are, in the node's own space.
    const TextLayout::Placed& Placed();

private:
    void OnEnable() override;
    void CheckForChanges() override;
    void Paint(Painter& painter) override;

    void OnTextChanged();
    const TextLayout& Shaped();
    void PaintBehind(Painter& painter, Vec2 offset, Color tint, float grow, float blur);
    void PaintPiece(Painter& painter, const TextLayout::Piece& piece) const;
    Rect SpriteRect(const TextLayout::Piece& piece) const;

    std::string _text;
    LocalizedText _key;

    std::optional<TextLayout> _shaped;
    TextFormat _shapedFormat;
    int _shapedLanguage = 0;
    std::optional<TextLayout::Placed> _placed;
    /// The size of `_shaped` when broken at `first`.
    std::optional<std::pair<float, Vec2>> _measured;
    Rect _placedRect;
    Align _placedAlign = Align::Left;
    LabelLook _painted;
};

}  // namespace vantrel
