/*
 * Converts between the untyped `Value` tree and C++ fields. `FieldType::Of` wraps a codec's
 * functions as plain function pointers, which `Fields` calls for the members that a record lists.
 * Lists, maps, optionals and shared records hand their parts back to `Reader::Read`, `WriteValue`
 * or `Copier::Copy`, so nesting recurses and a bad part is reported without stopping its
 * neighbours. The `Reader` or `Copier` passed along carries the state of the whole operation: the
 * problems found, or the records already copied.
 */
#pragma once

#include <array>
#include <limits>
#include <memory>
#include <optional>
#include <set>

#include "engine/core/DateTime.h"
#include "engine/core/OrderedMap.h"
#include "engine/data/EnumNames.h"
#include "engine/data/Fields.h"
#include "engine/math/Curve.h"
#include "engine/math/Shapes.h"

/// Declares a codec whose functions are defined in a .cpp file and whose copy is an assignment.
#define DECLARE_CODEC(T)                                                \
    template <>                                                         \
    struct Codec<T> {                                                   \
        static void Read(T& field, const Value& value, Reader& reader); \
        static Value Write(const T& field);                             \
    }

namespace vantrel {

// `bool` also satisfies `std::integral`. This full specialisation wins over the integral template
// below, so flags do not use the bounded integer codec.
DECLARE_CODEC(bool);
DECLARE_CODEC(float);
DECLARE_CODEC(double);
DECLARE_CODEC(std::string);
DECLARE_CODEC(std::set<std::string>);
DECLARE_CODEC(Value);
DECLARE_CODEC(DateTime);
DECLARE_CODEC(Int2);
/// [x, y, z], or one number for all.
DECLARE_CODEC(Vec2);
DECLARE_CODEC(Vec3);
DECLARE_CODEC(Vec4);
/// [pitch, yaw, roll] or [x, y, z, w].
DECLARE_CODEC(Quat);
/// "#RRGGBB", "#RRGGBBAA", [r, g, b], [r, g, b, a], or a name of the theme.
DECLARE_CODEC(Color);
/// [left, bottom, right, top].
DECLARE_CODEC(Rect);
/// {center: ..., size: ...}.
DECLARE_CODEC(Bounds);
/// A number, [[time, value], ...] (straight lines), {smooth: [[time, value], ...]} or [[time, value, in, out], ...].
DECLARE_CODEC(Curve);
/// [[time, colour], ...].
DECLARE_CODEC(Gradient);

namespace codecs {

/// Lets files write a colour by name. The theme sets it.
inline std::optional<Color> (*findNamedColor)(std::string_view name) = nullptr;

int64_t ReadInteger(const Value& value, int64_t lowest, int64_t highest);
int ReadEnum(const Value& value, const EnumNames& names);
Value WriteEnum(int value, const EnumNames& names);
void CheckCount(const Value& list, size_t count);
// Map keys are held as text. The `OrderedMap` codec passes them through this function and
// `KeyAsText`, so that a key type is read and written by its own codec.
Value KeyAsValue(const std::string& key, Source source);
std::string KeyAsText(const Value& key);

/// The class that the map's "type" key names, else `declared`.
std::shared_ptr<Object> CreateObject(const Value& map, const std::type_info& declared, bool (*fits)(Object&));
void ReadObject(Object& object, const Value& map, Reader& reader);
Value WriteObject(const Object& object, const std::type_info& declared);
std::shared_ptr<Object> CopyObject(const Object& object, Copier& copier);

}  // namespace codecs

/// What the data layer needs to know to load an asset class.
struct AssetKind {
    const std::type_info& id;
    std::shared_ptr<Asset> (*load)(const std::string& path);  ///< Null for YAML field lists.
    bool (*fits)(Object&);

    template <class T>
    static AssetKind Of() {
        AssetKind kind{typeid(T), nullptr, [](Object& object) { return dynamic_cast<T*>(&object) != nullptr; }};
        // `Load` must return something that converts to `shared_ptr<T>`. A class that merely
        // inherits a `Load` returning its base's pointer fails this test, and its `load` stays
        // null.
        if constexpr (requires(const std::string& path) {
                          { T::Load(path) } -> std::convertible_to<std::shared_ptr<T>>;
                      }) {
            kind.load = [](const std::string& path) -> std::shared_ptr<Asset> { return T::Load(path); };
        }
        return kind;
    }

