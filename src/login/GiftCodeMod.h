// The gift-code window, opened from the role information window: the typed code (spaces never
// kept) goes to the game server, whose answer's message is shown as it came; a success closes
// the window, a refusal keeps it open for another try. Rewards are not this window's business.
// Opened by name without a record. Main thread only.
#pragma once

#include <any>
#include <string>
#include <vector>

#include "core/Notice.h"
#include "ui/framework/TezModBase.h"

namespace tez::platform {
class InputField;
}

namespace tez {

class GiftCodeMod : public TezModBase {
  public:
    static constexpr const char* kModName = "GiftCodeMod";
    static constexpr const char* kGiftCodeEvent = "s2c_use_gift_code";

    GiftCodeMod() : TezModBase(kModName) {}

    static std::vector<std::string> GetResPathList(const std::string& /*name*/) { return {}; }

    // "Input_NickName".
    platform::InputField* Input_nickNameT = nullptr;

    void InputChangeFun(const std::string& text);
    // o: the push's value ({"err_code", "err_msg"}).
    void giftCodeHandler(const std::string& cmdType, const std::any& o);

    void EnterBtn_ClickFun(const std::any& eventData, const std::string& par);
    void CancelBtn_ClickFun(const std::any& eventData, const std::string& par);
    void Btn_Close_ClickFun(const std::any& eventData, const std::string& par);

    void Dispose() override;

    template <class Table>
    static void BindJsonFields(Table& t) {
        t.Field("MODNAME", static_cast<std::string GiftCodeMod::*>(&GiftCodeMod::MODNAME));
    }
    static void BindClickFuns(ClickFunBinder<GiftCodeMod>& t);
    const ClickFunTable& ClickFuns() const override { return ClickFunTable::Of<GiftCodeMod>(); }

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    void RemoveListener();
    bool listening_ = false;
    NoticeSubscription giftCodeSub_;
};

}  // namespace tez
