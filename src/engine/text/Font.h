#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/data/Object.h"
#include "engine/text/Contours.h"

namespace vantrel {

/// A TrueType face. Lengths are in ems, from the start of the baseline.
class Font : public Asset {
public:
    struct Glyph {
        uint32_t index = 0;
        char32_t character = 0;  ///< The first of those that it stands for.
        Vec2 offset;
        float advance = 0;
    };

    Font();
    ~Font() override;

    static std::shared_ptr<Font> Load(const std::string& path);
    /// `path` is for messages, and tells one face from another.
    static std::shared_ptr<Font> Decode(std::string file, const std::string& path);

    /// Kerned, with digits of equal width. A character that the face lacks is logged once and shows as a box.
    std::vector<Glyph> Shape(std::string_view text) const;
    Contours ContoursOf(uint32_t glyph) const;
    /// 0 when there is none.
    uint32_t GlyphNamed(const std::string& name) const;
    /// The same each time that the face is loaded, and for no other glyph.
    uint64_t ShapeId(uint32_t glyph) const;

    float CapitalHeight() const { return _capitalHeight; }
    float Descent() const { return _descent; }

private:
    struct Face;

    std::unique_ptr<Face> _face;
    uint64_t _id = 0;
    float _capitalHeight = 0;
    float _descent = 0;
    mutable std::set<char32_t> _reportedCharacters;
};

}  // namespace vantrel
