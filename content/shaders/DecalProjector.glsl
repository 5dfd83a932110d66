/*---
blend: Alpha
sides: Both
testsDepth: false
values: {_Tint: "#FFFFFF", _ScaleX: 1, _ScaleY: 1}
---*/
// Unfolds a mesh by its texture coordinates, and paints it with `_MainTex` as a projector would throw it.
//   _CamProjVP, _CamForward  The projector.
//   _ScaleX, _ScaleY         The share of its view that the picture covers.
//   _NearestTex              How far from it the nearest surface lies, across the picture. MEASURE draws that instead.
// MIRROR_X flips the picture, a _GRADIENT_ keyword fades it, and GIZMO shows only its shape, in `_Tint`.
#include "lib/Common.glsl"

uniform sampler2D _MainTex;
uniform highp sampler2D _NearestTex;
uniform vec4 _Tint;
uniform mat4 _CamProjVP;
uniform vec4 _CamForward;
uniform float _ScaleX;
uniform float _ScaleY;

// Metres at which the depth of `_NearestTex` is 1.
const float REACH = 16.0;

varying vec4 v_projected;
varying float v_facing;

#ifdef VERTEX

void main() {
    v_projected = _CamProjVP * vec4(WorldPosition(), 1.0);
    v_facing = -dot(WorldNormal(), _CamForward.xyz);
#ifdef MEASURE
    gl_Position = vec4(v_projected.xy / vec2(_ScaleX, _ScaleY), v_projected.zw);
#else
    gl_Position = vec4(a_uv * 2.0 - 1.0, 0.0, 1.0);
#endif
}

#elif defined(MEASURE)

void main() {
    gl_FragDepth = v_projected.w / REACH;
    o_color = vec4(0.0);
}

#else

// `place` runs from -1 to 1 across the picture.
float Gradient(vec2 place) {
#if defined(_GRADIENT_HORIZONTAL)
    return 0.5 - 0.5 * place.x;
#elif defined(_GRADIENT_HORIZONTALINV)
    return 0.5 + 0.5 * place.x;
#elif defined(_GRADIENT_HORIZONTALMID)
    return 1.0 - abs(place.x);
#elif defined(_GRADIENT_VERTICAL)
    return 0.5 - 0.5 * place.y;
#elif defined(_GRADIENT_VERTICALINV)
    return 0.5 + 0.5 * place.y;
#elif defined(_GRADIENT_VERTICALMID)
    return 1.0 - abs(place.y);
#elif defined(_GRADIENT_RADIAL)
    return 1.0 - length(place);
#elif defined(_GRADIENT_RADIALINV)
    return length(place);
#else
    return 1.0;
#endif
}

void main() {
    vec2 place = v_projected.xy / (max(v_projected.w, 0.001) * vec2(_ScaleX, _ScaleY));
    // Generous, so that a wing mirror leaves no bare patch on the door behind it.
    float behindNearest = v_projected.w - texture(_NearestTex, place * 0.5 + 0.5).r * REACH;
    float inView = (1.0 - smoothstep(0.28, 0.36, behindNearest)) * smoothstep(0.08, 0.2, v_facing);
#ifdef MIRROR_X
    place.x = -place.x;
#endif
    // Half a texel in, so that a picture that fills its texture does not wrap round.
    vec2 margin = 0.5 / vec2(textureSize(_MainTex, 0));
    vec4 picture = texture(_MainTex, clamp(place * 0.5 + 0.5, margin, 1.0 - margin));

    vec2 inside = clamp((1.0 - abs(place)) / max(fwidth(place), 0.00001) + 0.5, 0.0, 1.0);
    float cover = picture.a * inside.x * inside.y * inView * step(0.001, v_projected.w);
#ifdef GIZMO
    o_color = vec4(_Tint.rgb, _Tint.a * cover);
#else
    o_color = vec4(_Tint.rgb * picture.rgb, _Tint.a * cover * smoothstep(0.0, 0.85, Gradient(place)));
#endif
}

#endif
