/*
 * Loads a font into FreeType, for outlines, and HarfBuzz, for spacing, and gives its results in
 * ems. Both libraries read the same bytes in memory, so the `Face` keeps them for as long as the
 * font lives. `Decode` has to fill the `Face` before `Shape`, `ContoursOf` or `GlyphNamed` can
 * work, and it uses `ContoursOf` itself to measure the capitals. `Shape` turns text into glyph
 * indices with offsets and advances, and such an index is what `ContoursOf` and `ShapeId` take.
 * `Shape` and `ContoursOf` are const but reuse state inside the `Face`, so calls on one font must
 * not overlap.
 */
#include "engine/text/Font.h"

#include <ft2build.h>
#include <hb.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include "engine/content/ContentFiles.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"

namespace vantrel {

REGISTER_TYPE(Font);

struct Font::Face {
    // Neither library copies these, so they must not change after loading. Members are destroyed
    // from last to first, and as the first one this outlives the rest.
    std::string bytes;
    std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> library{nullptr, FT_Done_FreeType};
    FT_Face outlines = nullptr;  ///< Goes with the library.
    std::unique_ptr<hb_font_t, decltype(&hb_font_destroy)> shaper{nullptr, hb_font_destroy};
    std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> buffer{hb_buffer_create(), hb_buffer_destroy};
    float emsPerUnit = 0;
};

namespace {

Vec2 ToPoint(const FT_Vector* vector) {
    return {vector->x, vector->y};
}

Contours& ToContours(void* user) {
    return *static_cast<Contours*>(user);
}

// `LineTo` extends the last line, which works because FreeType opens each contour with a move. The
// callbacks return 0 because another value would stop the walk. The two zeros at the end leave the
// coordinates as they are.
constexpr FT_Outline_Funcs CONTOUR_BUILDER{
    [](const FT_Vector* to, void* user) { return ToContours(user).MoveTo(ToPoint(to)), 0; },
    [](const FT_Vector* to, void* user) { return ToContours(user).LineTo(ToPoint(to)), 0; },
    [](const FT_Vector* control, const FT_Vector* to, void* user) {
        return ToContours(user).CurveTo(ToPoint(control), ToPoint(to)), 0;
    },
    [](const FT_Vector* first, const FT_Vector* second, const FT_Vector* to, void* user) {
        return ToContours(user).CurveTo(ToPoint(first), ToPoint(second), ToPoint(to)), 0;
    },
    0,
    0};

constexpr hb_feature_t FEATURES[] = {
    {HB_TAG('t', 'n', 'u', 'm'), 1, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
    // A ligature would not open up with the letters around it.
    {HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
};

}  // namespace

Font::Font() : _face(std::make_unique<Face>()) {}
Font::~Font() = default;

std::shared_ptr<Font> Font::Load(const std::string& path) {
    return Decode(ContentFiles::Read(path), path);
}

std::shared_ptr<Font> Font::Decode(std::string file, const std::string& path) {
    auto font = std::make_shared<Font>();
    Face& face = *font->_face;
    face.bytes = std::move(file);

    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) == 0) face.library.reset(library);
    const auto* bytes = reinterpret_cast<const FT_Byte*>(face.bytes.data());
    // The face can be asked whether it is scalable only once it has loaded, hence the order of the
    // two tests.
    if (FT_New_Memory_Face(library, bytes, static_cast<FT_Long>(face.bytes.size()), 0, &face.outlines) != 0 ||
        !FT_IS_SCALABLE(face.outlines)) {
        throw DataError(Source::InFile(path), "not a font");
    }
    // With 1000 units to the em, an advance of 500 units becomes 0.5.
    face.emsPerUnit = 1.f / static_cast<float>(face.outlines->units_per_EM);

    hb_blob_t* blob = hb_blob_create(face.bytes.data(), face.bytes.size(), HB_MEMORY_MODE_READONLY, nullptr, nullptr);
    hb_face_t* tables = hb_face_create(blob, 0);
    face.shaper.reset(hb_font_create(tables));
    // The HarfBuzz font holds on to its face, and the face to its blob, so the local references
    // can go.
    hb_face_destroy(tables);
    hb_blob_destroy(blob);

    font->_id = std::hash<std::string>()(path);
    font->_capitalHeight = font->ContoursOf(FT_Get_Char_Index(face.outlines, 'H')).Box().max.y;
    // FreeType gives a depth below the baseline as a negative number: -200 of 1000 units becomes
    // 0.2.
    font->_descent = -static_cast<float>(face.outlines->descender) * face.emsPerUnit;
    return font;
}

std::vector<Font::Glyph> Font::Shape(std::string_view text) const {
    const std::u32string characters = Strings::Decode(text);
    const std::vector<uint32_t> codes(characters.begin(), characters.end());
    hb_buffer_t* buffer = _face->buffer.get();
    hb_buffer_clear_contents(buffer);
    // Each cluster starts out as the index of its character, which lets the loop below look it up
    // in `characters`.
    hb_buffer_add_codepoints(buffer, codes.data(), static_cast<int>(codes.size()), 0, -1);
    // Clearing the buffer also resets these two, so they are set again for each text.
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer, HB_SCRIPT_LATIN);
    hb_shape(_face->shaper.get(), buffer, FEATURES, std::size(FEATURES));

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer, nullptr);
    std::vector<Glyph> glyphs;
    for (unsigned i = 0; i < count; ++i) {
        const char32_t character = characters[infos[i].cluster];
        glyphs.push_back({infos[i].codepoint, character,
                          Vec2(places[i].x_offset, places[i].y_offset) * _face->emsPerUnit,
                          static_cast<float>(places[i].x_advance) * _face->emsPerUnit});
        // Glyph 0 stands for a missing character. Control characters, such as a line break, stay
        // out of the log.
        if (infos[i].codepoint == 0 && character >= ' ' && _reportedCharacters.insert(character).second) {
            Log::Warning("[Font] {} has no glyph for U+{:04X}", AssetPath(), static_cast<uint32_t>(character));
        }
    }
    return glyphs;
}

Contours Font::ContoursOf(uint32_t glyph) const {
    Contours contours;
    // Loaded without scaling, the outline is in font units and not hinted. A glyph that fails to
    // load leaves the contours empty.
    if (FT_Load_Glyph(_face->outlines, glyph, FT_LOAD_NO_SCALE) == 0) {
        FT_Outline_Decompose(&_face->outlines->glyph->outline, &CONTOUR_BUILDER, &contours);
    }
    contours.Transform(Vec2(_face->emsPerUnit), {});
    return contours;
}

uint32_t Font::GlyphNamed(const std::string& name) const {
    return FT_Get_Name_Index(_face->outlines, name.c_str());
}

uint64_t Font::ShapeId(uint32_t glyph) const {
    return _id + glyph;
}

}  // namespace vantrel
