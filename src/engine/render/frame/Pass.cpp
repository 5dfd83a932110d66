/*
 * Fills in passes before they have items: either a bare clear, or a drawing that takes the scene's
 * light and time at the moment of the call. Without an environment or a sun, the defaults of the
 * light stay.
 */
#include "engine/render/frame/Pass.h"

namespace vantrel {

SceneLight SceneLight::Current() {
    SceneLight light;
    if (const Ref<Environment> environment = Environment::Current()) {
        light.atmosphere = *environment;
        light.reflectionIntensity = environment->reflectionIntensity;
    }
    if (const Ref<Sun> sun = Sun::Current()) {
        const Vec3 color = sun->color.ToVector();
        light.towardsSun = -sun->GetNode().Forward();
        // Squaring approximates the step from display to linear colour, so 0.5 becomes 0.25; the
        // intensity scales the result and is not squared.
        light.sunlight = color * color * sun->intensity;
        light.isPerPixel = sun->isPerPixel;
    }
    return light;
}

Pass Pass::Clearing(std::shared_ptr<RenderTarget> target, std::optional<Color> color) {
    // Without a colour only depth is cleared, and the old picture still shows.
    return {.target = std::move(target), .clearColor = color, .clearsDepth = true, .isCovering = color.has_value()};
}

Pass Pass::Drawing(std::shared_ptr<RenderTarget> target, const View& view) {
    return {.target = std::move(target), .view = view, .light = SceneLight::Current(), .time = Time::Now()};
}

}  // namespace vantrel
