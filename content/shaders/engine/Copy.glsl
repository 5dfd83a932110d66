#include "lib/Blit.glsl"

#ifndef VERTEX
void main() { o_color = texture(_MainTex, v_uv); }
#endif
