/*---
blend: Alpha
sides: Both
depthBias: 2
order: -2
---*/
// Rubber in the vertices' colour, with soft edges and the grooves of a tread.
#include "lib/Common.glsl"

varying vec4 v_color;
varying float v_across;

#ifdef VERTEX

void main() {
    vec3 world = WorldPosition();
    v_color = VertexColor();
    v_color.a *= Saturate(1.0 - distance(world, u_camera.xyz) / 250.0);
    v_across = a_uv.y;
    gl_Position = ToClip(world);
}

#else

void main() {
    float edge = Saturate((0.5 - abs(v_across - 0.5)) * 7.0);
    float tread = 1.0 - 0.3 * Square(fract(v_across * 4.0) * 2.0 - 1.0);
    o_color = vec4(v_color.rgb, v_color.a * edge * tread);
}

#endif
