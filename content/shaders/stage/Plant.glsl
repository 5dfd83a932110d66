/*---
isLit: true
---*/
// Trees and bushes, lit at their vertices. A vertex with second texture coordinates is spread across the view by that
// many metres, so that a flat clump of leaves shows its ragged outline from every side. `_MainTex` is grain around mid
// grey.
#include "lib/Common.glsl"

uniform sampler2D _MainTex;

varying vec3 v_color;
#ifdef HAS_MainTex
varying vec3 v_haze;
varying vec2 v_uv;
#endif

#ifdef VERTEX

void main() {
    vec3 world = WorldPosition();
    vec3 normal = normalize(VectorToWorld(a_normal));
    vec3 back = normalize(u_camera.xyz - world);
    float reach = length(a_uv2);
    if (reach > 0.0) {
        vec3 right = normalize(cross(back, u_cameraUp.xyz));
        vec3 spread = right * a_uv2.x + cross(right, back) * a_uv2.y;
        // Clumps on the far side of the crown are hidden anyway. The others bulge, and so sink into one another.
        float shown = step(-0.55, dot(normal, back)) + step(0.99, normal.y);
        world += (spread - back * (0.45 * reach)) * (min(shown, 1.0) * length(VectorToWorld(vec3(0.0, 1.0, 0.0))));
        normal = normalize(normal + spread * (0.75 / reach));
    }
    gl_Position = ToClip(world);

    vec4 color = VertexColor();
    float sun = Saturate(dot(normal, u_towardsSun.xyz) * 0.56 + 0.42);
    vec3 light = mix(u_ambientBelow.rgb, u_ambientAbove.rgb, normal.y * 0.4 + 0.6) * (0.35 + 0.65 * color.a) +
                 u_sunlight.rgb * (sun * sun * color.a);
    float haze = HazeAt(distance(world, u_camera.xyz));
    v_color = ToDisplay(ToLight(color.rgb) * light) * (1.0 - haze);
#ifdef HAS_MainTex
    v_color *= 2.0;
    v_haze = SkyColor(-back) * haze;
    v_uv = a_uv;
#else
    v_color += SkyColor(-back) * haze;
#endif
}

#else

void main() {
#ifdef HAS_MainTex
    o_color = vec4(v_color * texture(_MainTex, v_uv, -0.5).g + v_haze, 1.0);
#else
    o_color = vec4(v_color, 1.0);
#endif
}

#endif
