#pragma once

#include "tests/support/EngineTest.h"

namespace vantrel {

/// The whole game, from a fresh data folder.
class GameTest : public EngineTest {
protected:
    using EngineTest::EngineTest;

    /// Runs the start-up to the main menu, for a player who has already claimed the first car.
    void StartGame();
    /// Only what outlives the scenes: the managers and the dialogs, without the start-up.
    void LoadCommon();
};

}  // namespace vantrel
