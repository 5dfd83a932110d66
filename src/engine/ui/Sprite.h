#pragma once

#include <memory>
#include <string>

#include "engine/data/Fields.h"

namespace vantrel {

struct Icon;
class Texture;

/// What an `ImageBox` shows: a picture or an icon. In a file it is the picture's path or the icon's name, such as
/// `Star` or `lock`. A `ContentRef` names an icon as "theme/Icons.yaml#Star".
class Sprite : public Asset {
public:
    std::shared_ptr<Texture> texture;
    std::shared_ptr<const Icon> icon;

    static std::shared_ptr<Sprite> Load(const std::string& path);
    /// For pictures that are made while the game runs.
    static std::shared_ptr<Sprite> Of(std::shared_ptr<Texture> texture);

    /// In texels; (1, 1) for an icon.
    Vec2 Size() const;
};

DECLARE_CODEC(std::shared_ptr<Sprite>);

}  // namespace vantrel
