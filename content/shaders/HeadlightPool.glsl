/*---
blend: Additive
sides: Both
depthBias: 3
values: {_Tint: "#FFF0D0"}
---*/
// The light of two headlights on the ground. It is drawn on a unit plane, and reaches forwards from the plane's middle.
#include "lib/Common.glsl"

uniform vec4 _Tint;

varying vec4 v_color;
varying vec2 v_place;

#ifdef VERTEX

void main() {
    v_color = VertexColor() * _Tint;
    v_place = vec2(a_position.x * 2.0, a_position.z + 0.5);
    gl_Position = ToClip(PointToWorld(vec3(a_position.x, 0.0, v_place.y)));
}

#else

void main() {
    float spread = 0.05 + 0.9 * v_place.y;
    vec2 beams = clamp(1.0 - abs(v_place.x + vec2(-0.04, 0.04)) / spread, 0.0, 1.0);
    float along = smoothstep(0.0, 0.07, v_place.y) * Square(1.0 - v_place.y);
    o_color = vec4(v_color.rgb * (dot(beams, beams * (3.0 - 2.0 * beams)) * 0.5 * along * v_color.a), 1.0);
}

#endif
