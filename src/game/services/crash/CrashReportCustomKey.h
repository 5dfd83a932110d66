#pragma once

#include "engine/scene/Component.h"

namespace vantrel {

/// Starts the crash reporter.
class CrashReportInit : public Component {
public:
    static bool isInitialized() { return _isInitialized; }

private:
    void OnStart() override { Start(Initialize()); }
    Routine Initialize();

    static inline bool _isInitialized = false;
};

/// Keeps the keys that are set before the crash reporter is ready, and hands them over once it is.
class CrashReportCustomQueue : public Component {
public:
    static void Add(const std::string& key, std::string value) { _queue[key] = std::move(value); }
    static void HandOver();

private:
    void OnFrame() override { HandOver(); }

    static inline OrderedMap<std::string, std::string> _queue;
};

/// Notes, for a crash report, what the game is doing: from code, or as a component from a scene.
class CrashReportCustomKey : public Component {
public:
    std::string key, value;
    bool setOnStart = false, setOnEnable = true, removeOnDisable = false;

    /// At any time, also before the reporter is ready.
    static void SetCustomKeySafe(const std::string& name, std::string text);

    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
};

}  // namespace vantrel
