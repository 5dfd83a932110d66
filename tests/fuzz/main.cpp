#include "engine/platform/Files.h"
#include "tests/fuzz/FuzzTargets.h"
#include "tools/playtest/GameDriver.h"

namespace {

const vantrel::FuzzTarget* target = nullptr;

}  // namespace

/// VANTREL_FUZZ names the target. Its seeds are written to corpus-NAME.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    using namespace vantrel;
    const char* name = std::getenv("VANTREL_FUZZ");
    const auto found = std::ranges::find(FuzzTarget::All(), name ? name : "", &FuzzTarget::name);
    if (found == FuzzTarget::All().end()) throw std::invalid_argument("VANTREL_FUZZ names no target");
    target = &*found;

    // The engine is left running to the end, and the errors that nearly every input logs are not kept.
    [[maybe_unused]] static GameDriver* game = new GameDriver();
    Log::SetObserver(nullptr);
    Log::SetFile({});

    int count = 0;
    for (const std::string& seed : target->seeds()) Files::Write(fmt::format("corpus-{}/seed{}", name, ++count), seed);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const char* bytes, size_t size) {
    target->feed({bytes, size});
    return 0;
}
