/*
 * Looks through a stage's node tree for culling settings that could hide the road or the ground.
 * One check reads the distance tables by layer, the other the props that join the culling grid.
 * Both use the same short list of layer names, and both include inactive nodes.
 */
#include "engine/physics/Collider.h"
#include "game/world/scenery/StageCulling.h"
#include "game/world/scenery/StagePerLayerCullingSetup.h"
#include "tools/bake/check/ContentCheck.h"

namespace vantrel {
namespace {

/// Neither vanishes in the distance nor with its cell: a car must always find its way and the ground under it.
constexpr std::string_view NEVER_CULLED[] = {"Road", "Terrain"};

bool IsNeverCulled(int layer) {
    return std::ranges::any_of(NEVER_CULLED, [&](std::string_view name) { return Layers::Find(name) == layer; });
}

void CheckCullTables(ContentCheck& check, const std::string& path, Node& top) {
    for (const Ref<StagePerLayerCullingSetup>& setup :
         top.AllInChildren<StagePerLayerCullingSetup>(Inactive::Include)) {
        for (const auto& [name, distance] : setup->LayerCullInfoArray) {
            const int layer = Layers::Find(name);
            // Unknown names have to be caught first, as the lookup gives them a negative number
            // rather than a layer.
            if (layer < 0) {
                check.Report(fmt::format("{}: the cull table names the layer '{}', which is not defined", path, name));
            } else if (IsNeverCulled(layer) && distance > 0) {
                // A distance of 0 is accepted, so a table may list Road as long as it sets no
                // distance for it.
                check.Report(fmt::format("{}: the cull table gives the layer '{}' a distance", path, name));
            }
        }
    }
}

void CheckCulledProps(ContentCheck& check, const std::string& path, Node& top) {
    for (const Ref<StageCullingObject>& prop : top.AllInChildren<StageCullingObject>(Inactive::Include)) {
        const std::vector<Ref<Collider>> solids = prop->GetNode().AllInChildren<Collider>(Inactive::Include);
        const auto isGround = [](const Ref<Collider>& solid) { return IsNeverCulled(solid->GetNode().Layer()); };
        // The prop's own layer is not enough, as a collider further down can be on Road. A prop is
        // reported once, however many of its colliders match.
        if (IsNeverCulled(prop->GetNode().Layer()) || std::ranges::any_of(solids, isGround)) {
            check.Report(
                fmt::format("{}: \"{}\" is road or ground, and joins the culling grid", path, prop->GetNode().Name()));
        }
    }
}

const bool isRegistered = ContentCheck::Register(CheckCullTables) && ContentCheck::Register(CheckCulledProps);

}  // namespace
}  // namespace vantrel
