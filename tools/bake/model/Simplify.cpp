/*
 * Thins a mesh by repeatedly moving a vertex onto a neighbour, which removes the triangles between
 * them. Each vertex carries a quadric, a sum of squared distances from the planes of its faces and
 * the lines of its borders, and the cost of a move is that sum at the neighbour's place. Rounds
 * refresh the moves that have gone stale, sort them and carry out the cheapest, until the budget
 * is met or no move is left. Removed triangles are only marked at first, so indices hold until the
 * final `Select`.
 */
#include "tools/bake/model/Simplify.h"

#include <numeric>

namespace vantrel {
namespace {

/// A position followed by a weighted normal.
using Point = std::array<double, 6>;

double Dot6(const Point& a, const Point& b) {
    return std::inner_product(a.begin(), a.end(), b.begin(), 0.0);
}

/// A weighted sum of squared distances from lines and planes.
class Quadric {
public:
    /// The line or plane through the points, measured in the first `dimensions` coordinates.
    static Quadric Through(std::initializer_list<Point> points, int dimensions, double weight) {
        Point origin = *points.begin();
        // Coordinates past `dimensions` are zeroed, so a border line measured in 3 ignores the
        // normal.
        std::fill(origin.begin() + dimensions, origin.end(), 0);
        std::array<Point, 2> axes{};
        for (size_t k = 0; k + 1 < points.size(); ++k) {
            Point axis{};
            for (int i = 0; i < dimensions; ++i) axis[i] = points.begin()[k + 1][i] - origin[i];
            // Makes the second axis perpendicular to the first. On the first pass `axes[0]` is
            // still zero and nothing is subtracted; with two points the second axis stays zero,
            // which leaves a line.
            const double shared = Dot6(axis, axes[0]);
            for (int i = 0; i < dimensions; ++i) axis[i] -= shared * axes[0][i];
            const double length = std::sqrt(Dot6(axis, axis));
            // Points that coincide or lie in a row span no plane, so they add no error.
            if (length < 1e-9) return {};
            for (int i = 0; i < dimensions; ++i) axes[k][i] = axis[i] / length;
        }
        // The squared distance is that to the origin point less its parts along both axes,
        // multiplied out. Each row stores its terms from the diagonal on, with the mixed ones
        // doubled, then its linear term; the constant comes last: 21 + 6 + 1 = 28. For the x axis
        // as a line, the point (3, 2, 0) gives 4. `At` must read in this same order.
        Quadric quadric;
        const double first = Dot6(origin, axes[0]), second = Dot6(origin, axes[1]);
        double* term = quadric._terms.data();
        for (int i = 0; i < 6; ++i) {
            for (int j = i; j < 6; ++j) {
                const double product = axes[0][i] * axes[0][j] + axes[1][i] * axes[1][j];
                *term++ = weight * (i == j ? (i < dimensions) - product : -2 * product);
            }
            *term++ = 2 * weight * (first * axes[0][i] + second * axes[1][i] - origin[i]);
        }
        *term = weight * (Dot6(origin, origin) - first * first - second * second);
        return quadric;
    }

    void operator+=(const Quadric& other) {
        for (size_t i = 0; i < _terms.size(); ++i) _terms[i] += other._terms[i];
    }

