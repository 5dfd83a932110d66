/*
 * Gathers system factories during static initialisation and later makes one system from each,
 * built in order of name and returned in order of `Order()`.
 */
#include "engine/scene/System.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>

#include "engine/data/Object.h"

namespace vantrel {
namespace {

std::vector<System::Factory>& Factories() {
    // Local to the function, so that it exists whenever another file's static initialiser
    // registers.
    static std::vector<System::Factory> factories;
    return factories;
}

}  // namespace

bool System::Register(Factory factory) {
    Factories().push_back(factory);
    return true;
}

void System::ThrowNotRunning(const std::type_info& type) {
    throw std::logic_error(Type::NameOf(type) + " was used while no engine is running");
}

std::vector<std::shared_ptr<System>> System::CreateAll() {
    // Registration order across files is not fixed, but names are.
    std::ranges::sort(Factories(), {}, [](const Factory& factory) { return std::string_view(factory.name); });
    std::vector<std::shared_ptr<System>> systems;
    for (const Factory& factory : Factories()) systems.push_back(factory.create());
    // Stable, so equal orders stay sorted by name.
    std::ranges::stable_sort(systems, {}, &System::Order);
    return systems;
}

}  // namespace vantrel
