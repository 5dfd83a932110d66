/*---
isJoinable: true
isLit: true
---*/
// Houses. The colour of the vertices tints `_MainTex` only where its alpha is 1: plaster and tiles, but not windows.
#include "lib/MainTexture.glsl"
#include "lib/Surface.glsl"

varying vec4 v_color;

#ifdef VERTEX

void main() {
    v_color = VertexColor();
    PassMainTexture();
    PassSurface(WorldPosition(), WorldNormal());
}

#else

void main() {
    vec4 texel = MainTexture();
    vec3 albedo = ToLight(texel.rgb * mix(vec3(1.0), v_color.rgb, texel.a));
    o_color = vec4(Finished(albedo * DiffuseLight(SunVisibility(), v_color.a)), 1.0);
}

#endif
