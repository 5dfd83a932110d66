/*---
blend: Additive
sides: Both
testsDepth: false
order: 100
---*/
// A reflection inside the lens: a six-sided disc like its aperture, or with the keyword HALO a round haze.
#include "lib/Common.glsl"

varying vec2 v_fromMiddle;
varying vec4 v_color;

#ifdef VERTEX
void main() {
    v_fromMiddle = a_uv * 2.0 - 1.0;
    v_color = VertexColor();
    gl_Position = ToClip(WorldPosition());
}
#else
void main() {
#ifdef HALO
    float light = Square(Saturate(1.0 - length(v_fromMiddle)));
#else
    vec2 folded = abs(v_fromMiddle);
    float reach = max(dot(folded, vec2(0.866, 0.5)), folded.y) / 0.86;
    float light = Saturate((1.0 - reach) * 7.0) * (0.6 + 0.6 * reach * reach);
#endif
    o_color = vec4(v_color.rgb, v_color.a * light);
}
#endif
