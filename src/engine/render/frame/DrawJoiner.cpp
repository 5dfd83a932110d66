#include "engine/render/frame/DrawJoiner.h"

#include "engine/core/Time.h"
#include "engine/render/assets/Material.h"
#include "engine/render/assets/Mesh.h"

namespace vantrel {
namespace {

/// Joined meshes kept for others, with their copies on the device, so that a batch that changes makes none.
constexpr size_t MOST_SPARES = 64;
/// Only a small joined mesh is kept as a spare: the batches that change from frame to frame are of moving items, which
/// are small, while a large mesh of still ones would hold its memory, on both sides, for nothing.
constexpr size_t MOST_SPARE_VERTICES = 2048;
/// Frames after which the place of an item that was not seen is forgotten.
constexpr int64_t KEPT_FRAMES = 60;
/// Calls of `Join` after which a joined mesh that was not wanted is let go: each frame makes a few.
constexpr uint64_t KEPT_ROUNDS = 16;
/// Calls of `Join` after which a spare that no batch took is let go too, so that what a scene joined does not outlive
/// it on the device.
constexpr uint64_t KEPT_SPARE_ROUNDS = 4 * KEPT_ROUNDS;
constexpr uint32_t UNUSED = ~0u;

/// A swaying material leans each vertex by its height in the mesh, which the world no longer tells.
const ShaderName SWAY = "_Sway";

bool CanBeMoved(const DrawItem& item, const Shader* replacement) {
    const Shader* shader = replacement ? replacement : item.material->shader.get();
    return shader && shader->isJoinable && !item.material->values.Find(SWAY);
}

bool DrawAlike(const DrawItem& a, const DrawItem& b) {
    return a.material == b.material && a.receivesShadows == b.receivesShadows && a.isTwoSided == b.isTwoSided;
}

bool IsPlacedAlike(const DrawItem& a, const DrawItem& b) {
    return a.matrix == b.matrix && a.tint == b.tint;
}

/// Blended draws that an item may be moved past to join others of its material.
constexpr size_t MOST_PASSED = 32;

/// Whatever a draw can cover of the screen, in the view's clip space.
Rect OnScreen(const Bounds& bounds, const View& view) {
    constexpr Rect WHOLE{Vec2(-2), Vec2(2)};
    if (bounds.IsEmpty()) return WHOLE;
    Rect onScreen{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (const Vec3& corner : bounds.Corners()) {
        const Vec4 clip = view.viewProjection * Vec4(corner, 1);
        // What reaches behind the camera can cover anything.
        if (!(clip.w > 1e-4f)) return WHOLE;
        const Vec2 place = Vec2(clip) / clip.w;
        onScreen.min = glm::min(onScreen.min, place);
        onScreen.max = glm::max(onScreen.max, place);
    }
    // A touching edge shares pixels.
    onScreen.min -= 1e-3f;
    onScreen.max += 1e-3f;
    return onScreen;
}

Rect Union(const Rect& a, const Rect& b) {
    return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

/// Whether what it draws lies within its bounds, as it does where the vertex stage only moves the mesh into the world.
bool StaysWithinBounds(const DrawItem& item, const Shader* replacement) {
    return item.material && CanBeMoved(item, replacement);
}

size_t Mix(size_t seed, size_t value) {
    return seed ^ (value + 0x9e3779b97f4a7c15 + (seed << 6) + (seed >> 2));
}

}  // namespace

struct DrawJoiner::Batch {
    size_t index;  ///< In the joined list.
    std::vector<DrawItem> members;
    bool isPlacedAlike = true;
    bool canBeMoved = true;

    Batch(size_t at, const DrawItem& first, const Shader* replacement)
        : index(at), members{first}, canBeMoved(CanBeMoved(first, replacement)) {}

    bool TryAdd(const DrawItem& item, const Shader* replacement) {
        if (!DrawAlike(members.front(), item)) return false;
        const bool isAlike = isPlacedAlike && IsPlacedAlike(members.front(), item);
        const bool isMovable = canBeMoved && CanBeMoved(item, replacement);
        if (!isAlike && !isMovable) return false;
        members.push_back(item);
        isPlacedAlike = isAlike;
        canBeMoved = isMovable;
        return true;
    }
};

bool DrawJoiner::IsCandidate(const DrawItem& item, bool mustBeMovable, const Shader* replacement) {
    if (!item.instances.empty() || item.overrides || !item.mesh || !item.material ||
        static_cast<size_t>(item.part) >= item.mesh->parts.size() ||
        (mustBeMovable && !CanBeMoved(item, replacement))) {
        return false;
    }
    const size_t triangles = item.mesh->parts[item.part].size() / 3;
    return triangles <= MAX_MOVING_TRIANGLES || (triangles <= MAX_TRIANGLES && IsStill(item));
}

bool DrawJoiner::IsStill(const DrawItem& item) {
    Place& place = _places[Mix(std::hash<const void*>()(item.mesh), item.part)];
    // The passes of one frame agree.
    if (place.frame == Time::Frame()) return place.isStill;
    place.isStill = place.frame == Time::Frame() - 1 && place.matrix == item.matrix;
    place.matrix = item.matrix;
    place.frame = Time::Frame();
    return place.isStill;
}

size_t DrawJoiner::Join(std::vector<DrawItem>& items, size_t opaqueCount, const View& view, const Shader* replacement,
                        std::vector<std::shared_ptr<const Mesh>>& made) {
    ++_round;
    std::vector<DrawItem> joined;
    joined.reserve(items.size());
    std::vector<Batch> batches;

    for (size_t i = 0; i < opaqueCount; ++i) {
        const DrawItem& item = items[i];
        if (!IsCandidate(item, true, replacement)) {
            joined.push_back(item);
            continue;
        }
        const auto batch = std::ranges::find_if(batches, [&](Batch& batch) { return batch.TryAdd(item, replacement); });
        if (batch == batches.end()) {
            batches.emplace_back(joined.size(), item, replacement);
            joined.push_back(item);
        }
    }
    const size_t joinedOpaqueCount = joined.size();

    // The order of blending matters only where draws cover the same pixels, so an item is joined into a batch before
    // it only when it lies clear of everything drawn in between.
    struct Drawn {
        Rect onScreen;
        std::optional<size_t> batch;
        bool staysWithinBounds;
    };
    std::vector<Drawn> blended;
    for (size_t i = opaqueCount; i < items.size(); ++i) {
        const DrawItem& item = items[i];
        const Rect onScreen = OnScreen(item.bounds, view);
        const bool isCandidate = IsCandidate(item, false, replacement);
        bool isJoined = false;
        for (size_t k = blended.size(); isCandidate && k-- > 0 && blended.size() - k <= MOST_PASSED;) {
            Drawn& drawn = blended[k];
            if (drawn.batch && batches[*drawn.batch].TryAdd(item, replacement)) {
                drawn.onScreen = Union(drawn.onScreen, onScreen);
                isJoined = true;
                break;
            }
            if (!drawn.staysWithinBounds || !drawn.onScreen.Intersection(onScreen).IsEmpty()) break;
        }
        if (isJoined) continue;
        std::optional<size_t> batch;
        if (isCandidate) {
            batch = batches.size();
            batches.emplace_back(joined.size(), item, replacement);
        }
        blended.push_back({onScreen, batch, StaysWithinBounds(item, replacement)});
        joined.push_back(item);
    }

    for (Batch& batch : batches) {
        DrawItem& first = batch.members.front();
        if (batch.members.size() > 1) {
            Bounds bounds;
            for (const DrawItem& member : batch.members) bounds.Include(member.bounds);
            first.mesh = &MeshFor(batch, made);
            first.part = 0;
            first.bounds = bounds;
            if (!batch.isPlacedAlike) {
                first.matrix = Mat4();
                first.tint = Color::WHITE;
            }
        }
        joined[batch.index] = first;
    }
    items = std::move(joined);

    std::erase_if(_joined, [&](auto& entry) {
        if (entry.second.lastRound + KEPT_ROUNDS >= _round) return false;
        if (_spares.size() < MOST_SPARES && entry.second.mesh->positions.size() <= MOST_SPARE_VERTICES)
            _spares.push_back({std::move(entry.second.mesh), _round});
        return true;
    });
    std::erase_if(_spares, [&](const Spare& spare) { return spare.sinceRound + KEPT_SPARE_ROUNDS < _round; });
    if (_round % KEPT_ROUNDS == 0) {
        std::erase_if(_places, [](const auto& entry) { return entry.second.frame + KEPT_FRAMES < Time::Frame(); });
    }
    return joinedOpaqueCount;
}

const Mesh& DrawJoiner::MeshFor(const Batch& batch, std::vector<std::shared_ptr<const Mesh>>& made) {
    size_t hash = batch.members.size();
    for (const DrawItem& member : batch.members) {
        hash = Mix(Mix(Mix(hash, std::hash<const void*>()(member.mesh)), member.mesh->gpu.version), member.part);
    }
    Joined& joined = _joined[hash];
    // Kept only where each mesh is the same one, unchanged, and still there.
    const auto isSame = [&](const Member& was, const DrawItem& item) {
        return was.part == item.part && was.version == item.mesh->gpu.version && was.mesh.lock().get() == item.mesh;
    };
    const bool hasSameMeshes = joined.lastRound < _round && joined.members.size() == batch.members.size() &&
                               std::ranges::equal(joined.members, batch.members, isSame);
    const bool isSamePlace =
        hasSameMeshes && std::ranges::equal(joined.members, batch.members, [](const Member& was, const DrawItem& item) {
            return was.matrix == item.matrix && was.tint == item.tint;
        });

    if (!hasSameMeshes || !isSamePlace) {
        // A pass that has not been drawn yet may still hold the old one.
        if (!joined.mesh || joined.mesh.use_count() > 1) joined.mesh = TakeSpare();
        Fill(*joined.mesh, batch);
        joined.members.clear();
        for (const DrawItem& item : batch.members) {
            joined.members.push_back(
                {item.mesh->weak_from_this(), item.mesh->gpu.version, item.part, item.matrix, item.tint});
        }
    }
    joined.lastRound = _round;
    made.push_back(joined.mesh);
    return *joined.mesh;
}

std::shared_ptr<Mesh> DrawJoiner::TakeSpare() {
    const auto spare =
        std::ranges::find_if(_spares, [](const Spare& spare) { return spare.mesh && spare.mesh.use_count() == 1; });
    if (spare == _spares.end()) return std::make_shared<Mesh>();
    std::shared_ptr<Mesh> mesh = std::move(spare->mesh);
    _spares.erase(spare);
    return mesh;
}

void DrawJoiner::Fill(Mesh& mesh, const Batch& batch) {
    const bool isMoved = !batch.isPlacedAlike;
    mesh.Clear();
    mesh.name = "Joined";
    mesh.parts.resize(1);

    // Each list is either full or empty, and where a member lacks one its vertices take what the device would give.
    const auto anyHas = [&](auto list) {
        return std::ranges::any_of(batch.members, [&](const DrawItem& item) { return !(item.mesh->*list).empty(); });
    };
    const bool isTinted =
        std::ranges::any_of(batch.members, [](const DrawItem& item) { return item.tint != Color::WHITE; });
    const Lists lists{.normals = isMoved || anyHas(&Mesh::normals),
                      .colors = anyHas(&Mesh::colors) || (isMoved && isTinted),
                      .uvs = anyHas(&Mesh::uvs),
                      .uvs2 = anyHas(&Mesh::uvs2),
                      .extras = anyHas(&Mesh::extras)};

    std::vector<uint32_t> newIndex;
    for (const DrawItem& member : batch.members) AddTo(mesh, member, lists, isMoved, newIndex);
    mesh.MarkChanged();
}

void DrawJoiner::AddTo(Mesh& joined, const DrawItem& item, const Lists& lists, bool isMoved,
                       std::vector<uint32_t>& newIndex) {
    const Mesh& source = *item.mesh;
    const Mesh::Indices& indices = source.parts[item.part];

    // As the vertex stage does it: a normal is divided by the square of its axis's scale before it is turned.
    const Mat4& matrix = item.matrix;
    const Vec3 scaleSquared{LengthSquared(Vec3(matrix[0])), LengthSquared(Vec3(matrix[1])),
                            LengthSquared(Vec3(matrix[2]))};
    const auto addVertex = [&](uint32_t index) {
        const Vec3 position = source.positions[index];
        joined.positions.push_back(isMoved ? TransformPoint(matrix, position) : position);
        if (lists.normals) {
            const Vec3 normal = source.normals.empty() ? UP : source.normals[index];
            joined.normals.push_back(isMoved ? Normalize(TransformVector(matrix, normal / (scaleSquared + 1e-12f)))
                                             : normal);
        }
        if (lists.colors) {
            const Color color = source.colors.empty() ? Color::WHITE : source.colors[index];
            joined.colors.push_back(isMoved ? color * item.tint : color);
        }
        if (lists.uvs) joined.uvs.push_back(source.uvs.empty() ? Vec2() : source.uvs[index]);
        if (lists.uvs2) joined.uvs2.push_back(source.uvs2.empty() ? Vec2() : source.uvs2[index]);
        if (lists.extras) joined.extras.push_back(source.extras.empty() ? Vec4() : source.extras[index]);
    };
    // A mirroring matrix turns the fronts round, which the device no longer does once the matrix is applied here.
    const bool isMirrored = isMoved && IsMirroring(matrix);
    const auto cornerAt = [&](size_t corner) {
        return !isMirrored || corner % 3 == 0 ? corner : corner % 3 == 1 ? corner + 1 : corner - 1;
    };

    Mesh::Indices& triangles = joined.parts[0];
    // A mesh of one part, as most are, uses all its vertices.
    if (source.parts.size() == 1) {
        const auto first = static_cast<uint32_t>(joined.positions.size());
        for (uint32_t index = 0; index < source.positions.size(); ++index) addVertex(index);
        for (size_t corner = 0; corner < indices.size(); ++corner)
            triangles.push_back(first + indices[cornerAt(corner)]);
        return;
    }
    newIndex.assign(source.positions.size(), UNUSED);
    for (size_t corner = 0; corner < indices.size(); ++corner) {
        const uint32_t index = indices[cornerAt(corner)];
        uint32_t& placed = newIndex[index];
        if (placed == UNUSED) {
            placed = static_cast<uint32_t>(joined.positions.size());
            addVertex(index);
        }
        triangles.push_back(placed);
    }
}

}  // namespace vantrel
