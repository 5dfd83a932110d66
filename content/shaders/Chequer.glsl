/*---
blend: Alpha
sides: Both
values: {_Tint: "#FFFFFF", _Fade: 0}
---*/
// A pattern on a unit quad of any size. It repeats as `_MainTex_ST` says, or else once in a metre, and thins out
// upwards by `_Fade`.
#include "lib/MainTexture.glsl"

uniform vec4 _Tint;
uniform float _Fade;

varying float v_opacity;
varying vec3 v_offset;

#ifdef VERTEX

void main() {
    vec3 world = WorldPosition();
    PassMainTexture();
#ifndef HAS_MainTex_ST
    v_uv *= vec2(length(VectorToWorld(vec3(1.0, 0.0, 0.0))), length(VectorToWorld(vec3(0.0, 1.0, 0.0))));
#endif
    v_opacity = 1.0 - _Fade * a_uv.y;
    v_offset = world - u_camera.xyz;
    gl_Position = ToClip(world);
}

#else

void main() {
    vec4 color = MainTexture() * _Tint;
    o_color = vec4(Hazed(color.rgb, v_offset), color.a * Saturate(v_opacity));
}

#endif
