#pragma once

#include <functional>
#include <optional>

#include "tools/bake/model/Outline.h"

namespace vantrel {

/// A flat drawing, as data. It is the union of its outline, line, circle and `plus` figures; the rest is applied in
/// the order of the fields.
struct Figure {
    /// The distance from the drawing, negative inside.
    using Distances = std::function<float(Vec2)>;

    std::vector<Corner> outline;
    std::vector<Corner> line;
    std::vector<float> widths;   ///< Of the line, spread evenly over its length.
    float rounding = 0;          ///< For the corners that name none.
    std::optional<Vec3> circle;  ///< x, y and radius.
    std::vector<Figure> plus;

    float grow = 0;
    float stroke = 0;  ///< Above zero, only a band of this width along the edge is drawn.
    Vec2 scale{1};
    float slant = 0;     ///< How far x leans for each unit of y.
    float rotation = 0;  ///< Degrees, anticlockwise.
    Vec2 position;
    int count = 1;  ///< Copies in all. Each is the one before, scaled by `shrink`, turned by `turn`, moved by `step`.
    float shrink = 1;
    float turn = 0;
    Vec2 step;
    bool mirror = false;  ///< Adds the reflection across x = 0.
    std::vector<Figure> minus;
    std::vector<Figure> within;

    /// Within `reach` of the drawing the distances are true; further off they are only too large.
    Distances Compile(float reach = 0.1f) const;

    void Describe(Fields& fields);
};

}  // namespace vantrel
