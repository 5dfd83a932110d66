// The vertex stage of a shader that covers its target. The source of the blit is `_MainTex`, at `v_uv`.
#include "lib/Common.glsl"

uniform sampler2D _MainTex;

varying vec2 v_uv;

#ifdef VERTEX
void main() {
    v_uv = a_uv;
    gl_Position = vec4(a_position.xy, 0.0, 1.0);
}
#endif
