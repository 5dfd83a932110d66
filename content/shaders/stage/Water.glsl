/*---
order: 2
values: {_Shallow: "#58B5AE", _Deep: "#14587C", _Bank: "#4C7466", _Depth: 2}
---*/
// A lake. `_ShoreTex` spans it and holds the depth, from 2 m above the surface to 6 m below. `_RippleTex` has two
// slopes in red and green. `_Bank` stands in for the far shore in the reflection. Water without `_ShoreTex`, such as a
// pond, is `_Depth` metres deep all over.
#include "lib/Common.glsl"

uniform sampler2D _ShoreTex;
uniform sampler2D _RippleTex;
uniform vec4 _Shallow;
uniform vec4 _Deep;
uniform vec4 _Bank;
uniform float _Depth;

varying vec2 v_uv;
varying vec3 v_offset;

#ifdef VERTEX

void main() {
    vec3 world = WorldPosition();
    v_uv = a_uv;
    v_offset = world - u_camera.xyz;
    gl_Position = ToClip(world);
}

#else

void main() {
#ifdef HAS_ShoreTex
    float depth = texture(_ShoreTex, v_uv).r * 8.0 - 2.0;
#else
    float depth = _Depth;
#endif
    vec2 place = v_offset.xz + u_camera.xz;
    vec2 slope = texture(_RippleTex, (place + u_camera.w * vec2(0.5, 0.3)) / 23.0, -1.0).rg +
                 texture(_RippleTex, (place.yx - u_camera.w * vec2(0.4, 0.9)) / 97.0, -1.0).rg - 1.0;
    // Far terrain is drawn too low, and the water would show through it.
    if (depth < -1.5) discard;

    vec3 ray = normalize(v_offset);
    vec3 mirrored = reflect(ray, normalize(vec3(slope.x, 3.2, slope.y)));
    mirrored.y = abs(mirrored.y);
    vec3 sky = mix(_Bank.rgb * (0.4 + u_horizon.rgb), SkyColor(mirrored + vec3(0.0, 0.14, 0.0)), smoothstep(-0.04, 0.09, mirrored.y));

    vec3 light = u_ambientAbove.rgb + u_sunlight.rgb * max(u_towardsSun.y, 0.0);
    vec3 body = mix(_Shallow.rgb, _Deep.rgb, smoothstep(0.0, 4.5, depth));
    body = mix(body, vec3(0.9), 0.7 * smoothstep(0.22, 0.05, depth + slope.x * 0.4));
    vec3 color = mix(ToDisplay(ToLight(body) * light), sky, 0.06 + 0.56 * Square(Square(1.0 + ray.y)));
    color += u_glare.rgb * smoothstep(0.985, 1.0, dot(mirrored, u_towardsSun.xyz));
    o_color = vec4(Hazed(color, v_offset), 1.0);
}

#endif
