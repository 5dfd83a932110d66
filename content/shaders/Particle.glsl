/*---
isJoinable: true
blend: Alpha
sides: Both
values: {_Tint: "#FFFFFF"}
---*/
// Without a `_MainTex` each sprite is a soft dot. The keyword SUNLIT is for smoke and dust, which take the scene's
// light. Sprites fade as they come within `_NearFade` metres of the camera, where they would fill the screen.
#include "lib/MainTexture.glsl"

uniform vec4 _Tint;
uniform float _NearFade;

varying vec4 v_color;
#ifndef HAS_MainTex
varying vec2 v_fromMiddle;
#endif

#ifdef VERTEX

void main() {
    vec3 world = WorldPosition();
    v_color = VertexColor() * _Tint;
    v_color.a *= 1.0 - HazeAt(distance(world, u_camera.xyz));
#ifdef HAS_NearFade
    v_color.a *= Saturate(dot(world - u_camera.xyz, u_cameraForward.xyz) / _NearFade * 1.5 - 0.5);
#endif
#ifdef SUNLIT
    v_color.rgb = ToDisplay(ToLight(v_color.rgb) * (u_ambientAbove.rgb + u_sunlight.rgb * 0.55));
#endif
#ifndef HAS_MainTex
    v_fromMiddle = a_uv * 2.0 - 1.0;
#endif
    PassMainTexture();
    gl_Position = ToClip(world);
}

#else

void main() {
    o_color = MainTexture() * v_color;
#ifndef HAS_MainTex
    o_color.a *= Square(Saturate(1.0 - dot(v_fromMiddle, v_fromMiddle)));
#endif
}

#endif
