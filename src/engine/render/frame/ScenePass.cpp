#include "engine/render/frame/ScenePass.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/render/Camera.h"
#include "engine/render/assets/Material.h"
#include "engine/render/frame/DrawJoiner.h"
#include "engine/render/frame/RendererSet.h"

namespace vantrel {
namespace {

/// Metres towards the sun within which things still throw their shadows into the map.
constexpr float CASTER_REACH = 120;
/// Texels of the map beside a receiver's own that its filtered reads take in, with the lift along its normal.
constexpr float RECEIVER_READS_TEXELS = 4;
/// Metres by which a swaying plant's shadow can leave its bounds.
constexpr float SWAY_MARGIN = 1;

bool IsBlended(const DrawItem& item) {
    return item.material->State().blend != Blend::Opaque;
}

/// Metres from the middle of the map to its sides.
float ShadowRadius(const Sun& sun) {
    return std::max(sun.shadowDistance, 1.f) * 0.55f;
}

/// A square around the near part of the view. It keeps its size and moves by whole texels, so that edges do not crawl.
ShadowMap PlaceShadowMap(const View& view, const Sun& sun) {
    const float radius = ShadowRadius(sun);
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

/// Where the shadows fall that receivers in the camera's view read from the map.
class ShadowedPart {
public:
    ShadowedPart(const View& view, const Sun& sun, const ShadowMap& map, std::span<const DrawItem> receivers)
        : _view(view),
          _light(sun.GetNode().Forward()),
          _depth(ShadowRadius(sun) * 2.5f + CASTER_REACH),
          _margin(map.texelSize * RECEIVER_READS_TEXELS + SWAY_MARGIN) {
        for (const DrawItem& item : receivers) {
            if (item.receivesShadows) _lowest = std::min(_lowest, item.bounds.min.y - _margin);
        }
    }

    /// Whether the shadow of what lies within `bounds` can fall there. The shadow is the box swept away from the sun,
    /// each of its points down to the lowest receiver or through the whole depth of the map. That is the hull of its
    /// bottom and top and where each of them ends, which lies outside a plane of the view when all four do.
    bool IsReachedFrom(const Bounds& bounds) const {
        const Vec3 center = bounds.Center(), halfSize = bounds.HalfSize();
        const struct {
            Vec3 center;
            float length;
        } faces[] = {{{center.x, bounds.min.y, center.z}, LengthFrom(bounds.min.y)},
                     {{center.x, bounds.max.y, center.z}, LengthFrom(bounds.max.y)}};
        return std::ranges::all_of(_view.planes, [&](const Plane& plane) {
            const float spread =
                std::abs(plane.normal.x) * halfSize.x + std::abs(plane.normal.z) * halfSize.z + _margin;
            const float along = Dot(plane.normal, _light);
            return std::ranges::any_of(faces, [&](const auto& face) {
                const float start = plane.SignedDistance(face.center) + spread;
                return start >= 0 || start + along * face.length >= 0;
            });
        });
    }

private:
    /// The sine of the sun's height below which its shadows are taken to run on through the whole map.
    static constexpr float MIN_SUN_HEIGHT = 0.01f;

    /// Metres along the light from that height down to the lowest receiver.
    float LengthFrom(float height) const {
        if (_light.y > -MIN_SUN_HEIGHT) return _depth;
        return std::clamp((height - _lowest) / -_light.y, 0.f, _depth);
    }

    const View& _view;
    Vec3 _light;    ///< The way the sunlight goes.
    float _depth;   ///< Metres of the map along the light.
    float _margin;  ///< Metres.
    float _lowest = std::numeric_limits<float>::max();
};

std::optional<ShadowMap> MakeShadowMap(const Camera& camera, const RendererSet& renderers, DrawList& seen,
                                       DrawJoiner& joiner, const Shader& shadowCaster,
                                       std::vector<std::shared_ptr<const Mesh>>& made) {
    const Ref<Sun> sun = Sun::Current();
    if (!sun || !sun->castsShadows || !camera.drawsShadows || camera.replacementShader) return std::nullopt;

    ShadowMap map = PlaceShadowMap(seen.GetView(), *sun);
    for (DrawItem& item : seen.items) {
        item.receivesShadows = item.receivesShadows && item.IsLit() && map.view.Contains(item.bounds);
    }
    if (std::ranges::none_of(seen.items, &DrawItem::receivesShadows)) return std::nullopt;

    DrawList casters(map.view, DrawList::Purpose::Shadows);
    renderers.Collect(casters);
    // A caster whose shadow falls on no receiver in view leaves no mark that the picture shows.
    const ShadowedPart shadowed(seen.GetView(), *sun, map, seen.items);
    std::erase_if(casters.items, [&](const DrawItem& item) {
        return !item.IsLit() || IsBlended(item) || !shadowed.IsReachedFrom(item.bounds);
    });
    if (casters.items.empty()) return std::nullopt;
    joiner.Join(casters.items, casters.Sort(), map.view, &shadowCaster, made);
    map.casters = std::move(casters.items);
    return map;
}

}  // namespace

Pass MakeScenePass(const Camera& camera, const View& view, const RendererSet& renderers, std::optional<DrawItem> sky,
                   DrawJoiner& joiner, const Shader& shadowCaster) {
    Pass pass = Pass::Drawing(camera.target, view);
    pass.replacementShader = camera.replacementShader;

    DrawList seen(view, DrawList::Purpose::Picture);
    renderers.Collect(seen);
    if (camera.replacementShader) std::erase_if(seen.items, IsBlended);
    pass.shadowMap = MakeShadowMap(camera, renderers, seen, joiner, shadowCaster, pass.meshes);

    const auto opaqueCount =
        static_cast<ptrdiff_t>(joiner.Join(seen.items, seen.Sort(), view, camera.replacementShader.get(), pass.meshes));
    if (sky && !camera.replacementShader) seen.items.insert(seen.items.begin() + opaqueCount, *sky);
    pass.items = std::move(seen.items);
    return pass;
}

}  // namespace vantrel
