/*
 * Keeps the marks of many wheels as one queue of quads in world space. `Extend` adds a piece from
 * the end stored in the wheel's `Trail` to the new point and marks the mesh as stale; the next
 * `Collect` rebuilds it once, and other views reuse it until something changes.
 */
#include "engine/render/effects/SkidMarks.h"

#include "engine/render/assets/Mesh.h"
#include "engine/render/frame/DrawList.h"

namespace vantrel {
namespace {

/// The share of the pieces, from the oldest, that fade out as new ones push them along.
constexpr float FADING_SHARE = 0.2f;

}  // namespace

REGISTER_TYPE(SkidMarks);

void SkidMarks::Extend(Trail& trail, Vec3 point, Vec3 normal, float width, Color color) {
    const Vec3 position = point + normal * lift;
    const float distance = Distance(position, trail._position);
    // Only notes where the strip begins; the first piece comes with a later call. Its alpha of 0
    // lets the mark fade in.
    if (trail._points == 0 || !(distance <= maxDistance)) {
        trail._points = 1;
        trail._position = position;
        trail._color = color.WithAlpha(0);
        trail._length = 0;
        return;
    }
    // The trail stays as it was, so short steps add up: of two steps of 0.2 m, the second makes a
    // piece of 0.4 m.
    if (distance < minDistance) return;

    const Vec3 side = Normalize(Cross(normal, position - trail._position)) * (width / 2);
    // Reusing the last cross-section joins the pieces without a gap. Where the direction has
    // turned by 90 degrees or more it would twist the quad, so the piece starts with its own.
    const bool continuesSide = trail._points > 1 && Dot(side, trail._side) > 0;
    const Section from{trail._position, continuesSide ? trail._side : side, trail._color, trail._length};
    const Section to{position, side, color, trail._length + distance};
    // The limit below is at least 0, as a negative `maxPieces` would otherwise pop from an empty
    // queue.
    _pieces.push_back({from, to});
    while (PieceCount() > std::max(maxPieces, 0)) _pieces.pop_front();
    // A rough box, so that `WorldBounds` covers the piece before `Rebuild` measures the mesh.
    _bounds.Include(Bounds::Around(position, Vec3(2 * distance + width)));
    _isStale = true;

    ++trail._points;
    trail._position = position;
    trail._side = side;
    trail._color = color;
    trail._length = to.length;
}

// The wheels' trails are not reset, so a strip in progress goes on from its last point.
void SkidMarks::Clear() {
    _pieces.clear();
    _bounds = {};
    _isStale = true;
}

void SkidMarks::Collect(DrawList& list) {
    if (std::exchange(_isStale, false)) Rebuild();
    if (_mesh) list.Add(*this, *_mesh, {}, _bounds);
}

void SkidMarks::Rebuild() {
    if (!_mesh) _mesh = std::make_shared<Mesh>();
    if (materials.empty()) SetMaterial(Material::Named("SkidMark"));
    _mesh->Clear();

    static const Mesh::Indices QUAD{0, 2, 3, 0, 3, 1};
    // How many more pieces fit before the oldest is dropped. With a maximum of 1000, fading covers
    // 200: in a full queue the oldest has 1/200 of its strength and the hundredth half. With 500
    // pieces the oldest is at 501, beyond the fading.
    int piecesToLive = maxPieces - PieceCount();
    for (const std::array<Section, 2>& piece : _pieces) {
        const float fade =
            InverseLerp(0, FADING_SHARE * static_cast<float>(maxPieces), static_cast<float>(++piecesToLive));
        _mesh->AppendTriangles(0, QUAD, static_cast<uint32_t>(_mesh->positions.size()));
        for (const Section& section : piece) {
            for (const float across : {0.f, 1.f}) {
                _mesh->positions.push_back(section.position + section.side * (2 * across - 1));
                _mesh->colors.push_back(section.color.WithAlpha(section.color.a * fade));
                _mesh->uvs.emplace_back(section.length, across);
            }
        }
    }
    _bounds = _mesh->LocalBounds();
}

void SkidMarks::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields("maxPieces", maxPieces);
    fields("minDistance", minDistance);
    fields("maxDistance", maxDistance);
    fields("lift", lift);
}

}  // namespace vantrel
