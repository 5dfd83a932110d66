/*
 * Starts the music when the mission reports that it is initialised. The handler picks a track from
 * the mission's own clip or the random list, and `Play` loads it over the following frames and
 * gives it to `source`. When there is nothing to play, it logs a warning and the mission goes on.
 */
#include "game/missions/MissionMusic.h"

#include "engine/audio/Sound.h"
#include "engine/audio/SoundSource.h"
#include "game/common/ContentLoader.h"
#include "game/common/Lists.h"
#include "game/missions/MissionManager.h"
#include "game/missions/data/MissionData.h"
#include "game/missions/data/MissionDataManager.h"

namespace vantrel {

REGISTER_TYPE(MissionMusic);

void MissionMusic::Describe(Fields& fields) {
    fields("source", source, Required);
    fields("randomMusicClips", randomMusicClips);
}

void MissionMusic::OnEnable() {
    Listen(MissionManager::onMissionInitialized, &MissionMusic::OnMissionInitialized);
}

void MissionMusic::OnMissionInitialized() {
    const std::shared_ptr<MissionData> data = MissionDataManager::instance->missionData;
    if (!data) return Log::Warning("Can't play music clip because missionData is null");
    // Tested before `PickRandom`, which needs at least one clip. A mission with its own clip
    // passes even if the list is empty.
    if (data->randomMusic && randomMusicClips.empty()) {
        return Log::Warning("Can't play random music clip because randomMusicClips is empty");
    }
    const ContentRef& track = data->randomMusic ? PickRandom(randomMusicClips) : data->musicClip;
    if (track.empty()) return Log::Warning("Can't play music clip because missionData.musicClip is null");
    Start(Play(track));
}

// The track is taken by value, because the routine resumes after its caller has returned and
// released its share of the mission data.
Routine MissionMusic::Play(ContentRef track) {
    co_await NextFrame();
    const ContentHandleOf<Sound> handle = GetNode().GetOrAdd<ContentLoader>().LoadAsset<Sound>(track, "music");
    co_await handle.Done();
    if (!handle.IsValid()) co_return;
    source->sound = handle.Result();
    source->Play();
}

}  // namespace vantrel
