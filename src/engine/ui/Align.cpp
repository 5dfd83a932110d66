/*
 * Reads insets from a file's value and writes them back as four numbers.
 */
#include "engine/ui/Align.h"

namespace vantrel {

void Codec<Insets>::Read(Insets& field, const Value& value, Reader& reader) {
    Vec4 sides;
    // [8, 4] becomes left 8, bottom 4, right 8 and top 4.
    if (value.IsList() && value.Items().size() == 2) {
        const Vec2 pair(value.Items()[0].AsFloat(), value.Items()[1].AsFloat());
        sides = {pair, pair};
    } else {
        reader.Read(sides, value);
    }
    field = {sides.x, sides.y, sides.z, sides.w};
}

Value Codec<Insets>::Write(const Insets& field) {
    return Value::List({field.left, field.bottom, field.right, field.top});
}

}  // namespace vantrel
