#include "engine/render/frame/ScenePass.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/render/Camera.h"
#include "engine/render/assets/Material.h"
#include "engine/render/frame/RendererSet.h"

namespace vantrel {
namespace {

/// Metres towards the sun within which things still throw their shadows into the map.
constexpr float CASTER_REACH = 120;

bool IsBlended(const DrawItem& item) {
    return item.material->State().blend != Blend::Opaque;
}

/// A square around the near part of the view. It keeps its size and moves by whole texels, so that edges do not crawl.
ShadowMap PlaceShadowMap(const View& view, const Sun& sun) {
    const float radius = std::max(sun.shadowDistance, 1.f) * 0.55f;
    ShadowMap map{view, Clamp(sun.shadowResolution, 16, 4096)};
    map.texelSize = 2 * radius / static_cast<float>(map.resolution);
    map.view.isShadowMap = true;

    const Quat toSunSpace = Inverse(LookRotation(sun.GetNode().Forward()));
    Vec3 center = toSunSpace * (view.position + view.rotation * FORWARD * (radius * 0.75f));
    center = glm::round(center / map.texelSize) * map.texelSize;
    map.view.SetViewProjection(
        glm::orthoLH_NO(-radius, radius, -radius, radius, -radius - CASTER_REACH, radius * 1.5f) *
        Compose(-center, toSunSpace));
    return map;
}

std::optional<ShadowMap> MakeShadowMap(const Camera& camera, const RendererSet& renderers, DrawList& seen) {
    const Ref<Sun> sun = Sun::Current();
    if (!sun || !sun->castsShadows || !camera.drawsShadows || camera.replacementShader) return std::nullopt;

    ShadowMap map = PlaceShadowMap(seen.GetView(), *sun);
    for (DrawItem& item : seen.items) {
        item.receivesShadows = item.receivesShadows && item.IsLit() && map.view.Contains(item.bounds);
    }
    if (std::ranges::none_of(seen.items, &DrawItem::receivesShadows)) return std::nullopt;

    DrawList casters(map.view, DrawList::Purpose::Shadows);
    renderers.Collect(casters);
    std::erase_if(casters.items, [](const DrawItem& item) { return !item.IsLit() || IsBlended(item); });
    if (casters.items.empty()) return std::nullopt;
    casters.Sort();
    map.casters = std::move(casters.items);
    return map;
}

}  // namespace

Pass MakeScenePass(const Camera& camera, const View& view, const RendererSet& renderers, std::optional<DrawItem> sky) {
    Pass pass = Pass::Drawing(camera.target, view);
    pass.replacementShader = camera.replacementShader;

    DrawList seen(view, DrawList::Purpose::Picture);
    renderers.Collect(seen);
    if (camera.replacementShader) std::erase_if(seen.items, IsBlended);
    pass.shadowMap = MakeShadowMap(camera, renderers, seen);

    const auto opaqueCount = static_cast<ptrdiff_t>(seen.Sort());
    if (sky && !camera.replacementShader) seen.items.insert(seen.items.begin() + opaqueCount, *sky);
    pass.items = std::move(seen.items);
    return pass;
}

}  // namespace vantrel
