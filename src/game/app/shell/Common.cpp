/*
 * The component that becomes the instance has its node kept across scenes.
 */
#include "game/app/shell/Common.h"

#include "game/common/Singleton.h"

namespace vantrel {

REGISTER_TYPE(Common);

void Common::OnCreate() {
    if (BecomeInstance(instance, *this)) GetNode().KeepAcrossScenes();
}

}  // namespace vantrel
