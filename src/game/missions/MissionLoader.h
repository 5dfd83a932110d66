#pragma once

#include <memory>

namespace vantrel {

class MissionData;

/// The one way into a mission or into free roam. While the scene loader is busy a request changes nothing.
class MissionLoader {
public:
    static inline std::shared_ptr<MissionData> lastSandboxMissionData;

    /// Whether the present load was asked to put the player's car at the marker that it last entered.
    static bool overrideCarPlayerPositionWithLastMissionMarkerPosition() { return _startsAtLastMarker; }

    /// Without a mission, or for one without a stage, it goes to the garage.
    static void LoadMission(std::shared_ptr<MissionData> data, bool startAtLastMarker);
    /// Back to free roam, at the marker.
    static void LoadLastSandboxMission() { LoadMission(lastSandboxMissionData, true); }
    /// Forgets the chosen mission and loads the main menu.
    static void LoadGarage();
    /// Gives `MissionDataManager` the mission and a copy of its set-up with the player's car in it.
    static void SetupManagerConfig(std::shared_ptr<MissionData> data);

private:
    static inline bool _startsAtLastMarker = false;
};

}  // namespace vantrel
