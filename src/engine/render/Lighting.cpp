/*
 * Environments and suns enter a list in the `RenderSystem` when enabled and leave it when
 * disabled, and `Current` reads its last entry. The lists thus work like stacks from which any
 * entry can be taken: with A and then B enabled, B counts, and disabling B brings A back. Enabling
 * A again puts it on top.
 */
#include "engine/render/Lighting.h"

#include "engine/render/frame/RenderSystem.h"

namespace vantrel {

REGISTER_TYPE(Environment);
REGISTER_TYPE(Sun);

// A new member has to be added here by hand, while the defaulted comparison takes it in by itself.
void Atmosphere::Describe(Fields& fields) {
    fields("zenith", zenith);
    fields("horizon", horizon);
    fields("ground", ground);
    fields("hazeDistance", hazeDistance);
    fields("cloudColor", cloudColor);
    fields("cloudCover", cloudCover);
    fields("stars", stars);
    fields("sunGlare", sunGlare);
    fields("studioLamps", studioLamps);
    fields("ambientAbove", ambientAbove);
    fields("ambientBelow", ambientBelow);
}

Ref<Environment> Environment::Current() {
    const auto& enabled = System::Get<RenderSystem>().environments;
    // Null when none is enabled, so callers have to check.
    return enabled.empty() ? nullptr : enabled.back();
}

void Environment::Describe(Fields& fields) {
    // Called directly, which puts the atmosphere's fields beside the environment's own and not in
    // a nested value.
    Atmosphere::Describe(fields);
    fields("reflectionIntensity", reflectionIntensity);
}

void Environment::OnEnable() {
    System::Get<RenderSystem>().environments.emplace_back(this);
}

void Environment::OnDisable() {
    std::erase(System::Get<RenderSystem>().environments, this);
}

Ref<Sun> Sun::Current() {
    const auto& enabled = System::Get<RenderSystem>().suns;
    return enabled.empty() ? nullptr : enabled.back();
}

void Sun::Describe(Fields& fields) {
    fields("color", color);
    fields("intensity", intensity);
    fields("isPerPixel", isPerPixel);
    fields("castsShadows", castsShadows);
    fields("shadowDistance", shadowDistance);
    fields("shadowResolution", shadowResolution);
}

void Sun::OnEnable() {
    System::Get<RenderSystem>().suns.emplace_back(this);
}

void Sun::OnDisable() {
    // Removes by value, since the sun that goes need not be the last one.
    std::erase(System::Get<RenderSystem>().suns, this);
}

}  // namespace vantrel
