/*---
isJoinable: true
isLit: true
values: {_Tint: "#FFFFFF"}
---*/
// Most things. Each input costs only where a material sets it:
//   _MainTex, _MainTex_ST, _Cutoff, _Sharpness, _Sway
//   _Gloss     0 to 1. Without it the surface is matt, which is much cheaper.
//   _Metal     0 to 1; needs _Gloss.
//   _Emission  The colour of its own light, which may exceed 1. The texture and the vertex colours multiply it.
//   _VertexGain  Brightens vertex colours that were darkened to stand for shade, as those of brakes are.
// The keyword LEAFY lets sunlight wrap round and shine through, as it does in a crown of leaves.
#ifdef HAS_Gloss
#define SHINY
#endif
#include "lib/MainTexture.glsl"
#include "lib/Surface.glsl"
#include "lib/Sway.glsl"

uniform vec4 _Tint;
uniform float _Metal;
uniform float _VertexGain;
uniform vec3 _Emission;

varying vec4 v_color;

#ifdef VERTEX

void main() {
    v_color = VertexColor();
#ifdef HAS_VertexGain
    v_color *= _VertexGain;
#endif
    PassMainTexture();
    PassSurface(SwayedPosition(), WorldNormal());
#ifdef LEAFY
    v_facing.x = v_facing.x * 0.62 + 0.3;
#endif
}

#else

void main() {
    vec4 texel = MainTexture();
    vec3 pattern = v_color.rgb * texel.rgb;
    vec3 albedo = ToLight(pattern * _Tint.rgb);
    float sun = SunVisibility();
    vec3 light = albedo * DiffuseLight(sun, v_color.a);

#ifdef SHINY
    Shine shine = ShineHere();
    vec3 mirroring = mix(mix(vec3(0.04), albedo, _Metal), vec3(1.0), shine.grazing * Square(_Gloss) * 0.8);
    light = light * (1.0 - _Metal * (0.75 + 0.2 * _Gloss)) + mirroring * Reflected(shine, sun, v_color.a);
#endif
#ifdef HAS_Emission
    light += ToLight(_Emission * pattern);
#endif

#ifdef BLENDED
    o_color = vec4(Finished(light), _Tint.a * texel.a);
#else
    o_color = vec4(Finished(light), 1.0);
#endif
}

#endif
