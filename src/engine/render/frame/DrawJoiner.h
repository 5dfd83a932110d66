#pragma once

#include <limits>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/render/frame/DrawList.h"

namespace vantrel {

class Mesh;
class Shader;

/// Draws small items of one material as one. A software rasteriser sets up a draw at the cost of a few hundred
/// triangles, and a far car's part, a particle or a sprite of the map has fewer than that.
///
/// Items that share their matrix and tint are joined as they are. Others are moved into the world first, which only
/// shaders that say `isJoinable` allow. What was joined in the same way before, from meshes that have not changed, is
/// not joined again, so that what stands still costs neither the copying nor the sending.
class DrawJoiner {
public:
    /// Of one item's part. A mesh that stays where it was is joined again only when something in its batch changes;
    /// one that has moved since the last frame is copied in each, which costs more than the draw it saves unless it
    /// is small.
    static constexpr size_t MAX_TRIANGLES = 400, MAX_MOVING_TRIANGLES = 32;

    /// Joins in `items`, which are sorted for drawing with the first `opaqueCount` opaque, and returns the new number
    /// of opaque ones. Opaque items are joined into the first of their kind, as depth alone decides what they show;
    /// blended ones only where that changes no pixel, past draws that they do not overlap in `view`. Each is taken as
    /// drawn with `replacement` where that is set. The items then point into the meshes added to `made`.
    size_t Join(std::vector<DrawItem>& items, size_t opaqueCount, const View& view, const Shader* replacement,
                std::vector<std::shared_ptr<const Mesh>>& made);

private:
    struct Batch;
    /// One item as it was joined.
    struct Member {
        std::weak_ptr<const Mesh> mesh;
        uint32_t version;
        int part;
        Mat4 matrix;
        Color tint;
    };
    /// A joined mesh, with what it was made from.
    struct Joined {
        std::vector<Member> members;
        std::shared_ptr<Mesh> mesh;
        uint64_t lastRound = 0;
    };
    /// Which lists of vertex data a joined mesh has.
    struct Lists {
        bool normals, colors, uvs, uvs2, extras;
    };

    /// A joined mesh that no batch wants now, with the call of `Join` that put it aside.
    struct Spare {
        std::shared_ptr<Mesh> mesh;
        uint64_t sinceRound;
    };

    /// Where an item was last seen.
    struct Place {
        Mat4 matrix;
        int64_t frame = std::numeric_limits<int64_t>::min();
        bool isStill = false;  ///< In that frame.
    };

    /// Opaque items must be movable, as they are joined with others that are not beside them.
    bool IsCandidate(const DrawItem& item, bool mustBeMovable, const Shader* replacement);
    /// Whether the item is where it was in the frame before.
    bool IsStill(const DrawItem& item);
    /// The mesh for `batch`, joined again only if need be.
    const Mesh& MeshFor(const Batch& batch, std::vector<std::shared_ptr<const Mesh>>& made);
    std::shared_ptr<Mesh> TakeSpare();
    static void Fill(Mesh& mesh, const Batch& batch);
    static void AddTo(Mesh& joined, const DrawItem& item, const Lists& lists, bool isMoved,
                      std::vector<uint32_t>& newIndex);

    /// By a hash of the meshes, their versions and parts.
    std::unordered_map<size_t, Joined> _joined;
    uint64_t _round = 0;
    /// By the mesh and its part, for those that are not small.
    std::unordered_map<size_t, Place> _places;
    std::vector<Spare> _spares;
};

}  // namespace vantrel
