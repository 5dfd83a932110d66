/*---
isLit: true
order: 1
values: {_GrainSize: 7, _GrainStrength: 1}
---*/
// The terrain supplies `_MainTex` (colour, with the sunlight in alpha) and, in the vertex colours, the weights of the
// four patterns of `_GrainTex`, which repeats every `_GrainSize` metres. It is drawn late, so that roads hide it.
#include "lib/Surface.glsl"

uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST;

varying vec2 v_place;

#ifdef HAS_GrainTex
uniform sampler2D _GrainTex;
uniform float _GrainSize;
uniform float _GrainStrength;
uniform float _GrainDistance;

varying vec4 v_grains;
#endif

#ifdef VERTEX

void main() {
    vec3 world = WorldPosition();
    v_place = a_position.xz;
    PassSurface(world, a_normal);
#ifdef HAS_GrainTex
    v_grains = a_color * (_GrainStrength * Saturate(2.0 - 2.0 * distance(world, u_camera.xyz) / _GrainDistance));
#endif
}

#else

void main() {
    vec4 cover = texture(_MainTex, v_place * _MainTex_ST.xy);
#ifdef HAS_GrainTex
    cover.rgb *= 1.0 + dot(texture(_GrainTex, v_place / _GrainSize, -0.8) - 0.5, v_grains) * vec3(1.0, 0.9, 0.8);
#endif
    o_color = vec4(Finished(ToLight(cover.rgb) * DiffuseLight(min(SunVisibility(), cover.a), 1.0)), 1.0);
}

#endif
