#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/ui/drawing/Painting.h"

namespace vantrel {

/// Triangles gathered by how they are filled. Where nothing added in between overlaps them, later triangles that are
/// filled in the same way join an earlier batch: the picture is the same, in fewer draws.
class DrawBatches {
public:
    struct Batch {
        std::shared_ptr<Texture> picture;
        bool usesAtlas = false;
        std::vector<uint32_t> indices;
        std::vector<Rect> boxes;  ///< Around what it holds, with room for smoothed edges.

        bool Overlaps(std::span<const Rect> others) const;
    };

    void Clear() { _batches.clear(); }
    /// Plain colour that `mayRideAlong` can also go with the shapes and text, which read the atlas.
    void Add(std::span<const uint32_t> indices, uint32_t offset, std::span<const Rect> boxes,
             const std::shared_ptr<Texture>& picture, bool usesAtlas, bool mayRideAlong = false);
    const std::vector<Batch>& All() const { return _batches; }
    /// Appends the indices in drawing order, one run for each batch.
    void WriteTo(Painting& painting) const;

private:
    Batch& BatchFor(std::span<const Rect> boxes, const std::shared_ptr<Texture>& picture, bool usesAtlas,
                    bool mayRideAlong);

    std::vector<Batch> _batches;
};

}  // namespace vantrel
