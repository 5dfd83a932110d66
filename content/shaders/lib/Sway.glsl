// With a `_Sway`, a plant leans in the wind by that share of its height.
#include "lib/Common.glsl"

#ifdef VERTEX
uniform float _Sway;

vec3 SwayedPosition() {
    vec3 world = WorldPosition();
#ifdef HAS_Sway
    float phase = u_camera.w * 0.3 + (world.x + world.z) * 0.03;
    float gust = smoothstep(0.0, 1.0, abs(fract(phase) * 2.0 - 1.0)) - 0.4;
    world.xz += vec2(1.0, 0.6) * (gust * _Sway * max(a_position.y, 0.0));
#endif
    return world;
}
#endif
