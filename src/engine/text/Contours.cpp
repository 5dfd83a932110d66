/*
 * Reads path text into polylines and turns them into a grid of distances, positive inside the
 * shape and negative outside. Curves and arcs are flattened while parsing, so the later steps deal
 * only with straight segments. A stroke needs just the distance to its centre line. A filled shape
 * also needs winding numbers, first to drop edges buried under overlaps and then to choose the
 * sign.
 */
#include "engine/text/Contours.h"

#include "engine/core/Strings.h"
#include "engine/data/Value.h"

namespace vantrel {
namespace {

constexpr int CURVE_PIECES = 10;
constexpr float ARC_PIECE_DEGREES = 5;

struct Segment {
    Vec2 from, to;

    /// Where it passes the height `y`, and whether upwards (1), downwards (-1) or not at all (0).
    std::pair<float, int> Crossing(float y) const {
        // An end exactly at `y` counts as below it, so a corner shared by two rising segments is
        // counted once. Level segments never cross, which also rules out a division by zero. From
        // (0, 0) to (4, 2), the height 1 is crossed upwards at x = 2.
        if ((from.y <= y) == (to.y <= y)) return {0, 0};
        return {Mix(from.x, to.x, (y - from.y) / (to.y - from.y)), to.y > from.y ? 1 : -1};
    }
};

std::vector<Segment> SegmentsOf(const Contours& contours) {
    std::vector<Segment> segments;
    for (const std::vector<Vec2>& line : contours.lines) {
        // A stroke stays open, while a filled line gets a segment from its last point back to its
        // first. A stroked line must hold at least one point, or the subtraction wraps round.
        const size_t count = contours.strokeWidth > 0 ? line.size() - 1 : line.size();
        for (size_t i = 0; i < count; ++i) {
            const Segment segment{line[i], line[(i + 1) % line.size()]};
            // A segment without length has no direction and would give `EdgesOf` zero pieces to
            // divide by.
            if (segment.from != segment.to) segments.push_back(segment);
        }
    }
    return segments;
}

bool IsCovered(const std::vector<Segment>& segments, Vec2 point) {
    int winding = 0;
    for (const Segment& segment : segments) {
        const auto [x, direction] = segment.Crossing(point.y);
        // Sums the crossings to the left of the point. A sum other than zero means inside, so
        // contours that run the same way merge where they overlap.
        if (x < point.x) winding += direction;
    }
    return winding != 0;
}

/// Leaves out the stretches that are buried where one contour overlaps another.
std::vector<Segment> EdgesOf(const std::vector<Segment>& segments) {
    std::vector<Segment> edges;
    for (const Segment& segment : segments) {
        const Vec2 along = segment.to - segment.from;
        // A short sideways step, used to probe the cover on both sides of a piece.
        const Vec2 aside = Normalize(Vec2(-along.y, along.x)) * 0.05f;
        // Pieces are at most 2 long: a length of 5 gives 3 pieces of about 1.67.
        const int pieces = CeilToInt(Length(along) / 2);
        const Vec2 step = along / static_cast<float>(pieces);
        bool isOpen = false;
        for (int i = 0; i < pieces; ++i) {
            const Vec2 from = segment.from + step * static_cast<float>(i);
            const Vec2 middle = from + step * 0.5f;
            // With cover on both sides the piece is buried, and with none it bounds nothing.
            const bool isEdge = IsCovered(segments, middle + aside) != IsCovered(segments, middle - aside);
            // Neighbouring edge pieces grow into one segment. A buried piece in between starts a
            // new one.
            if (isEdge && !isOpen) edges.push_back({from, from});
            if (isEdge) edges.back().to = from + step;
            isOpen = isEdge;
        }
    }
    return edges;
}

std::vector<float> UnsignedDistances(const std::vector<Segment>& segments, Int2 size, float reach) {
    // Distances stay squared until the end. Starting at the squared reach means that pixels
    // farther away read exactly `reach`.
    std::vector<float> distances(static_cast<size_t>(size.x) * size.y, reach * reach);
    for (const auto& [from, to] : segments) {
        // Only pixels within `reach` of the segment's box can change, so the rest are skipped.
        const Int2 first = glm::max(Int2(glm::min(from, to) - reach), 0);
        const Int2 last = glm::min(Int2(glm::max(from, to) + reach), size - 1);
        const Vec2 along = to - from;
        // Dividing by the squared length makes the dot product below run from 0 at `from` to 1 at
        // `to`.
        const Vec2 perLength = along / std::max(LengthSquared(along), 1e-12f);
        for (int y = first.y; y <= last.y; ++y) {
            for (int x = first.x; x <= last.x; ++x) {
                const Vec2 point = Vec2(x, y) + 0.5f - from;
                float& nearest = distances[y * size.x + x];
                // Clamping keeps the nearest point on the segment. From (0, 0) to (4, 0), the
                // point (6, 1) gives 1.5, clamped to 1, and a squared distance of 4 + 1 = 5.
                nearest = std::min(nearest, LengthSquared(point - along * Saturate(Dot(point, perLength))));
            }
        }
    }
    for (float& distance : distances) distance = std::sqrt(distance);
    return distances;
}

void NegateOutside(std::vector<float>& distances, Int2 size, const std::vector<Segment>& segments) {
    // The extra slot takes crossings to the right of the last pixel centre, and the loop below
    // never reads it.
    std::vector<int> turns(size.x + 1);
    for (int y = 0; y < size.y; ++y) {
        std::ranges::fill(turns, 0);
        for (const Segment& segment : segments) {
            const auto [x, direction] = segment.Crossing(static_cast<float>(y) + 0.5f);
            // A crossing counts from the first pixel whose centre is not left of it: 2.3 goes to
            // pixel 2, 2.7 to pixel 3. One left of the grid goes to pixel 0 and so affects the
            // whole row.
            if (direction != 0) turns[Clamp(CeilToInt(x - 0.5f), 0, size.x)] += direction;
        }
        int winding = 0;
        for (int x = 0; x < size.x; ++x) {
            winding += turns[x];
            if (winding == 0) distances[y * size.x + x] *= -1;
        }
    }
}

// Consumes words from left to right, and commands and numbers must be separate words. "M 0 0 4 0 V
// 3" gives one line through (0, 0), (4, 0) and (4, 3).
class PathReader {
public:
    explicit PathReader(std::string_view path) : _words(Strings::Split(Strings::Replace(path, "\n", " "), ' ')) {
        std::erase(_words, "");
    }

