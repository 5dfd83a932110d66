/*
 * Turns short drawings, read from data as corners, into the point lists and height curves that
 * models are made of. Corners are rounded into outlines, which can then be inset, cut into
 * triangles or measured against a point. A profile works out its bends once, when it is
 * constructed, and evaluating it only sums them. Direction matters: insetting and triangulating
 * take the left of each side as the inside, while the signed distance accepts either direction.
 */
#include "tools/bake/model/Outline.h"

#include <numeric>

namespace vantrel {
namespace {

float Turn(Vec2 a, Vec2 b, Vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

Vec2 LeftOf(Vec2 from, Vec2 to) {
    return Normalize(Vec2(from.y - to.y, to.x - from.x));
}

}  // namespace

void Codec<Corner>::Read(Corner& field, const Value& value, Reader&) {
    const std::vector<Value>& numbers = value.AsList();
    if (numbers.size() != 2 && numbers.size() != 3) value.Fail("expected [x, y] or [x, y, rounding]");
    field = {{numbers[0].AsFloat(), numbers[1].AsFloat()}, numbers.size() == 3 ? numbers[2].AsFloat() : -1};
}

Value Codec<Corner>::Write(const Corner& field) {
    return Value::List({field.point.x, field.point.y, field.rounding});
}

Outline RoundCorners(std::span<const Corner> corners, float defaultRounding, int steps, bool isClosed) {
    Outline outline;
    const auto add = [&](Vec2 point) {
        if (outline.empty() || Distance(point, outline.back()) > 1e-5f) outline.push_back(point);
    };
    const size_t count = corners.size();
    for (size_t i = 0; i < count; ++i) {
        const Vec2 point = corners[i].point;
        const float rounding = corners[i].rounding < 0 ? defaultRounding : corners[i].rounding;
        if (rounding == 0 || (!isClosed && (i == 0 || i + 1 == count))) {
            add(point);
            continue;
        }
        const auto towards = [&](size_t other) {
            const Vec2 side = corners[other % count].point - point;
            return point + LimitLength(side * 0.5f, rounding);
        };
        const Vec2 from = towards(i + count - 1), to = towards(i + 1);
        for (int step = 0; step <= steps; ++step) {
            const float t = static_cast<float>(step) / static_cast<float>(steps);
            add(Mix(Mix(from, point, t), Mix(point, to, t), t));
        }
    }
    if (isClosed && outline.size() > 1 && Distance(outline.front(), outline.back()) <= 1e-5f) outline.pop_back();
    return outline;
}

std::vector<Vec3> Spline(std::span<const Vec3> points, int steps) {
    if (points.size() < 3) return {points.begin(), points.end()};
    std::vector<Vec3> curve;
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        const Vec3 b = points[i], c = points[i + 1];
        // The curve at a piece is shaped by the points on either side of it, so at the ends a
        // missing one is made by mirroring. A piece leaves out its own end, since the next starts
        // there: 3 points with 4 steps give 9.
        const Vec3 a = i > 0 ? points[i - 1] : 2.f * b - c;
        const Vec3 d = i + 2 < points.size() ? points[i + 2] : 2.f * c - b;
        for (int step = 0; step < steps; ++step) {
            const float t = static_cast<float>(step) / static_cast<float>(steps);
            curve.push_back(b +
                            0.5f * t * (c - a + t * (2.f * a - 5.f * b + 4.f * c - d + t * (3.f * (b - c) + d - a))));
        }
    }
    curve.push_back(points.back());
    return curve;
}

Outline Oval(Vec2 size, int points, float squareness) {
    Outline outline;
    // The sign is put back because a fractional power needs a positive base. With a squareness of
    // 4 the exponent is 0.5, which pushes 0.707 on the diagonal out to 0.841.
    const auto bulge = [&](float value) { return Sign(value) * std::pow(std::abs(value), 2 / squareness); };
    for (int i = 0; i < points; ++i) {
        const float angle = 2 * PI * (static_cast<float>(i) + 0.5f) / static_cast<float>(points);
        outline.push_back(Vec2(bulge(std::cos(angle)), bulge(std::sin(angle))) * size * 0.5f);
    }
    return outline;
}

float SignedArea(const Outline& outline) {
    float area = 0;
    for (size_t i = 2; i < outline.size(); ++i) area += Turn(outline[0], outline[i - 1], outline[i]);
    return area / 2;
}

Outline Inset(const Outline& outline, float distance) {
    Outline inset;
    const size_t count = outline.size();
    for (size_t i = 0; i < count; ++i) {
        const Vec2 before = LeftOf(outline[(i + count - 1) % count], outline[i]);
        const Vec2 after = LeftOf(outline[i], outline[(i + 1) % count]);
        // Dividing by 1 + dot puts the new corner where both moved sides cross: at a right angle
        // the normals (0, 1) and (-1, 0) add up to a move of (-1, 1) times the distance. The floor
        // of 0.3 limits the spike at sharp corners to about 2.6 distances. Points keep their count
        // and order, so the same index matches in both outlines.
        inset.push_back(outline[i] + (before + after) * (distance / std::max(1 + Dot(before, after), 0.3f)));
    }
    return inset;
}

std::vector<std::array<int, 3>> Triangulate(const Outline& outline) {
    std::vector<int> left(outline.size());
    std::iota(left.begin(), left.end(), 0);
    std::vector<std::array<int, 3>> triangles;
    while (left.size() >= 3) {
        const size_t count = left.size();
        const auto earAt = [&](size_t i) {
            return std::array{left[(i + count - 1) % count], left[i], left[(i + 1) % count]};
        };
        // Cuts off the corner with the shortest closing line first, which avoids long slivers. If
        // no corner qualifies, best stays 0 and the first one is cut regardless, so the loop ends
        // and n points give n - 2 triangles.
        size_t best = 0;
        float shortest = std::numeric_limits<float>::max();
        for (size_t i = 0; i < count; ++i) {
            const std::array ear = earAt(i);
            const Vec2 a = outline[ear[0]], b = outline[ear[1]], c = outline[ear[2]];
            const auto isInside = [&](int other) {
                const Vec2 p = outline[other];
                // Points that coincide with a corner of the ear do not block it, so an outline may
                // touch itself at doubled points.
                return p != a && p != b && p != c && Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 && Turn(c, a, p) >= 0;
            };
            if (Distance(a, c) >= shortest || Turn(a, b, c) <= 0 || std::ranges::any_of(left, isInside)) continue;
            best = i;
            shortest = Distance(a, c);
        }
        triangles.push_back(earAt(best));
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(best));
    }
    return triangles;
}

