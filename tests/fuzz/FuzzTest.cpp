/*
 * Feeds each target its own seeds within a running engine, and names the target whose feed throws.
 */
#include "tests/fuzz/FuzzTargets.h"
#include "tests/support/EngineTest.h"

namespace vantrel {
namespace {

using Fuzzing = EngineTest;

TEST_F(Fuzzing, EverySeedIsTakenWithoutAnError) {
    for (const FuzzTarget& target : FuzzTarget::All()) {
        for (const std::string& seed : target.seeds()) EXPECT_NO_THROW(target.feed(seed)) << target.name;
    }
}

}  // namespace
}  // namespace vantrel
