// How much of the picture shows through a glow: a bright one washes out what lies behind it. It is one share for all
// colours, so that the speed blur can carry it in its alpha (post/RadialBlur.glsl). The palest colour of the glow sets
// it: the others are brightened enough by the glow itself.
float GlowKeeps(vec3 glow) { return 1.0 - 0.6 * Saturate(min(glow.r, min(glow.g, glow.b))); }
