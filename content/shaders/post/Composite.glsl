// The camera's picture with its effects. Each keyword costs one more read for every pixel of the screen.
#include "lib/Blit.glsl"

#ifndef VERTEX
uniform sampler2D _RadialBlurTex;
uniform sampler2D _GlowTex;
uniform float _RadialBlurPower;
uniform float _ChromaticAberrationOffset;
uniform float _GlowIntensity;

#ifdef FULL_SIZE
// Pixel for pixel there is nothing to filter, and a plain fetch is cheaper.
vec3 Picture(vec2 place) { return texelFetch(_MainTex, ivec2(place * u_screen.xy), 0).rgb; }
#else
vec3 Picture(vec2 place) { return texture(_MainTex, place).rgb; }
#endif

void main() {
    vec3 color = Picture(v_uv);
#ifdef POSTPRO_CHROMATIC_ABERRATION_ENABLED
    vec2 fromMiddle = v_uv - 0.5;
    color.r = Picture(v_uv - fromMiddle * (dot(fromMiddle, fromMiddle) * 3.0 * _ChromaticAberrationOffset)).r;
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
