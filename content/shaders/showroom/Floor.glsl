/*---
order: 1
---*/
// Polished dark stone round a pale turntable, under one pool of light. It mirrors `_FloorReflection`.
#include "lib/Common.glsl"

uniform sampler2D _FloorReflection;
uniform vec3 _Stone;
uniform vec3 _Table;
uniform vec3 _Ring;
uniform float _TableRadius;

varying vec2 v_place;
varying vec3 v_offset;

#ifdef VERTEX

void main() {
    vec3 world = WorldPosition();
    v_place = a_position.xz;
    v_offset = world - u_camera.xyz;
    gl_Position = ToClip(world);
}

#else

// How much of the pixel is covered by a line of that half width, whose middle is `away` from it.
float Line(float away, float halfWidth, float pixel) {
    return Saturate((halfWidth - abs(away)) / pixel + 0.5) * Saturate(halfWidth / pixel * 2.0);
}

void main() {
    float radius = length(v_place);
    float pixel = fwidth(radius) + 0.0001;
    float beyond = radius - _TableRadius;
    float offTable = Saturate(beyond / pixel + 0.5);

    vec2 toJoint = (abs(fract(v_place / 2.4 + 0.5) - 0.5) * 2.4);
    vec2 jointPixel = fwidth(v_place) + 0.0001;
    float joint = max(Line(toJoint.x, 0.01, jointPixel.x), Line(toJoint.y, 0.01, jointPixel.y)) * offTable;
    joint = max(joint, Line(beyond + 0.3, 0.008, pixel));

    float pool = 1.0 / (1.0 + Square(radius * radius * 0.045));
    vec3 color = mix(_Table, _Stone, offTable) * (0.3 + 0.7 * pool);

    float grazing = 1.0 + v_offset.y * inversesqrt(dot(v_offset, v_offset));
    vec2 screen = gl_FragCoord.xy * u_screen.zw;
    vec3 mirrored = textureLod(_FloorReflection, vec2(screen.x, 1.0 - screen.y), 0.0).rgb;
    color = mix(color, mirrored, 0.14 + 0.46 * Square(Square(grazing))) * (1.0 - 0.55 * joint);

    color += _Ring * (0.005 / (0.014 + beyond * beyond));
    o_color = vec4(mix(color, mix(_Ring, vec3(1.0), 0.55), Line(beyond, 0.013, pixel)), 1.0);
}

#endif
