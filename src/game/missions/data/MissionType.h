#pragma once

namespace vantrel {

enum class MissionType { Sandbox, Race, Drag, TimeAttack, TimeAttackWithCheckpoints, ReachScore, ReachTargets };

}  // namespace vantrel
