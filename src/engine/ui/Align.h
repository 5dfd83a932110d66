#pragma once

#include "engine/data/Fields.h"

namespace vantrel {

enum class Align { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// From (0, 0) at the bottom left to (1, 1) at the top right.
inline Vec2 PointOf(Align align) {
    const int index = static_cast<int>(align), column = index % 3, row = index / 3;
    return Vec2(column, 2 - row) / 2.f;
}

enum class Dimension { Width, Height };

inline float& Along(Vec2& vector, Dimension dimension) {
    return dimension == Dimension::Width ? vector.x : vector.y;
}
inline float Along(const Vec2& vector, Dimension dimension) {
    return dimension == Dimension::Width ? vector.x : vector.y;
}

/// In a file: one number, [sides, top and bottom] or [left, bottom, right, top].
struct Insets {
    float left = 0, bottom = 0, right = 0, top = 0;

    Vec2 Total() const { return {left + right, bottom + top}; }
    bool operator==(const Insets&) const = default;
};

DECLARE_CODEC(Insets);

}  // namespace vantrel
