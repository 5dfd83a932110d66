#include "game/economy/daily_missions/DailyMissionConfig.h"

#include "engine/data/Fields.h"

namespace vantrel {

void DailyMissionConfig::Describe(Fields& fields) {
    fields("ident", ident);
    fields("reward", reward);
    fields("targets", targets);
}

}  // namespace vantrel
