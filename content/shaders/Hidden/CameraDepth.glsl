/*---
isJoinable: true
---*/
// Stands in for every opaque shader where only the depth is wanted.
#include "lib/Common.glsl"

#ifdef VERTEX
void main() { gl_Position = ToClip(WorldPosition()); }
#else
void main() { o_color = vec4(1.0); }
#endif
