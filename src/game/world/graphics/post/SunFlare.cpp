/*
 * Places a row of quads on the line through the sun and the middle of the picture and fades them
 * together. Each frame `WantedStrength` says how bright the flare should be, `_strength` moves
 * towards that, and the quads take their place and alpha from the result.
 */
#include "game/world/graphics/post/SunFlare.h"

#include "engine/physics/Physics.h"
#include "engine/render/Lighting.h"
#include "engine/render/MeshRenderer.h"
#include "game/world/graphics/post/CameraPostPro.h"

namespace vantrel {

REGISTER_TYPE(SunFlare);

void SunFlare::Ghost::Describe(Fields& fields) {
    fields("quad", quad, Required);
    fields("place", place);
}

void SunFlare::Describe(Fields& fields) {
    fields("ghosts", ghosts);
    fields("obstacles", obstacles);
}

float SunFlare::WantedStrength() const {
    const Ref<Sun> sun = Sun::Current();
    const Ref<Environment> sky = Environment::Current();
    const CameraPostPro& post = *Get<CameraPostPro>();
    if (!sun || !sky || !post.enableLensFlare || !post.IsEnabled()) return 0;

    // The sun is mostly above the picture, and still shines into the lens from there.
    const Vec3 towardsSun = -sun->GetNode().Forward();
    // The edges run downwards: 72 degrees or more off the view gives 0, 58.5 gives half, and 45 or
    // less gives the full glare.
    const float strength = sky->sunGlare * SmoothStep(72, 45, Angle(GetNode().Forward(), towardsSun));
    // The ray is cast only when there is a flare to hide.
    return strength > 0 && !Physics::Raycast({GetNode().Position(), towardsSun}, 500, {obstacles}) ? strength : 0;
}

void SunFlare::OnLateFrame() {
    // A full fade takes 0.2 seconds, in real time. Without a sun the strength drops to 0 at once,
    // so the code below the return can count on having one.
    _strength = Sun::Current() ? MoveTowards(_strength, WantedStrength(), 5 * Time::UnscaledDelta()) : 0;
    for (const Ghost& ghost : ghosts) ghost.quad->SetEnabled(_strength > 0);
    if (_strength <= 0) return;

    const Vec3 towardsSun = GetNode().DirectionToLocal(-Sun::Current()->GetNode().Forward());
    // Dividing by z projects the direction onto the plane at depth 1, where the quads lie. The
    // floor of 0.1 keeps the division sound when the sun is beside or behind the camera, and the
    // limit holds the ghosts near the picture: (0, 0.9, 0.3) becomes (0, 3) and then (0, 0.8).
    const Vec2 sun = LimitLength(Vec2(towardsSun) / std::max(towardsSun.z, 0.1f), 0.8f);
    for (const Ghost& ghost : ghosts) {
        ghost.quad->GetNode().SetLocalPosition({sun * ghost.place, 1});
        ghost.quad->tint.a = _strength;
    }
}

}  // namespace vantrel
