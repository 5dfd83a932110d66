#pragma once

#include "engine/ui/Widget.h"
#include "engine/ui/drawing/Painting.h"

namespace vantrel {

class Painter;

/// Two colours that a graphic's own is multiplied by. In a file: [from, to].
struct ColorPair {
    Color from = Color::WHITE, to = Color::WHITE;

    bool operator==(const ColorPair&) const = default;
};

DECLARE_CODEC(ColorPair);

/// Something drawn in a widget, over what comes before it in the tree. A subclass, such as a chart, overrides `Paint`
/// and calls `Repaint` when it would paint something else.
class Graphic : public Component {
public:
    /// The `style` field. Reading it reads that style's fields into the graphic.
    struct StyleName {
        Graphic* owner;
    };

    Color color = Color::WHITE;  ///< Its alpha fades all that the graphic paints.
    bool blocks = false;         ///< Stops fingers from reaching what lies behind it.

    void Describe(Fields& fields) override;

    Widget& GetWidget() const;
    void SetAlpha(float alpha) { color.a = alpha; }
    /// Sets the fields that a style of the theme lists. Throws `DataError`.
    void SetStyle(const std::string& name);

    /// Paints again if anything has changed. `pixelSize` is in the widget's units.
    const Painting& GetPainting(float pixelSize);

protected:
    void OnEnable() override;
    void OnDisable() override;

    /// In the node's own space. Use `color` as if it were opaque.
    virtual void Paint(Painter& painter) = 0;
    /// Before each frame in which the graphic is drawn, so that it can notice changed fields and call `Repaint`.
    virtual void CheckForChanges() {}
    void Repaint() { _isPainted = false; }

private:
    /// What a painting depends on besides the subclass's fields.
    struct Conditions {
        Rect rect;
        Color color;
        float pixelSize = 0;
        int atlasGeneration = 0;
        bool isTurned = false;

        bool operator==(const Conditions&) const = default;
    };

    StyleName _style{this};
    mutable Ref<Widget> _widget;
    Painting _painting;
    Conditions _conditions;
    bool _isPainted = false;
};

template <>
struct Codec<Graphic::StyleName> {
    static void Read(Graphic::StyleName& field, const Value& value, Reader& reader);
    static Value Write(const Graphic::StyleName&) { return {}; }
    static void Copy(Graphic::StyleName&, const Graphic::StyleName&, Copier&) {}
};

}  // namespace vantrel
