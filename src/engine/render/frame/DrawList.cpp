/*
 * Gathers mesh parts as draw items and puts them in drawing order. Adding picks a material for
 * each part and drops parts that have nothing to draw. Sorting then gives every item a key, sorts
 * the keys and rebuilds the list from them, which leaves spans returned by earlier additions
 * dangling.
 */
#include "engine/render/frame/DrawList.h"

#include <unordered_map>

#include "engine/render/Renderer.h"
#include "engine/render/assets/Mesh.h"

namespace vantrel {

bool DrawItem::IsLit() const {
    return material->shader && material->shader->isLit;
}

// Matrices and tints may differ between the two, but not mirroring, which turns the winding of the
// triangles round. An item with overrides never joins, even with one that shares them.
bool DrawItem::CanJoin(const DrawItem& other) const {
    return mesh == other.mesh && part == other.part && material == other.material && !overrides && !other.overrides &&
           instances.empty() && other.instances.empty() && receivesShadows == other.receivesShadows &&
           isTwoSided == other.isTwoSided && IsMirroring(matrix) == IsMirroring(other.matrix);
}

std::span<DrawItem> DrawList::Add(const Renderer& renderer, const Mesh& mesh, const Mat4& matrix,
                                  const Bounds& bounds) {
    // An index rather than a pointer, as adding items may move the vector's storage. For the same
    // reason the returned span holds only until the list next grows.
    const size_t first = items.size();
    const bool isForShadows = _purpose == Purpose::Shadows;
    if (isForShadows && renderer.shadows == ShadowCasting::Off) return {};

    for (size_t part = 0; part < mesh.parts.size(); ++part) {
        const Material* material = _material;
        // A renderer may have fewer materials than the mesh has parts: with three parts, two
        // materials and no material set for the whole list, the third part is skipped.
        if (!material && part < renderer.materials.size()) material = renderer.materials[part].get();
        if (!material || mesh.parts[part].empty()) continue;
        items.push_back({.mesh = &mesh,
                         .part = static_cast<int>(part),
                         .material = material,
                         .overrides = renderer.overrides.empty() ? nullptr : &renderer.overrides,
                         .matrix = matrix,
                         .tint = renderer.tint,
                         .bounds = bounds,
                         .receivesShadows = renderer.receivesShadows,
                         .isTwoSided = isForShadows && (renderer.shadows == ShadowCasting::TwoSided ||
                                                        renderer.shadows == ShadowCasting::Only)});
    }
    return std::span(items).subspan(first);
}

size_t DrawList::Sort() {
    // Fields compare in the order they are declared, so opaque items come first, as false sorts
    // before true. The item's index comes last and settles ties, which keeps equal items in the
    // order they were added although std::sort is not stable.
    struct Key {
        bool isBlended;
        int order;
        float groupRank;
        size_t group;
        float rank;
        size_t item;

        auto operator<=>(const Key&) const = default;
    };
    struct Group {
        size_t index;
        float nearest;
    };

    /// What opaque items must share to be drawn together.
    struct Kind {
        const Mesh* mesh;
        const Material* material;
        int part;
        bool receivesShadows, isMirroring;

        bool operator==(const Kind&) const = default;
    };
    struct KindHash {
        size_t operator()(const Kind& kind) const {
            const auto mix = [](size_t seed, size_t value) {
                return seed ^ (value + 0x9e3779b97f4a7c15 + (seed << 6));
            };
            size_t hash = mix(std::hash<const void*>()(kind.mesh), std::hash<const void*>()(kind.material));
            // The two low bits hold the flags: part 3 that receives shadows and is not mirrored
            // gives 12 | 2 = 14.
            return mix(hash, static_cast<size_t>(kind.part) << 2 | kind.receivesShadows << 1 | kind.isMirroring);
        }
    };

    const Vec3 forward = _view.rotation * FORWARD;
    // Groups are numbered as they are first met, so the order of the table does not matter.
    std::unordered_map<Kind, Group, KindHash> groups;
    groups.reserve(items.size());
    std::vector<Key> keys;
    std::vector<const Group*> groupOf(items.size());
    keys.reserve(items.size());
    for (size_t i = 0; i < items.size(); ++i) {
        const DrawItem& item = items[i];
        const DrawState state = item.material->State();
        const Vec3 offset = item.bounds.Center() - _view.position;
        float distance = _view.isOrthographic ? Dot(offset, forward) : Length(offset);
        // A NaN compares as unordered with everything, which would break the strict ordering that
        // std::sort requires.
        if (std::isnan(distance)) distance = 0;
        if (state.blend != Blend::Opaque) {
            // Negated so that an ascending sort draws the far ones first: distances 10 and 3
            // become -10 and -3.
            keys.push_back({true, state.order, -distance, 0, 0, i});
            continue;
        }
        const Kind kind{item.mesh, item.material, item.part, item.receivesShadows, IsMirroring(item.matrix)};
        Group& group = groups.try_emplace(kind, Group{groups.size(), distance}).first->second;
        group.nearest = std::min(group.nearest, distance);
        // Pointers to the elements of an unordered_map stay valid when it rehashes.
        groupOf[i] = &group;
        keys.push_back({false, state.order, 0, group.index, distance, i});
    }
    // A group's nearest distance is final only once all items were seen. With one kind at 9 and 2
    // and another at 5, the ranks are 2 and 5, so the drawing order is 2, 9, 5.
    for (Key& key : keys) {
        if (!key.isBlended) key.groupRank = groupOf[key.item]->nearest;
    }
    std::sort(keys.begin(), keys.end());

    std::vector<DrawItem> sorted;
    sorted.reserve(items.size() + 1);
    for (const Key& key : keys) sorted.push_back(items[key.item]);
    items = std::move(sorted);
    return std::ranges::count(keys, false, &Key::isBlended);
}

}  // namespace vantrel
