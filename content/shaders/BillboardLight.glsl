/*---
blend: Additive
sides: Both
values: {_Tint: "#FFFFFF", _Core: "#FFFFFF", _Intensity: 1, _ScaleX: 1, _ScaleY: 1, _OffsetForward: 0.5,
         _StartDecayAtAngle: 179, _EndDecayAtAngle: 179.9}
---*/
// A lamp on a unit quad, turned to the camera: a halo in `_Tint` around a `_Core`, or with FLARE a level streak.
//   _ScaleX, _ScaleY   Metres.
//   _OffsetForward     Metres towards the camera. It looks no larger for it.
//   _StartDecayAtAngle, _EndDecayAtAngle  Degrees off the node's +z between which it fades out.
#include "lib/Common.glsl"

uniform vec4 _Tint;
uniform vec4 _Core;
uniform float _Intensity;
uniform float _ScaleX;
uniform float _ScaleY;
uniform float _OffsetForward;
uniform float _StartDecayAtAngle;
uniform float _EndDecayAtAngle;

varying vec2 v_fromMiddle;
varying float v_strength;

#ifdef VERTEX

void main() {
    vec3 lamp = PointToWorld(vec3(0.0));
    float away = max(distance(u_camera.xyz, lamp), 0.001);
    vec3 towardsCamera = (u_camera.xyz - lamp) / away;
    float angle = degrees(acos(clamp(dot(towardsCamera, normalize(VectorToWorld(vec3(0.0, 0.0, 1.0)))), -1.0, 1.0)));
    float faded = Saturate((angle - _StartDecayAtAngle) / max(_EndDecayAtAngle - _StartDecayAtAngle, 0.001));
    v_strength = _Intensity * (1.0 - faded) * (1.0 - Square(HazeAt(away)));

    v_fromMiddle = a_uv * 2.0 - 1.0;
    float push = min(_OffsetForward, away * 0.5);
    vec2 corner = v_fromMiddle * vec2(_ScaleX, _ScaleY) * (0.5 * (1.0 - push / away));
#ifdef FLARE
    corner *= vec2(3.0, 0.5);
#endif
    // A lamp that cannot be seen costs no pixels.
    corner *= step(0.001, v_strength);
    gl_Position = ToClip(lamp + towardsCamera * push + u_cameraRight.xyz * corner.x + u_cameraUp.xyz * corner.y);
}

#else

void main() {
    float edge = Saturate(1.0 - length(v_fromMiddle));
#ifdef FLARE
    vec3 light = _Tint.rgb * (Square(edge) * (0.12 + 0.6 * exp(-abs(v_fromMiddle.y) * 14.0)));
#else
    float halo = Square(edge);
    vec3 light = _Tint.rgb * (halo * (0.35 + 0.65 * edge)) + _Core.rgb * Square(Square(halo));
#endif
    o_color = vec4(light * v_strength, 1.0);
}

#endif
