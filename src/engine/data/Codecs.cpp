/*
 * Translates between Value trees and typed fields, with one codec for each type. Reading often
 * accepts several short forms, while writing picks one full form that reading takes back. Whole
 * objects go through CreateObject, which picks the class, and ReadObject, which fills the fields;
 * WriteObject and CopyObject walk the same Fields. Bad input is reported through Fail on the value
 * concerned, and the code behind such a call relies on it not returning.
 */
#include <fmt/core.h>

#include "engine/core/Strings.h"
#include "engine/data/Fields.h"

namespace vantrel {
namespace {

template <glm::length_t N>
Vec<N> ReadVector(const Value& value) {
    // A single number fills all components: 2 read as a Vec3 gives (2, 2, 2).
    if (!value.IsList()) return Vec<N>(value.AsFloat());
    codecs::CheckCount(value, N);
    Vec<N> vector;
    for (int i = 0; i < N; ++i) vector[i] = value.Items()[i].AsFloat();
    return vector;
}

template <glm::length_t N>
Value WriteVector(Vec<N> vector) {
    Value list;
    for (int i = 0; i < N; ++i) list.Append(vector[i]);
    return list;
}

std::vector<Vec2> ReadPoints(const Value& list) {
    std::vector<Vec2> points;
    for (const Value& point : list.AsList()) {
        // ReadVector alone would accept a single number for a point, so the pair is demanded
        // first.
        codecs::CheckCount(point, 2);
        points.push_back(ReadVector<2>(point));
    }
    return points;
}

/// A class that has a field named "type" gives its own name under "class".
std::string_view ClassKey(const Value& map) {
    // Reading, stripping and writing the class name must agree on this choice. With {class: Door,
    // type: 3} the class is Door and 3 belongs to the field.
    return map.Find("class") ? "class" : "type";
}

}  // namespace

void Codec<bool>::Read(bool& field, const Value& value, Reader&) {
    field = value.AsBool();
}
Value Codec<bool>::Write(const bool& field) {
    return field;
}

void Codec<float>::Read(float& field, const Value& value, Reader&) {
    field = value.AsFloat();
}
Value Codec<float>::Write(const float& field) {
    return field;
}

void Codec<double>::Read(double& field, const Value& value, Reader&) {
    field = value.AsNumber();
}
Value Codec<double>::Write(const double& field) {
    return field;
}

void Codec<std::string>::Read(std::string& field, const Value& value, Reader&) {
    // Null reads as an empty text.
    field = value.IsNull() ? "" : value.AsText();
}
Value Codec<std::string>::Write(const std::string& field) {
    return field;
}

void Codec<std::set<std::string>>::Read(std::set<std::string>& field, const Value& value, Reader&) {
    field.clear();
    // Duplicates collapse into one entry, and writing lists the entries in the set's sorted order.
    for (const Value& item : value.AsList()) field.insert(item.AsText());
}
Value Codec<std::set<std::string>>::Write(const std::set<std::string>& field) {
    return Value::List({field.begin(), field.end()});
}

void Codec<Value>::Read(Value& field, const Value& value, Reader&) {
    field = value;
}
Value Codec<Value>::Write(const Value& field) {
    return field;
}

void Codec<DateTime>::Read(DateTime& field, const Value& value, Reader&) {
    field.ticks = value.AsInteger();
}
Value Codec<DateTime>::Write(const DateTime& field) {
    return field.ticks;
}

void Codec<Int2>::Read(Int2& field, const Value& value, Reader& reader) {
    if (value.IsList()) codecs::CheckCount(value, 2);
    // A single number goes to both components. Each passes through the reader, so the codec of the
    // component type applies.
    for (int i = 0; i < 2; ++i) reader.Read(field[i], value.IsList() ? value.Items()[i] : value);
}
Value Codec<Int2>::Write(const Int2& field) {
    return Value::List({field.x, field.y});
}

void Codec<Vec2>::Read(Vec2& field, const Value& value, Reader&) {
    field = ReadVector<2>(value);
}
Value Codec<Vec2>::Write(const Vec2& field) {
    return WriteVector(field);
}

void Codec<Vec3>::Read(Vec3& field, const Value& value, Reader&) {
    field = ReadVector<3>(value);
}
Value Codec<Vec3>::Write(const Vec3& field) {
    return WriteVector(field);
}

void Codec<Vec4>::Read(Vec4& field, const Value& value, Reader&) {
    field = ReadVector<4>(value);
}
Value Codec<Vec4>::Write(const Vec4& field) {
    return WriteVector(field);
}

void Codec<Quat>::Read(Quat& field, const Value& value, Reader&) {
    // Four entries are a quaternion in the order x, y, z, w, while the constructor takes w first.
    // Otherwise the value is read as three Euler angles.
    if (value.AsList().size() == 4) {
        const Vec4 parts = ReadVector<4>(value);
        field = Quat(parts.w, parts.x, parts.y, parts.z);
        // Only a length that is clearly off is corrected, so a rotation that was written out reads
        // back without being altered by another rounding.
        if (std::abs(Length(parts) - 1) > 0.00001f) field = glm::normalize(field);
    } else {
        field = FromEuler(ReadVector<3>(value));
    }
}
Value Codec<Quat>::Write(const Quat& field) {
    return WriteVector(Vec4(field.x, field.y, field.z, field.w));
}

void Codec<Color>::Read(Color& field, const Value& value, Reader&) {
    if (value.IsList()) {
        // Three channels get an alpha of 1, so [1, 0, 0] is opaque red.
        const Vec4 parts = value.Items().size() == 3 ? Vec4(ReadVector<3>(value), 1) : ReadVector<4>(value);
        field = {parts.x, parts.y, parts.z, parts.w};
        return;
    }
    std::optional<Color> parsed = value.IsText() ? Color::Parse(value.AsText()) : std::nullopt;
    // Names of the theme come second, so a text that Color::Parse understands wins over a name
    // spelled the same. The look-up may be unset, hence the test before the call.
    if (!parsed && value.IsText() && codecs::findNamedColor) parsed = codecs::findNamedColor(value.AsText());
    if (!parsed) value.Fail("expected a colour: \"#RRGGBB\" in quotes, a list of channels or a name of the theme");
    field = *parsed;
}
Value Codec<Color>::Write(const Color& field) {
    return WriteVector(field.ToVector());
}

void Codec<Rect>::Read(Rect& field, const Value& value, Reader&) {
    const Vec4 edges = ReadVector<4>(value);
    // The four numbers are two corners, not a corner and a size: [1, 2, 5, 6] spans from (1, 2) to
    // (5, 6).
    field = {{edges.x, edges.y}, {edges.z, edges.w}};
}
Value Codec<Rect>::Write(const Rect& field) {
    return WriteVector(Vec4(field.min, field.max));
}

void Codec<Bounds>::Read(Bounds& field, const Value& value, Reader& reader) {
    Vec3 center, size;
    // The fields are bound to the two locals, which are turned into bounds only after both have
    // been read.
    Fields fields;
    fields("center", center);
    fields("size", size);
    fields.Read(value, reader);
    field = Bounds::Around(center, size);
}
Value Codec<Bounds>::Write(const Bounds& field) {
    Value map;
    map.Set("center", WriteVector(field.Center()));
    map.Set("size", WriteVector(field.Size()));
    return map;
}

void Codec<Curve>::Read(Curve& field, const Value& value, Reader&) {
    // Four forms are told apart by shape: a map with "smooth" points, a single number for a curve
    // with one key at time 0, a list of [time, value] points joined linearly, and a list of full
    // keys with both slopes.
    if (value.IsMap()) {
        field = Curve::Smooth(ReadPoints(value.At("smooth")));
    } else if (!value.IsList()) {
        field = Curve::Linear({{0, value.AsFloat()}});
    } else if (value.Items().empty() || value.Items()[0].Items().size() != 4) {
        field = Curve::Linear(ReadPoints(value));
    } else {
        std::vector<Curve::Key> keys;
        for (const Value& item : value.Items()) {
            const Vec4 key = ReadVector<4>(item);
            keys.push_back({key.x, key.y, key.z, key.w});
        }
        field = Curve(std::move(keys));
    }
}
Value Codec<Curve>::Write(const Curve& field) {
    // Made a list from the start, so that a curve without keys is still written as one. Keys are
    // written with their slopes, which keeps a smooth curve's shape without its "smooth" form.
    Value list = Value::List();
    for (const Curve::Key& key : field.Keys())
        list.Append(WriteVector(Vec4(key.time, key.value, key.inSlope, key.outSlope)));
    return list;
}

void Codec<Gradient>::Read(Gradient& field, const Value& value, Reader& reader) {
    field.stops.clear();
    for (const Value& item : value.AsList()) {
        codecs::CheckCount(item, 2);
        // The stop is added with its time first, then its colour is read in place through the
        // reader, so every form of a colour works here.
        reader.Read(field.stops.emplace_back(item.Items()[0].AsFloat()).color, item.Items()[1]);
    }
    // Stops may be written in any order. The sort is stable, so stops at the same time keep the
    // order they were written in.
    std::ranges::stable_sort(field.stops, {}, &Gradient::Stop::time);
}
Value Codec<Gradient>::Write(const Gradient& field) {
    Value list = Value::List();
    for (const Gradient::Stop& stop : field.stops) list.Append(Value::List({stop.time, WriteValue(stop.color)}));
    return list;
}

namespace codecs {

int64_t ReadInteger(const Value& value, int64_t lowest, int64_t highest) {
    const int64_t integer = value.AsInteger();
    // Both limits are allowed values: with 0 to 255, 255 passes and 256 fails.
    if (integer < lowest || integer > highest) value.Fail(fmt::format("{} is out of range", integer));
    return integer;
}

int ReadEnum(const Value& value, const EnumNames& names) {
    if (const std::optional<int> found = value.IsText() ? names.ValueOf(value.AsText()) : std::nullopt) return *found;
    // Reached only for an unknown name or a value that is not text, to list the valid names in the
    // message.
    std::vector<std::string> known;
    for (const EnumNames::Entry& entry : names.Entries()) known.push_back(entry.name);
    value.Fail("expected one of " + Strings::Join(known, ", "));
}

Value WriteEnum(int value, const EnumNames& names) {
    const std::string_view name = names.NameOf(value);
    // A value without a name would be written as an empty text that could not be read back, so
    // this throws instead.
    if (name.empty()) throw std::logic_error(fmt::format("the enum value {} has no name within its ENUM_RANGE", value));
    return std::string(name);
}

void CheckCount(const Value& list, size_t count) {
    if (list.AsList().size() != count)
        list.Fail(fmt::format("expected {} entries, found {}", count, list.Items().size()));
}

// Lets a map's key be read by the same codecs as a value. The source goes along so that a failure
// can still point to its place.
Value KeyAsValue(const std::string& key, Source source) {
    Value value(Value::Kind::Bare, key);
    value.source = source;
    return value;
}

std::string KeyAsText(const Value& key) {
    return key.IsText() ? key.AsText() : std::to_string(key.AsInteger());
}

std::shared_ptr<Object> CreateObject(const Value& map, const std::type_info& declared, bool (*fits)(Object&)) {
    const Value* name = map.Find(ClassKey(map));
    // Without a name the declared type itself is created, provided it is registered. An explicit
    // name takes precedence and may pick a derived class.
    const Type* type = name ? Type::Named(name->AsText()) : Type::Find(declared);
    if (!type && name) name->Fail(fmt::format("unknown class '{}'", name->AsText()));
    if (!type) map.Fail(fmt::format("'type' must name a registered kind of {}", Type::NameOf(declared)));

    std::shared_ptr<Object> object = type->Create();
    // A name can belong to a registered class that does not fit the field, so the new object is
    // checked before anyone uses it as the declared type.
    if (!fits(*object)) map.Fail(fmt::format("expected a {}, found a {}", Type::NameOf(declared), type->name));
    return object;
}

void ReadObject(Object& object, const Value& map, Reader& reader) {
    Value content = map;
    // The class name is no field, so it is taken out of a copy before the fields are read. The
    // caller's map stays whole.
    content.Remove(ClassKey(map));

    const Fields fields = Fields::Of(object);
    // Earlier objects may already have reported problems, so the counts are compared instead of
    // tested for zero. OnLoaded runs only if reading this object added none.
    const size_t problemsBefore = reader.ProblemCount();
    fields.Read(content, reader);
    fields.CheckRequired(map.source, reader);

    auto* asset = dynamic_cast<Asset*>(&object);
    if (asset && reader.ProblemCount() == problemsBefore) asset->OnLoaded();
}

Value WriteObject(const Object& object, const std::type_info& declared) {
    const auto* asset = dynamic_cast<const Asset*>(&object);
    // An asset with a path is written as that path, not by its content.
    if (asset && !asset->AssetPath().empty()) return asset->AssetPath();

    Value map = Fields::Of(object).Write();
    const bool hasTypeField = map.Find("type") != nullptr;
    // The class name is left out when it equals the declared type, as CreateObject then falls back
    // to that. With a field named "type" it is always written, because ClassKey would otherwise
    // take the field's value for the class name.
    if (hasTypeField || typeid(object) != declared) map.Set(hasTypeField ? "class" : "type", object.GetType().name);
    return map;
}

std::shared_ptr<Object> CopyObject(const Object& object, Copier& copier) {
    if (const std::shared_ptr<void> known = copier.FindCopy(&object)) return std::static_pointer_cast<Object>(known);
    const std::shared_ptr<Object> copy = object.GetType().Create();
    // Noted before the fields are copied, so an object that refers back to itself finds its copy
    // instead of recursing without end. Two references to one object likewise end up sharing one
    // copy.
    copier.NoteCopy(&object, copy);
    Fields::Of(*copy).CopyFrom(Fields::Of(object), copier);
    return copy;
}

}  // namespace codecs
}  // namespace vantrel
