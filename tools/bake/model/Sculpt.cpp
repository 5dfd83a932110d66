/*
 * Builds and reworks triangle surfaces from fields, functions of a point that are negative inside.
 * MeshField samples a field on a grid and pulls the resulting vertices onto its surface. Cut
 * splits triangles along the border of a region and gives those inside another patch, and Trim
 * uses it to drop what lies outside. AlignEdges flips edges to follow the field more closely,
 * Emboss moves patches to their own depths and joins them with walls, and Unwrap lays an open
 * surface flat for texture coordinates. The steps share the patch numbers and the direction of the
 * corners, which tells neighbours and outsides apart.
 */
#include "tools/bake/model/Sculpt.h"

#include <map>
#include <numeric>
#include <stdexcept>
#include <unordered_map>

namespace vantrel {
namespace {

using Vertex = Shape::Vertex;
using Triangle = Shape::Triangle;

// The direction counts: two neighbours that wind the same way hold their shared edge as (a, b) and
// (b, a), so looking up the reverse finds the triangle across.
uint64_t EdgeKey(int from, int to) {
    return static_cast<uint64_t>(from) << 32 | static_cast<uint32_t>(to);
}

// Walks down the slope to where the field is 0. Dividing by the squared slope allows for fields
// that are not true distances: a value of 0.1 with a slope of 2 moves the point by 0.05. The limit
// on each step stops a flat or creased spot from throwing the point far away. The normal is the
// slope from just before the last move.
Vertex OnSurface(const Field& field, Vec3 point, float longestStep) {
    Vec3 slope;
    for (int i = 0; i < 4; ++i) {
        const float value = field(point);
        slope = FieldSlope(field, point);
        point -= LimitLength(slope * (value / std::max(LengthSquared(slope), 1e-4f)), longestStep);
        if (std::abs(value) < 1e-4f) break;
    }
    return {point, Normalize(slope)};
}

/// Asks once about each edge that `mayBeSplit` accepts, and rebuilds the triangles around the new vertices.
template <class Filter, class Splitter>
void SplitEdges(Shape& shape, const Filter& mayBeSplit, const Splitter& split) {
    // Holds the vertex made for each edge, or -1 for a refusal. Both triangles at an edge get the
    // same answer from it, so no crack opens between them. For that, the filter must also answer
    // the same for an edge throughout a pass.
    std::unordered_map<uint64_t, int> middles;
    const auto middleOf = [&](int a, int b) {
        if (a > b) std::swap(a, b);
        if (!mayBeSplit(a, b)) return -1;
        const auto [entry, isNew] = middles.try_emplace(EdgeKey(a, b), -1);
        if (isNew) {
            if (const std::optional<Vertex> vertex = split(a, b)) entry->second = shape.Add(*vertex);
        }
        return entry->second;
    };
    for (size_t t = 0, count = shape.triangles.size(); t < count; ++t) {
        // This is a copy, because adding triangles may move the list. The new ones land beyond
        // count and are not looked at again in this pass.
        auto [v, patch] = shape.triangles[t];
        std::array m{middleOf(v[0], v[1]), middleOf(v[1], v[2]), middleOf(v[2], v[0])};
        const auto splits = std::ranges::count_if(m, [](int middle) { return middle >= 0; });
        if (splits == 0) continue;
        // Turns the triangle until the split edges come first, so that the code below needs one
        // layout for each number of splits. With m = {5, -1, 7} two turns give {7, 5, -1}, and v
        // turns along with it, which keeps the winding.
        while (m[0] < 0 || (splits == 2 && m[1] < 0)) {
            std::ranges::rotate(v, v.begin() + 1);
            std::ranges::rotate(m, m.begin() + 1);
        }
        shape.triangles[t].corners = {v[0], m[0], splits == 3 ? m[2] : v[2]};
        shape.AddTriangle(m[0], v[1], splits == 1 ? v[2] : m[1], patch);
        if (splits >= 2) shape.AddTriangle(m[0], m[1], splits == 3 ? m[2] : v[2], patch);
        if (splits == 3) shape.AddTriangle(m[2], m[1], v[2], patch);
    }
}

/// The field at the points of a grid. Blocks that lie clear of the surface take the value at their centre.
class Lattice {
public:
    // There is one more point than cells along each axis: 1 m in cells of 0.3 gives 4 cells and 5
    // points. The size has to stay declared before the values, since their count is computed from
    // it.
    Lattice(const Field& field, const Bounds& bounds, float cellSize)
        : size(glm::ceil(bounds.Size() / cellSize) + 1.f),
          _origin(bounds.min),
          _cellSize(cellSize),
          _values(static_cast<size_t>(size.x) * size.y * size.z) {
        constexpr int BLOCK = 4;
        ForEach({}, (size + BLOCK - 1) / BLOCK, [&](glm::ivec3 block) {
            const glm::ivec3 first = block * BLOCK;
            const float rough = field(Position(first) + cellSize * (BLOCK - 1) / 2);
            // The limit is 10 cells, while the furthest point of a block is about 2.6 cells from
            // its centre. The rough value therefore has the right sign for the whole block as long
            // as the field changes by less than about 3.8 per unit of length.
            const bool isClear = std::abs(rough) > cellSize * BLOCK * 2.5f;
            ForEach(first, glm::min(first + BLOCK, size),
                    [&](glm::ivec3 at) { _values[Index(at)] = isClear ? rough : field(Position(at)); });
        });
    }

