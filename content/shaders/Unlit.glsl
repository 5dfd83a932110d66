/*---
isJoinable: true
values: {_Tint: "#FFFFFF", _Transparency: 1}
---*/
// Texture times colours, shown as they are, in the haze. With a `blend` it is see-through, and `_Transparency`
// multiplies its opacity. The keyword CLEAR_AIR leaves the haze out.
#include "lib/MainTexture.glsl"

uniform vec4 _Tint;
uniform float _Transparency;

varying vec4 v_color;
varying vec3 v_offset;

#ifdef VERTEX

void main() {
    vec3 world = WorldPosition();
    v_color = VertexColor() * _Tint;
    v_offset = world - u_camera.xyz;
    PassMainTexture();
    gl_Position = ToClip(world);
}

#else

void main() {
    vec4 color = MainTexture() * v_color;
#ifdef BLENDED
    color.a *= _Transparency;
#else
    color.a = 1.0;
#endif
#if !defined(CLEAR_AIR) && defined(BLENDED)
    color.a *= 1.0 - HazeAt(length(v_offset));
#elif !defined(CLEAR_AIR)
    color.rgb = Hazed(color.rgb, v_offset);
#endif
    o_color = color;
}

#endif
