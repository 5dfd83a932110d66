#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace vantrel {

/// The sky, the haze and the light that comes from all round. The defaults are a clear afternoon.
struct Atmosphere {
    /// The sky and the haze have these colours on the screen. Reflections show `ground` below the horizon.
    Color zenith{0.20f, 0.45f, 0.84f};
    Color horizon{0.71f, 0.83f, 0.95f};
    Color ground{0.27f, 0.27f, 0.26f};
    float hazeDistance = 1100;  ///< Metres at which half of a thing is lost in the haze; 0 for none.

    Color cloudColor{1, 0.99f, 0.97f};
    float cloudCover = 0.25f;  ///< 0 to 1.
    float stars = 0;           ///< 0 to 1.
    /// 1 for the sun with its glare, small for a moon, 0 where no sky is to be seen.
    float sunGlare = 1;
    /// Above 0, reflections show a photographer's lamps of this brightness instead of a landscape.
    float studioLamps = 0;

    /// The light on what faces straight up, and straight down.
    Color ambientAbove{0.60f, 0.68f, 0.82f};
    Color ambientBelow{0.46f, 0.44f, 0.40f};

    void Describe(Fields& fields);
    bool operator==(const Atmosphere&) const = default;
};

/// Gives the scene its atmosphere. Of those that are enabled, the last one counts.
class Environment : public Component, public Atmosphere {
public:
    float reflectionIntensity = 1;

    static Ref<Environment> Current();

    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// The one direct light, shining along its node's +z. Of those that are enabled, the last one counts.
class Sun : public Component {
public:
    Color color{1, 0.94f, 0.82f};
    float intensity = 1.7f;
    /// Off, highlights and reflections are worked out for each vertex, which is cheaper and coarser.
    bool isPerPixel = true;

    bool castsShadows = true;
    float shadowDistance = 50;  ///< Metres ahead of the camera. The shorter, the sharper they are.
    int shadowResolution = 1536;

    static Ref<Sun> Current();

    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace vantrel
