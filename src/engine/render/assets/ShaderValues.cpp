/*
 * Stores shader inputs by name and converts them to and from their written form. Names are
 * interned, so comparing two of them compares pointers, and the entries sit in a plain list that
 * is searched from the front. Reading picks the kind of each input from the look of its value;
 * writing covers vectors and textures that have a path.
 */
#include "engine/render/assets/ShaderValues.h"

#include "engine/render/assets/Texture.h"

namespace vantrel {
namespace {

Vec4 ReadVector(const Value& list) {
    const std::vector<Value>& items = list.AsList();
    if (items.size() < 2 || items.size() > 4) list.Fail("expected two, three or four numbers");
    // Three numbers get a w of 1 and two get zeros: [1, 2, 3] becomes (1, 2, 3, 1), and [1, 2]
    // becomes (1, 2, 0, 0).
    Vec4 vector{0, 0, 0, items.size() == 3 ? 1 : 0};
    for (size_t i = 0; i < items.size(); ++i) vector[static_cast<int>(i)] = items[i].AsFloat();
    return vector;
}

}  // namespace

ShaderName::ShaderName(std::string_view text) {
    // Elements of a `std::set` stay where they are as others are added, so the pointer kept in
    // `_text` remains valid and equal texts share one address. `std::less<>` lets a lookup do
    // without building a string.
    static std::set<std::string, std::less<>> texts;
    auto found = texts.find(text);
    if (found == texts.end()) found = texts.emplace(text).first;
    _text = &*found;
}

void ShaderValues::Remove(ShaderName name) {
    std::erase_if(_entries, [&](const Entry& entry) { return entry.first == name; });
}

const ShaderValues::Content* ShaderValues::Find(ShaderName name) const {
    for (const Entry& entry : _entries) {
        if (entry.first == name) return &entry.second;
    }
    return nullptr;
}

// Keeps one entry for each name. A new value takes the old one's place in the order, even when it
// is of another kind.
void ShaderValues::Store(ShaderName name, Content content) {
    const auto found = std::ranges::find(_entries, name, &Entry::first);
    if (found == _entries.end()) {
        _entries.emplace_back(name, std::move(content));
    } else {
        found->second = std::move(content);
    }
}

// Adds to what `field` already holds: names that `value` does not mention keep their content.
void Codec<ShaderValues>::Read(ShaderValues& field, const Value& value, Reader& reader) {
    for (size_t i = 0; i < value.Keys().size(); ++i) {
        const std::string& name = value.Keys()[i];
        const Value& item = value.Items()[i];
        if (item.IsList()) {
            field.Set(name, ReadVector(item));
        } else if (item.IsText() && item.AsText().starts_with('#')) {
            // Goes through the colour's own reader, and is then held as a vector like any other.
            Color color;
            reader.Read(color, item);
            field.Set(name, color);
        } else if (item.IsText() && item.AsText().find('/') != std::string::npos) {
            std::shared_ptr<Texture> texture;
            reader.Read(texture, item);
            field.Set(name, std::move(texture));
        } else {
            field.Set(name, item.AsFloat());
        }
    }
}

/// Matrices and textures made at run time have no written form.
Value Codec<ShaderValues>::Write(const ShaderValues& field) {
    Value map = Value::Map();
    for (const auto& [name, content] : field.Entries()) {
        // The original kind is not kept: a number read as 0.5 is held as (0.5, 0, 0, 0) and
        // written as that vector.
        if (const Vec4* vector = std::get_if<Vec4>(&content)) map.Set(name.Text(), WriteValue(*vector));
        const auto* texture = std::get_if<std::shared_ptr<Texture>>(&content);
        if (texture && *texture && !(*texture)->AssetPath().empty()) map.Set(name.Text(), (*texture)->AssetPath());
    }
    return map;
}

}  // namespace vantrel
