/*
 * Looks up the theme's colours and styles in two YAML files, each read at the first lookup that
 * needs it and then kept for the rest of the run.
 */
#include "engine/ui/Theme.h"

#include "engine/content/Assets.h"
#include "engine/content/ContentFiles.h"
#include "engine/core/Strings.h"
#include "engine/text/Font.h"

namespace vantrel::Theme {

// Exists for its assignment, which hands FindColor to the colour codec during static
// initialisation. The comparison only gives the constant a value.
[[maybe_unused]] static const bool areColorsNamed = (codecs::findNamedColor = FindColor) != nullptr;

std::optional<Color> FindColor(std::string_view name) {
    if (name.starts_with('#')) return std::nullopt;
    static const Value colors = ContentFiles::ReadYaml("theme/Colors.yaml");

    const size_t space = name.find(' ');
    const Value* entry = colors.Find(name.substr(0, space));
    const std::optional<Color> color = entry ? Color::Parse(entry->AsText()) : std::nullopt;
    if (!color || space == std::string_view::npos) return color;

    // For "Accent 40%" this parses "40", leaving off the last character, which the next line
    // requires to be a percent sign. The colour then gets an alpha of 0.4.
    const std::optional<double> percent = Strings::ParseNumber(name.substr(space + 1, name.size() - space - 2));
    if (!percent || !name.ends_with('%')) return std::nullopt;
    return color->WithAlpha(static_cast<float>(*percent / 100));
}

Color GetColor(std::string_view name) {
    const std::optional<Color> color = FindColor(name);
    if (!color) throw DataError(fmt::format("the theme has no colour \"{}\"", name));
    return *color;
}

const Value* FindStyle(std::string_view name) {
    // Static also because callers get a pointer into it.
    static const Value styles = ContentFiles::ReadYaml("theme/Styles.yaml");
    return styles.Find(name);
}

std::shared_ptr<Font> DefaultFont() {
    return Assets::Require<Font>("fonts/Body.ttf");
}

}  // namespace vantrel::Theme
