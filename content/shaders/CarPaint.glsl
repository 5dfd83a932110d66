/*---
isJoinable: true
isLit: true
values: {_Tint: "#FFFFFF", _Gloss: 0.95, _Coat: 1}
---*/
// Colour under a clear coat.
//   _Gloss, _Coat  How sharp the coat's reflections are, and how strong.
//   _Metal         0 for solid paint, about 0.6 for metallic, 1 for a mirror finish in the paint's colour.
//   _Pearl         The colour that it turns to at a grazing angle; its alpha is how far.
//   _MainTex       A pattern in the paint, such as a carbon weave.
//   _DecalTex      Laid over the paint and under the coat, premultiplied, at the first texture coordinates.
#define SHINY
#define BROAD_SHINE
#include "lib/MainTexture.glsl"
#include "lib/Surface.glsl"

uniform vec4 _Tint;
uniform vec4 _Pearl;
uniform float _Metal;
uniform float _Coat;

varying vec4 v_color;

#ifdef HAS_DecalTex
uniform sampler2D _DecalTex;
varying vec2 v_decalUv;
#endif

#ifdef VERTEX

void main() {
    v_color = VertexColor();
#ifdef HAS_DecalTex
    v_decalUv = a_uv;
#endif
    PassMainTexture();
    PassSurface(WorldPosition(), WorldNormal());
}

#else

void main() {
    Shine shine = Paler(ShineHere());
    vec3 color = _Tint.rgb * MainTexture().rgb;
    float metal = _Metal;
#ifdef HAS_Pearl
    color = mix(color, _Pearl.rgb, _Pearl.a * sqrt(sqrt(shine.grazing)));
#endif
#ifdef HAS_DecalTex
    vec4 decal = texture(_DecalTex, v_decalUv);
    color = color * (1.0 - decal.a) + decal.rgb;
    metal *= 1.0 - decal.a;
#endif

    float sun = SunVisibility();
    float openness = v_color.a;
    vec3 diffuse = DiffuseLight(sun, openness);
    vec3 surroundings = shine.surroundings / (1.0 + shine.surroundings.g) * openness;
    // Flakes are tiny mirrors at scattered angles: they brighten round the sun's highlight and darken away from it.
    vec3 flakes = diffuse * (0.75 - 0.5 * _Metal) + surroundings * 1.3 +
                  u_sunlight.rgb * (shine.broad * 1.5 * sun * Saturate(v_facing.x * 3.0));
    vec3 paint = ToLight(color * v_color.rgb) * mix(diffuse * 0.72 + surroundings * (0.42 * _Coat), flakes, metal);

    float mirroring = (0.04 + 0.65 * shine.grazing) * _Coat;
    o_color = vec4(Finished(mix(paint, Reflected(shine, sun, openness), mirroring)), 1.0);
}

#endif
