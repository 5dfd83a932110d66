// The sky with its clouds, as shown.
#include "lib/Common.glsl"

uniform sampler2D _CloudTex;  // Red: density. Green and blue: its slope.

vec3 CloudySky(vec3 direction) {
    float height = max(direction.y, 0.0);
    vec2 place = direction.xz * (0.15 / (height + 0.17));
    vec4 texel = texture(_CloudTex, place + vec2(0.0007, 0.0003) * u_camera.w + 0.31);

    float sunward = max(dot(direction, u_towardsSun.xyz), 0.0);
    float halo = 0.002 / (1.002 - sunward);
    vec3 sky = SkyColor(direction);
    sky = mix(sky, u_glare.rgb, Saturate(sqrt(halo) * sunward * u_glare.w * 0.9)) + halo * halo * (0.6 * u_glare.w);

    // The side towards the viewer is a cloud's top on the screen, so lighting it gives the flat layer a body.
    float depth = texel.r - mix(1.0, 0.1, sqrt(u_clouds.w));
    float lit = dot(texel.gb - 0.5, direction.xz * 1.4 - u_towardsSun.xz) - depth * 1.3 + 0.85;
    vec3 shade = mix(u_clouds.rgb * 0.78, u_zenith.rgb, 0.2);
    vec3 cloud = mix(shade, u_clouds.rgb, Saturate(lit + halo * 8.0));
    return mix(sky, cloud, smoothstep(0.0, 0.075, depth) * Saturate(height * 7.0 - 0.1) * 0.96);
}
