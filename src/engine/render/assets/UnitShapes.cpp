/*
 * Builds the engine's basic meshes in code, around the origin. The flat-sided ones come from
 * `Quad`, which `Plane` tips over and `Box` repeats six times; the round ones are profiles that
 * `Turned` sweeps about y. `AtPath` builds a new mesh on every call and gives nothing for a name
 * it does not know.
 */
#include "engine/render/assets/UnitShapes.h"

namespace vantrel::UnitShapes {
namespace {

struct ProfilePoint {
    Vec2 position;  ///< Radius and height.
    Vec2 normal;
};

/// Turns a profile, listed from the bottom up, about y.
Mesh Turned(const std::vector<ProfilePoint>& profile) {
    constexpr uint32_t SEGMENTS = 32;
    Mesh mesh;
    for (uint32_t ring = 0; ring < profile.size(); ++ring) {
        const auto [position, normal] = profile[ring];
        // The last vertex of a ring lies on the first but has u = 1 instead of 0, so the texture
        // does not run backwards across the seam. That makes 33 vertices a ring, the stride of the
        // indices below.
        for (uint32_t i = 0; i <= SEGMENTS; ++i) {
            const float share = static_cast<float>(i) / SEGMENTS;
            const Vec3 out{std::cos(2 * PI * share), 0, std::sin(2 * PI * share)};
            mesh.positions.push_back(out * position.x + UP * position.y);
            mesh.normals.push_back(out * normal.x + UP * normal.y);
            mesh.uvs.emplace_back(share, position.y + 0.5f);
        }
        // Two successive points at one position make a hard edge: both normals are there, and no
        // band joins them. The six points of `Cylinder` thus give three bands: cap, wall, cap.
        if (ring == 0 || position == profile[ring - 1].position) continue;
        for (uint32_t i = 0; i < SEGMENTS; ++i) {
            mesh.AppendTriangles(0, {0, SEGMENTS + 1, SEGMENTS + 2, 0, SEGMENTS + 2, 1},
                                 (ring - 1) * (SEGMENTS + 1) + i);
        }
    }
    return mesh;
}

}  // namespace

Mesh Quad() {
    Mesh mesh;
    mesh.positions = {{-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}};
    mesh.normals.assign(4, -FORWARD);
    mesh.uvs = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    mesh.parts = {{0, 1, 2, 0, 2, 3}};
    return mesh;
}

Mesh Plane() {
    Mesh mesh = Quad();
    // Turns y to forward and z to down, so the front, which looked along -z, looks up.
    mesh.Transform(Mat4(Mat3(RIGHT, FORWARD, -UP)));
    return mesh;
}

Mesh Box() {
    Mesh mesh;
    for (const Vec3& out : {RIGHT, -RIGHT, UP, -UP, FORWARD, -FORWARD}) {
        // It must be perpendicular to `out`, or the cross product below would vanish for the top
        // and the bottom.
        const Vec3 up = out.y == 0 ? UP : FORWARD;
        mesh.Append(Quad(), Mat4(Vec4(Cross(out, up), 0), Vec4(up, 0), Vec4(-out, 0), Vec4(out * 0.5f, 1)));
    }
    return mesh;
}

Mesh Sphere() {
    constexpr int RINGS = 16;
    std::vector<ProfilePoint> profile;
    for (int ring = 0; ring <= RINGS; ++ring) {
        // From the bottom pole at 0 to the top one at PI, the order that `Turned` expects.
        const float angle = PI * static_cast<float>(ring) / RINGS;
        const Vec2 normal{std::sin(angle), -std::cos(angle)};
        profile.push_back({normal * 0.5f, normal});
    }
    return Turned(profile);
}

Mesh Cylinder() {
    return Turned({{{0, -0.5f}, {0, -1}},
                   {{0.5f, -0.5f}, {0, -1}},
                   {{0.5f, -0.5f}, {1, 0}},
                   {{0.5f, 0.5f}, {1, 0}},
                   {{0.5f, 0.5f}, {0, 1}},
                   {{0, 0.5f}, {0, 1}}});
}

Mesh Placeholder() {
    Mesh mesh = Box();
    mesh.colors.assign(mesh.positions.size(), {1, 0, 1});
    return mesh;
}

std::optional<Mesh> AtPath(std::string_view path) {
    if (path == "shapes/Quad") return Quad();
    if (path == "shapes/Plane") return Plane();
    if (path == "shapes/Box") return Box();
    if (path == "shapes/Sphere") return Sphere();
    if (path == "shapes/Cylinder") return Cylinder();
    return std::nullopt;
}

}  // namespace vantrel::UnitShapes
