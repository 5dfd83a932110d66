/*---
isJoinable: true
blend: Alpha
sides: Both
---*/
// What canvases are drawn with: plain colour, a PICTURE, or SHAPES from the atlas of distance fields. A vertex's second
// coordinates hold the field's level at the shape's edge, and how sharply the opacity rises there. IN_WORLD adds the
// haze, and softens that edge with distance.
#include "lib/Common.glsl"

varying vec4 v_color;

#if defined(SHAPES) || defined(PICTURE)
uniform sampler2D _MainTex;
uniform float _IsPremultiplied;
varying vec2 v_uv;
#endif

#ifdef SHAPES
varying vec2 v_edge;
#endif

#ifdef VERTEX

void main() {
    vec3 world = WorldPosition();
    v_color = VertexColor();
#ifdef IN_WORLD
    v_color.a *= 1.0 - HazeAt(length(world - u_camera.xyz));
#endif
#if defined(SHAPES) || defined(PICTURE)
    v_uv = a_uv;
#endif
#ifdef SHAPES
    v_edge = a_uv2;
#endif
    gl_Position = ToClip(world);
}

#else

void main() {
    o_color = v_color;
#if defined(SHAPES)
    float level = texture(_MainTex, v_uv).r;
    float sharpness = v_edge.y;
#ifdef IN_WORLD
    sharpness = min(sharpness, 1.0 / (fwidth(level) + 0.001));
#endif
    o_color.a *= Saturate((level - v_edge.x) * sharpness + 0.5);
#elif defined(PICTURE)
    vec4 texel = texture(_MainTex, v_uv);
    texel.rgb /= mix(1.0, max(texel.a, 0.004), _IsPremultiplied);
    o_color *= texel;
#endif
}

#endif
