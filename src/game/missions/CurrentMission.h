#pragma once

#include <memory>
#include <optional>

#include "engine/scene/Component.h"
#include "game/missions/data/MissionType.h"

namespace vantrel {

class Mission;
class MissionData;
struct MissionConfig;
struct MissionResult;

/// What the screens ask about the mission that is loaded. Each gives nothing while there is no such thing.
namespace CurrentMission {

Ref<Mission> Get();
std::shared_ptr<MissionData> Data();
std::shared_ptr<MissionConfig> Config();
/// False without a set-up.
bool IsOneOf(std::initializer_list<MissionType> types);
/// Null until the mission is initialised.
std::shared_ptr<MissionResult> PlayerResult();

}  // namespace CurrentMission

}  // namespace vantrel
