// The camera's picture with its effects. Each keyword costs one more read for every pixel of the screen.
#include "lib/Blit.glsl"

#ifndef VERTEX
uniform sampler2D _RadialBlurTex;
uniform sampler2D _GlowTex;
uniform float _RadialBlurPower;
uniform float _ChromaticAberrationOffset;
uniform float _GlowIntensity;

void main() {
    vec3 color = texture(_MainTex, v_uv).rgb;
#ifdef POSTPRO_CHROMATIC_ABERRATION_ENABLED
    vec2 fromMiddle = v_uv - 0.5;
    color.r = texture(_MainTex, v_uv - fromMiddle * (dot(fromMiddle, fromMiddle) * 3.0 * _ChromaticAberrationOffset)).r;
#endif
#ifdef POSTPRO_RADIAL_BLUR_ENABLED
    vec4 smeared = texture(_RadialBlurTex, v_uv);
    color = mix(color, smeared.rgb, smeared.a * _RadialBlurPower);
#endif
#ifdef POSTPRO_GLOW_ENABLED
    color += texture(_GlowTex, v_uv).rgb * _GlowIntensity * (1.0 - 0.6 * color);
#endif
    o_color = vec4(color, 1.0);
}
#endif
