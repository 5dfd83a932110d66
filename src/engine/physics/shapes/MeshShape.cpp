#include "engine/physics/shapes/MeshShape.h"

#include <algorithm>

#include <BulletCollision/BroadphaseCollision/btQuantizedBvh.h>
#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btOptimizedBvh.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>
#include <LinearMath/btAabbUtil2.h>

#include "engine/physics/shapes/BulletMath.h"
#include "engine/render/assets/Mesh.h"

namespace vantrel {
namespace {

template <class Function>
struct TriangleVisitor : btTriangleCallback {
    TriangleVisitor(Vec3 scaling, Function function) : scale(scaling), visit(function) {}

    void processTriangle(btVector3* corners, int, int index) override {
        if constexpr (std::is_invocable_v<Function, Vec3, Vec3, Vec3, int>) {
            visit(FromBullet(corners[0]) * scale, FromBullet(corners[1]) * scale, FromBullet(corners[2]) * scale,
                  index);
        } else {
            visit(FromBullet(corners[0]) * scale, FromBullet(corners[1]) * scale, FromBullet(corners[2]) * scale);
        }
    }

    Vec3 scale;
    Function visit;
};

std::vector<int> AllIndices(const Mesh& mesh) {
    std::vector<int> indices;
    for (const Mesh::Indices& part : mesh.parts) indices.insert(indices.end(), part.begin(), part.end());
    return indices;
}

Bounds Scaled(const Bounds& bounds, Vec3 scale) {
    return {glm::min(bounds.min * scale, bounds.max * scale), glm::max(bounds.min * scale, bounds.max * scale)};
}

}  // namespace

/// A tree of the triangles for rays alone, whose leaves hold the corners themselves, which finds what a walk through
/// the shape's own tree would: of the triangles hit nearest, the one that tree lists last. That tree leaves out a
/// triangle whose box, as it rounds it, the ray misses, while a hit may lie a little outside its triangle; where this
/// tree cannot be sure that the other would see a triangle that it hits, it says so, and the other tree is asked.
class MeshShape::RayTree {
public:
    struct Answer {
        std::optional<RayHit> hit;
        bool isDoubtful = false;
    };

    explicit RayTree(btBvhTriangleMeshShape& tree) : _bvh(tree.getOptimizedBvh()) {
        if (!_bvh || !_bvh->isQuantized()) return;
        // The boxes of the other tree's leaves, by triangle.
        const QuantizedNodeArray& nodes = _bvh->getQuantizedNodeArray();
        std::vector<const btQuantizedBvhNode*> leaves;
        const int nodeCount = nodes.size() == 0 ? 0 : nodes[0].isLeafNode() ? 1 : nodes[0].getEscapeIndex();
        for (int i = 0; i < nodeCount; ++i) {
            if (!nodes[i].isLeafNode()) continue;
            const auto triangle = static_cast<size_t>(nodes[i].getTriangleIndex());
            if (leaves.size() <= triangle) leaves.resize(triangle + 1);
            leaves[triangle] = &nodes[i];
        }

        Bounds all;
        bool isComplete = true;
        TriangleVisitor collector(Vec3(1), [&](Vec3 a, Vec3 b, Vec3 c, int index) {
            Corners& triangle = _triangles.emplace_back(Corners{a, b, c, static_cast<int>(_triangles.size())});
            const auto at = static_cast<size_t>(index);
            if (at >= leaves.size() || !leaves[at]) {
                isComplete = false;
            } else {
                std::copy_n(leaves[at]->m_quantizedAabbMin, 3, triangle.low);
                std::copy_n(leaves[at]->m_quantizedAabbMax, 3, triangle.high);
            }
            for (const Vec3 corner : {a, b, c}) all.Include(corner);
        });
        const Vec3 reach(1);
        tree.processAllTriangles(&collector, tree.getLocalAabbMin() - ToBullet(reach),
                                 tree.getLocalAabbMax() + ToBullet(reach));
        if (_triangles.empty() || !isComplete) {
            _triangles.clear();
            return;
        }

        // A hit may lie a little outside its triangle, as neighbours overlap, and rounding moves it too.
        float longestEdge = 0;
        for (const Corners& triangle : _triangles) {
            longestEdge = std::max({longestEdge, Distance(triangle.a, triangle.b), Distance(triangle.b, triangle.c),
                                    Distance(triangle.c, triangle.a)});
        }
        const Vec3 farthest = glm::max(glm::abs(all.min), glm::abs(all.max));
        _margin = 0.001f * longestEdge + 0.0001f * std::max({farthest.x, farthest.y, farthest.z}) + 0.0001f;
        Build(0, static_cast<int>(_triangles.size()));
    }

