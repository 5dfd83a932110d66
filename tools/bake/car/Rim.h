#pragma once

#include "engine/render/model/Model.h"
#include "tools/bake/model/Figure.h"
#include "tools/bake/model/ModelPart.h"

namespace vantrel {

/// A rim, drawn face on in units of its radius. Its slots are "Paint", "Paint2" and "Trim".
struct Rim {
    int count = 5;       ///< How often the drawing goes round.
    Figure spoke;        ///< One of them, pointing up.
    Figure openings;     ///< Cut through whatever is solid.
    Figure inlay;        ///< Wears the second paint.
    float hub = 0.3f;    ///< Solid within this radius.
    float ring = 0.93f;  ///< Solid beyond it.
    float fillet = 0.03f;
    Profile dish;         ///< How far the face lies behind the lip, by radius.
    float depth = 0.11f;  ///< Of the spokes.
    float draft = 0.015f;
    float crown = 0.35f;  ///< How rounded the spokes are shaded.
    std::string wallSlot = "Paint", lipSlot = "Paint";
    int nuts = 5;
    int triangles = 240;  ///< Of the face.
    Value paint1, paint2;

    ModelNode Build() const;

    void Describe(Fields& fields);
};

}  // namespace vantrel
