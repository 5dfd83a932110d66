/*
 * Turns a figure's data into one function that gives the signed distance of a point. Compile makes
 * a function for each piece, nested figures included, and joins them by taking the smallest
 * distance. The point is carried back into the space of the pieces once for each copy, so the
 * pieces themselves are never moved. The result holds its own copies of all it needs and can
 * outlive the figure.
 */
#include "tools/bake/model/Figure.h"

namespace vantrel {
namespace {

// Stands for "nothing near", and is where each search for a minimum starts. Coordinates have to
// stay well within it.
constexpr float FAR = 1000;
constexpr int CORNER_STEPS = 8;

using Distances = Figure::Distances;

/// Saves measuring a long outline from afar.
Distances Boxed(const Outline& points, float margin, float reach, Distances exact) {
    // The box starts inside out, so the first point sets both corners.
    Vec2 low(FAR), high(-FAR);
    for (const Vec2& point : points) {
        low = glm::min(low, point - margin);
        high = glm::max(high, point + margin);
    }
    return [=](Vec2 point) {
        // The box holds the whole shape, so the distance to it is never more than the true one.
        // Where it exceeds the reach the true one does too, and the exact measure can be skipped.
        const float outside = Distance(point, glm::clamp(point, low, high));
        return outside > reach ? outside : exact(point);
    };
}

// Needs at least one width, which Compile checks, since the last index is taken as size minus one.
Distances Stroke(const Outline& points, const std::vector<float>& widths) {
    std::vector<float> radii{0.f};
    for (size_t i = 1; i < points.size(); ++i) radii.push_back(radii.back() + Distance(points[i - 1], points[i]));
    const float length = std::max(radii.back(), 1e-6f);
    for (float& radius : radii) {
        const float place = radius / length * static_cast<float>(widths.size() - 1);
        const auto index = static_cast<size_t>(place);
        radius = Mix(widths[index], widths[std::min(index + 1, widths.size() - 1)], place - std::floor(place)) / 2;
    }
    return [=](Vec2 point) {
        float nearest = FAR;
        for (size_t i = 1; i < points.size(); ++i) {
            const Vec2 side = points[i] - points[i - 1], offset = point - points[i - 1];
            const float t = Saturate(Dot(offset, side) / LengthSquared(side));
            nearest = std::min(nearest, Length(offset - side * t) - Mix(radii[i - 1], radii[i], t));
        }
        return nearest;
    };
}

std::vector<Distances> CompileAll(const std::vector<Figure>& figures, float reach) {
    std::vector<Distances> compiled;
    for (const Figure& figure : figures) compiled.push_back(figure.Compile(reach));
    return compiled;
}

float Nearest(const std::vector<Distances>& figures, Vec2 point) {
    float nearest = FAR;
    for (const Distances& figure : figures) nearest = std::min(nearest, figure(point));
    return nearest;
}

// Scales, then slants, then turns, then moves. The slant counts y after scaling: scale (1, 2) and
// slant 0.5 take (0, 1) to (1, 2).
Mat3 Placement(Vec2 scale, float slant, float degrees, Vec2 position) {
    const float sine = std::sin(degrees * DEG_TO_RAD), cosine = std::cos(degrees * DEG_TO_RAD);
    return Mat3(cosine, sine, 0, -sine, cosine, 0, position.x, position.y, 1) *
           Mat3(scale.x, 0, 0, slant * scale.y, scale.y, 0, 0, 0, 1);
}

}  // namespace

Distances Figure::Compile(float reach) const {
    // Growing and stroking shift the edge away from that of the pieces, so these must be exact
    // further out. Reach 0.1, grow 0.2 and stroke 0.05 give 0.35.
    const float innerReach = reach + std::max(grow, 0.f) + stroke;
    std::vector<Distances> pieces = CompileAll(plus, innerReach);
    if (outline.size() >= 3) {
        const Outline points = RoundCorners(outline, rounding, CORNER_STEPS);
        pieces.push_back(Boxed(points, 0, innerReach, [points](Vec2 point) { return SignedDistance(points, point); }));
    }
    if (!line.empty()) {
        if (widths.empty()) throw DataError("a line needs its widths");
        const Outline points = RoundCorners(line, rounding, CORNER_STEPS, false);
        pieces.push_back(Boxed(points, std::ranges::max(widths) / 2, innerReach, Stroke(points, widths)));
    }
    if (circle) pieces.emplace_back([disc = *circle](Vec2 point) { return Distance(point, Vec2(disc)) - disc.z; });

    std::vector<std::pair<Mat3, float>> copies;
    Mat3 placement = Placement(scale, slant, rotation, position);
    for (int i = 0; i < count; ++i) {
        // The inverse takes a point back to the piece, and the root of the determinant turns the
        // distance found there into outer units. For scale (2, 8) that is 4, a mean, so uneven
        // scales give approximate distances.
        copies.emplace_back(glm::inverse(placement), std::sqrt(std::abs(glm::determinant(placement))));
        // Multiplied from the left, so each step acts on the copy before as it stands: from the
        // origin, shrink 0.5 and step (1, 0) put the copies at x = 0, 1 and 1.5.
        placement = Placement(Vec2(shrink), 0, turn, step) * placement;
    }
    if (mirror) {
        for (int i = 0; i < count; ++i)
            copies.emplace_back(copies[i].first * Placement({-1, 1}, 0, 0, {}), copies[i].second);
    }

    // Holes and limits are measured at the unmoved point, so they are neither copied nor scaled
    // with the pieces, and the plain reach is enough for them.
    return [pieces, copies, grown = grow, band = stroke, holes = CompileAll(minus, reach),
            limits = CompileAll(within, reach)](Vec2 point) {
        float nearest = FAR;
        for (const auto& [toCopy, size] : copies) {
            const float distance = Nearest(pieces, Vec2(toCopy * Vec3(point, 1))) - grown;
            // With a band of 0.2, a point 0.05 inside the edge gives -0.05 and is drawn, while one
            // 0.15 inside gives 0.05 and is not.
            nearest = std::min(nearest, (band > 0 ? std::abs(distance) - band / 2 : distance) * size);
        }
        // Without limits, Nearest would return FAR and the maximum would wipe out the drawing,
        // hence the test. Holes need none, as -FAR changes nothing.
        if (!limits.empty()) nearest = std::max(nearest, Nearest(limits, point));
        return std::max(nearest, -Nearest(holes, point));
    };
}

void Figure::Describe(Fields& fields) {
    fields("outline", outline);
    fields("line", line);
    fields("widths", widths);
    fields("rounding", rounding);
    fields("circle", circle);
    fields("plus", plus);
    fields("grow", grow);
    fields("stroke", stroke);
    fields("scale", scale);
    fields("slant", slant);
    fields("rotation", rotation);
    fields("position", position);
    fields("count", count);
    fields("shrink", shrink);
    fields("turn", turn);
    fields("step", step);
    fields("mirror", mirror);
    fields("minus", minus);
    fields("within", within);
}

}  // namespace vantrel