    double At(const Point& point) const {
        double sum = 0;
        const double* term = _terms.data();
        for (int i = 0; i < 6; ++i) {
            double row = 0;
            for (int j = i; j < 6; ++j) row += *term++ * point[j];
            sum += (row + *term++) * point[i];
        }
        return sum + *term;
    }

private:
    std::array<double, 28> _terms{};
};

class Simplifier {
public:
    Simplifier(Shape& shape, const SimplifySettings& settings)
        : _shape(shape),
          _settings(settings),
          _around(shape.vertices.size()),
          _errors(shape.vertices.size()),
          _moves(shape.vertices.size()),
          _left(static_cast<int>(shape.triangles.size())) {
        for (int t = 0; t < _left; ++t) {
            const auto [a, b, c] = shape.triangles[t].corners;
            const double area = Length(shape.AreaNormal(shape.triangles[t])) / 2;
            const Quadric face = Quadric::Through({PointOf(a), PointOf(b), PointOf(c)}, 6, area);
            for (const int corner : {a, b, c}) {
                _around[corner].push_back(t);
                _errors[corner] += face;
            }
        }
        // Needs `_around` complete, hence a second pass. A border edge is met from both ends, so
        // each end is held to its line.
        for (int v = 0; v < static_cast<int>(_around.size()); ++v) {
            for (const Link& link : LinksOf(v)) {
                if (!link.isBorder) continue;
                const double weight = Distance(Position(v), Position(link.to)) * settings.borderWeight;
                _errors[v] += Quadric::Through({PointOf(v), PointOf(link.to)}, 3, weight);
            }
        }
    }

    void Run() {
        while (_left > _settings.triangles && CollapseCheapest()) {
        }
        _shape = _shape.Select([](const Shape::Triangle& triangle) { return triangle.corners[0] != GONE; });
    }

private:
    static constexpr int GONE = -1;

    struct Link {
        int to, patch, faces;
        bool isBorder;
    };
    /// The best way to be rid of a vertex.
    struct Move {
        int to = GONE;
        double cost = 0;
        bool isStale = true;
    };

    Vec3 Position(int v) const { return _shape.vertices[v].position; }

    Point PointOf(int v) const {
        // Scaling the normal turns shading error into metres: normals 60 degrees apart differ by a
        // length of 1, which at a weight of 0.08 counts like 0.08 m.
        const Vec3 p = Position(v), n = _shape.vertices[v].normal * _settings.normalWeight;
        return {p.x, p.y, p.z, n.x, n.y, n.z};
    }

    bool Has(int t, int v) const { return std::ranges::count(_shape.triangles[t].corners, v) > 0; }

    std::vector<Link> LinksOf(int v) const {
        std::vector<Link> links;
        links.reserve(_around[v].size() + 1);
        for (const int t : _around[v]) {
            const auto& [corners, patch] = _shape.triangles[t];
            for (const int other : corners) {
                if (other == v) continue;
                const auto known = std::ranges::find(links, other, &Link::to);
                if (known == links.end()) {
                    links.push_back({other, patch, 1, true});
                } else {
                    // An edge is inside a patch only when exactly two faces of the same patch
                    // share it. An open edge keeps the `true` that it started with.
                    known->isBorder = ++known->faces != 2 || known->patch != patch;
                }
            }
        }
        return links;
    }

    /// How well a triangle agrees with the normals at its corners: 1 at best, negative when it is folded over.
    float Agreement(const std::array<int, 3>& corners) const {
        const Vec3 facing = _shape.AreaNormal({corners});
        float worst = 1;
        for (const int corner : corners) worst = std::min(worst, Dot(facing, _shape.vertices[corner].normal));
        return worst / (Length(facing) + 1e-12f);
    }

    bool CanCollapse(int from, const Link& link, const std::vector<Link>& links) const {
        int shared = 0;
        for (const Link& other : links) {
            if (other.to == link.to) continue;
            const bool isJoined = std::ranges::any_of(_around[link.to], [&](int t) { return Has(t, other.to); });
            shared += isJoined;
            if (isJoined || !_settings.longestEdge) continue;
            const Vec3 a = Position(link.to), b = Position(other.to);
            if (Distance(a, b) > _settings.longestEdge((a + b) / 2.f)) return false;
        }
        // The neighbours common to both ends must be just those across the faces on the edge, two
        // for an inner edge. A third would mean that the move folds separate parts of the surface
        // onto each other.
        if (shared != link.faces) return false;

        // New triangles may lean up to 60 degrees from their corner normals (a cosine of 0.5), or
        // as far as the worst one here already does. With 0.9 before, 0.6 after passes; with 0.3
        // before, 0.3 still passes.
        float before = 0.5f, after = 1;
        for (const int t : _around[from]) {
            std::array corners = _shape.triangles[t].corners;
            before = std::min(before, Agreement(corners));
            if (Has(t, link.to)) continue;
            std::ranges::replace(corners, from, link.to);
            after = std::min(after, Agreement(corners));
        }
        return after >= before;
    }

