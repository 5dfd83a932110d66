#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/System.h"
#include "engine/text/Contours.h"

namespace vantrel {

class Font;
class Value;

/// A picture made of shapes, and so crisp at any size. It fills the square from 0 to 1.
struct Icon {
    struct Layer {
        uint64_t shapeId = 0;
        Contours contours;
        float grow = 0;  ///< Moves the edge outwards.
        float blur = 0;
        Color top = Color::WHITE, bottom = Color::WHITE;
    };

    std::vector<Layer> layers;  ///< From the back.
    bool isColored = false;     ///< Otherwise it takes the colour of the text around it.
};

/// The icons of theme/Icons.yaml, and behind them every glyph of the icon font by its own name.
class Icons : public System {
public:
    static constexpr std::string_view FILE = "theme/Icons.yaml";

    /// Null when there is none. Throws `DataError` for one that is badly written.
    static std::shared_ptr<const Icon> Named(const std::string& name);
    /// Those of the file.
    static std::vector<std::string> OwnNames();

private:
    const Value& Definitions();
    std::shared_ptr<const Icon> Build(const std::string& name);
    Icon::Layer BuildLayer(const Value& definition);
    std::optional<Contours> GlyphContours(const std::string& name);

    std::shared_ptr<const Value> _definitions;
    std::shared_ptr<Font> _font;
    std::map<std::string, std::shared_ptr<const Icon>> _icons;
};

}  // namespace vantrel
