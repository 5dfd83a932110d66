/*
 * Groups triangles by filling so that they take fewer draws, without changing what ends up on top.
 * Add looks from the latest batch backwards for one that can take the new triangles and opens
 * another if there is none. WriteTo then turns the batches into runs, in the order in which they
 * were opened.
 */
#include "engine/ui/drawing/DrawBatches.h"

#include <algorithm>

namespace vantrel {

void DrawBatches::Add(std::span<const uint32_t> indices, uint32_t offset, std::span<const Rect> boxes,
                      const std::shared_ptr<Texture>& picture, bool usesAtlas, bool mayRideAlong) {
    if (indices.empty()) return;
    Batch& batch = BatchFor(boxes, picture, usesAtlas, mayRideAlong && !picture && !usesAtlas);
    for (const uint32_t index : indices) batch.indices.push_back(offset + index);
    // The boxes stay separate, since one box around them all would also cover the gaps and block
    // more joins.
    batch.boxes.insert(batch.boxes.end(), boxes.begin(), boxes.end());
}

void DrawBatches::WriteTo(Painting& painting) const {
    for (const Batch& batch : _batches) {
        painting.indices.insert(painting.indices.end(), batch.indices.begin(), batch.indices.end());
        painting.CloseRun(batch.picture, batch.usesAtlas);
    }
}

DrawBatches::Batch& DrawBatches::BatchFor(std::span<const Rect> boxes, const std::shared_ptr<Texture>& picture,
                                          bool usesAtlas, bool mayRideAlong) {
    for (auto batch = _batches.rbegin(); batch != _batches.rend(); ++batch) {
        // This works one way: plain colour may join an atlas batch, but atlas triangles cannot
        // join a plain one.
        if (batch->picture == picture && (batch->usesAtlas == usesAtlas || (mayRideAlong && !batch->picture))) {
            return *batch;
        }
        // Going further back would draw the new triangles beneath this batch, which would show
        // where they overlap.
        if (batch->Overlaps(boxes)) break;
    }
    const bool followsAtlas = !_batches.empty() && _batches.back().usesAtlas;
    return _batches.emplace_back(Batch{.picture = picture, .usesAtlas = usesAtlas || (mayRideAlong && followsAtlas)});
}

bool DrawBatches::Batch::Overlaps(std::span<const Rect> others) const {
    return std::ranges::any_of(boxes, [&](const Rect& box) {
        return std::ranges::any_of(others, [&](const Rect& other) { return !other.Intersection(box).IsEmpty(); });
    });
}

}  // namespace vantrel
