#pragma once

#include "engine/content/Content.h"
#include "engine/scene/Component.h"
#include "game/common/widgets/UIContentSprite.h"

namespace vantrel {

class ContentLoader;
class ImageBox;
class Texture;

/// The player's own picture of a car, or else the catalogue's.
class UICarIcon : public Component {
public:
    Ref<ImageBox> image;
    Ref<ContentLoader> contentLoader;

    /// Blackens the light grey, half-transparent pixels of a picture's fringe.
    static void FixTransparency(Texture& texture);

    void Describe(Fields& fields) override;

    void Load(std::string_view carIdent);
    void Load(const ContentRef& reference);
    /// Lets go of a sprite that was made from a picture file.
    void ReleaseSprite();

private:
    void OnEnable() override;
    void OnStart() override;

    void Clear();
    Routine LoadPending();

    bool _isSpriteCreated = false;
    ContentRef _pending;  ///< Kept until it has come, so that a load that was cut short can start over.
    RoutineHandle _loading;
};

class UICarPartIcon : public UIContentSprite {
public:
    /// A rim that the catalogue lacks changes nothing.
    void LoadAlloyWheel(std::string_view wheelIdent);
};

}  // namespace vantrel
