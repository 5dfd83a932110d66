/*---
isJoinable: true
isLit: true
values: {_GrainSize: 5}
---*/
// Paving in the colour of its vertices, with `_MainTex` as grain around mid grey. The texture coordinates are metres
// to the right of the middle and along the road. Markings are worked out, not read, so they stay sharp far ahead:
//   _Line, _Lane, _Paved     The width of a line, of a lane and of half the road.
//   _Edge, _Divider          Where those lines run, if it has them.
//   _Dashed, _Double         The middle line, in _MiddleColor.
//   _Wear, _Slab             How dark the wheel tracks are, and the size of paving slabs.
#include "lib/Surface.glsl"

uniform sampler2D _MainTex;
uniform float _GrainSize;
uniform float _Line;
uniform float _Lane;
uniform float _Paved;
uniform float _Edge;
uniform float _Divider;
uniform float _Wear;
uniform float _Slab;
uniform vec4 _MiddleColor;

varying vec3 v_color;
varying vec4 v_places;

#ifdef VERTEX

void main() {
    vec3 world = WorldPosition();
    v_color = VertexColor().rgb;
    v_places = vec4(a_uv, world.xz / _GrainSize);
    PassSurface(world, WorldNormal());
}

#else

// How much of a pixel that is `blur` wide lies on a stripe, `away` from its middle.
float Stripe(float away, float width, float blur) {
    return Saturate((0.5 * width - abs(away)) / blur + 0.5) * min(width / blur, 1.0);
}

float Saw(float x) { return abs(fract(x) - 0.5); }

void main() {
    float grain = texture(_MainTex, v_places.zw, -1.0).g * 2.0;
    vec3 color = v_color * grain;
    float across = abs(v_places.x);
    vec2 blur = fwidth(v_places.xy) + 0.001;

#ifdef HAS_Wear
    color *= 1.0 - _Wear * step(across, _Paved) * (1.0 - smoothstep(0.05, 0.42, Saw(across * 2.0 / _Lane))) * grain;
#endif
#ifdef HAS_Slab
    vec2 toJoint = (0.5 - abs(fract(v_places.xy / _Slab) - 0.5)) * _Slab;
    vec2 slab = floor(v_places.xy / _Slab);
    float shade = Saw(slab.x * 0.37 + slab.y * slab.y * 0.113 + slab.x * slab.y * 0.071) * Saturate(1.0 - blur.y / _Slab);
    color *= 0.98 + 0.09 * shade - 0.24 * max(Stripe(toJoint.x, _Line, blur.x), Stripe(toJoint.y, _Line, blur.y));
#endif

    float dash = Saturate((0.2 - Saw(v_places.y / 10.0)) * 10.0 / blur.y + 0.5);
    float fresh = 0.45 + 0.45 * grain;
    float white = 0.0;
#ifdef HAS_Edge
    white += Stripe(across - _Edge, _Line, blur.x);
#endif
#ifdef HAS_Divider
    white += Stripe(across - _Divider, _Line, blur.x) * dash;
#endif
    color = mix(color, vec3(0.92, 0.92, 0.89), white * fresh);
#if defined(HAS_Dashed)
    color = mix(color, _MiddleColor.rgb, Stripe(across, _Line, blur.x) * dash * fresh);
#elif defined(HAS_Double)
    color = mix(color, _MiddleColor.rgb, Stripe(across - _Line, _Line, blur.x) * fresh);
#endif

    o_color = vec4(Finished(ToLight(color) * DiffuseLight(SunVisibility(), 1.0)), 1.0);
}

#endif
