/*---
isJoinable: true
blend: Alpha
sides: Both
values: {_Tint: "#FFFFFF"}
---*/
// Texture times colours, with no light and no haze.
#include "lib/MainTexture.glsl"

uniform vec4 _Tint;

varying vec4 v_color;

#ifdef VERTEX

void main() {
    v_color = VertexColor() * _Tint;
    PassMainTexture();
    gl_Position = ToClip(WorldPosition());
}

#else

void main() { o_color = MainTexture() * v_color; }

#endif
