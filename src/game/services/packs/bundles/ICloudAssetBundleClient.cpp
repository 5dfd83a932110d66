/*
 * Opens archives as bundles and marks requests as failed.
 */
#include "game/services/packs/bundles/ICloudAssetBundleClient.h"

#include "engine/content/ContentFiles.h"

namespace vantrel {

REGISTER_TYPE(CloudAssetBundleClientDummy);
REGISTER_TYPE(CloudAssetBundleClientIOS);

std::shared_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::filesystem::path& file) {
    try {
        // Checked before mounting, so that an archive that fails the check never joins the
        // content.
        ContentFiles::VerifyArchive(file);
        ContentFiles::Mount(file);
        return std::make_shared<AssetBundle>(file);
    } catch (const DataError& error) {
        Log::Warning("{}", error.what());
        return nullptr;
    }
}

void CloudAssetBundleRequest::Fail(std::string reason) {
    // Cleared because a request may already be marked done when it fails.
    isDone = false;
    isError = true;
    error = std::move(reason);
}

}  // namespace vantrel
