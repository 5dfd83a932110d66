#include "lib/Blur.glsl"

#ifndef VERTEX
void main() { o_color = Blurred(vec2(u_screen.y * u_screen.z, 0.0)); }
#endif
