#include "engine/render/effects/Ribbon.h"

#include "engine/render/assets/Mesh.h"
#include "engine/render/frame/DrawList.h"

namespace vantrel {

REGISTER_TYPE(Ribbon);

Vec3 Ribbon::WorldPoint(size_t index) const {
    return isInWorldSpace ? points[index] : GetNode().PointToWorld(points[index]);
}

Bounds Ribbon::WorldBounds() const {
    Bounds bounds;
    for (size_t i = 0; i < points.size(); ++i) bounds.Include(WorldPoint(i));
    return bounds.Grown(width / 2);
}

void Ribbon::Collect(DrawList& list) {
    if (points.size() < 2 || list.GetPurpose() == DrawList::Purpose::Shadows) return;
    if (!_mesh) _mesh = std::make_shared<Mesh>();
    _mesh->Clear();

    std::vector<float> lengths{0};
    for (size_t i = 1; i < points.size(); ++i)
        lengths.push_back(lengths.back() + Distance(WorldPoint(i - 1), WorldPoint(i)));

    static const Mesh::Indices QUAD{0, 2, 3, 0, 3, 1};
    for (size_t i = 0; i < points.size(); ++i) {
        const Vec3 point = WorldPoint(i);
        const Vec3 along = Normalize(WorldPoint(std::min(i + 1, points.size() - 1)) - point) +
                           Normalize(point - WorldPoint(i > 0 ? i - 1 : 0));
        const Vec3 front = facing == Facing::Node ? -GetNode().Forward() : Normalize(list.GetView().position - point);
        const Vec3 side = Normalize(Cross(front, along)) * width;
        const float share = InverseLerp(0, lengths.back(), lengths[i]);
        for (const float across : {0.f, 1.f}) {
            _mesh->positions.push_back(point + side * (across - 0.5f));
            _mesh->normals.push_back(front);
            _mesh->colors.push_back(gradient.Evaluate(share));
            _mesh->uvs.emplace_back(mapping == Mapping::Tile ? lengths[i] : share, across);
        }
        if (i > 0) _mesh->AppendTriangles(0, QUAD, static_cast<uint32_t>(2 * (i - 1)));
    }
    list.Add(*this, *_mesh, {}, _mesh->LocalBounds());
}

void Ribbon::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields("points", points);
    fields("isInWorldSpace", isInWorldSpace);
    fields("width", width);
    fields("gradient", gradient);
    fields("facing", facing);
    fields("mapping", mapping);
}

}  // namespace vantrel
