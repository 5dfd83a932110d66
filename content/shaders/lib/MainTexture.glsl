// The optional main texture. With a `_Cutoff`, pixels of less alpha are left out. A `_Sharpness` of 1 or 2
// keeps what is seen at a flat angle, such as a road, from blurring so soon.
#include "lib/Common.glsl"

#ifdef HAS_MainTex
uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST;
uniform float _Cutoff;
uniform float _Sharpness;

varying vec2 v_uv;
#endif

#ifdef VERTEX

void PassMainTexture() {
#if defined(HAS_MainTex) && defined(HAS_MainTex_ST)
    v_uv = a_uv * _MainTex_ST.xy + _MainTex_ST.zw;
#elif defined(HAS_MainTex)
    v_uv = a_uv;
#endif
}

#else

vec4 MainTexture() {
#ifdef HAS_MainTex
#ifdef HAS_Sharpness
    vec4 texel = texture(_MainTex, v_uv, -_Sharpness);
#else
    vec4 texel = texture(_MainTex, v_uv);
#endif
#ifdef HAS_Cutoff
    if (texel.a < _Cutoff) discard;
#endif
    return texel;
#else
    return vec4(1.0);
#endif
}

#endif
