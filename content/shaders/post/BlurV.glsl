#include "lib/Blur.glsl"

#ifndef VERTEX
void main() { o_color = Blurred(vec2(0.0, 1.0)); }
#endif
