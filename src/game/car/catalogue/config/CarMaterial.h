#pragma once

#include <string>

#include "game/common/ColorHSL.h"

namespace vantrel {

/// A paint: a finish in a colour.
struct CarMaterial {
    bool isOverride = false;  ///< Chosen by the player, rather than following the part's default.
    std::string ident;        ///< Of a `CarDataMaterial`.
    ColorHSL color{0, 0, 1, 1};

    static CarMaterial CreateDefault() { return {.ident = "Metallic"}; }
    static CarMaterial CreateDefaultWindow() { return {.ident = "Window", .color = {0, 0, 0, 0.23f}}; }

    void Describe(Fields& fields);
};

}  // namespace vantrel
