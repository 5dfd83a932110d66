/*---
isJoinable: true
---*/
#include "lib/MainTexture.glsl"
#include "lib/Sway.glsl"

#ifdef VERTEX

void main() {
#ifdef HAS_Cutoff
    PassMainTexture();
#endif
    gl_Position = ToClip(SwayedPosition());
}

#else

void main() {
#ifdef HAS_Cutoff
    MainTexture();
#endif
}

#endif
