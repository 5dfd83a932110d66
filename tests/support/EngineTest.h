#pragma once

#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/math/Math.h"
#include "tools/playtest/GameDriver.h"

namespace vantrel {

/// The real engine over the real content, with no scene loaded. Each test has its own process and data folder, and
/// any logged error that it has not announced with `game.ExpectError` fails it. `game.Launch()` starts the game proper.
class EngineTest : public testing::Test {
protected:
    explicit EngineTest(GameDriver::Options options = {});
    ~EngineTest() override;

    /// Adds a file to the content, or hides the one at that path, for this test only.
    void WriteContent(const std::string& path, std::string_view text);
    /// Loads a scene with this YAML in addition to those that are loaded.
    void LoadScene(std::string_view yaml);
    /// Runs lines of a play script.
    void Play(std::string_view script);

    TemporaryFolder scratch;
    GameDriver game;

private:
    int _sceneCount = 0;
};

/// `EXPECT_TRUE(IsNear(actual, expected))`.
testing::AssertionResult IsNear(Vec3 actual, Vec3 expected, float tolerance = 0.001f);

}  // namespace vantrel
