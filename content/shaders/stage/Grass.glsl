/*---
isLit: true
sides: Both
values: {_Reach: 42, _Sway: 0.3}
---*/
// Tufts. They sink into the ground as they near `_Reach` metres, so that none is seen to appear.
#include "lib/Surface.glsl"
#include "lib/Sway.glsl"

uniform float _Reach;

varying vec3 v_color;

#ifdef VERTEX

void main() {
    vec3 root = PointToWorld(vec3(0.0));
    v_color = a_color.rgb;
    PassSurface(mix(root, SwayedPosition(), Saturate(2.5 - 2.5 * distance(root, u_camera.xyz) / _Reach)), a_normal);
}

#else

void main() { o_color = vec4(Finished(ToLight(v_color) * DiffuseLight(SunVisibility(), 1.0)), 1.0); }

#endif
