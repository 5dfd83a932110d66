// What every shader starts from. Colours arrive as they were picked and leave as they are shown; light, in between,
// is the square of a colour, which is close to sRGB and costs one multiplication.

layout(std140) uniform Frame {
    mat4 u_viewProjection;
    mat4 u_toShadowMap;    // From an offset from the camera to the sun's clip space.
    vec4 u_camera;         // w: seconds of game time.
    vec4 u_cameraRight;    // w: half the view's width at one metre.
    vec4 u_cameraUp;       // w: half its height.
    vec4 u_cameraForward;  // w: 1 when orthographic.
    vec4 u_screen;         // The target's size in pixels, and its inverse.
    vec4 u_towardsSun;     // w: metres across a texel of the shadow map.
    vec4 u_sunlight;       // w: the intensity of reflections.
    vec4 u_ambientAbove;
    vec4 u_ambientBelow;   // w: the share of the shadow map that a texel takes.
    vec4 u_zenith;         // w: stars.
    vec4 u_horizon;
    vec4 u_ground;         // w: studio lamps.
    vec4 u_clouds;         // w: cover.
    vec4 u_glare;          // The sun's colour. w: its strength in the sky.
    vec4 u_haze;           // x: 1 / half distance. y, z: scale and offset of the fade at the far plane.
};

float Saturate(float x) { return clamp(x, 0.0, 1.0); }
float Square(float x) { return x * x; }

vec3 ToLight(vec3 color) { return color * color; }

// Tone mapping: straight in the darks, and ever closer to white.
vec3 ToDisplay(vec3 light) { return sqrt(light * inversesqrt(1.0 + light * light)); }

vec3 FromDisplay(vec3 color) {
    vec3 mapped = color * color;
    return mapped * inversesqrt(1.004 - mapped * mapped);
}

// The sky without its sun and clouds, as shown. The haze has the same colour, so that distant things melt into it.
vec3 SkyColor(vec3 direction) {
    float low = Square(1.0 - max(direction.y, 0.0));
    float sunward = Square(Square(max(dot(direction, u_towardsSun.xyz), 0.0)));
    vec3 color = mix(u_zenith.rgb, u_horizon.rgb, low * (0.35 + 0.65 * low * low));
    return mix(color, u_glare.rgb, sunward * (0.12 + 0.3 * low) * u_glare.w);
}

// 0 to 1, at a distance in metres.
float HazeAt(float distance) {
    float depth = distance * u_haze.x;
    depth *= 0.55 + 0.45 * depth;
    return max(depth / (1.0 + depth), Saturate(distance * u_haze.y + u_haze.z));
}

// `offset` leads from the camera to what is shown in `color`.
vec3 Hazed(vec3 color, vec3 offset) {
    float lengthSquared = dot(offset, offset) + 0.0001;
    float inverseLength = inversesqrt(lengthSquared);
    return mix(color, SkyColor(offset * inverseLength), HazeAt(lengthSquared * inverseLength));
}

#ifdef VERTEX

layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec4 a_color;
layout(location = 3) in vec2 a_uv;
layout(location = 4) in vec2 a_uv2;
layout(location = 5) in vec4 a_extra;

#ifdef INSTANCED
layout(location = 6) in mat3x4 a_rows;
layout(location = 9) in vec4 a_tint;
#else
uniform vec4 u_instance[4];
#define a_rows mat3x4(u_instance[0], u_instance[1], u_instance[2])
#define a_tint u_instance[3]
#endif

vec3 PointToWorld(vec3 point) { return vec4(point, 1.0) * a_rows; }
vec3 VectorToWorld(vec3 vector) { return vec4(vector, 0.0) * a_rows; }
vec3 WorldPosition() { return PointToWorld(a_position); }

vec3 WorldNormal() {
    mat3x4 rows = a_rows;
    vec3 scaleSquared = (rows[0] * rows[0] + rows[1] * rows[1] + rows[2] * rows[2]).xyz;
    return normalize(VectorToWorld(a_normal / (scaleSquared + 1e-12)));
}

// The vertex's colour times the renderer's tint.
vec4 VertexColor() { return a_color * a_tint; }

vec4 ToClip(vec3 world) { return u_viewProjection * vec4(world, 1.0); }

#else

out vec4 o_color;

#endif
