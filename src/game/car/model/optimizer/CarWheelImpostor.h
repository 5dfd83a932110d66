#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace vantrel {

class CarModelWheel;
class Material;
class Mesh;
class RenderTarget;

/// Stands in for a distant wheel: a drum with a photograph of the real one on both faces.
class CarWheelImpostor : public Component {
public:
    enum class Wheel { FrontLeft, FrontRight, RearLeft, RearRight };
    enum class Axis { X, X_Neg, Y, Y_Neg, Z, Z_Neg };

    Wheel wheel = Wheel::FrontLeft;
    Axis renderAxis = Axis::X_Neg;  ///< Along which the rim is photographed, in its own space.
    int textureSize = 256;          ///< Pixels.
    int numMeshVertices = 36;       ///< Around the drum.
    std::shared_ptr<Material> materialSrc;

    void Describe(Fields& fields) override;

    /// Makes whichever of the two it is not given.
    void UpdateImpostor(std::shared_ptr<Material> useMaterial = nullptr, std::shared_ptr<Mesh> useMesh = nullptr);
    /// Empty outside a `CarModel`.
    Ref<CarModelWheel> GetCarModelWheel() const;

    /// What it has made, for the other wheel of the axle.
    const std::shared_ptr<Material>& MaterialInstance() const { return _materialInstance; }
    const std::shared_ptr<Mesh>& MeshInstance() const { return _meshInstance; }

private:
    Vec3 ViewDirection() const;
    std::shared_ptr<RenderTarget> Photograph(const CarModelWheel& subject) const;
    std::shared_ptr<Mesh> CreateDrum(float radius, float width) const;

    std::shared_ptr<Material> _materialInstance;
    std::shared_ptr<Mesh> _meshInstance;
};

}  // namespace vantrel
