/*
 * Collects triangles in runs that share a fill, and copies another painting's triangles cut to a
 * set of half-planes. A run stores just where its indices end and begins where the one before it
 * ended, so CloseRun has to follow the indices that it is to claim. AppendClipped does this for
 * each run that it copies, which keeps the fills in order.
 */
#include "engine/ui/drawing/Painting.h"

namespace vantrel {
namespace {

using Vertex = Painting::Vertex;

// The last three values are taken from `from` unmixed, which is exact where both corners agree on
// them.
Vertex Between(const Vertex& from, const Vertex& to, float t) {
    return {Mix(from.position, to.position, t),
            Mix(from.uv, to.uv, t),
            Mix(from.color, to.color, t),
            from.edge,
            from.slope,
            from.blur};
}

// Keeps the corners with a depth of 0 or more and adds one where an edge crosses the line: depths
// of 3 and -1 put it 3/4 of the way along. The signs differ there, so the divisor is not 0.
void Clip(std::vector<Vertex>& polygon, const HalfPlane& plane, std::vector<Vertex>& scratch) {
    scratch.clear();
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Vertex& from = polygon[i];
        const Vertex& to = polygon[(i + 1) % polygon.size()];
        const float fromDepth = plane.Depth(from.position), toDepth = plane.Depth(to.position);
        if (fromDepth >= 0) scratch.push_back(from);
        if ((fromDepth >= 0) != (toDepth >= 0)) scratch.push_back(Between(from, to, fromDepth / (fromDepth - toDepth)));
    }
    polygon.swap(scratch);
}

}  // namespace

void Painting::Clear() {
    vertices.clear();
    indices.clear();
    runs.clear();
    ++version;
}

void Painting::CloseRun(const std::shared_ptr<Texture>& picture, bool usesAtlas) {
    if (indices.size() == (runs.empty() ? 0 : runs.back().end)) return;
    if (runs.empty() || runs.back().picture != picture || runs.back().usesAtlas != usesAtlas) {
        runs.push_back({picture, usesAtlas});
    }
    runs.back().end = indices.size();
}

void Painting::AppendClipped(const Painting& other, std::span<const HalfPlane> planes) {
    std::vector<Vertex> polygon, scratch;
    size_t next = 0;
    for (const Run& run : other.runs) {
        for (; next < run.end; next += 3) {
            polygon.clear();
            for (size_t corner = 0; corner < 3; ++corner)
                polygon.push_back(other.vertices[other.indices[next + corner]]);
            for (const HalfPlane& plane : planes) Clip(polygon, plane, scratch);

            const auto first = static_cast<uint32_t>(vertices.size());
            vertices.insert(vertices.end(), polygon.begin(), polygon.end());
            // A fan, which relies on the cut triangle staying convex: four corners give 0 1 2 and
            // 0 2 3, fewer than three give nothing.
            for (uint32_t i = 2; i < polygon.size(); ++i)
                indices.insert(indices.end(), {first, first + i - 1, first + i});
        }
        CloseRun(run.picture, run.usesAtlas);
    }
}

Rect Painting::Box() const {
    if (vertices.empty()) return {};
    Rect box{vertices[0].position, vertices[0].position};
    for (const Vertex& vertex : vertices)
        box = {glm::min(box.min, vertex.position), glm::max(box.max, vertex.position)};
    return box;
}

}  // namespace vantrel