    /// Loads the asset that `path` names. The content layer defines it.
    std::shared_ptr<Asset> LoadReferenced(const Value& path) const;
};

template <class T>
concept Record = requires(T& record, Fields& fields) { record.Describe(fields); };

template <Record T>
struct Codec<T> {
    static void Read(T& field, const Value& value, Reader& reader) {
        const Fields fields = Fields::Of(field);
        fields.Read(value, reader);
        // Comes after the read because it looks at what the fields hold by then: a required field
        // that `value` omits still passes if it was filled before.
        fields.CheckRequired(value.source, reader);
    }
    static Value Write(const T& field) { return Fields::Of(field).Write(); }
    // Both lists come from the same `Describe`, so fields pair up by position, not by name.
    static void Copy(T& to, const T& from, Copier& copier) { Fields::Of(to).CopyFrom(Fields::Of(from), copier); }
};

template <std::integral T>
struct Codec<T> {
    // Limits and written values pass through `int64_t`, which cannot hold the upper half of an
    // unsigned 64-bit range. `uint32_t` is accepted, `uint64_t` is refused at compile time.
    static_assert(std::is_signed_v<T> || sizeof(T) < sizeof(int64_t));

    static void Read(T& field, const Value& value, Reader&) {
        // The bounds are those of `T`, such as 0 to 255 for `uint8_t`, so the cast loses nothing
        // from a result within them.
        field =
            static_cast<T>(codecs::ReadInteger(value, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
    }
    static Value Write(const T& field) { return static_cast<int64_t>(field); }
};

/// By name.
template <class T>
    requires std::is_enum_v<T>
struct Codec<T> {
    static void Read(T& field, const Value& value, Reader&) {
        field = static_cast<T>(codecs::ReadEnum(value, EnumNames::Of<T>()));
    }
    static Value Write(const T& field) { return codecs::WriteEnum(static_cast<int>(field), EnumNames::Of<T>()); }
};

template <class List>
struct ListCodec {
    static void Read(List& field, const Value& value, Reader& reader) {
        const std::vector<Value>& items = value.AsList();
        // A `std::array` cannot be resized, so its length is checked against the list instead. The
        // loop below counts by `items` but indexes `field`, and so needs the two to match.
        if (!Refill(field, items.size())) codecs::CheckCount(value, field.size());
        for (size_t i = 0; i < items.size(); ++i) reader.Read(field[i], items[i]);
    }
    static Value Write(const List& field) {
        Value list = Value::List();
        for (const auto& item : field) list.Append(WriteValue(item));
        return list;
    }
    static void Copy(List& to, const List& from, Copier& copier) {
        // The result can be ignored: two arrays of one type always have the same length.
        Refill(to, from.size());
        for (size_t i = 0; i < from.size(); ++i) copier.Copy(to[i], from[i]);
    }

private:
    static bool Refill(List& list, size_t count) {
        if constexpr (requires { list.resize(count); }) {
            // `resize` alone would keep the old elements, and a record keeps whatever fields the
            // document does not name. Clearing first makes each element start from its defaults.
            list.clear();
            list.resize(count);
            return true;
        }
        return false;
    }
};

template <class T>
struct Codec<std::vector<T>> : ListCodec<std::vector<T>> {};

template <class T, size_t N>
struct Codec<std::array<T, N>> : ListCodec<std::array<T, N>> {};

template <class Key, class T>
struct Codec<OrderedMap<Key, T>> {
    static void Read(OrderedMap<Key, T>& field, const Value& value, Reader& reader) {
        const std::vector<std::string>& keys = value.Keys();
        // The document's map replaces the old entries; it is not merged into them.
        field.clear();
        for (size_t i = 0; i < keys.size(); ++i) {
            Key key{};
            // `Keys()` and `Items()` run in parallel. The key borrows its item's source, so that a
            // bad key is reported at the right place.
            reader.Read(key, codecs::KeyAsValue(keys[i], value.Items()[i].source));
            reader.Read(field[key], value.Items()[i]);
        }
    }
    static Value Write(const OrderedMap<Key, T>& field) {
        Value map = Value::Map();
        for (const auto& [key, item] : field) map.Set(codecs::KeyAsText(WriteValue(key)), WriteValue(item));
        return map;
    }
    static void Copy(OrderedMap<Key, T>& to, const OrderedMap<Key, T>& from, Copier& copier) {
        to.clear();
        for (const auto& [key, item] : from) copier.Copy(to[key], item);
    }
};

template <class T>
struct Codec<std::optional<T>> {
    static void Read(std::optional<T>& field, const Value& value, Reader& reader) {
        if (value.IsNull()) return field.reset();
        // A value that is already there is read into, not replaced, so a record inside keeps the
        // fields that the document leaves out.
        if (!field) field = T{};
        reader.Read(*field, value);
    }
    static Value Write(const std::optional<T>& field) { return field ? WriteValue(*field) : Value(); }
    static void Copy(std::optional<T>& to, const std::optional<T>& from, Copier& copier) {
        // Starts from a fresh `T`, so nothing that `to` held before survives, and `Copy` has an
        // object to fill.
        to = from ? std::optional<T>(T{}) : std::nullopt;
        if (from) copier.Copy(*to, *from);
    }
};

/// A sub-record that several owners edit.
template <class T>
struct Codec<std::shared_ptr<T>> {
    static void Read(std::shared_ptr<T>& field, const Value& value, Reader& reader) {
        if (value.IsNull()) return field.reset();
        // An existing record is changed in place, so its other owners see the new values too.
        if (!field) field = std::make_shared<T>();
        reader.Read(*field, value);
    }
    static Value Write(const std::shared_ptr<T>& field) { return field ? WriteValue(*field) : Value(); }
    static void Copy(std::shared_ptr<T>& to, const std::shared_ptr<T>& from, Copier& copier) {
        // If two fields point to one record, the first makes the copy and the second finds it
        // here. A null `from` is never noted, so it finds nothing and leaves `to` null.
        to = std::static_pointer_cast<T>(copier.FindCopy(from.get()));
        if (to || !from) return;
        to = std::make_shared<T>();
        // Must come before the contents are copied: a record that leads back to itself then finds
        // this copy instead of recursing without end.
        copier.NoteCopy(from.get(), to);
        copier.Copy(*to, *from);
    }
};

/// A record of the class that its "type" key names, or an asset by its path.
template <std::derived_from<Object> T>
struct Codec<std::shared_ptr<T>> {
    static constexpr bool IS_ASSET = std::derived_from<T, Asset>;

    static void Read(std::shared_ptr<T>& field, const Value& value, Reader& reader) {
        if (value.IsNull()) return field.reset();
        if constexpr (IS_ASSET) {
            if (value.IsText()) {
                // Text stands for the path of a shared asset. Any other value that is not null
                // falls through and describes an object in place, even for an asset class.
                field = std::static_pointer_cast<T>(AssetKind::Of<T>().LoadReferenced(value));
                return;
            }
        }
        const auto fits = [](Object& object) { return dynamic_cast<T*>(&object) != nullptr; };
        // Unlike the plain record above, this makes a new object each time, since "type" may name
        // another class than the one held. The cast checks nothing itself; `fits` is how
        // `CreateObject` can tell whether an object is a `T`.
        field = std::static_pointer_cast<T>(codecs::CreateObject(value, typeid(T), fits));
        codecs::ReadObject(*field, value, reader);
    }
    static Value Write(const std::shared_ptr<T>& field) {
        return field ? codecs::WriteObject(*field, typeid(T)) : Value();
    }
    static void Copy(std::shared_ptr<T>& to, const std::shared_ptr<T>& from, Copier& copier) {
        // Assets are shared, not copied. The test for null comes first, so `*from` is evaluated
        // only for a real object.
        to = IS_ASSET || !from ? from : std::static_pointer_cast<T>(codecs::CopyObject(*from, copier));
    }
};

/// A node or component of the same scene or template. docs/content.md says how one is named.
template <class T>
struct Codec<Ref<T>> {
    static void Read(Ref<T>& field, const Value& value, Reader& reader) {
        const auto fits = [](Observable& candidate) { return dynamic_cast<T*>(&candidate) != nullptr; };
        // Null clears the reference without asking the reader. Anything else needs a reader that
        // overrides `Resolve`, because the base one fails.
        field = Ref<T>::Cast(value.IsNull() ? nullptr : reader.Resolve(value, fits));
    }
    static Value Write(const Ref<T>& field) { return field ? Value(field.Untyped()->Path()) : Value(); }
    static void Copy(Ref<T>& to, const Ref<T>& from, Copier& copier) {
        // The base `Copier` returns the original, so a plain deep copy still refers to the same
        // node; a copier that overrides `Remap` can redirect it.
        to = Ref<T>::Cast(copier.Remap(from.Untyped()));
    }
};

}  // namespace vantrel
