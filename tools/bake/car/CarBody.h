#pragma once

#include "engine/render/model/Model.h"
#include "tools/bake/car/BodyDesign.h"

namespace vantrel {

/// A body with what the game needs to know about it.
struct CarBody : BodyDesign {
    std::string name;
    int triangles = 8000;  ///< Of the outer skin.
    float centerOfMassHeight = 0.45f;
    /// As the game's `CarMaterial`s are written.
    Value paint1, paint2;
    bool mirrorsWearPaint2 = false;
    bool spoilerWearsPaint2 = false;

    /// The template that the car's loader assembles a car on.
    ModelNode Build() const;
    /// About a thousand triangles with wheels of their own, for traffic and parked cars.
    ModelNode BuildSimple() const;

    void Describe(Fields& fields);
};

}  // namespace vantrel
