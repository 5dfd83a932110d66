#pragma once

#include "tools/bake/car/BodyForm.h"

namespace vantrel {

enum class BodyQuality {
    Full,
    Simple,  ///< For traffic: no hollows, frames or fine lines.
};

/// The colour that a slot's vertices have unless the recipe gives one.
Color DefaultColor(const std::string& slot);

/// Both halves of the sheet metal with all that is cut into it, the floor and the lining, by slot. `triangles` is the
/// budget of the outer skin. The painted slots share one atlas.
ShapesByMaterial BuildShell(const BodyForm& form, BodyQuality quality, int triangles);

}  // namespace vantrel
