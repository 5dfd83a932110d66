// `_GlowTex` shows the glowing things alone. Where the full picture is darker than that, something hides them.
#include "lib/Blit.glsl"

#ifndef VERTEX
uniform sampler2D _GlowTex;
uniform float _MaskMultiplier;

void main() {
    vec3 glow = texture(_GlowTex, v_uv).rgb;
    vec3 lost = glow - texture(_MainTex, v_uv).rgb;
    float seen = Saturate(1.3 - 5.0 * max(lost.r, max(lost.g, lost.b)));
    o_color = vec4(glow * glow * (seen * _MaskMultiplier), 1.0);
}
#endif
