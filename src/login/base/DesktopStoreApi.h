// The desktop store's login: the store's user id and name and its language, and the login that
// verifies the store user with the login server. The store components only mark the store's
// presence in the scenes. Main thread only.
#pragma once

#include <string>
#include <string_view>

#include "login/base/SDKLoginCheck.h"
#include "platform/scene/SceneObject.h"

namespace tez {

class DesktopStoreApi {
  public:
    static constexpr std::string_view kNoUserMsg = "steamId is null.plese check is steam app be installed.";

    // The store's facts, as its client integration holds them.
    static std::string storeUserId();
    static std::string storeUserName();
    static std::string language();

    // Builds {"appid", "uid"}, writes it to the console; an empty user id fails at once,
    // otherwise the store user becomes the account's open id and the record is verified.
    static void Login(SDKLoginCheck::LoginComplete callBackFun);
};

// Kept across scene loads once it starts.
class DesktopStoreManager : public platform::Component {
  public:
    void Start() override;
    bool Initialized() const { return false; }
};

class DesktopStoreCallBack : public platform::Component {};

}  // namespace tez
