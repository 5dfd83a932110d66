// Smears the picture away from the vanishing point. Alpha says how much of it to show: none round the centre, where
// the car is.
#include "lib/Blit.glsl"

#ifndef VERTEX
uniform float _StepBlur;
uniform float _MinDistanceBlur;
uniform float _MaxDistanceBlur;
uniform float _VerticalFactor;
uniform vec2 _CenterScreenCoords;
uniform vec2 _VanishingPointScreenCoords;

void main() {
    float away = length((v_uv - _CenterScreenCoords) * vec2(2.0, 2.0 * _VerticalFactor));
    float weight = smoothstep(0.0, 1.0, (away - _MinDistanceBlur) / max(_MaxDistanceBlur - _MinDistanceBlur, 0.001));
    vec2 pace = (_VanishingPointScreenCoords - v_uv) * (_StepBlur * 0.9);
    vec3 sum = texture(_MainTex, v_uv - 1.5 * pace).rgb + texture(_MainTex, v_uv - 0.5 * pace).rgb +
               texture(_MainTex, v_uv + 0.5 * pace).rgb + texture(_MainTex, v_uv + 1.5 * pace).rgb;
    o_color = vec4(sum * 0.25, weight * Saturate(_StepBlur * 150.0));
}
#endif
