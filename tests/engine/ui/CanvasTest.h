#pragma once

#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "tests/support/EngineTest.h"
#include "tools/playtest/InterfaceDriver.h"

namespace vantrel {

/// A screen of the reference size, so that a unit is a pixel.
class CanvasTest : public EngineTest {
protected:
    CanvasTest() : EngineTest({.size = {1920, 1080}}) {}

    /// Loads a canvas with this list of children.
    void Show(const std::string& children) {
        LoadScene("nodes:\n- name: Screen\n  Canvas: {}\n  children: " + children);
        game.RunFrames();
    }

    template <class T>
    static T& The(const char* path) {
        return *Scenes::FindNode(path, Inactive::Include)->Get<T>();
    }

    static testing::AssertionResult IsAt(const char* path, Vec4 expected) {
        const Rect rect = The<Widget>(path).WorldRect();
        if (Distance(Vec4(rect.min, rect.max), expected) < 0.6f) return testing::AssertionSuccess();
        return testing::AssertionFailure()
               << fmt::format("{} is at {} {} {} {}", path, rect.min.x, rect.min.y, rect.max.x, rect.max.y);
    }

    InterfaceDriver screen{game};
};

}  // namespace vantrel
