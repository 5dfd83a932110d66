/*
 * Keeps the registry of classes, found by name or by `type_info`. `Register` fills both maps; the
 * lookups only read them.
 */
#include "engine/data/Object.h"

#include <map>
#include <stdexcept>
#include <typeindex>
#include <unordered_map>

#include <cxxabi.h>

namespace vantrel {
namespace {

struct Registry {
    std::map<std::string, Type, std::less<>> byName;
    // Points into `byName`, whose nodes stay put when others are added.
    std::unordered_map<std::type_index, Type*> byId;
};

Registry& GetRegistry() {
    // Built on first use and never destroyed, so static initialisers and destructors elsewhere can
    // use it in any order.
    static Registry& registry = *new Registry();
    return registry;
}

}  // namespace

Type* Type::Named(std::string_view name) {
    const auto found = GetRegistry().byName.find(name);
    return found == GetRegistry().byName.end() ? nullptr : &found->second;
}

Type* Type::Find(const std::type_info& id) {
    const auto found = GetRegistry().byId.find(id);
    return found == GetRegistry().byId.end() ? nullptr : found->second;
}

Type& Type::Of(const std::type_info& id) {
    Type* type = Find(id);
    if (!type) throw std::logic_error(NameOf(id) + " has no REGISTER_TYPE");
    return *type;
}

std::string Type::NameOf(const std::type_info& id) {
    // The demangled buffer comes from `malloc`, hence `free`.
    const std::unique_ptr<char, void (*)(void*)> spelled(abi::__cxa_demangle(id.name(), nullptr, nullptr, nullptr),
                                                         free);
    const std::string name = spelled ? spelled.get() : id.name();
    // "vantrel::TollGate" gives "TollGate". Without a colon, `npos + 1` is 0 and the whole name
    // stays.
    return name.substr(name.rfind(':') + 1);
}

std::vector<Type*> Type::All() {
    std::vector<Type*> types;
    for (auto& [name, type] : GetRegistry().byName) types.push_back(&type);
    return types;
}

bool Type::Register(Type type) {
    const auto [entry, isNew] = GetRegistry().byName.try_emplace(type.name, type);
    // Thrown before `byId` changes, so the first class keeps its entry.
    if (!isNew) throw std::logic_error("two classes are registered as " + type.name);
    GetRegistry().byId[*type.id] = &entry->second;
    return true;
}

std::unique_ptr<Object> Type::Create() const {
    return std::unique_ptr<Object>(create());
}

}  // namespace vantrel