    Contours Run() {
        char command = 0;
        while (_next < _words.size()) {
            // Further numbers repeat the command, and those after a move draw lines.
            if (!Strings::ParseNumber(_words[_next]) || command == 'Z') {
                // Longer words become '?', which `Apply` rejects. A number after Z also lands here
                // and is rejected, since Z takes none and cannot be repeated.
                command = _words[_next].size() == 1 ? _words[_next][0] : '?';
                ++_next;
            } else if (command == 'M') {
                command = 'L';
            }
            Apply(command);
        }
        return std::move(_contours);
    }

private:
    void Apply(char command) {
        if (command == 'M') return _contours.MoveTo(Point());
        if (command == 'O') return Circle();
        // The commands below continue from the last point, so there must be one.
        if (_contours.lines.empty()) throw DataError("a path starts with M or O");

        const Vec2 last = _contours.lines.back().back();
        switch (command) {
            case 'L': return _contours.LineTo(Point());
            case 'H': return _contours.LineTo({Number(), last.y});
            case 'V': return _contours.LineTo({last.x, Number()});
            // Repeating the first point closes a stroke. In a filled shape the closing segment
            // then has no length and is dropped.
            case 'Z': return _contours.LineTo(_contours.lines.back().front());
            case 'Q': {
                // Read into a local first, because the evaluation order of function arguments is
                // not fixed.
                const Vec2 control = Point();
                return _contours.CurveTo(control, Point());
            }
            case 'C': {
                const Vec2 first = Point(), second = Point();
                return _contours.CurveTo(first, second, Point());
            }
            case 'A': {
                const Vec2 center = Point();
                const float radius = Number(), from = Number();
                return Arc(center, radius, from, Number());
            }
            default: throw DataError("a path has an unknown command");
        }
    }

