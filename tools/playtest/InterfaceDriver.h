#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "tools/playtest/GameDriver.h"

namespace vantrel {

class Node;

/// Works the screens as a player would, with a finger and by reading. Whatever a player could not do throws
/// `PlayError`.
///
/// A target is the whole text of a label (in any case, without tags), the key that it shows, or the end of a node's
/// path such as "Settings/Close". Lengths are in canvas units, with y pointing up.
class InterfaceDriver {
public:
    explicit InterfaceDriver(GameDriver& game) : _game(game) {}

    /// Fails when the target is hidden, covered, disabled, or takes no touches.
    void Tap(const std::string& target);
    /// From the middle of the target. The finger rests before it lifts, unless it is a flick.
    void Drag(const std::string& target, Vec2 movement, double seconds = 0.25, bool isFlick = false);
    /// Drags the slider at or below the target to that share of its length.
    void Slide(const std::string& target, float share);
    /// Scrolls the views around the target until it is in sight.
    void Reveal(const std::string& target);
    /// As a keyboard would.
    void Type(const std::string& text);

    /// Whether some of the target is on the screen, with nothing over its middle.
    bool Shows(const std::string& target) const;
    /// Whether a label that can be read contains `text` in any case, or shows that key.
    bool ShowsText(const std::string& text) const;
    void WaitFor(const std::string& target, double seconds = 10);
    void WaitUntilGone(const std::string& target, double seconds = 10);

    /// Where a finger would tap it, in pixels.
    Vec2 PointOn(const std::string& target) const;

    /// What can be read, from the back.
    std::vector<std::string> Texts() const;
    /// Each text and each control that can be seen, with its path, one on a line.
    std::string Describe() const;
    /// One line for each text that is cut off, overlaps another, lacks a glyph, or shows a key, a tag or a "{0}".
    std::vector<std::string> TextProblems() const;

private:
    void Post(WindowEvent::Kind kind, Vec2 position);
    void Stroke(Vec2 from, Vec2 to, double seconds, bool isFlick);
    /// The first of the nodes that the target names which can be seen.
    Ref<Node> Find(const std::string& target) const;
    [[noreturn]] void Fail(const std::string& problem) const;

    GameDriver& _game;
};

}  // namespace vantrel
