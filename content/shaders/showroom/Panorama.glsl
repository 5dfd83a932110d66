/*---
sides: Both
order: 2
---*/
// A view that is endlessly far away, on a drum round the camera. `_MainTex` covers the half turn from the drum's +z to
// its -z and is mirrored on the other; `_Slopes` are those of the rays to its bottom and its top.
#include "lib/Common.glsl"

uniform sampler2D _MainTex;
uniform vec2 _Slopes;

varying vec2 v_uv;

#ifdef VERTEX

void main() {
    float slope = a_position.y / length(a_position.xz);
    v_uv = vec2(atan(abs(a_position.x), a_position.z) / 3.14159265, (slope - _Slopes.x) / (_Slopes.y - _Slopes.x));
    gl_Position = ToClip(u_camera.xyz + VectorToWorld(a_position));
}

#else

void main() { o_color = vec4(textureLod(_MainTex, v_uv, 0.0).rgb, 1.0); }

#endif