    void Circle() {
        const Vec2 center = Point();
        const float radius = Number();
        _contours.lines.emplace_back();
        // A negative radius runs the circle the other way. Inside a circle of positive radius its
        // winding cancels to 0, which cuts a hole.
        Arc(center, std::abs(radius), 0, 360 * Sign(radius));
    }

    void Arc(Vec2 center, float radius, float from, float to) {
        // A quarter turn gives 18 pieces and 19 points. At least one piece is kept, so equal
        // angles do not divide by zero.
        const int pieces = std::max(1, CeilToInt(std::abs(to - from) / ARC_PIECE_DEGREES));
        for (int i = 0; i <= pieces; ++i) {
            const float angle = Mix(from, to, static_cast<float>(i) / static_cast<float>(pieces)) * DEG_TO_RAD;
            _contours.LineTo(center + Vec2(std::cos(angle), std::sin(angle)) * radius);
        }
    }

    // Braces evaluate from left to right, so x is read before y. Parentheses would not promise
    // that.
    Vec2 Point() { return {Number(), Number()}; }

    float Number() {
        const std::optional<double> number =
            _next < _words.size() ? Strings::ParseNumber(_words[_next++]) : std::nullopt;
        if (!number) throw DataError("a path lacks a number");
        return static_cast<float>(*number);
    }

    std::vector<std::string> _words;
    size_t _next = 0;
    Contours _contours;
};

}  // namespace

Contours Contours::Parse(std::string_view path) {
    return PathReader(path).Run();
}

void Contours::CurveTo(Vec2 control, Vec2 point) {
    // The same curve as a cubic, whose controls lie two thirds of the way from each end to
    // `control`. From (0, 0) by (3, 3) to (6, 0), they are (2, 2) and (4, 2).
    CurveTo(Mix(lines.back().back(), control, 2.f / 3), Mix(point, control, 2.f / 3), point);
}

void Contours::CurveTo(Vec2 firstControl, Vec2 secondControl, Vec2 point) {
    // A copy, since `LineTo` extends the line it comes from. The line must already have a point.
    const Vec2 start = lines.back().back();
    // Starts at 1 because the start point is already in the line. At the last step `t` is 1, so
    // the curve ends on `point`.
    for (int i = 1; i <= CURVE_PIECES; ++i) {
        const float t = static_cast<float>(i) / CURVE_PIECES, s = 1 - t;
        LineTo(start * (s * s * s) + firstControl * (3 * s * s * t) + secondControl * (3 * s * t * t) +
               point * (t * t * t));
    }
}

void Contours::Transform(Vec2 scale, Vec2 shift) {
    // Only the horizontal scale widens the stroke, and a mirroring one must not make the width
    // negative.
    strokeWidth *= std::abs(scale.x);
    for (std::vector<Vec2>& line : lines) {
        for (Vec2& point : line) point = point * scale + shift;
    }
}

Rect Contours::Box() const {
    if (lines.empty()) return {};
    Rect box{lines[0][0], lines[0][0]};
    for (const std::vector<Vec2>& line : lines) {
        for (const Vec2& point : line) box = {glm::min(box.min, point), glm::max(box.max, point)};
    }
    // A stroke reaches half its width beyond its points. For a filled shape of width 0 this adds
    // nothing.
    return {box.min - strokeWidth / 2, box.max + strokeWidth / 2};
}

std::vector<float> Contours::Distances(Int2 size, float reach) const {
    const std::vector<Segment> segments = SegmentsOf(*this);
    if (strokeWidth > 0) {
        // The reach grows by half the width, so the result still falls to `-reach` outside. With
        // width 4 and reach 3, the centre line gives 2 - 0 = 2 and far pixels 2 - 5 = -3.
        std::vector<float> distances = UnsignedDistances(segments, size, reach + strokeWidth / 2);
        for (float& distance : distances) distance = std::min(strokeWidth / 2 - distance, reach);
        return distances;
    }
    std::vector<float> distances = UnsignedDistances(EdgesOf(segments), size, reach);
    // Takes all the segments, not just the edges, because the winding count needs the buried ones
    // too.
    NegateOutside(distances, size, segments);
    return distances;
}

}  // namespace vantrel
