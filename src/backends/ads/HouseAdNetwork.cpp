/*
 * Plays an advert network with the game's own adverts. `Load` waits out a set time and hands over
 * a `House`, whose `Show` queues `Step`; that then runs once a frame from the opening to the
 * close. `_shown` is the one advert on screen, and `Close` only leaves a request there for `Step`
 * to act on. `Step` also stops the game's time on opening and restores it on closing.
 */
#include "backends/ads/HouseAdNetwork.h"

#include "backends/Backends.h"
#include "engine/core/Time.h"

namespace vantrel {

using Call = BackendSettings::Call;

class HouseAdNetwork::House : public AdNetwork::Advert, public std::enable_shared_from_this<House> {
public:
    House(HouseAdNetwork& network, Format format, HouseAdvert creative, std::string unitId)
        : _network(network), _unitId(std::move(unitId)) {
        showing.format = format;
        showing.creative = std::move(creative);
        const BackendSettings& settings = Backends::Settings();
        showing.length = format == Format::Rewarded ? settings.videoSeconds : settings.interstitialClosableAfter;
    }

    Showing showing;
    bool isCloseRequested = false;

    bool CanShow() const override { return !_isUsed && !_isDestroyed; }

    void Show() override {
        if (!CanShow()) return;
        _isUsed = true;
        // The step holds a shared pointer to the advert, which therefore lives until it closes
        // even if the game drops it.
        Backends::Defer(Call::ShowAdvert, [self = shared_from_this()] { return self->Step(); });
    }

    // Only silences `Tell`. An advert on screen keeps stepping, so that closing it still restores
    // the time scale.
    void Destroy() override { _isDestroyed = true; }

    std::string ResponseInfo() const override {
        return "house advert for " + showing.creative.subject + " on unit " + _unitId;
    }

private:
    template <class Callback, class... Args>
    void Tell(const Callback& callback, Args&&... args) const {
        if (!_isDestroyed && callback) callback(std::forward<Args>(args)...);
    }

    // One frame of the advert's life, from the show to the close.
    bool Step() {
        if (!_isOnScreen) {
            // One advert at a time: a second would save the scale of 0 that the first has set, and
            // put that back at its close.
            if (Backends::Settings().Fails(Call::ShowAdvert) || _network._shown) {
                Tell(onFailedToOpen, std::string("The advert could not be shown"));
                return true;
            }
            _isOnScreen = true;
            _network._shown = shared_from_this();
            _scaleBefore = Time::Scale();
            Time::SetScale(0);
            Tell(onOpened);
            Tell(onImpression);
            // The game's own adverts earn nothing; "XXX" is the code for no currency.
            Tell(onPaid, int64_t{0}, std::string("XXX"));
            return false;
        }
        showing.elapsed += Time::UnscaledDelta();
        // Checked before the close request, so a video of 30 seconds that gets there on the very
        // frame of the request still pays out. The flag keeps it to one reward while the advert
        // stays open.
        if (showing.format == Format::Rewarded && !showing.isRewardEarned && showing.elapsed >= showing.length) {
            showing.isRewardEarned = true;
            Tell(onRewarded, std::string("coins"), 1);
        }
        if (!isCloseRequested) return false;
        // Cleared before `onClosed`, so that the callback finds no advert on screen and the former
        // time scale back.
        _network._shown.reset();
        Time::SetScale(_scaleBefore);
        Tell(onClosed);
        return true;
    }

    HouseAdNetwork& _network;
    std::string _unitId;
    bool _isUsed = false, _isDestroyed = false, _isOnScreen = false;
    float _scaleBefore = 1;
};

Answer<std::string> HouseAdNetwork::Initialize() {
    Answer<std::string> answer;
    Backends::Defer(Call::InitializeAdverts, [this, answer] {
        if (Backends::Settings().Fails(Call::InitializeAdverts)) {
            answer.Finish("The network could not start");
        } else {
            _isInitialized = true;
            answer.Set("Ready");
            answer.Finish();
        }
        return true;
    });
    return answer;
}

Answer<std::shared_ptr<AdNetwork::Advert>> HouseAdNetwork::Load(Format format, const std::string& unitId) {
    Answer<std::shared_ptr<Advert>> answer;
    const double ready = Time::Real() + Backends::Settings().advertLoadSeconds;
    Backends::Defer(Call::LoadAdvert, [this, answer, format, unitId, ready] {
        if (Time::Real() < ready) return false;
        const BackendSettings& settings = Backends::Settings();
        if (!_isInitialized) {
            answer.Finish("The network has not started");
        } else if (unitId.empty()) {
            answer.Finish("No such ad unit");
        } else if (settings.Fails(Call::LoadAdvert) || settings.houseAdverts.empty()) {
            answer.Finish("No fill");
        } else {
            // The counter runs on and the remainder picks: with three adverts, counts 0, 1, 2 and
            // 3 give adverts 0, 1, 2 and 0. The size is read each time, as the list may change.
            const HouseAdvert& creative = settings.houseAdverts[_nextCreative++ % settings.houseAdverts.size()];
            answer.Set(std::make_shared<House>(*this, format, creative, unitId));
            answer.Finish();
        }
        return true;
    });
    return answer;
}

const HouseAdNetwork::Showing* HouseAdNetwork::GetShowing() const {
    return _shown ? &_shown->showing : nullptr;
}

void HouseAdNetwork::Close() {
    // A request that comes too early is dropped, not kept: with a length of 5, an interstitial
    // ignores a close at 3 seconds and takes one at 5.
    if (_shown && _shown->showing.CanClose()) _shown->isCloseRequested = true;
}

void HouseAdNetwork::Click() {
    if (_shown && _shown->onClick) _shown->onClick();
}

}  // namespace vantrel
