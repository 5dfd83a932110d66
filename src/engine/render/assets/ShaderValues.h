#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/data/Fields.h"

namespace vantrel {

class Texture;

/// The name of a uniform. Making one looks the text up: keep it in a constant where it is hot.
class ShaderName {
public:
    ShaderName(std::string_view text);
    ShaderName(const char* text) : ShaderName(std::string_view(text)) {}
    ShaderName(const std::string& text) : ShaderName(std::string_view(text)) {}

    const std::string& Text() const { return *_text; }
    bool operator==(const ShaderName&) const = default;

private:
    const std::string* _text;
};

/// Named inputs of a shader. In a file each is a number, a list of numbers, a "#colour" or the path of a texture.
/// Colours reach the shader as they were picked.
class ShaderValues {
public:
    /// Numbers and colours are held as vectors.
    using Content = std::variant<Vec4, Mat4, std::shared_ptr<Texture>>;
    using Entry = std::pair<ShaderName, Content>;

    void Set(ShaderName name, float number) { Store(name, Vec4(number, 0, 0, 0)); }
    void Set(ShaderName name, Vec4 vector) { Store(name, vector); }
    void Set(ShaderName name, Color color) { Store(name, color.ToVector()); }
    void Set(ShaderName name, const Mat4& matrix) { Store(name, matrix); }
    /// A null texture samples as white.
    void Set(ShaderName name, std::shared_ptr<Texture> texture) { Store(name, std::move(texture)); }
    void Remove(ShaderName name);

    const Content* Find(ShaderName name) const;
    const std::vector<Entry>& Entries() const { return _entries; }
    bool empty() const { return _entries.empty(); }

private:
    void Store(ShaderName name, Content content);

    std::vector<Entry> _entries;
};

DECLARE_CODEC(ShaderValues);

}  // namespace vantrel
