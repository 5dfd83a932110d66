#pragma once

#include "engine/content/Content.h"
#include "engine/scene/Component.h"

namespace vantrel {

class ContentLoader;
class ImageBox;

/// Shows a sprite that is loaded in the background, and nothing until it has come.
class UIContentSprite : public Component {
public:
    Ref<ImageBox> image;

    void Describe(Fields& fields) override;

    /// A reference that leads nowhere, or that was the last one asked for, changes nothing.
    void Load(const ContentRef& reference);

protected:
    void OnEnable() override;

private:
    Routine LoadSprite();

    Ref<ContentLoader> _contentLoader;  ///< One is added to the node when none is named.
    ContentRef _lastReference;
    RoutineHandle _loading;
    bool _isLoadFinished = true;
};

}  // namespace vantrel
