#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace vantrel {

class Fields;
class Object;

/// A class that files can name.
struct Type {
    std::string name;
    const std::type_info* id = nullptr;
    Object* (*create)() = nullptr;
    uint32_t unusedCallbacks = 0;  ///< Of a component: those that it has turned out not to override.

    static Type* Named(std::string_view name);
    static Type* Find(const std::type_info& id);
    /// Throws when the class has no `REGISTER_TYPE`.
    static Type& Of(const std::type_info& id);
    /// For messages; works for any class.
    static std::string NameOf(const std::type_info& id);
    /// In order of name.
    static std::vector<Type*> All();
    static bool Register(Type type);

    std::unique_ptr<Object> Create() const;
};

/// Base of whatever is made from its class name: components, assets, and records that come in several kinds. A plain
/// record needs no base, only a `Describe`.
class Object {
public:
    Object() = default;
    Object(const Object&) = default;
    Object& operator=(const Object&) = default;
    virtual ~Object() = default;

    /// Lists the fields, once for every purpose. An override calls its base's first.
    virtual void Describe(Fields&) {}

    const Type& GetType() const { return Type::Of(typeid(*this)); }
};

/// An object that is a content file of its own. A `shared_ptr` field to one is written as its path, and is shared
/// rather than copied. A class whose files are not YAML field lists declares
/// `static std::shared_ptr<T> Load(const std::string& path)`, which throws `DataError` or returns a stand-in.
class Asset : public Object {
public:
    Asset() = default;
    /// A copy is not the file's asset.
    Asset(const Asset& other) : Object(other) {}
    Asset& operator=(const Asset&) { return *this; }

    /// Empty for one that was made at run time or written inline.
    const std::string& AssetPath() const { return _assetPath; }

    /// Runs once the fields have been read. A `DataError` thrown from here fails the load.
    virtual void OnLoaded() {}

private:
    friend class Assets;

    std::string _assetPath;
};

}  // namespace vantrel

/// Goes in the .cpp file of every concrete `Object`, inside the namespace.
#define REGISTER_TYPE(Class)                                 \
    [[maybe_unused]] static const bool isRegistered##Class = \
        ::vantrel::Type::Register({#Class, &typeid(Class), []() -> ::vantrel::Object* { return new Class(); }})