float SignedDistance(const Outline& outline, Vec2 point) {
    float nearest = std::numeric_limits<float>::max();
    bool isInside = false;
    for (size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
        const Vec2 side = outline[j] - outline[i], offset = point - outline[i];
        const float along = Saturate(Dot(offset, side) / std::max(LengthSquared(side), 1e-12f));
        nearest = std::min(nearest, LengthSquared(offset - side * along));
        // Counts the sides that cross a level line to the right of the point; an odd number means
        // inside. Comparing with > on both ends counts a shared end once and rules out side.y = 0
        // in the division.
        if ((outline[i].y > point.y) != (outline[j].y > point.y) && offset.x < side.x * offset.y / side.y) {
            isInside = !isInside;
        }
    }
    return isInside ? -std::sqrt(nearest) : std::sqrt(nearest);
}

Profile::Profile(std::vector<Corner> corners) : _corners(std::move(corners)) {
    if (_corners.size() < 2) return;
    const auto side = [&](size_t i) { return _corners[i + 1].point - _corners[i].point; };
    _firstSlope = side(0).y / side(0).x;
    for (size_t i = 1; i + 1 < _corners.size(); ++i) {
        const Vec2 before = side(i - 1), after = side(i);
        // Without a rounding, the reach is the mean of the two lengths, but at most twice the
        // shorter: lengths of 1 and 5 give 2, not 3. A rounding of 0 becomes 1e-4, since the reach
        // is a divisor later.
        const float natural = std::min((before.x + after.x) / 2, 2 * std::min(before.x, after.x));
        const float reach = _corners[i].rounding < 0 ? natural : std::max(_corners[i].rounding, 1e-4f);
        _bends.push_back({_corners[i].point.x, after.y / after.x - before.y / before.x, reach});
    }
}

float Profile::operator()(float x) const {
    float y = _corners[0].point.y + _firstSlope * (x - _corners[0].point.x);
    for (const Bend& bend : _bends) {
        const float near = std::max(1 - std::abs(x - bend.x) / bend.reach, 0.f);
        // Within the reach the cubic term makes the slope change gradually, with a curvature that
        // rises to the bend and falls again; outside it the lines are exact. The curve misses the
        // corner itself: a slope change of 1 with a reach of 0.6 lifts it there by 0.1. Bends that
        // overlap simply add up.
        y += bend.slopeChange * (std::max(x - bend.x, 0.f) + near * near * near * bend.reach / 6);
    }
    return y;
}

void Codec<Profile>::Read(Profile& field, const Value& value, Reader& reader) {
    if (!value.IsList()) {
        field = value.AsFloat();
        return;
    }
    std::vector<Corner> corners;
    reader.Read(corners, value);
    // Equal x is refused too, because slopes are divided by the difference in x.
    const auto goesBack = [](const Corner& a, const Corner& b) { return b.point.x <= a.point.x; };
    if (corners.empty() || std::ranges::adjacent_find(corners, goesBack) != corners.end()) {
        value.Fail("a profile needs points in rising order of x");
    }
    field = Profile(std::move(corners));
}

Value Codec<Profile>::Write(const Profile& field) {
    return WriteValue(field.Corners());
}

}  // namespace vantrel
