/*---
values: {_RadialBlurPower: 1, _GlowIntensity: 1}
---*/
// Smears the picture away from the vanishing point, none round the centre, where the car is. The result says what the
// composite makes of the picture: it keeps alpha of it and adds the colour, so the picture is read only once there.
// With POSTPRO_GLOW_ENABLED the glow is added here as well, which spares the composite a read of its own for it.
#include "lib/Blit.glsl"
#include "lib/Glow.glsl"

#ifndef VERTEX
uniform float _StepBlur;
uniform float _MinDistanceBlur;
uniform float _MaxDistanceBlur;
uniform float _VerticalFactor;
uniform vec2 _CenterScreenCoords;
uniform vec2 _VanishingPointScreenCoords;
uniform float _RadialBlurPower;
#ifdef POSTPRO_GLOW_ENABLED
uniform sampler2D _GlowTex;
uniform float _GlowIntensity;
#endif

void main() {
    float away = length((v_uv - _CenterScreenCoords) * vec2(2.0, 2.0 * _VerticalFactor));
    float weight = smoothstep(0.0, 1.0, (away - _MinDistanceBlur) / max(_MaxDistanceBlur - _MinDistanceBlur, 0.001));
    vec2 pace = (_VanishingPointScreenCoords - v_uv) * (_StepBlur * 0.9);
    vec3 sum = texture(_MainTex, v_uv - 1.5 * pace).rgb + texture(_MainTex, v_uv - 0.5 * pace).rgb +
               texture(_MainTex, v_uv + 0.5 * pace).rgb + texture(_MainTex, v_uv + 1.5 * pace).rgb;
    float share = weight * Saturate(_StepBlur * 150.0) * _RadialBlurPower;
    vec3 smeared = sum * (0.25 * share);
#ifdef POSTPRO_GLOW_ENABLED
    vec3 glow = texture(_GlowTex, v_uv).rgb * _GlowIntensity;
    float keeps = GlowKeeps(glow);
    o_color = vec4(smeared * keeps + glow, (1.0 - share) * keeps);
#else
    o_color = vec4(smeared, 1.0 - share);
#endif
}
#endif
