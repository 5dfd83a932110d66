#pragma once

namespace vantrel {

enum class MissionType { Sandbox, Race, Drag, TimeAttack, TimeAttackWithCheckpoints, ReachScore, ReachTargets };

/// Tells a stage's drag strips apart.
enum class DragSize { Small, Big };

}  // namespace vantrel
