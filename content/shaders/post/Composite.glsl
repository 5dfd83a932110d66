// The camera's picture with its effects. Each read costs a software rasteriser dearly for every pixel of the screen,
// so the speed blur brings the glow along when both are on (post/RadialBlur.glsl).
#include "lib/Blit.glsl"
#include "lib/Glow.glsl"

#ifndef VERTEX
uniform sampler2D _RadialBlurTex;
uniform sampler2D _GlowTex;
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
    vec4 effects = texture(_RadialBlurTex, v_uv);
    color = color * effects.a + effects.rgb;
#elif defined(POSTPRO_GLOW_ENABLED)
    vec3 glow = texture(_GlowTex, v_uv).rgb * _GlowIntensity;
    color = color * GlowKeeps(glow) + glow;
#endif
    o_color = vec4(color, 1.0);
}
#endif
