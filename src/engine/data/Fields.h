#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/data/Object.h"
#include "engine/data/Value.h"

namespace vantrel {

class Copier;
class Reader;

/// How one kind of field is read, written and copied. Specialise it for a type that is not written as a map of fields:
///
///     static void Read(T& field, const Value& value, Reader& reader);
///     static Value Write(const T& field);
///     static void Copy(T& to, const T& from, Copier& copier);   // Optional: assignment by default.
template <class T>
struct Codec;

/// A `Codec` with its type erased.
struct FieldType {
    const std::type_info& id;
    void (*read)(void* field, const Value& value, Reader& reader);
    Value (*write)(const void* field);
    void (*copy)(void* to, const void* from, Copier& copier);
    bool (*isSet)(const void* field);

    template <class T>
    static const FieldType& Of();
};

enum FieldNeed { Optional, Required };

/// The list that a type's `Describe` fills. It serves loading, saving, deep copies, cloning and the content check, so
/// it must name the same fields in the same order every time.
///
///     void TollGate::Describe(Fields& fields) {
///         fields("barrier", barrier, Required);
///         fields("openDuration", openDuration);
///         fields.Method("Open", this, &TollGate::Open);
///     }
class Fields {
public:
    struct Field {
        std::string_view name;
        void* address;
        const FieldType* type;
        FieldNeed need;

        /// Null when the field has another type.
        template <class T>
        T* As() const {
            return type->id == typeid(T) ? static_cast<T*>(address) : nullptr;
        }
    };

    struct BoundMethod {
        std::function<void(const Value& argument)> call;
        /// Throws `DataError` for an argument of the wrong kind. Null when the method takes none.
        void (*checkArgument)(const Value& argument) = nullptr;
    };

    /// The list also picks up the method named `wantedMethod`.
    template <class T>
    static Fields Of(const T& record, std::string_view wantedMethod = {}) {
        Fields fields;
        fields._wantedMethod = wantedMethod;
        const_cast<T&>(record).Describe(fields);
        return fields;
    }

    /// `Required` makes it an error to leave a reference, an asset, a text or a list empty in an authored file.
    template <class T>
    void operator()(std::string_view name, T& field, FieldNeed need = Optional) {
        Add({name, &field, &FieldType::Of<T>(), need});
    }

    /// A method that buttons, clips and cut-scenes may call. It takes nothing, or a flag, number, text or enum.
    template <class Owner, class Class, class Result>
    void Method(std::string_view name, Owner* owner, Result (Class::*method)()) {
        if (name == _wantedMethod) _method.call = [owner, method](const Value&) { (owner->*method)(); };
    }
    template <class Owner, class Class, class Result, class Parameter>
    void Method(std::string_view name, Owner* owner, Result (Class::*method)(Parameter));

    std::span<const Field> All() const { return _fields; }
    const Field* Find(std::string_view name) const;
    /// `call` is empty when the type does not list the wanted method.
    const BoundMethod& WantedMethod() const { return _method; }

    /// Fields that the map does not name keep their values.
    void Read(const Value& map, Reader& reader) const;
    /// Reports the required fields that are still empty.
    void CheckRequired(Source source, Reader& reader) const;
    Value Write() const;
    void CopyFrom(const Fields& from, Copier& copier) const;

private:
    void Add(const Field& field);

    std::vector<Field> _fields;
    std::string_view _wantedMethod;
    BoundMethod _method;
};

/// The state of reading one document. It gathers every problem instead of stopping at the first.
class Reader {
public:
    /// In an `Authored` file an unknown field is a problem; in a `Stored` one it is left over from another version.
    enum Mode { Authored, Stored };

    explicit Reader(Mode mode) : _mode(mode) {}
    virtual ~Reader() = default;

    Mode GetMode() const { return _mode; }

    /// Reads into `field`. A problem is noted, not thrown.
    template <class T>
    void Read(T& field, const Value& value) {
        Read(&field, FieldType::Of<T>(), value);
    }
    void Read(void* field, const FieldType& type, const Value& value);

    /// The node or component that a reference in a scene or template names: the first that `fits`.
    virtual Observable* Resolve(const Value& reference, bool (*fits)(Observable&));

    void Report(std::string problem);
    /// Counts repeats too.
    size_t ProblemCount() const { return _problemCount; }
    /// Throws all the problems as one `DataError`, if there are any.
    void Finish() const;

private:
    Mode _mode;
    std::vector<std::string> _problems;
    size_t _problemCount = 0;
};

/// The state of one deep copy.
class Copier {
public:
    virtual ~Copier() = default;

    template <class T>
    void Copy(T& to, const T& from) {
        FieldType::Of<T>().copy(&to, &from, *this);
    }

    /// The copy of a node or component that is being cloned; anything else stands for itself.
    virtual Observable* Remap(Observable* original) { return original; }

    /// A record that two fields share is shared by their copies too.
    std::shared_ptr<void> FindCopy(const void* original) const;
    void NoteCopy(const void* original, std::shared_ptr<void> copy);

private:
    std::vector<std::pair<const void*, std::shared_ptr<void>>> _copies;
};

/// Throws `DataError` with every problem.
template <class T>
void ReadValue(T& target, const Value& value, Reader::Mode mode = Reader::Authored) {
    Reader reader(mode);
    reader.Read(target, value);
    reader.Finish();
}

template <class T>
Value WriteValue(const T& source) {
    return FieldType::Of<T>().write(&source);
}

/// Copies what `Describe` lists, and shares nothing with the original but assets. A `shared_ptr` to an `Object` keeps
/// its concrete class.
template <class T>
T DeepCopy(const T& original) {
    T copy{};
    Copier().Copy(copy, original);
    return copy;
}

template <class T>
const FieldType& FieldType::Of() {
    static constexpr FieldType type{
        typeid(T),
        [](void* field, const Value& value, Reader& reader) { Codec<T>::Read(*static_cast<T*>(field), value, reader); },
        [](const void* field) -> Value { return Codec<T>::Write(*static_cast<const T*>(field)); },
        [](void* to, const void* from, [[maybe_unused]] Copier& copier) {
            if constexpr (requires { &Codec<T>::Copy; }) {
                Codec<T>::Copy(*static_cast<T*>(to), *static_cast<const T*>(from), copier);
            } else {
                *static_cast<T*>(to) = *static_cast<const T*>(from);
            }
        },
        []([[maybe_unused]] const void* field) {
            if constexpr (requires(const T& t) { t.empty(); }) {
                return !static_cast<const T*>(field)->empty();
            } else if constexpr (std::is_class_v<T> && std::is_constructible_v<bool, const T&>) {
                return static_cast<bool>(*static_cast<const T*>(field));
            } else {
                return true;
            }
        }};
    return type;
}

template <class Owner, class Class, class Result, class Parameter>
void Fields::Method(std::string_view name, Owner* owner, Result (Class::*method)(Parameter)) {
    if (name != _wantedMethod) return;
    static constexpr auto convert = [](const Value& argument) {
        std::remove_cvref_t<Parameter> converted{};
        ReadValue(converted, argument);
        return converted;
    };
    _method.call = [owner, method](const Value& argument) { (owner->*method)(convert(argument)); };
    _method.checkArgument = [](const Value& argument) { convert(argument); };
}

}  // namespace vantrel

#include "engine/data/Codecs.h"
