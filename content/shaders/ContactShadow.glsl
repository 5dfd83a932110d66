/*---
blend: Alpha
sides: Both
depthBias: 3
order: -1
values: {_Tint: "#000000D0", _Softness: [0.5, 0.3]}
---*/
// A soft rounded patch that fills a quad. `_Softness` is the share of its half width and half length that fades.
#include "lib/Common.glsl"

uniform vec4 _Tint;
uniform vec2 _Softness;

varying vec4 v_color;
varying vec2 v_fromMiddle;

#ifdef VERTEX

void main() {
    vec3 world = WorldPosition();
    v_color = VertexColor() * _Tint;
    v_color.a *= 1.0 - HazeAt(distance(world, u_camera.xyz));
    v_fromMiddle = a_uv * 2.0 - 1.0;
    gl_Position = ToClip(world);
}

#else

void main() {
    float outside = length(max((abs(v_fromMiddle) - 1.0) / _Softness + 1.0, 0.0));
    o_color = vec4(v_color.rgb, v_color.a * (1.0 - smoothstep(0.0, 1.0, outside)));
}

#endif
