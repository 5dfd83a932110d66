#pragma once

#include <memory>

#include "engine/math/Color.h"
#include "engine/math/Shapes.h"
#include "engine/scene/Component.h"

namespace vantrel {

class Camera;
class ImageBox;
class Material;
class MiniMapEntity;
class Template;
class Texture;
class Widget;

/// A round map that is centred on a target and turns with it. It shows the layer "MiniMap" from above, at y = 0, and
/// the icons of the entities over that.
class MiniMap : public Component {
public:
    Ref<Node> target;
    Ref<ImageBox> picture;
    Ref<Widget> icons;                     ///< As large as the picture. It holds the icons.
    Ref<Node> compass;                     ///< Turned so that its top points north, along +z.
    std::shared_ptr<Template> iconPrefab;  ///< A `MiniMapIcon`.
    std::shared_ptr<Material> groundMaterial;
    float radius = 150;  ///< Metres from the centre to the rim.
    Color background = Color::BLACK;

    void Describe(Fields& fields) override;

    /// Lays a picture of that part of the ground plane under everything else.
    void SetGround(std::shared_ptr<Texture> texture, const Rect& area);
    /// From the centre, in shares of the radius. y is the way in which the target looks.
    Vec2 ToMap(Vec3 position) const;

private:
    /// After whatever moves the target.
    int Order() const override { return 200; }
    void OnCreate() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnLateFrame() override;

    /// Where the map's centre is and which way its top points, as `ToMap` reads them from the target.
    struct Frame {
        Vec3 center;
        Quat undoHeading;
    };

    Frame CurrentFrame() const;
    Vec2 ToMap(Vec3 position, const Frame& frame) const;
    void AimCamera();
    void PlaceIcon(MiniMapEntity& entity, const Frame& frame);
    void MakeIcon(MiniMapEntity& entity);

    Ref<Camera> _camera;
    Ref<Node> _ground;
};

}  // namespace vantrel
