/*
 * Draws a polyline as a flat band. `Collect` rebuilds the mesh for each view: every point becomes
 * a pair of vertices to either side of the line, successive pairs are joined by quads, and
 * `AddCap` rounds the two ends. Points go through `WorldPoint`, so the mesh is in world space
 * whichever space they are given in.
 */
#include "engine/render/effects/Ribbon.h"

#include "engine/render/assets/Mesh.h"
#include "engine/render/frame/DrawList.h"
#include "engine/render/frame/View.h"

namespace vantrel {

REGISTER_TYPE(Ribbon);

Vec3 Ribbon::WorldPoint(size_t index) const {
    return isInWorldSpace ? points[index] : GetNode().PointToWorld(points[index]);
}

Bounds Ribbon::WorldBounds() const {
    Bounds bounds;
    for (size_t i = 0; i < points.size(); ++i) bounds.Include(WorldPoint(i));
    // Half the greater width also covers the caps, whose radius is half the width at their end.
    return bounds.Grown(std::max(width, endWidth.value_or(0)) / 2);
}

void Ribbon::Collect(DrawList& list) {
    if (points.size() < 2 || list.GetPurpose() == DrawList::Purpose::Shadows) return;
    if (!_mesh) _mesh = std::make_shared<Mesh>();
    _mesh->Clear();

    // The distance along the line up to each point, for the colour, the width and u.
    std::vector<float> lengths{0.f};
    for (size_t i = 1; i < points.size(); ++i)
        lengths.push_back(lengths.back() + Distance(WorldPoint(i - 1), WorldPoint(i)));

    static const Mesh::Indices QUAD{0, 2, 3, 0, 3, 1};
    const View& view = list.GetView();
    for (size_t i = 0; i < points.size(); ++i) {
        const Vec3 point = WorldPoint(i);
        // The sum of the directions to the next point and from the previous one, so that the
        // band's edge halves the angle at a bend. At either end the missing neighbour is the point
        // itself and adds nothing.
        const Vec3 along = Normalize(WorldPoint(std::min(i + 1, points.size() - 1)) - point) +
                           Normalize(point - WorldPoint(i > 0 ? i - 1 : 0));
        const Vec3 front = facing == Facing::Node ? -GetNode().Forward() : Normalize(list.GetView().position - point);
        const float share = InverseLerp(0, lengths.back(), lengths[i]);
        // With a width of 2 and an end width of 1, the band is 1.5 wide halfway along its length.
        const Vec3 side = Normalize(Cross(front, along)) * Mix(width, endWidth.value_or(width), share);
        // Point i owns the vertices 2i and 2i + 1. They are added even if no piece uses them,
        // because the indices of the pieces and the caps count on this numbering.
        for (const float across : {0.f, 1.f}) {
            _mesh->positions.push_back(point + side * (across - 0.5f));
            _mesh->normals.push_back(front);
            _mesh->colors.push_back(gradient.Evaluate(share));
            _mesh->uvs.emplace_back(mapping == Mapping::Tile ? lengths[i] : share, across);
        }
        // A long line, such as a road's on the map, mostly lies outside the view, and the device would still set up
        // each of its pieces.
        if (i > 0 && view.Contains(PieceBounds(2 * (i - 1)))) {
            _mesh->AppendTriangles(0, QUAD, static_cast<uint32_t>(2 * (i - 1)));
        }
    }
    if (capVertices > 0) {
        // Taken before the first cap, which adds vertices of its own behind the last pair.
        const auto last = static_cast<uint32_t>(_mesh->positions.size() - 1);
        // The two caps start from opposite edges, so that the same sense of rotation bulges
        // outwards at both ends.
        AddCap(1, 0);
        AddCap(last - 1, last);
    }
    if (_mesh->TriangleCount() > 0) list.Add(*this, *_mesh, {}, _mesh->LocalBounds());
}

// The second pair must already be in the mesh, so `Collect` asks about a piece only after adding
// the point at its end.
Bounds Ribbon::PieceBounds(uint32_t firstVertex) const {
    Bounds bounds;
    for (uint32_t vertex = firstVertex; vertex < firstVertex + 4; ++vertex) bounds.Include(_mesh->positions[vertex]);
    return bounds;
}

void Ribbon::AddCap(uint32_t fromVertex, uint32_t toVertex) {
    const Vec3 center = (_mesh->positions[fromVertex] + _mesh->positions[toVertex]) / 2.f;
    const Vec3 spoke = _mesh->positions[fromVertex] - center;
    const Vec3 front = _mesh->normals[fromVertex];
    uint32_t previous = fromVertex;
    for (int i = 1; i <= capVertices; ++i) {
        // Divides the half circle evenly: three vertices stand at 45, 90 and 135 degrees. Each
        // makes a triangle with the one before it and `toVertex`, and takes the colour and uv of
        // `fromVertex`.
        const float turn = 180 * static_cast<float>(i) / static_cast<float>(capVertices + 1);
        const auto vertex = static_cast<uint32_t>(_mesh->positions.size());
        _mesh->positions.push_back(center + AroundAxis(front, turn) * spoke);
        _mesh->normals.push_back(front);
        _mesh->colors.push_back(_mesh->colors[fromVertex]);
        _mesh->uvs.push_back(_mesh->uvs[fromVertex]);
        _mesh->AppendTriangles(0, {previous, vertex, toVertex});
        previous = vertex;
    }
}

void Ribbon::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields("points", points);
    fields("isInWorldSpace", isInWorldSpace);
    fields("width", width);
    fields("endWidth", endWidth);
    fields("capVertices", capVertices);
    fields("gradient", gradient);
    fields("facing", facing);
    fields("mapping", mapping);
}

}  // namespace vantrel
