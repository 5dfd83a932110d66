#pragma once

#include "engine/scene/Component.h"

namespace vantrel {

class UIMissionInfoBasic;
class UIMissionInfoOpponents;
class UIMissionInfoRewards;

/// What the loading screen tells of the mission that it is loading.
class SceneLoaderMissionInfo : public Component {
public:
    Ref<Node> root;  ///< Holds the three blocks, and starts inactive.
    Ref<UIMissionInfoBasic> infoBasic;
    Ref<UIMissionInfoOpponents> infoOpponents;
    Ref<UIMissionInfoRewards> infoRewards;

    void Describe(Fields& fields) override;

private:
    void OnCreate() override { root->SetActive(false); }
    void OnEnable() override;
    void OnDisable() override { root->SetActive(false); }
};

}  // namespace vantrel
