#pragma once

#include "engine/math/Shapes.h"
#include "engine/scene/Component.h"

namespace vantrel {

/// The part of the world that its stage's map picture shows.
class MapBounds : public Component {
public:
    Bounds bounds;  ///< Only x and z matter. Left out, it is the `mapArea` of the stage's atlas.

    void Describe(Fields& fields) override { fields("bounds", bounds); }

private:
    void OnCreate() override;
};

}  // namespace vantrel
