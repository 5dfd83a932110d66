/*
 * Builds icons by name and keeps each result, so that later calls share it. `Named` asks `Build`,
 * which looks in the definitions first and in the icon font second, so a definition hides a glyph
 * of the same name. Both ways end in contours within a unit square with y pointing up. The
 * definitions and the font are loaded when first needed.
 */
#include "engine/text/Icons.h"

#include "engine/content/Assets.h"
#include "engine/content/ContentFiles.h"
#include "engine/text/Font.h"

namespace vantrel {

REGISTER_SYSTEM(Icons);

namespace {

/// Icons are written on a grid of this many units, with y pointing down.
constexpr float GRID = 24;

// Lengths are in grid units. A `glyph` takes precedence over a `path`.
struct LayerDefinition {
    std::string glyph;
    std::string path;
    float stroke = 0, grow = 0, blur = 0;
    float scale = 1;
    Vec2 at;
    Color color = Color::WHITE;
    // Without it the layer has `color` from top to bottom.
    std::optional<Color> bottom;

    void Describe(Fields& fields) {
        fields("glyph", glyph);
        fields("path", path);
        fields("stroke", stroke);
        fields("grow", grow);
        fields("blur", blur);
        fields("scale", scale);
        fields("at", at);
        fields("color", color);
        fields("bottom", bottom);
    }
};

// Alpha is ignored, so a half transparent white layer does not make an icon coloured.
bool IsWhite(Color color) {
    return color.WithAlpha(1) == Color::WHITE;
}

}  // namespace

std::shared_ptr<const Icon> Icons::Named(const std::string& name) {
    Icons& icons = Get<Icons>();
    if (const auto found = icons._icons.find(name); found != icons._icons.end()) return found->second;
    std::shared_ptr<const Icon> icon = icons.Build(name);
    // A null result is kept as well, so an unknown name is looked up once. If `Build` throws,
    // nothing is stored and the next call tries again.
    return icons._icons[name] = std::move(icon);
}

std::vector<std::string> Icons::OwnNames() {
    return Get<Icons>().Definitions().Keys();
}

const Value& Icons::Definitions() {
    if (!_definitions) _definitions = std::make_shared<Value>(ContentFiles::ReadYaml(FILE));
    return *_definitions;
}

std::shared_ptr<const Icon> Icons::Build(const std::string& name) {
    auto icon = std::make_shared<Icon>();
    if (const Value* definition = Definitions().Find(name)) {
        for (const Value& layer : definition->AsList()) icon->layers.push_back(BuildLayer(layer));
    } else if (std::optional<Contours> contours = GlyphContours(name)) {
        icon->layers.push_back({.contours = std::move(*contours)});
    } else {
        return nullptr;
    }

    uint64_t shapeId = std::hash<std::string>()(name);
    for (Icon::Layer& layer : icon->layers) {
        layer.shapeId = shapeId++;
        icon->isColored |= !IsWhite(layer.top) || !IsWhite(layer.bottom);
    }
    return icon;
}

Icon::Layer Icons::BuildLayer(const Value& definition) {
    LayerDefinition layer;
    ReadValue(layer, definition);

    Contours contours;
    try {
        if (layer.glyph.empty()) {
            contours = Contours::Parse(layer.path);
            // Shrinks the grid to the unit square and turns y up: (12, 6) becomes (0.5, 0.75).
            contours.Transform({1 / GRID, -1 / GRID}, {0, 1});
        } else {
            contours = GlyphContours(layer.glyph).value_or(Contours());
        }
    } catch (const DataError& error) {
        definition.Fail(error.what());
    }
    // Catches an empty path, an unknown glyph and a glyph without an outline alike.
    if (contours.lines.empty()) definition.Fail("a layer needs a path or a glyph of the icon font");

    // Scales around the middle of the square: a scale of 0.5 needs a shift of 0.25 to cover 0.25
    // to 0.75. `at` has y pointing down, hence the minus.
    contours.Transform(Vec2(layer.scale), Vec2(1 - layer.scale) / 2.f + Vec2(layer.at.x, -layer.at.y) / GRID);
    // Set after the transform, so `scale` has no part in it: a stroke of 3 is 0.125 wide at any
    // scale.
    contours.strokeWidth = layer.stroke / GRID;
    return {
        0, std::move(contours), layer.grow / GRID, layer.blur / GRID, layer.color, layer.bottom.value_or(layer.color)};
}

std::optional<Contours> Icons::GlyphContours(const std::string& name) {
    if (!_font) _font = Assets::Require<Font>("fonts/Icons.ttf");
    const uint32_t glyph = _font->GlyphNamed(name);
    if (glyph == 0) return std::nullopt;
    Contours contours = _font->ContoursOf(glyph);
    // Glyphs are measured from the baseline. Raising them by the descent puts their lowest parts
    // at about 0 instead of below the square.
    contours.Transform(Vec2(1), {0, _font->Descent()});
    return contours;
}

}  // namespace vantrel