    Move BestMove(int from) const {
        const std::vector<Link> links = LinksOf(from);
        const auto borders = std::ranges::count_if(links, &Link::isBorder);
        Move best{.isStale = false};
        // No borders means a free vertex and two mean one along a border, which may only slide
        // along it. With any other number it is an end or a junction of borders and stays put.
        if (borders != 0 && borders != 2) return best;
        for (const Link& link : links) {
            if (borders > 0 && !link.isBorder) continue;
            // The second term settles ties on flat ground in favour of even triangles.
            const double span = LengthSquared(Position(from) - Position(link.to));
            const double cost = _errors[from].At(PointOf(link.to)) + 1e-6 * span * span;
            if ((best.to == GONE || cost < best.cost) && CanCollapse(from, link, links)) best = {link.to, cost, false};
        }
        return best;
    }

    void Collapse(int from, int to) {
        // Must come before `_around[from]` is emptied, since the links are read from it.
        for (const Link& link : LinksOf(from)) _moves[link.to].isStale = true;
        // Taking the list out first also keeps the erasing below from changing the list that is
        // being walked.
        for (const int t : std::exchange(_around[from], {})) {
            auto& corners = _shape.triangles[t].corners;
            if (Has(t, to)) {
                for (const int corner : corners) std::erase(_around[corner], t);
                corners.fill(GONE);
                --_left;
            } else {
                std::ranges::replace(corners, from, to);
                _around[to].push_back(t);
            }
        }
        // The survivor answers for the faces of all vertices merged into it, so error cannot creep
        // in unnoticed over many moves.
        _errors[to] += _errors[from];
        _moves[from] = {.isStale = false};
    }

    bool CollapseCheapest() {
        std::vector<std::pair<double, int>> order;
        for (int v = 0; v < static_cast<int>(_moves.size()); ++v) {
            if (_moves[v].isStale) _moves[v] = BestMove(v);
            if (_moves[v].to != GONE) order.emplace_back(_moves[v].cost, v);
        }
        std::ranges::sort(order);
        // Only the cheap end goes in one round, and less of it as the goal comes near.
        const size_t share = _left > 4 * _settings.triangles ? 3 : 10;
        // The extra one keeps a round from being empty while moves remain: 1000 moves at a share
        // of 10 leave 101.
        order.resize(std::min(order.size(), order.size() / share + 1));
        for (const auto& [cost, v] : order) {
            // A move on an inner edge removes two triangles, so the result can end one below the
            // budget.
            if (_left <= _settings.triangles) break;
            if (_moves[v].isStale) continue;
            const std::vector<Link> links = LinksOf(v);
            // Checked again because moves two steps away may have changed the triangles around the
            // target without marking this vertex stale. The link itself is still there: had the
            // target been removed, this vertex would be stale.
            if (CanCollapse(v, *std::ranges::find(links, _moves[v].to, &Link::to), links)) {
                Collapse(v, _moves[v].to);
            } else {
                _moves[v].isStale = true;
            }
        }
        // False ends `Run` even above the budget, when every remaining vertex is held in place.
        return !order.empty();
    }

    Shape& _shape;
    const SimplifySettings& _settings;
    std::vector<std::vector<int>> _around;  ///< The triangles at each vertex.
    std::vector<Quadric> _errors;
    std::vector<Move> _moves;
    int _left;
};

}  // namespace

void Simplify(Shape& shape, const SimplifySettings& settings) {
    Simplifier(shape, settings).Run();
}

}  // namespace vantrel
