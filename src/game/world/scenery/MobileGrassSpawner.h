#pragma once

#include "engine/scene/Component.h"

namespace vantrel {

class Material;
class Mesh;

/// A patch of grass: many copies of one mesh, drawn while the camera is near.
class MobileGrassSpawner : public Component {
public:
    static constexpr float OffsetScale = 500;  ///< Units of an offset in a metre.
    static constexpr float MaxOffset = 65;     ///< Metres.
    static constexpr float ScaleMin = 0.8f, ScaleRange = 0.4f;
    static constexpr size_t BatchSize = 1023;

    /// Where a blade stands, from the spawner. Its heading and size follow from a hash of that.
    struct GrassInstance {
        int16_t offsetX = 0, offsetY = 0, offsetZ = 0;

        /// `offset` is in metres.
        static GrassInstance At(Vec3 offset);
        bool operator==(const GrassInstance&) const = default;
    };

    /// Written as one text, with four hexadecimal digits for each offset.
    struct Blades {
        std::vector<GrassInstance> instances;
    };

    std::shared_ptr<Mesh> grassMesh;
    std::shared_ptr<Material> grassMaterial;
    float maxCameraDistance = 50;  ///< Metres from the node; 0 or less for no limit.

    void Describe(Fields& fields) override;

    Mat4 InstanceToMatrix(GrassInstance instance) const;
    GrassInstance MatrixToInstance(const Mat4& matrix) const;

private:
    void OnEnable() override;
    void OnDisable() override;
    /// Only the picture shows grass, so a frame that is not drawn need not hand it over.
    void HandOver();

    Blades _bakedInstances;
    Vec3 _origin;                                        ///< Where the node was when it was enabled.
    std::shared_ptr<const std::vector<Mat4>> _matrices;  ///< Made when they are first drawn, and never changed.
    int64_t _handedOverFrame = -1;  ///< The renderers keep what they were given until the frame ends.
};

DECLARE_CODEC(MobileGrassSpawner::Blades);

}  // namespace vantrel
