/*
 * Forwards the tap on the community button to the login layer's direct opening call.
 */
#include "login/PublisherCommunityCanvas.h"

#include "login/base/PublisherCommunity.h"

namespace tez {

void PublisherCommunityCanvas::OpenBtn_ClickFun(const std::any& /*eventData*/, const std::string& /*par*/) {
    PublisherCommunity::DirectlyOpen();
}

}  // namespace tez
