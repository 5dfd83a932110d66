/*---
values: {_CloudTex: textures/Clouds.png}
---*/
#include "lib/Clouds.glsl"

varying vec3 v_ray;

#ifdef VERTEX

void main() {
    v_ray = u_cameraForward.xyz + u_cameraRight.xyz * (u_cameraRight.w * a_position.x) +
            u_cameraUp.xyz * (u_cameraUp.w * a_position.y);
    gl_Position = vec4(a_position.xy, 1.0, 1.0);
}

#else

// One star at most in each cell of a grid over the sky.
float Stars(vec3 direction) {
    vec2 place = direction.xz * (70.0 / (1.0 + abs(direction.y)));
    vec3 chance = fract(floor(place).xyx * vec3(0.1031, 0.1030, 0.0973));
    chance += dot(chance, chance.yxz + 33.33);
    chance = fract((chance.xxy + chance.yzz) * chance.zyx);
    vec2 offset = fract(place) - 0.15 - chance.xy * 0.7;
    return Saturate(1.0 - dot(offset, offset) * 130.0) * Square(Square(chance.z)) * Saturate(direction.y * 5.0);
}

void main() {
    vec3 direction = normalize(v_ray);
    vec3 color = CloudySky(direction);
#ifdef STARRY
    color += Stars(direction) * u_zenith.w;
#endif
    float disc = Saturate((dot(direction, u_towardsSun.xyz) - 0.99984) * 14000.0);
    o_color = vec4(color + disc * Saturate(u_glare.w * 20.0) * Saturate(direction.y * 200.0), 1.0);
}

#endif
