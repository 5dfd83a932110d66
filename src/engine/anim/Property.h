#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace vantrel {

/// Something that can be animated: a node's `position`, `rotation` (Euler angles) or `scale`, all local, or a number,
/// vector or colour that a component lists in its `Describe`. In a file it is written like a call:
///
///     Title.scale    .position.x    Panel.alpha    "Title:Label.color.a"
///
/// The part before the name is a reference; nothing there means the node itself. A last letter picks one channel. A
/// component's field goes before the node's own property of that name. A widget's `position` is its offset from its
/// anchors, which is the same on every screen.
class Property {
public:
    Property() = default;
    /// `name` may end in a channel. Throws `DataError` when the node or component has no such property.
    Property(Observable& target, std::string_view name);
    /// The field `alpha`, else the alpha of the field `color`.
    static Property Opacity(Component& component);

    /// False once the target is destroyed.
    explicit operator bool() const { return static_cast<bool>(_target); }
    const Ref<Observable>& Target() const { return _target; }

    /// A single number is in every channel of what is read, and is taken from the first channel of what is written.
    Vec4 Get() const;
    void Set(Vec4 value) const;

private:
    friend struct Codec<Property>;
    enum class Kind { Field, Position, Rotation, Scale };

    bool BindField(Component& component);
    bool BindNode(Node& node);
    Vec4 GetAll() const;
    void SetAll(Vec4 value) const;

    Ref<Observable> _target;
    std::string _name;
    int _channel = -1;
    Kind _kind = Kind::Field;
    void* _address = nullptr;  ///< Of a field, inside `_target`.
    const FieldType* _type = nullptr;
};

template <>
struct Codec<Property> {
    static void Read(Property& field, const Value& value, Reader& reader);
    static Value Write(const Property& field);
    static void Copy(Property& to, const Property& from, Copier& copier);
};

/// A value for a `Property`: one number for all channels, two to four numbers, or a colour.
struct PropertyValue {
    Vec4 channels;
};

DECLARE_CODEC(PropertyValue);

}  // namespace vantrel
