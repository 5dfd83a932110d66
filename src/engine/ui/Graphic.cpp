/*
 * Keeps a graphic's painting until something it depends on changes, and reads its style and
 * colours from data. `GetPainting` lets the subclass notice changed fields, compares the
 * conditions of the last painting with the present ones, and calls `Paint` only on a difference.
 */
#include "engine/ui/Graphic.h"

#include "engine/text/ShapeAtlas.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Theme.h"
#include "engine/ui/drawing/Painter.h"

namespace vantrel {

void Codec<ColorPair>::Read(ColorPair& field, const Value& value, Reader& reader) {
    std::array colors{Color::WHITE, Color::WHITE};
    if (!value.IsNull()) reader.Read(colors, value);
    field = {colors[0], colors[1]};
}

Value Codec<ColorPair>::Write(const ColorPair& field) {
    return WriteValue(std::array{field.from, field.to});
}

void Codec<Graphic::StyleName>::Read(Graphic::StyleName& field, const Value& value, Reader& reader) {
    if (value.IsNull()) return;
    const Value* style = Theme::FindStyle(value.AsText());
    if (!style) value.Fail(fmt::format("the theme has no style \"{}\"", value.AsText()));
    Fields::Of(*field.owner).Read(*style, reader);
}

void Graphic::Describe(Fields& fields) {
    fields("style", _style);
    fields("color", color);
    fields("blocks", blocks);
    fields.Method("SetStyle", this, &Graphic::SetStyle);
}

Widget& Graphic::GetWidget() const {
    if (!_widget) _widget = GetNode().GetOrAdd<Widget>();
    return *_widget;
}

void Graphic::SetStyle(const std::string& name) {
    // Goes through the codec above, which reads the style into this graphic, and throws before the
    // layout is touched if the theme has none of that name.
    ReadValue(_style, Value(name));
    GetWidget().InvalidateLayout();
}

void Graphic::OnEnable() {
    GetWidget();
    Interface::Current().NoteStructureChanged();
}

void Graphic::OnDisable() {
    Interface::Current().NoteStructureChanged();
}

const Painting& Graphic::GetPainting(float pixelSize) {
    // Comes first, because it may call `Repaint`, which clears the flag tested below.
    CheckForChanges();
    // Alpha is left out, so fading does not paint again.
    const Conditions conditions{GetWidget().LocalRect(), color.WithAlpha(1), pixelSize,
                                System::Get<ShapeAtlas>().Generation(), GetNode().WorldMatrix()[0].y != 0};
    // The flag is set before painting, so a `Paint` that fails is not tried again until something
    // changes.
    if (std::exchange(_isPainted, true) && conditions == _conditions) return _painting;

    _conditions = conditions;
    _painting.Clear();
    Painter painter(_painting, pixelSize, conditions.isTurned);
    RunGuarded(this, [&] { Paint(painter); });
    return _painting;
}

}  // namespace vantrel
