#pragma once

#include <map>

#include "engine/scene/Calls.h"
#include "engine/scene/Component.h"

namespace vantrel {

/// Writes its callbacks into `diary` as "Node.Callback", and runs whatever a test has hung on them.
class Probe : public Component {
public:
    static inline std::vector<std::string> diary;
    /// By diary entry. Each runs once.
    static inline std::map<std::string, std::function<void(Probe&)>> reactions;

    int number = 0;
    Ref<Node> node;
    Ref<Probe> peer;
    Calls calls;

    /// The entries since the last call, joined by spaces.
    static std::string TakeDiary();

    void Describe(Fields& fields) override;
    void Note(const std::string& what);
    void SetNumber(int value) { number = value; }

    using Component::Listen;
    using Component::StopListening;

private:
    void OnCreate() override { Note("Create"); }
    void OnEnable() override { Note("Enable"); }
    void OnStart() override { Note("Start"); }
    void OnDisable() override { Note("Disable"); }
    void OnDestroy() override { Note("Destroy"); }
    void OnApplicationPause(bool isPaused) override { Note(isPaused ? "Pause" : "Resume"); }
};

/// Also notes every step and frame.
class BusyProbe : public Probe {
    void OnPhysicsStep() override { Note("Step"); }
    void OnFrame() override { Note("Frame"); }
    void OnLateFrame() override { Note("Late"); }
};

/// Also notes each time its node moves.
class MoveProbe : public Probe {
    void OnMoved() override { Note("Moved"); }
};

class NeedyProbe : public Component {
public:
    Ref<Node> needed;

    void Describe(Fields& fields) override { fields("needed", needed, Required); }
};

}  // namespace vantrel
