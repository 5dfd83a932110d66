// How much of the picture shows through a glow: a bright one washes out what lies behind it. It is one share for all
// colours, so that the speed blur can carry it in its alpha (post/RadialBlur.glsl).
float GlowKeeps(vec3 glow) { return 1.0 - 0.6 * Saturate(dot(glow, vec3(0.3, 0.59, 0.11))); }
