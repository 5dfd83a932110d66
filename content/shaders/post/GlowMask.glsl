// `_GlowTex` shows the glowing things alone. Where the full picture is darker than that, something hides them.
#include "lib/Blit.glsl"

#ifndef VERTEX
uniform sampler2D _GlowTex;
uniform float _MaskMultiplier;

void main() {
    vec3 glow = texture(_GlowTex, v_uv).rgb;
    // A tinted lens takes the other colours away without hiding the lamp, so mostly the lamp's own colour counts.
    vec3 light = glow * glow;
    float lost = dot(glow - texture(_MainTex, v_uv).rgb, light) / (light.r + light.g + light.b + 0.001);
    float seen = Saturate(1.6 - 6.0 * lost);
    o_color = vec4(light * (seen * _MaskMultiplier), 1.0);
}
#endif
