/*---
values: {_Tint: "#C4C8D0"}
---*/
// The frozen picture behind a menu, dimmed so that white text stands out.
#include "lib/Blit.glsl"

#ifndef VERTEX
uniform vec3 _Tint;

void main() { o_color = vec4(texture(_MainTex, v_uv).rgb * _Tint, 1.0); }
#endif
