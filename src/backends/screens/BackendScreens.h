#pragma once

#include "engine/scene/Component.h"
#include "engine/text/Languages.h"

namespace vantrel {

class ImageBox;
class Label;

/// Draws the local advert network's advert while one is on screen.
class HouseAdvertScreen : public Component {
public:
    Ref<Node> root, closeButton;
    Ref<Label> headline, countdown;
    Ref<ImageBox> picture;
    LocalizedText videoCountdown, interstitialCountdown, rewardEarned;

    void Describe(Fields& fields) override;

    void Close();
    void Click();

private:
    void OnFrame() override;

    std::string _shownPicture;
};

/// The local consent service's form, while it is shown.
class ConsentFormScreen : public Component {
public:
    Ref<Node> root;

    void Describe(Fields& fields) override;

    void Accept();
    void Refuse();

private:
    void OnFrame() override;
};

/// The local store's purchase sheet, while a purchase waits for the player.
class PurchaseSheetScreen : public Component {
public:
    Ref<Node> root;
    Ref<Label> title, price;

    void Describe(Fields& fields) override;

    void Confirm();
    void Cancel();

private:
    void OnFrame() override;
};

}  // namespace vantrel