    /// `from` and `to` are unscaled; the triangles are tested on the ray after being scaled. With `nearby`, only the
    /// leaves that lie near the ray are walked, which finds the same: the answer does not depend on the order of the
    /// leaves, and a leaf that the ray crosses lies in every node above it, and near the ray.
    Answer Raycast(const Ray& ray, float maxDistance, Vec3 scale, Vec3 from, Vec3 to, NearbyParts* nearby) const {
        if (_nodes.empty()) return {.isDoubtful = true};
        Walk walk{.ray = ray, .maxDistance = maxDistance, .scale = scale, .from = from, .to = to, .way = to - from};
        constexpr float HUGE_SHARE = 1e30f;
        for (int axis = 0; axis < 3; ++axis) {
            const float way = walk.way[axis];
            walk.inverseWay[axis] = way == 0 ? HUGE_SHARE : std::clamp(1 / way, -HUGE_SHARE, HUGE_SHARE);
        }
        if (nearby) {
            WalkNear(walk, *nearby);
            return {walk.nearest, walk.nearest && walk.nearestDoubt <= walk.nearest->distance};
        }
        std::array<int, 64> later;
        int laterCount = 0;
        for (int index = 0;;) {
            const Node& node = _nodes[index];
            if (IsCrossed(node.bounds, walk)) {
                if (node.count == 0) {
                    if (laterCount < static_cast<int>(later.size())) {
                        later[laterCount++] = node.second;
                        ++index;
                        continue;
                    }
                    // Deeper than the list of what is left can hold: the first child is walked by recursion.
                    Visit(index + 1, walk);
                    index = node.second;
                    continue;
                }
                TestLeaf(node, walk);
            }
            if (laterCount == 0) break;
            index = later[--laterCount];
        }
        return {walk.nearest, walk.nearest && walk.nearestDoubt <= walk.nearest->distance};
    }

private:
    struct Corners {
        Vec3 a, b, c;
        int rank;                        ///< Its place in the other tree's walk.
        unsigned short low[3], high[3];  ///< Its box in the other tree.
    };
    /// A leaf holds `count` triangles from `first`; a branch's first child comes next, its second at `second`.
    struct Node {
        Bounds bounds;
        int first = 0, count = 0, second = 0;
    };
    static constexpr int LEAF_SIZE = 1;

    struct Walk {
        const Ray& ray;
        float maxDistance;
        Vec3 scale, from, to, way;
        Vec3 inverseWay;  ///< Huge along an axis that the ray does not move along.
        /// The box around the ray, as the other tree rounds it, once a hit asks for it.
        unsigned short low[3], high[3];
        bool isRounded = false;
        std::optional<RayHit> nearest;
        int nearestRank = -1;
        /// The nearest hit on a triangle that the other tree might leave out.
        float nearestDoubt = std::numeric_limits<float>::infinity();
    };

    int Build(int begin, int end) {
        const int index = static_cast<int>(_nodes.size());
        _nodes.emplace_back();
        Bounds bounds, centres;
        for (int i = begin; i < end; ++i) {
            const Corners& triangle = _triangles[i];
            for (const Vec3 corner : {triangle.a, triangle.b, triangle.c}) bounds.Include(corner);
            centres.Include((triangle.a + triangle.b + triangle.c) / 3.f);
        }
        _nodes[index].bounds = bounds.Grown(_margin);
        if (end - begin <= LEAF_SIZE) {
            _nodes[index].first = begin;
            _nodes[index].count = end - begin;
            return index;
        }
        const int axis = centres.LongestAxis();
        const int middle = begin + (end - begin) / 2;
        std::nth_element(_triangles.begin() + begin, _triangles.begin() + middle, _triangles.begin() + end,
                         [axis](const Corners& one, const Corners& other) {
                             return one.a[axis] + one.b[axis] + one.c[axis] <
                                    other.a[axis] + other.b[axis] + other.c[axis];
                         });
        Build(begin, middle);
        const int second = Build(middle, end);
        _nodes[index].second = second;
        return index;
    }

