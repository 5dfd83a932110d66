#include "engine/physics/shapes/Convex.h"

#include <cstddef>
#include <cstring>

#include <LinearMath/btConvexHullComputer.h>

#include "engine/physics/shapes/BulletMath.h"

namespace vantrel {
namespace {

/// Flat-sided pieces are a slightly smaller core with this radius. Pieces that rest on each other then have cores
/// that are apart, and the distance between those is much cheaper to find than the depth of an overlap.
constexpr float SKIN = 0.01f;

Vec3 PolygonNormal(const std::vector<Vec3>& vertices, const std::vector<int>& corners) {
    Vec3 sum;
    const Vec3 first = vertices[corners[0]];
    for (size_t i = 2; i < corners.size(); ++i) {
        sum += Cross(vertices[corners[i - 1]] - first, vertices[corners[i]] - first);
    }
    return LengthSquared(sum) > 0 ? sum / Length(sum) : Vec3();
}

}  // namespace

Convex Convex::Box(const Pose& pose, Vec3 size, Vec3 scale) {
    Convex box;
    Mat3 edges;
    for (int axis = 0; axis < 3; ++axis) {
        const Vec3 direction = glm::mat3_cast(pose.rotation)[axis] * scale;
        edges[axis] = Normalize(direction) * std::max(Length(direction) * std::abs(size[axis]) / 2 - SKIN, 0.001f);
    }
    if (glm::determinant(edges) < 0) edges[0] = -edges[0];

    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 side(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
        box.vertices.push_back(pose.position * scale + edges * side);
    }
    for (std::vector<int> corners :
         {std::vector{1, 3, 7, 5}, {0, 4, 6, 2}, {2, 6, 7, 3}, {0, 1, 5, 4}, {4, 5, 7, 6}, {0, 2, 3, 1}}) {
        box.faces.push_back({PolygonNormal(box.vertices, corners), std::move(corners)});
    }
    box.radius = SKIN;
    box.Measure();
    return box;
}

Convex Convex::Rounded(std::vector<Vec3> points, float radius) {
    Convex piece;
    piece.vertices = std::move(points);
    piece.radius = std::max(radius, 0.001f);
    piece.Measure();
    return piece;
}

Convex Convex::Hull(std::span<const Vec3> points) {
    btConvexHullComputer computer;
    computer.compute(&points[0].x, sizeof(Vec3), static_cast<int>(points.size()), 0, 0);

    Convex hull;
    Bounds extent;
    for (int i = 0; i < computer.vertices.size(); ++i) {
        hull.vertices.push_back(points[computer.original_vertex_index[i]]);
        extent.Include(hull.vertices.back());
    }
    const Vec3 shrink = glm::max(extent.HalfSize() - SKIN, 0.001f) / glm::max(extent.HalfSize(), 0.001f);
    for (Vec3& vertex : hull.vertices) vertex = extent.Center() + (vertex - extent.Center()) * shrink;

    for (int i = 0; i < computer.faces.size(); ++i) {
        Face face;
        const btConvexHullComputer::Edge* first = &computer.edges[computer.faces[i]];
        const btConvexHullComputer::Edge* edge = first;
        do {
            face.corners.push_back(edge->getSourceVertex());
            edge = edge->getNextEdgeOfFace();
        } while (edge != first);
        face.normal = PolygonNormal(hull.vertices, face.corners);
        if (face.normal != Vec3()) hull.faces.push_back(std::move(face));
    }
    hull.radius = SKIN;
    hull.Measure();
    return hull;
}

void Convex::SetTriangle(Vec3 a, Vec3 b, Vec3 c, bool hasBack) {
    vertices = {a, b, c};
    faces.resize(hasBack ? 2 : 1);
    faces[0].corners = {0, 1, 2};
    faces[0].normal = PolygonNormal(vertices, faces[0].corners);
    if (hasBack) {
        faces[1].corners = {0, 2, 1};
        faces[1].normal = -faces[0].normal;
    }
    Measure();
}

void Convex::Measure() {
    bounds = {};
    for (const Vec3 vertex : vertices) bounds.Include(vertex);
    bounds = bounds.Grown(radius);
}

Vec3 Convex::Extreme(Vec3 direction) const {
    // The first that lies farthest, as `Highest` would pick it: contacts and searches run through here all the time.
    // So four are measured at once, each lane keeping the first farthest of its own, and the first of those wins.
    using Bits = int __attribute__((ext_vector_type(4)));
    const size_t count = vertices.size();
    const float firstReach = Dot(vertices[0], direction);
    Lanes farthest = Lanes(firstReach);
    Bits farthestIndex{};
    size_t i = 1;
    for (; i + 4 <= count; i += 4) {
        // Four corners side by side in memory, and then their x, y and z in lanes.
        static_assert(sizeof(Vec3) == 3 * sizeof(float));
        const auto* corners = reinterpret_cast<const std::byte*>(vertices.data() + i);
        Lanes a, b, c;
        std::memcpy(&a, corners, sizeof a);
        std::memcpy(&b, corners + sizeof a, sizeof b);
        std::memcpy(&c, corners + 2 * sizeof a, sizeof c);
        const Lanes x = __builtin_shufflevector(__builtin_shufflevector(a, b, 0, 3, 6, -1), c, 0, 1, 2, 5);
        const Lanes y = __builtin_shufflevector(__builtin_shufflevector(a, b, 1, 4, 7, -1), c, 0, 1, 2, 6);
        const Lanes z = __builtin_shufflevector(__builtin_shufflevector(a, b, 2, 5, -1, -1), c, 0, 1, 4, 7);
        // As `Dot`.
        const Lanes reaches = x * direction.x + y * direction.y + z * direction.z;
        const Bits isFarther = reaches > farthest;
        farthest = Greater(reaches, farthest);
        farthestIndex = (isFarther & (Bits{0, 1, 2, 3} + static_cast<int>(i))) | (~isFarther & farthestIndex);
    }
    size_t best = 0;
    float bestReach = firstReach;
    for (int lane = 0; lane < 4; ++lane) {
        const auto index = static_cast<size_t>(farthestIndex[lane]);
        if (farthest[lane] > bestReach || (farthest[lane] == bestReach && index < best)) {
            best = index;
            bestReach = farthest[lane];
        }
    }
    for (; i < count; ++i) {
        const float reach = Dot(vertices[i], direction);
        if (reach > bestReach) {
            best = i;
            bestReach = reach;
        }
    }
    return vertices[best];
}

Lanes Convex::Reaches(Lanes x, Lanes y, Lanes z) const {
    // For each direction the sums of `Dot` and the choice of `Extreme`, which `Reach` measures with.
    const auto along = [&](Vec3 vertex) { return x * vertex.x + y * vertex.y + z * vertex.z; };
    Lanes farthest = along(vertices[0]);
    for (size_t i = 1; i < vertices.size(); ++i) farthest = Greater(along(vertices[i]), farthest);
    return farthest + radius;
}

const Convex::Face* Convex::FaceTowards(Vec3 direction) const {
    return Highest(faces, [&](const Face& face) { return Dot(face.normal, direction); });
}

std::optional<RayHit> Convex::Raycast(const Ray& ray, float maxDistance) const {
    return faces.empty() ? RaycastRounded(ray, maxDistance) : RaycastFaces(ray, maxDistance);
}

std::optional<RayHit> Convex::RaycastFaces(const Ray& ray, float maxDistance) const {
    float entry = -1, exit = maxDistance;
    Vec3 normal;
    for (const Face& face : faces) {
        const float height = Dot(face.normal, ray.origin - vertices[face.corners[0]]) - radius;
        const float approach = -Dot(face.normal, ray.direction);
        if (approach <= 0 && height > 0) return std::nullopt;
        if (approach < 0) exit = std::min(exit, height / approach);
        if (approach > 0 && height >= 0 && height / approach > entry) {
            entry = height / approach;
            normal = face.normal;
        }
    }
    // A flat hull has only two faces, and they do not bound it sideways.
    if (entry < 0 || entry > exit || !bounds.Grown(SKIN).Contains(ray.At(entry))) return std::nullopt;
    return RayHit{ray.At(entry), normal, entry};
}

std::optional<RayHit> Convex::RaycastRounded(const Ray& ray, float maxDistance) const {
    // Each round goes to the plane that touches the piece at its nearest point, which never lies beyond the surface.
    float distance = 0;
    for (int round = 0; round < 20 && distance <= maxDistance; ++round) {
        const Vec3 point = ray.At(distance);
        const Vec3 outwards = point - ClosestOnSegment(point, vertices.front(), vertices.back());
        const float height = Length(outwards) - radius;
        const float approach = -Dot(Normalize(outwards), ray.direction);
        if (approach <= 0 || (height < 0 && round == 0)) break;
        if (height < 0.0005f) return RayHit{point, Normalize(outwards), distance};
        distance += height / approach;
    }
    return std::nullopt;
}

}  // namespace vantrel