    template <class Visitor>
    static void ForEach(glm::ivec3 first, glm::ivec3 end, const Visitor& visit) {
        for (int z = first.z; z < end.z; ++z) {
            for (int y = first.y; y < end.y; ++y) {
                for (int x = first.x; x < end.x; ++x) visit(glm::ivec3(x, y, z));
            }
        }
    }

    int Index(glm::ivec3 at) const { return at.x + size.x * (at.y + size.y * at.z); }
    Vec3 Position(glm::ivec3 at) const { return _origin + Vec3(at) * _cellSize; }
    float At(glm::ivec3 at) const { return _values[Index(at)]; }

    const glm::ivec3 size;

private:
    Vec3 _origin;
    float _cellSize;
    std::vector<float> _values;
};

/// Maps each directed edge to the triangle that has it.
std::unordered_map<uint64_t, const Triangle*> OwnersOfEdges(const Shape& shape) {
    // The pointers lead into the shape's own list, so they hold only until a triangle is added or
    // removed.
    std::unordered_map<uint64_t, const Triangle*> owners;
    for (const Triangle& triangle : shape.triangles) {
        for (int i = 0; i < 3; ++i) owners[EdgeKey(triangle.corners[i], triangle.corners[(i + 1) % 3])] = &triangle;
    }
    return owners;
}

// An edge is open when no triangle has its reverse. Taking links out of the map while following
// them ends a loop when it returns to its start, and what remains belongs to other loops. Longest
// means the most vertices, not the greatest length. A closed shape gives an empty list.
std::vector<int> LongestOpenEdge(const Shape& shape) {
    const auto owners = OwnersOfEdges(shape);
    std::map<int, int> next;
    for (const Triangle& triangle : shape.triangles) {
        for (int i = 0; i < 3; ++i) {
            const int from = triangle.corners[i], to = triangle.corners[(i + 1) % 3];
            if (!owners.contains(EdgeKey(to, from))) next[from] = to;
        }
    }
    std::vector<int> longest;
    while (!next.empty()) {
        std::vector<int> loop;
        for (auto link = next.extract(next.begin()); link; link = next.extract(link.mapped()))
            loop.push_back(link.key());
        if (loop.size() > longest.size()) longest = loop;
    }
    return longest;
}

using Weights = std::vector<std::vector<std::pair<int, double>>>;

/// Positive weights that make each vertex a mean of its neighbours. They cannot fold a triangle over.
Weights MeanValueWeights(const Shape& shape) {
    Weights weights(shape.vertices.size());
    for (const auto& [corners, patch] : shape.triangles) {
        for (int i = 0; i < 3; ++i) {
            const int own = corners[i], a = corners[(i + 1) % 3], b = corners[(i + 2) % 3];
            const glm::dvec3 toA = shape.vertices[a].position - shape.vertices[own].position;
            const glm::dvec3 toB = shape.vertices[b].position - shape.vertices[own].position;
            const double angle = std::atan2(glm::length(glm::cross(toA, toB)), glm::dot(toA, toB));
            // The clamp keeps the tangent positive and finite for needle-thin and flattened
            // corners. A neighbour shared by two triangles is entered twice, and the solver adds
            // both entries up.
            const double spread = std::tan(Clamp(angle, 0.001, 3.1) / 2);
            weights[own].emplace_back(a, spread / (glm::length(toA) + 1e-5));
            weights[own].emplace_back(b, spread / (glm::length(toB) + 1e-5));
        }
    }
    for (auto& row : weights) {
        double sum = 0;
        for (const auto& entry : row) sum += entry.second;
        // Rows sum to 1, so that a vertex becomes a true average. The weight from a to b differs
        // from that from b to a, which is why the solver cannot rely on symmetry.
        for (auto& entry : row) entry.second /= sum;
    }
    return weights;
}

/// Solves x - weights * x = fixed, by the stabilised biconjugate gradient method.
std::vector<double> SolveMeans(const Weights& weights, const std::vector<double>& fixed) {
    using Column = std::vector<double>;
    const size_t count = fixed.size();
    const auto apply = [&](const Column& x) {
        Column result = x;
        for (size_t i = 0; i < count; ++i) {
            for (const auto& [other, weight] : weights[i]) result[i] -= weight * x[other];
        }
        return result;
    };
    const auto dot = [](const Column& a, const Column& b) {
        return std::inner_product(a.begin(), a.end(), b.begin(), 0.0);
    };

    // A vertex with an empty row has x = fixed as its whole equation, so it starts out solved. The
    // others start at their fixed value too and are improved from there.
    Column x = fixed, residual = apply(x);
    for (size_t i = 0; i < count; ++i) residual[i] = fixed[i] - residual[i];
    const Column shadow = residual;
    Column direction = residual;
    for (int step = 0; step < 5000 && dot(residual, residual) > 1e-20; ++step) {
        const double rho = dot(shadow, residual);
        const Column pushed = apply(direction);
        const double alpha = rho / dot(shadow, pushed);
        for (size_t i = 0; i < count; ++i) residual[i] -= alpha * pushed[i];
        const Column bent = apply(residual);
        // If the first half of the step already solves the system, bent and residual are both 0.
        // The tiny term turns 0 / 0 into 0, and the loop then ends after x has been updated and
        // before omega is used as a divisor.
        const double omega = dot(bent, residual) / (dot(bent, bent) + 1e-300);
        for (size_t i = 0; i < count; ++i) {
            x[i] += alpha * direction[i] + omega * residual[i];
            residual[i] -= omega * bent[i];
        }
        if (omega == 0) break;
        const double beta = dot(shadow, residual) / rho * alpha / omega;
        for (size_t i = 0; i < count; ++i) direction[i] = residual[i] + beta * (direction[i] - omega * pushed[i]);
    }
    return x;
}

}  // namespace

// Compares the field on both sides of the point along each axis, which costs six calls. The result
// is not normalised: its length tells how fast the field changes, and OnSurface needs that.
Vec3 FieldSlope(const Field& field, Vec3 point) {
    constexpr float STEP = 0.001f;
    Vec3 slope;
    for (int axis = 0; axis < 3; ++axis) {
        Vec3 step;
        step[axis] = STEP;
        slope[axis] = (field(point + step) - field(point - step)) / (2 * STEP);
    }
    return slope;
}

Vec3 FieldNormal(const Field& field, Vec3 point) {
    return Normalize(FieldSlope(field, point));
}

// Gives each grid cell that the surface passes through one vertex, at the mean of the crossings on
// its edges, and joins these by quads. Edges at the border of the grid are left out because they
// lack cells on some side, so the bounds need a margin around the surface or it stays open there.
Shape MeshField(const Field& field, const Bounds& bounds, float cellSize) {
    const Lattice lattice(field, bounds, cellSize);
    Shape shape;
    std::unordered_map<int, int> vertexOfCell;
    std::vector<float> crossings;
    const auto vertexIn = [&](glm::ivec3 cell, Vec3 crossing) {
        const auto [entry, isNew] = vertexOfCell.try_emplace(lattice.Index(cell), shape.vertices.size());
        if (isNew) {
            shape.Add({});
            crossings.push_back(0);
        }
        shape.vertices[entry->second].position += crossing;
        ++crossings[entry->second];
        return entry->second;
    };
    // Each lattice edge that the surface crosses gives a quad between the four cells around it.
    Lattice::ForEach(glm::ivec3(1), lattice.size - 1, [&](glm::ivec3 at) {
        for (int axis = 0; axis < 3; ++axis) {
            glm::ivec3 along(0), u(0), v(0);
            along[axis] = u[(axis + 1) % 3] = v[(axis + 2) % 3] = 1;
            const float here = lattice.At(at), there = lattice.At(at + along);
            // A value of 0 counts as outside, so two values that pass this test differ and the
            // division below is defined. With -0.01 here and 0.03 there, the crossing lies at 0.25
            // of the edge.
            if ((here < 0) == (there < 0)) continue;
            // The quad runs along u and then v, which makes it face up the axis. That is outwards
            // only if the field rises that way, so otherwise the two are swapped.
            if (there < 0) std::swap(u, v);
            const Vec3 p = Mix(lattice.Position(at), lattice.Position(at + along), here / (here - there));
            const std::array quad{vertexIn(at - u - v, p), vertexIn(at - v, p), vertexIn(at, p), vertexIn(at - u, p)};
            shape.AddQuad(quad[0], quad[1], quad[2], quad[3]);
        }
    });
    for (size_t i = 0; i < crossings.size(); ++i) {
        // The mean of the crossings lies a little off a curved surface, so it is pulled back on,
        // by at most half a cell at a time.
        shape.vertices[i] = OnSurface(field, shape.vertices[i].position / crossings[i], cellSize / 2);
    }

    const auto& vertices = shape.vertices;
    // A dot product below 0.965 means that the normals at the ends differ by more than about 15
    // degrees. Such edges are halved up to twice, and the new vertices are put on the field
    // instead of the chord.
    for (int pass = 0; pass < 2; ++pass) {
        SplitEdges(
            shape, [&](int a, int b) { return Dot(vertices[a].normal, vertices[b].normal) < 0.965f; },
            [&](int a, int b) -> std::optional<Vertex> {
                const Vec3 from = vertices[a].position, to = vertices[b].position;
                return OnSurface(field, (from + to) / 2.f, Distance(from, to) / 4);
            });
    }
    return shape;
}

void Cut(Shape& shape, const Field& region, const std::function<int(int)>& repatch) {
    constexpr float ON_EDGE = 0.00005f, STRAIGHT = 0.0003f;
    const auto& vertices = shape.vertices;
    // Runs parallel to the vertices. A splitter below has to push one value exactly when it
    // returns a vertex, or later indices point at the wrong values.
    std::vector<float> values;
    const auto valueAt = [&](Vec3 point) {
        const float value = region(point);
        // A vertex this close counts as lying on the border, so that no sliver is cut off beside
        // it.
        return std::abs(value) < ON_EDGE ? 0 : value;
    };
    values.reserve(vertices.size());
    for (const Vertex& vertex : vertices) values.push_back(valueAt(vertex.position));

    // Corners and thin lines can slip between vertices, so edges on which the field is not straight are halved first.
    for (int pass = 0; pass < 3; ++pass) {
        // For a distance field the border can touch an edge only if the values at its ends add up
        // to no more than its length. The factor of 1.7 on the squares leaves about 30 percent to
        // spare.
        const auto isNear = [&](int a, int b) {
            return Square(std::abs(values[a]) + std::abs(values[b])) <
                   1.7f * LengthSquared(vertices[a].position - vertices[b].position);
        };
        SplitEdges(shape, isNear, [&](int a, int b) -> std::optional<Vertex> {
            const Vertex middle = Vertex::Between(vertices[a], vertices[b], 0.5f);
            const float value = valueAt(middle.position);
            if (std::abs(value - (values[a] + values[b]) / 2) < STRAIGHT) return std::nullopt;
            values.push_back(value);
            return middle;
        });
    }
    SplitEdges(
        shape, [&](int a, int b) { return values[a] * values[b] < 0; },
        [&](int a, int b) -> std::optional<Vertex> {
            float t = 0.5f;
            // Halves the interval, since the field need not be straight along the edge. The steps
            // go from 1/4 down to 1/8192, which is also the largest remaining error as a share of
            // the edge: about 0.012 mm on 10 cm.
            for (int halving = 2; halving < 14; ++halving) {
                const bool isOnFirstSide = region(Mix(vertices[a].position, vertices[b].position, t)) * values[a] > 0;
                t += std::ldexp(isOnFirstSide ? 1.f : -1.f, -halving);
            }
            values.push_back(0);
            return Vertex::Between(vertices[a], vertices[b], t);
        });
    for (Triangle& triangle : shape.triangles) {
        // After the splits no triangle has corners on both sides, so the sign of the sum is the
        // side of the whole. A sum of 0 means that all three corners lie on the border, and then
        // the centre decides.
        const float sum = values[triangle.corners[0]] + values[triangle.corners[1]] + values[triangle.corners[2]];
        if ((sum != 0 ? sum : region(shape.Center(triangle))) < 0) triangle.patch = repatch(triangle.patch);
    }
}

void Cut(Shape& shape, const Field& region, int patch) {
    Cut(shape, region, [patch](int) { return patch; });
}

// Negating the region makes its outside the part that Cut marks. The mark is -1, so triangles that
// already carry this patch are dropped as well.
void Trim(Shape& shape, const Field& region) {
    constexpr int OUTSIDE = -1;
    Cut(shape, [&](Vec3 point) { return -region(point); }, OUTSIDE);
    shape = shape.Select([](const Triangle& triangle) { return triangle.patch != OUTSIDE; });
}

void AlignEdges(Shape& shape, const Field& field, float normalWeight) {
    // Measures how far the middle of a straight edge is from the field, in position and in normal.
    // The normal weight sets how much a wrong shading direction counts against a wrong place.
    const auto errorOf = [&](int a, int b) {
        const Vertex middle = Vertex::Between(shape.vertices[a], shape.vertices[b], 0.5f);
        const Vertex exact = OnSurface(field, middle.position, 0.01f);
        return LengthSquared(exact.position - middle.position) +
               LengthSquared((exact.normal - middle.normal) * normalWeight);
    };
    const auto isUpright = [&](const Triangle& triangle) {
        // Each vertex normal must be within about 45 degrees of the face. The small constant also
        // refuses triangles with almost no area, for which a direction means nothing.
        const Vec3 facing = shape.AreaNormal(triangle);
        return std::ranges::all_of(triangle.corners, [&](int corner) {
            return Dot(facing, shape.vertices[corner].normal) > 0.7f * Length(facing) + 1e-7f;
        });
    };
    for (int pass = 0; pass < 4; ++pass) {
        std::unordered_map<uint64_t, const Triangle*> owners = OwnersOfEdges(shape);
        for (Triangle& own : shape.triangles) {
            for (int i = 0; i < 3; ++i) {
                const int a = own.corners[i], b = own.corners[(i + 1) % 3], c = own.corners[(i + 2) % 3];
                const auto across = owners.find(EdgeKey(b, a));
                // Open edges and those between two patches stay, so borders made by Cut survive.
                if (across == owners.end() || across->second->patch != own.patch) continue;
                Triangle& other = shape.triangles[across->second - shape.triangles.data()];
                // Subtracting the two shared corners leaves the third: 4, 7 and 9 with the edge 7,
                // 4 give 20 - 11 = 9.
                const int d = other.corners[0] + other.corners[1] + other.corners[2] - a - b;
                const Triangle first{{a, d, c}, own.patch}, second{{b, c, d}, own.patch};
                // If c and d are already joined elsewhere, a flip would give that edge too many
                // triangles. The new edge must have clearly less error, by the factor and the
                // small constant, which stops edges from flipping back and forth on flat ground.
                // The error comes last because it calls the field most.
                if (owners.contains(EdgeKey(c, d)) || owners.contains(EdgeKey(d, c)) || !isUpright(first) ||
                    !isUpright(second) || errorOf(c, d) > 0.7f * errorOf(a, b) - 1e-8f) {
                    continue;
                }
                own = first;
                other = second;
                owners.erase(across);
                owners.erase(EdgeKey(a, b));
                // Exactly these four directed edges are new or have changed hands. The edges (c,
                // a) and (d, b) stay with the triangles that had them.
                owners[EdgeKey(a, d)] = owners[EdgeKey(d, c)] = &own;
                owners[EdgeKey(b, c)] = owners[EdgeKey(c, d)] = &other;
            }
        }
    }
}

Shape Emboss(const Shape& surface, std::span<const Relief> reliefs) {
    struct Step {
        int from, to, upper, lower;
    };
    std::vector<Step> steps;
    std::map<std::pair<int, int>, Vec3> inwards;
    const auto owners = OwnersOfEdges(surface);
    for (const auto& [corners, patch] : surface.triangles) {
        for (int i = 0; i < 3; ++i) {
            const int from = corners[i], to = corners[(i + 1) % 3];
            const auto other = owners.find(EdgeKey(to, from));
            // A step is recorded from its shallower side only, so it gets one wall, and equal
            // depths get none. Patch numbers index the reliefs, so each needs an entry.
            if (other == owners.end() || reliefs[other->second->patch].depth <= reliefs[patch].depth) continue;
            steps.push_back({from, to, patch, other->second->patch});
            const Vec3 along = surface.vertices[to].position - surface.vertices[from].position;
            for (const int end : {from, to}) {
                // With corners anticlockwise, the edge crossed with the normal points out of the
                // upper triangle and into the lower patch. Summing over the edges at a vertex
                // gives a shared direction where the border bends.
                inwards[{end, steps.back().lower}] += Normalize(Cross(along, surface.vertices[end].normal));
            }
        }
    }
    // Faces and walls both get their positions here, so they meet exactly. A positive depth sinks
    // a vertex against its normal unless the relief has a direction, and a negative one raises it.
    // The draft moves the foot of a wall into the lower patch, which makes the wall slope.
    const auto sunk = [&](int index, int patch) {
        const Relief& relief = reliefs[patch];
        Vertex vertex = surface.vertices[index];
        vertex.position += (relief.direction == Vec3() ? -vertex.normal : relief.direction) * relief.depth;
        if (const auto in = inwards.find({index, patch}); in != inwards.end()) {
            vertex.position += Normalize(in->second) * relief.draft;
        }
        return vertex;
    };

    Shape embossed, walls;
    for (const auto& [corners, patch] : surface.triangles) {
        if (reliefs[patch].isHole) continue;
        const int first = static_cast<int>(embossed.vertices.size());
        for (const int corner : corners) embossed.Add(sunk(corner, patch));
        embossed.AddTriangle(first, first + 1, first + 2, patch);
    }
    for (const auto& [from, to, upper, lower] : steps) {
        if (reliefs[upper].isHole) continue;
        // The wall belongs to the patch that departs further from the original surface. A patch
        // raised to -0.002 beside one at 0 brings its own wall, and so does one sunk to 0.003.
        const bool standsProud = std::abs(reliefs[upper].depth) > std::abs(reliefs[lower].depth);
        const std::array quad{walls.Add(sunk(to, upper)), walls.Add(sunk(from, upper)), walls.Add(sunk(from, lower)),
                              walls.Add(sunk(to, lower))};
        walls.AddQuad(quad[0], quad[1], quad[2], quad[3], reliefs[standsProud ? upper : lower].wallPatch);
    }
    // Walls join after the weld, so it cannot merge them with the faces, and the rim can keep
    // separate normals for either side.
    return embossed.Weld().Append(walls.SmoothNormals());
}

void Unwrap(Shape& shape) {
    const std::vector<int> edge = LongestOpenEdge(shape);
    if (edge.size() < 3) throw std::invalid_argument("a closed surface cannot be laid flat");
    // Holds the distance along the edge up to each vertex, with the full length as one extra entry
    // at the end.
    std::vector<double> along{0.0};
    for (size_t i = 0; i < edge.size(); ++i) {
        along.push_back(along.back() + Distance(shape.vertices[edge[i]].position,
                                                shape.vertices[edge[(i + 1) % edge.size()]].position));
    }
    Weights weights = MeanValueWeights(shape);
    // An empty row pins a vertex to its fixed value. Without these pins the averages would have no
    // outer frame to hold them apart.
    for (const int vertex : edge) weights[vertex].clear();
    for (int axis = 0; axis < 2; ++axis) {
        std::vector<double> fixed(shape.vertices.size());
        for (size_t i = 0; i < edge.size(); ++i)
            fixed[edge[i]] = std::cos((2 * along[i] / along.back() - axis / 2.0) * PI);
        const std::vector<double> solved = SolveMeans(weights, fixed);
        for (size_t i = 0; i < solved.size(); ++i)
            shape.vertices[i].uv[axis] = static_cast<float>(0.5 + 0.495 * solved[i]);
    }
}

}  // namespace vantrel
