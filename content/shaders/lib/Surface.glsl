// The light on a surface. The vertex stage calls `PassSurface`. Define SHINY first to have `ShineHere` too, and
// BROAD_SHINE as well for a shine whose `broad` is used: lit at the vertices, it is otherwise left at 0.
#include "lib/Common.glsl"

varying vec2 v_facing;  // How much it faces the sun, and the sky.
#ifdef PER_VERTEX
// The colour of the haze times how much of it lies over the surface, which is in w. Lit at the vertices, the
// vertex stage is the dearer one, and each value that it passes on costs every triangle.
varying vec4 v_haze;
#else
varying vec3 v_offset;    // From the camera.
varying vec3 v_skyColor;  // That the haze turns it to. It changes too little across a triangle to be worked out per pixel.
#endif

#ifdef SHADOWED
varying vec3 v_shadowPlace;
#endif

#ifdef SHINY
uniform sampler2D u_reflections;
uniform float _Gloss;

struct Shine {
    vec3 surroundings;  // The light that a perfect mirror of this gloss would show.
    float highlight;    // The same of the sun, as a factor.
    float grazing;      // 0 seen squarely, 1 seen edge on.
    float broad;        // A wide lobe round the highlight, 0 to 1.
};

Shine ShineOf(vec3 normal, vec3 offset) {
    vec3 ray = normalize(mix(offset, u_cameraForward.xyz, u_cameraForward.w));
    float squareness = -dot(normal, ray);
    vec3 mirrored = ray + 2.0 * squareness * normal;
    vec2 place = mirrored.xz * inversesqrt(8.0 * max(1.0 + mirrored.y, 0.0) + 0.001) + 0.5;
    float roughness = 1.0 - _Gloss;
    vec3 picture = textureLod(u_reflections, place, roughness * 7.0).rgb;

    // The GGX lobe, with the angle taken between the mirrored ray and the sun.
    float away = 0.5 * (1.0 - dot(mirrored, u_towardsSun.xyz));
    float width = Square(Square(roughness)) + 0.0002;
    float edge = 1.0 - Saturate(abs(squareness));
    return Shine(FromDisplay(picture) * u_sunlight.w, 0.25 * width / Square(away + width),
                 Square(Square(edge)), Square(0.12 / (away + 0.12)));
}

#ifdef PER_VERTEX
varying vec3 v_surroundings;
varying vec2 v_shine;
#ifdef BROAD_SHINE
varying float v_broadShine;
#endif
#else
varying vec3 v_normal;
#endif
#endif

#ifdef VERTEX

void PassSurface(vec3 world, vec3 normal) {
    gl_Position = ToClip(world);
    vec3 offset = world - u_camera.xyz;
    float lengthSquared = dot(offset, offset) + 0.0001;
    float inverseLength = inversesqrt(lengthSquared);
    vec3 skyColor = SkyColor(offset * inverseLength);
#ifdef PER_VERTEX
    float haze = HazeAt(lengthSquared * inverseLength);
    v_haze = vec4(skyColor * haze, haze);
#else
    v_offset = offset;
    v_skyColor = skyColor;
#endif
    // The sky is brighter on the sun's side, which gives form to what stands in shadow.
    float sunward = dot(normal, u_towardsSun.xyz);
    v_facing = vec2(sunward, normal.y * 0.42 + sunward * 0.16 + 0.52);
#ifdef SHADOWED
    vec3 lifted = offset + normal * (u_towardsSun.w * 1.2);
    v_shadowPlace = (u_toShadowMap * vec4(lifted, 1.0)).xyz * 0.5 + 0.5;
#endif
#if defined(SHINY) && defined(PER_VERTEX)
    Shine shine = ShineOf(normal, offset);
    v_surroundings = shine.surroundings;
    v_shine = vec2(min(shine.highlight, 20.0), shine.grazing);
#ifdef BROAD_SHINE
    v_broadShine = shine.broad;
#endif
#elif defined(SHINY)
    v_normal = normal;
#endif
}

#else

#ifdef SHADOWED
uniform highp sampler2DShadow u_shadowMap;
#endif

// 0 in shadow, 1 in the sun. Shadows fade out towards the edges of their map.
float SunVisibility() {
#ifdef SHADOWED
    vec3 fromMiddle = abs(v_shadowPlace - 0.5);
    float fade = Saturate(max(max(fromMiddle.x, fromMiddle.y), fromMiddle.z) * 12.0 - 5.0);
    // Two filtered reads on a slant: one alone shows the texels as stairs.
    vec3 apart = vec3(0.46, 0.3, 0.0) * u_ambientBelow.w;
    return max(0.5 * (texture(u_shadowMap, v_shadowPlace + apart) + texture(u_shadowMap, v_shadowPlace - apart)), fade);
#else
    return 1.0;
#endif
}

vec3 AmbientLight() { return mix(u_ambientBelow.rgb, u_ambientAbove.rgb, v_facing.y); }

// What a matt white surface would send back. A crease keeps some of its sunlight.
vec3 DiffuseLight(float sun, float openness) {
    return AmbientLight() * openness + u_sunlight.rgb * (sun * max(v_facing.x, 0.0) * (0.4 + 0.6 * openness));
}

#ifdef SHINY
Shine ShineHere() {
#ifdef PER_VERTEX
#ifdef BROAD_SHINE
    return Shine(v_surroundings, v_shine.x, v_shine.y, v_broadShine);
#else
    return Shine(v_surroundings, v_shine.x, v_shine.y, 0.0);
#endif
#else
    return ShineOf(normalize(v_normal), v_offset);
#endif
}

// For a clear layer over colour: the full blue of the sky would turn red to pink.
Shine Paler(Shine shine) {
    shine.surroundings = mix(shine.surroundings, vec3(dot(shine.surroundings, vec3(0.33, 0.5, 0.17))), 0.55);
    return shine;
}

// The light that `shine` reflects before Fresnel's share is taken.
vec3 Reflected(Shine shine, float sun, float openness) {
    return shine.surroundings * openness + u_sunlight.rgb * (shine.highlight * sun * Saturate(v_facing.x * 6.0));
}
#endif

#ifdef PER_VERTEX
vec3 InHaze(vec3 color) { return color * (1.0 - v_haze.w) + v_haze.rgb; }
#else
// As `Hazed`, with the colour of the haze taken from the vertices.
vec3 InHaze(vec3 color) { return mix(color, v_skyColor, HazeAt(sqrt(dot(v_offset, v_offset) + 0.0001))); }
#endif

vec3 Finished(vec3 light) { return InHaze(ToDisplay(max(light, 0.0))); }

#endif
