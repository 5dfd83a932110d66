/*---
blend: Alpha
sides: Both
values: {_Tint: "#FFFFFF", _Stripes: 4, _Fade: 2}
---*/
// A curtain of light that stands on the ground. It thins out upwards, the faster the higher `_Fade` is, and `_Stripes`
// bright bands rise through it. Its mesh is a unit shape. It clears as the camera comes close, so as not to blind.
#include "lib/Common.glsl"

uniform vec4 _Tint;
uniform float _Stripes;
uniform float _Fade;

varying float v_height;
varying vec3 v_offset;

#ifdef VERTEX

void main() {
    vec3 world = WorldPosition();
    v_height = a_position.y + 0.5;
    v_offset = world - u_camera.xyz;
    // The ends of a cylinder are left open.
    gl_Position = abs(a_normal.y) > 0.9 ? vec4(2.0, 2.0, 2.0, 1.0) : ToClip(world);
}

#else

void main() {
    float strength = pow(Saturate(1.0 - v_height), _Fade);
    float phase = fract(v_height * _Stripes - u_camera.w * 0.8);
    float stripe = Square(phase) * Saturate((1.0 - phase) * 12.0);
    vec3 color = mix(_Tint.rgb, vec3(1.0), 0.45 * stripe * strength);
    o_color = vec4(color, _Tint.a * strength * (0.65 + 0.35 * stripe) * Saturate(length(v_offset) / 6.0 - 0.4));
}

#endif
