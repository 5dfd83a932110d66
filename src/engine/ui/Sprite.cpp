/*
 * Reads, writes and loads sprites, which hold either a texture or an icon. A dot in the name marks
 * a picture's path; a name without one must be a known icon, or reading and loading fail with an
 * error that names it.
 */
#include "engine/ui/Sprite.h"

#include "engine/content/Assets.h"
#include "engine/render/assets/Texture.h"
#include "engine/text/Icons.h"

namespace vantrel {

REGISTER_TYPE(Sprite);

void Codec<std::shared_ptr<Sprite>>::Read(std::shared_ptr<Sprite>& field, const Value& value, Reader&) {
    if (value.IsNull()) return field.reset();
    const std::string& name = value.AsText();
    // An empty name is not looked up as an icon but goes the way of the paths.
    if (name.empty() || name.find('.') != std::string::npos) {
        field = std::static_pointer_cast<Sprite>(AssetKind::Of<Sprite>().LoadReferenced(value));
    } else if (Icons::Named(name)) {
        field = Assets::Require<Sprite>(name);
    } else {
        value.Fail(fmt::format("there is no icon \"{}\"", name));
    }
}

Value Codec<std::shared_ptr<Sprite>>::Write(const std::shared_ptr<Sprite>& field) {
    return field ? Value(field->AssetPath()) : Value();
}

std::shared_ptr<Sprite> Sprite::Load(const std::string& path) {
    // Cuts "theme/Icons.yaml#Star" down to "Star" before the test for a dot, which would otherwise
    // take the reference for a picture.
    const std::string name = path.starts_with(Icons::FILE) ? path.substr(path.find('#') + 1) : path;
    if (name.find('.') != std::string::npos) return Of(Assets::Require<Texture>(path + "#clamp"));

    auto sprite = std::make_shared<Sprite>();
    sprite->icon = Icons::Named(name);
    if (!sprite->icon) throw DataError(fmt::format("there is no icon \"{}\"", name));
    return sprite;
}

std::shared_ptr<Sprite> Sprite::Of(std::shared_ptr<Texture> texture) {
    auto sprite = std::make_shared<Sprite>();
    sprite->texture = std::move(texture);
    return sprite;
}

Vec2 Sprite::Size() const {
    return texture ? Vec2(texture->Size()) : Vec2(1);
}

}  // namespace vantrel