    /// The boxes are larger than the triangles by more than rounding takes away here.
    static bool IsCrossed(const Bounds& bounds, const Walk& walk) {
        const Vec3 a = (bounds.min - walk.from) * walk.inverseWay, b = (bounds.max - walk.from) * walk.inverseWay;
        const Vec3 enter = glm::min(a, b), leave = glm::max(a, b);
        return std::max({enter.x, enter.y, enter.z, 0.f}) <= std::min({leave.x, leave.y, leave.z, 1.f});
    }

    void WalkNear(Walk& walk, NearbyParts& nearby) const {
        // Far more than rounding can take a crossed box away from the ray.
        constexpr float REACH = 0.25f, NEAR = 0.05f, ROUNDING = 1e-4f;
        Bounds way{glm::min(walk.from, walk.from + walk.way), glm::max(walk.from, walk.from + walk.way)};
        const Vec3 farthest = glm::max(glm::abs(way.min), glm::abs(way.max));
        way = way.Grown(NEAR + ROUNDING * std::max({farthest.x, farthest.y, farthest.z}));
        if (!nearby.kept.Keeps(way, REACH)) {
            nearby.parts.clear();
            Collect(0, nearby.kept.box, nearby.parts);
        }
        for (const int index : nearby.parts) {
            if (IsCrossed(_nodes[index].bounds, walk)) TestLeaf(_nodes[index], walk);
        }
    }

    /// The leaves whose boxes overlap the region.
    void Collect(int index, const Bounds& region, std::vector<int>& leaves) const {
        const Node& node = _nodes[index];
        if (!node.bounds.Overlaps(region)) return;
        if (node.count > 0) return leaves.push_back(index);
        Collect(index + 1, region, leaves);
        Collect(node.second, region, leaves);
    }

    void Visit(int index, Walk& walk) const {
        const Node& node = _nodes[index];
        if (!IsCrossed(node.bounds, walk)) return;
        if (node.count > 0) return TestLeaf(node, walk);
        Visit(index + 1, walk);
        Visit(node.second, walk);
    }

    void TestLeaf(const Node& leaf, Walk& walk) const {
        for (int i = leaf.first; i < leaf.first + leaf.count; ++i) {
            const Corners& triangle = _triangles[i];
            std::optional<RayHit> hit;
            RaycastTriangle(walk.ray, walk.maxDistance, triangle.a * walk.scale, triangle.b * walk.scale,
                            triangle.c * walk.scale, hit);
            if (!hit) continue;
            // A hit beyond the nearest so far is never the nearest, and so casts no doubt on the answer.
            const bool isBeyond = walk.nearest && hit->distance > walk.nearest->distance;
            if (!isBeyond && !IsSurelyWalked(triangle, walk))
                walk.nearestDoubt = std::min(walk.nearestDoubt, hit->distance);
            if (!walk.nearest || hit->distance < walk.nearest->distance ||
                (hit->distance == walk.nearest->distance && triangle.rank > walk.nearestRank)) {
                walk.nearest = hit;
                walk.nearestRank = triangle.rank;
            }
        }
    }

    /// Whether the other tree's walk surely reaches the triangle: the ray crosses its box there by more than rounding
    /// could take away.
    bool IsSurelyWalked(const Corners& triangle, Walk& walk) const {
        if (!std::exchange(walk.isRounded, true)) {
            _bvh->quantizeWithClamp(walk.low, ToBullet(glm::min(walk.from, walk.to)), 0);
            _bvh->quantizeWithClamp(walk.high, ToBullet(glm::max(walk.from, walk.to)), 1);
        }
        if (!testQuantizedAabbAgainstQuantizedAabb(walk.low, walk.high, triangle.low, triangle.high)) return false;
        const Vec3 low = FromBullet(_bvh->unQuantize(triangle.low)), high = FromBullet(_bvh->unQuantize(triangle.high));
        const double length = glm::length(glm::dvec3(walk.way));
        if (length == 0) return false;
        constexpr double ROUNDING = 1e-5;
        // Each side of the box is where the ray enters or leaves, give or take what rounding moves it by.
        double enter = ROUNDING * length, leave = length - ROUNDING * length;
        for (int axis = 0; axis < 3; ++axis) {
            const double from = walk.from[axis], way = walk.way[axis], bottom = low[axis], top = high[axis];
            const double size = std::max({std::abs(from), std::abs(bottom), std::abs(top)});
            if (way == 0) {
                if (from - bottom <= ROUNDING * size || top - from <= ROUNDING * size) return false;
                continue;
            }
            const double a = (bottom - from) / way * length, b = (top - from) / way * length;
            const double doubt = ROUNDING * (std::abs(a) + std::abs(b) + size * length / std::abs(way));
            enter = std::max(enter, std::min(a, b) + doubt);
            leave = std::min(leave, std::max(a, b) - doubt);
        }
        return enter < leave;
    }

