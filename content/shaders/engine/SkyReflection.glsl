/*---
values: {_CloudTex: textures/Clouds.png}
---*/
// What shiny things mirror, in every direction: straight up in the middle, straight down on the rim.
#include "lib/Blit.glsl"
#include "lib/Clouds.glsl"

#ifndef VERTEX

// A dark skyline of hills and trees gives paint the crisp horizon that shows a body's shape.
vec3 Landscape(vec3 direction, float bearing) {
    float skyline = 0.05 + 0.025 * sin(bearing * 3.0 + 1.0) + 0.014 * sin(bearing * 7.0) + 0.005 * sin(bearing * 23.0);
    vec3 land = mix(u_ground.rgb * vec3(0.62, 0.72, 0.66), u_ground.rgb, smoothstep(0.0, 0.2, -direction.y));
    vec3 sky = CloudySky(direction);
    // Truer than the picture of the sky can be: far brighter low down, and less blue, which would turn red paint pink.
    vec3 light = FromDisplay(min(sky, 0.93));
    light = mix(light, vec3(dot(light, vec3(0.3, 0.5, 0.2))), 0.3);
    sky = ToDisplay(light * (1.0 + 1.6 * Square(Square(1.0 - max(direction.y, 0.0)))));
    return mix(land, sky, smoothstep(-0.008, 0.008, direction.y - skyline));
}

float Panel(vec2 place, vec2 halfSize) {
    vec2 outside = abs(place) - halfSize;
    return smoothstep(-0.02, 0.02, -max(outside.x, outside.y));
}

// Long lamps overhead, and a band of them round the walls.
vec3 Studio(vec3 direction, float bearing) {
    vec3 room = mix(u_ground.rgb, SkyColor(direction), smoothstep(-0.02, 0.02, direction.y));
    vec2 ceiling = direction.xz / max(direction.y, 0.01);
    float lamps = Panel(ceiling, vec2(0.16, 1.3)) + Panel(vec2(abs(ceiling.x) - 0.95, ceiling.y), vec2(0.2, 1.7));
    lamps += 0.9 * Panel(vec2(sin(bearing * 2.0) * 0.5, direction.y - 0.2), vec2(0.42, 0.04));
    return ToDisplay(FromDisplay(room) + lamps * u_ground.w * 5.0);
}

void main() {
    vec2 place = v_uv * 2.0 - 1.0;
    float radiusSquared = min(dot(place, place), 1.0);
    vec2 across = place * (2.0 * sqrt(1.0 - radiusSquared));
    vec3 direction = vec3(across.x, 1.0 - 2.0 * radiusSquared, across.y);
    float bearing = atan(place.y, place.x);
    o_color = vec4(u_ground.w > 0.0 ? Studio(direction, bearing) : Landscape(direction, bearing), 1.0);
}

#endif
