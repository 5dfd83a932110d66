// One direction of a Gaussian blur. `_BlurRadius` is a share of the picture's height; `_BlurMultiplier` scales the result.
#include "lib/Blit.glsl"

#ifndef VERTEX
uniform float _BlurRadius;
uniform float _BlurMultiplier;

vec3 PairAt(vec2 offset) { return texture(_MainTex, v_uv + offset).rgb + texture(_MainTex, v_uv - offset).rgb; }

vec4 Blurred(vec2 direction) {
    vec2 reach = direction * _BlurRadius;
    vec3 sum = 0.27 * PairAt(reach * 0.16) + 0.165 * PairAt(reach * 0.48) + 0.065 * PairAt(reach * 0.82);
    return vec4(sum * _BlurMultiplier, 1.0);
}
#endif