    btOptimizedBvh* _bvh;
    std::vector<Corners> _triangles;
    std::vector<Node> _nodes;
    float _margin = 0;
};

struct MeshShape::Triangles {
    explicit Triangles(const std::shared_ptr<Mesh>& source)
        : mesh(source),
          positions(source->positions),
          indices(AllIndices(*source)),
          array(static_cast<int>(indices.size() / 3), indices.data(), 3 * sizeof(int),
                static_cast<int>(positions.size()), &positions[0].x, sizeof(Vec3)),
          tree(&array, true) {}
    ~Triangles() {
        if (const auto entry = byMesh.find(mesh.get()); entry != byMesh.end() && entry->second.expired()) {
            byMesh.erase(entry);
        }
    }

    static inline std::unordered_map<const Mesh*, std::weak_ptr<Triangles>> byMesh;

    std::shared_ptr<Mesh> mesh;  ///< Keeps its address from being reused while it is a key.
    std::vector<Vec3> positions;
    std::vector<int> indices;
    btTriangleIndexVertexArray array;
    btBvhTriangleMeshShape tree;
    RayTree rays{tree};
};

MeshShape::MeshShape(const std::shared_ptr<Mesh>& mesh, Vec3 scale) : _scale(scale) {
    std::weak_ptr<Triangles>& shared = Triangles::byMesh[mesh.get()];
    _triangles = shared.lock();
    if (!_triangles) shared = _triangles = std::make_shared<Triangles>(mesh);
    _bounds =
        Scaled({FromBullet(_triangles->tree.getLocalAabbMin()), FromBullet(_triangles->tree.getLocalAabbMax())}, scale);
}

void MeshShape::Forget(const std::shared_ptr<Mesh>& mesh) {
    Triangles::byMesh.erase(mesh.get());
}

void MeshShape::VisitPieces(const Bounds& region, const PieceVisitor& visit) const {
    Convex triangle;
    TriangleVisitor visitor(_scale, [&](Vec3 a, Vec3 b, Vec3 c) {
        triangle.SetTriangle(a, b, c, true);
        if (triangle.bounds.Overlaps(region) && triangle.faces[0].normal != Vec3()) visit(triangle);
    });
    const Bounds unscaled = Scaled(region, 1.f / _scale);
    _triangles->tree.processAllTriangles(&visitor, ToBullet(unscaled.min), ToBullet(unscaled.max));
}

std::optional<RayHit> MeshShape::RaycastLocal(const Ray& ray, float maxDistance) const {
    return RaycastLocal(ray, maxDistance, nullptr);
}

std::optional<RayHit> MeshShape::RaycastLocalNear(const Ray& ray, float maxDistance, NearbyParts& nearby) const {
    return RaycastLocal(ray, maxDistance, &nearby);
}

std::optional<RayHit> MeshShape::RaycastLocal(const Ray& ray, float maxDistance, NearbyParts* nearby) const {
    if (maxDistance <= 0) return std::nullopt;
    const Vec3 from = ray.origin / _scale, to = ray.At(maxDistance) / _scale;
    RayTree::Answer answer = _triangles->rays.Raycast(ray, maxDistance, _scale, from, to, nearby);
    if (!answer.isDoubtful) return answer.hit;

    std::optional<RayHit> nearest;
    TriangleVisitor visitor(_scale,
                            [&](Vec3 a, Vec3 b, Vec3 c) { RaycastTriangle(ray, maxDistance, a, b, c, nearest); });
    _triangles->tree.performRaycast(&visitor, ToBullet(from), ToBullet(to));
    return nearest;
}

}  // namespace vantrel
