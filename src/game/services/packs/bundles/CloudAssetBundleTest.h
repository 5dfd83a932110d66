/*
 * Declares a panel whose buttons mostly start routines, so that waiting for a store or a file does
 * not hold up the frame.
 */
#pragma once

#include "engine/content/Content.h"
#include "engine/scene/Component.h"

namespace vantrel {

class ContentLoader;
class ICloudAssetBundleClient;
class Label;
class Slider;

/// A developers' panel for trying the bundle client by hand, in the scene "AssetBundleTest".
class CloudAssetBundleTest : public Component {
public:
    // `bundleName` is both what the player sees and the input that the handlers read.
    Ref<Label> bundleName, console;
    Ref<Slider> slider;
    ContentRef asset;
    Ref<ContentLoader> contentLoader;

    void Describe(Fields& fields) override;

private:
    void OnStart() override;
    // Private, yet reachable by the name that `Describe` registers.
    void OnEditNameButtonPressed() { Start(EditName()); }
    void OnRequestSizeButtonPressed() { Start(RequestSize()); }
    void OnDownloadButtonPressed() { Start(Download()); }
    void OnLoadButtonPressed();
    void OnLoadContentButtonPressed() { Start(LoadContent()); }
    Routine EditName();
    Routine RequestSize();
    Routine Download();
    Routine LoadContent();

    // Unset until `OnStart`.
    Ref<ICloudAssetBundleClient> _client;
};

}  // namespace vantrel
