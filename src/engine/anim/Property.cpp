/*
 * Binds a name to something that can be read and written as a Vec4, so that tweens and clips need
 * not know its type. Binding to a node tries the fields of its components first and its transform
 * last. A field is then reached through a raw address and its type, a transform through the node's
 * methods. Get and Set pick out a channel on top of GetAll and SetAll, and the codecs build
 * properties and values from data.
 */
#include "engine/anim/Property.h"

#include "engine/ui/Widget.h"

namespace vantrel {

namespace {

// The remainder by four folds both spellings together: `w` stands at 3 and `a` at 7, and both give
// channel 3.
constexpr std::string_view CHANNELS = "xyzwrgba";

/// -1 unless the text ends in a dot and a channel's letter.
int ChannelOf(std::string_view text) {
    if (text.size() < 3 || text[text.size() - 2] != '.') return -1;
    const size_t letter = CHANNELS.find(text.back());
    return letter == std::string_view::npos ? -1 : static_cast<int>(letter % 4);
}

int ChannelCount(const FieldType& type) {
    if (type.id == typeid(float)) return 1;
    if (type.id == typeid(Vec2)) return 2;
    if (type.id == typeid(Vec3)) return 3;
    return type.id == typeid(Vec4) || type.id == typeid(Color) ? 4 : 0;
}

Vec3 PositionOf(const Node& node) {
    const Ref<Widget> widget = node.Get<Widget>();
    return widget ? Vec3(widget->Offset(), 0) : node.LocalPosition();
}

void Place(Node& node, Vec3 position) {
    if (const Ref<Widget> widget = node.Get<Widget>()) return widget->SetOffset(Vec2(position));
    node.SetLocalPosition(position);
}

}  // namespace

// The target must be a Node or a Component, since whatever is not a Node is cast to Component
// unchecked.
Property::Property(Observable& target, std::string_view name) : _channel(ChannelOf(name)) {
    _name = _channel < 0 ? name : name.substr(0, name.size() - 2);
    auto* node = dynamic_cast<Node*>(&target);
    if (node ? !BindNode(*node) : !BindField(static_cast<Component&>(target))) {
        throw DataError(fmt::format("{} has no property \"{}\" to animate", target.Path(), name));
    }
}

Property Property::Opacity(Component& component) {
    return {component, Fields::Of(component).Find("alpha") ? "alpha" : "color.a"};
}

bool Property::BindField(Component& component) {
    const Fields fields = Fields::Of(component);
    const Fields::Field* field = fields.Find(_name);
    // A type that cannot be animated counts 0 channels and is refused even when the name picks
    // none. Channel z of a Vec2 is refused too, as 2 <= 2.
    if (!field || ChannelCount(*field->type) <= std::max(_channel, 0)) return false;
    _target = component;
    _address = field->address;
    _type = field->type;
    return true;
}

bool Property::BindNode(Node& node) {
    for (const Ref<Component>& component : node.All<Component>()) {
        if (BindField(*component)) return true;
    }
    _target = node;
    // Any other name falls to Scale here and is turned down by the next line, which also refuses a
    // fourth channel, as all three kinds have only three.
    _kind = _name == "position" ? Kind::Position : _name == "rotation" ? Kind::Rotation : Kind::Scale;
    return _channel < 3 && (_kind != Kind::Scale || _name == "scale");
}

Vec4 Property::Get() const {
    return _channel < 0 ? GetAll() : Vec4(GetAll()[_channel]);
}

void Property::Set(Vec4 value) const {
    if (_channel < 0) return SetAll(value);
    // Reads the whole value first, so that the other channels keep theirs.
    Vec4 all = GetAll();
    all[_channel] = value.x;
    SetAll(all);
}

Vec4 Property::GetAll() const {
    if (_kind == Kind::Field) {
        // The address points into the target and dangles once that is destroyed, so this check
        // must come before any read through it.
        if (!_target) EmptyRefError::Throw();
        if (_type->id == typeid(float)) return Vec4(*static_cast<float*>(_address));
        if (_type->id == typeid(Vec2)) return {*static_cast<Vec2*>(_address), 0, 0};
        if (_type->id == typeid(Vec3)) return {*static_cast<Vec3*>(_address), 0};
        if (_type->id == typeid(Vec4)) return *static_cast<Vec4*>(_address);
        return static_cast<Color*>(_address)->ToVector();
    }
    const auto& node = static_cast<const Node&>(*_target);
    if (_kind == Kind::Position) return {PositionOf(node), 0};
    if (_kind == Kind::Scale) return {node.LocalScale(), 0};
    // Around zero, so that a small turn to the left does not animate back the long way round.
    const Vec3 angles = ToEuler(node.LocalRotation());
    return {AngleDifference(0, angles.x), AngleDifference(0, angles.y), AngleDifference(0, angles.z), 0};
}

void Property::SetAll(Vec4 value) const {
    Observable& target = *_target;
    switch (_kind) {
        case Kind::Position: return Place(static_cast<Node&>(target), Vec3(value));
        case Kind::Rotation: return static_cast<Node&>(target).SetLocalRotation(FromEuler(Vec3(value)));
        case Kind::Scale: return static_cast<Node&>(target).SetLocalScale(Vec3(value));
        case Kind::Field: break;
    }
    if (_type->id == typeid(float)) *static_cast<float*>(_address) = value.x;
    if (_type->id == typeid(Vec2)) *static_cast<Vec2*>(_address) = Vec2(value);
    if (_type->id == typeid(Vec3)) *static_cast<Vec3*>(_address) = Vec3(value);
    if (_type->id == typeid(Vec4)) *static_cast<Vec4*>(_address) = value;
    if (_type->id == typeid(Color)) *static_cast<Color*>(_address) = {value.r, value.g, value.b, value.a};
}

void Codec<Property>::Read(Property& field, const Value& value, Reader& reader) {
    const std::string& text = value.AsText();
    // With a channel at the end, the search starts before the channel's own dot: "Title.color.a"
    // splits into "Title" and "color.a". In "Title.x" no dot is left to find, and it fails.
    const size_t dot = text.rfind('.', ChannelOf(text) < 0 ? std::string::npos : text.size() - 3);
    if (dot == std::string::npos) value.Fail(fmt::format("\"{}\" is not of the form Node.property", text));

    Value reference(dot == 0 ? "." : text.substr(0, dot));
    reference.source = value.source;
    const auto isNode = [](Observable& candidate) { return dynamic_cast<Node*>(&candidate) != nullptr; };
    const auto isAny = [](Observable&) { return true; };
    // Without a colon only nodes are accepted. The plus signs turn the lambdas into plain function
    // pointers, which gives both branches one type.
    Observable* target = reader.Resolve(reference, text.find(':') == std::string::npos ? +isNode : +isAny);
    if (!target) return;
    try {
        field = Property(*target, text.substr(dot + 1));
    } catch (const DataError& error) {
        value.Fail(error.what());
    }
}

Value Codec<Property>::Write(const Property& field) {
    if (!field) return {};
    const std::string path = field._target->Path() + "." + field._name;
    // Channels are written with the first four letters, so "color.a" comes out as "color.w", which
    // reads back as the same channel.
    return field._channel < 0 ? path : path + "." + CHANNELS[field._channel];
}

void Codec<Property>::Copy(Property& to, const Property& from, Copier& copier) {
    to = from;
    to._target = copier.Remap(from._target.Get());
    // The copied address still points into the original component, so the field is looked up again
    // in the remapped one. The other kinds hold no address.
    if (to && to._kind == Property::Kind::Field) to.BindField(static_cast<Component&>(*to._target));
}

void Codec<PropertyValue>::Read(PropertyValue& field, const Value& value, Reader& reader) {
    if (value.IsList()) {
        const std::vector<Value>& items = value.AsList();
        if (items.size() < 2 || items.size() > 4) value.Fail("expected two to four numbers");
        // What a shorter list leaves out: [1, 0.5, 0] becomes (1, 0.5, 0, 1), an opaque colour.
        field.channels = {0, 0, 0, 1};
        for (size_t i = 0; i < items.size(); ++i) field.channels[static_cast<int>(i)] = items[i].AsFloat();
    } else if (value.IsText() && value.AsText().starts_with('#')) {
        Color color;
        reader.Read(color, value);
        field.channels = color.ToVector();
    } else {
        field.channels = Vec4(value.AsFloat());
    }
}

Value Codec<PropertyValue>::Write(const PropertyValue& field) {
    return WriteValue(field.channels);
}

}  // namespace vantrel
