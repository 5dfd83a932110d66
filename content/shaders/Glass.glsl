/*---
isJoinable: true
isLit: true
blend: Premultiplied
values: {_Tint: "#0000008C", _Gloss: 0.97, _Coat: 1}
---*/
// The alpha of `_Tint` is how much of what lies behind it hides. `_SpecColor` makes it a mirror of that colour, by
// its alpha. `_Coat` is how strong its reflections are.
#define SHINY
#include "lib/Surface.glsl"

uniform vec4 _Tint;
uniform vec4 _SpecColor;
uniform float _Coat;

varying vec4 v_color;

#ifdef VERTEX

void main() {
    v_color = VertexColor();
    PassSurface(WorldPosition(), WorldNormal());
}

#else

void main() {
    Shine shine = Paler(ShineHere());
    float sun = SunVisibility();
    // On so flat a surface the sun would blot out half the window.
    shine.highlight = min(shine.highlight * 0.2, 6.0);
    vec3 mirroring = mix(0.075 + ToLight(_SpecColor.rgb) * (_SpecColor.a * 0.5), vec3(1.0), shine.grazing * 0.75);
    vec3 tint = ToLight(_Tint.rgb * v_color.rgb) * DiffuseLight(sun, v_color.a) * Square(_Tint.a);
    vec3 color = ToDisplay(tint + mirroring * _Coat * Reflected(shine, sun, v_color.a));

    // Blending adds colours, not light, so a reflection has to hide as much as it shows.
    float cover = mix(_Tint.a, 1.0, max(color.r, max(color.g, color.b)));
    o_color = vec4(InHaze(color / max(cover, 0.001)), 1.0) * cover;
}

#endif
