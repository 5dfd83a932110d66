#pragma once

#include <span>
#include <vector>

#include "tools/bake/model/Outline.h"

namespace vantrel {

inline Vec3 AtHeight(Vec2 place, float height) {
    return {place.x, height, place.y};
}
inline float YawOf(Vec3 direction) {
    return std::atan2(direction.x, direction.z) * RAD_TO_DEG;
}

/// A curve over the ground, as points about a metre apart. Distances are measured in the ground plane; a closed line
/// takes any distance, and an open one holds its ends.
class CenterLine {
public:
    /// The last point of a closed line repeats the first.
    std::vector<Vec3> points;

    CenterLine() = default;
    /// Spreads its points evenly over straight pieces.
    CenterLine(std::span<const Vec3> path, bool isClosed);
    /// Straights joined by arcs, at height 0. A corner's rounding is the radius, which shrinks where it has no room.
    static CenterLine Through(std::span<const Corner> corners, bool isClosed);

    bool IsClosed() const { return _isClosed; }
    float Length() const { return _length; }
    float DistanceOf(size_t point) const { return _step * static_cast<float>(point); }
    /// How far apart two distances are, the shorter way round.
    float Gap(float from, float to) const;

    /// `offset` is in metres to the right.
    Vec3 At(float distance, float offset = 0) const;
    /// These two are level.
    Vec3 DirectionAt(float distance) const;
    Vec3 RightAt(float distance) const { return Cross(UP, DirectionAt(distance)); }
    /// Rise over run.
    float GradeAt(float distance) const;
    /// One over the radius, positive in a bend to the right.
    float CurvatureAt(float distance) const;
    /// The distance of the point that is nearest to `place`.
    float Nearest(Vec2 place) const;

    /// A part of the line, moved to the right.
    CenterLine Beside(float from, float to, float offset) const;
    /// Averages one value for each point over about `reach` metres. The ends of an open line stay.
    template <class T>
    void Smooth(std::vector<T>& values, float reach) const;

private:
    float _length = 0;
    float _step = 1;
    bool _isClosed = false;
};

template <class T>
void CenterLine::Smooth(std::vector<T>& values, float reach) const {
    const size_t last = values.size() - 1;
    std::vector<T> next = values;
    for (int pass = RoundToInt(2 * Square(reach / _step)); pass > 0; --pass) {
        for (size_t i = 1; i < last; ++i) next[i] = (values[i - 1] + values[i + 1]) * 0.25f + values[i] * 0.5f;
        if (_isClosed) next[0] = next[last] = (values[last - 1] + values[1]) * 0.25f + values[0] * 0.5f;
        values.swap(next);
    }
}

}  // namespace vantrel
