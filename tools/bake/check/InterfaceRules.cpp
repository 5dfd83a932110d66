/*
 * Checks the interface's texts and icons with two rules registered at static initialisation.
 */
#include "engine/text/Icons.h"
#include "engine/text/Languages.h"
#include "tools/bake/check/ContentCheck.h"

namespace vantrel {
namespace {

void CheckStringTables(ContentCheck& check) {
    for (const std::string& problem : Languages::Problems()) check.Report(problem);
}

void CheckIcons(ContentCheck&) {
    // The result is dropped: a lookup that throws is reported by whoever runs the rule.
    for (const std::string& name : Icons::OwnNames()) Icons::Named(name);
}

[[maybe_unused]] const bool isRegistered =
    ContentCheck::Register(CheckStringTables) && ContentCheck::Register(CheckIcons);

}  // namespace
}  // namespace vantrel
