// The real-name check the market requires: the name on the identity card and its 18-character
// number. Numbers without a birth date and players under 18 are refused here; otherwise the login
// server verifies the pair and the account keeps the identity record it returns, which the role
// login sends. Closing without verifying logs out. Neither the name nor the number is stored or
// logged. Opened by name without a record. Main thread only.
#pragma once

#include <any>
#include <memory>
#include <string>

#include "ui/framework/TezModExtend.h"

namespace tez::platform {
class InputField;
}

namespace tez {

class IDCheckMod : public TezModExtend {
  public:
    static constexpr const char* kModName = "IDCheckMod";
    static constexpr const char* kDecodeErrorMsg = "实名验证返回通信解码错误";

    IDCheckMod() : TezModExtend(kModName) {}

    // "Input_NickName" and "Input_IDNum"; null once the window is disposed.
    platform::InputField* Input_nickNameT = nullptr;
    platform::InputField* Input_IDNumT = nullptr;

    bool IsBlockMod() override { return false; }
    bool NeedFullFPS() override { return true; }
    int TryEscapeAndStop(bool /*doCustAction*/) override { return 2; }
    void IntUiFunc() override;
    void DisUiFunc() override;

    void SureBtn_ClickFun(const std::any& eventData, const std::string& par);
    // Closes the window and logs the player out to the account login.
    void Btn_Close_ClickFun(const std::any& eventData, const std::string& par);
    // The change listeners of the two fields: a text holding a space goes back without spaces.
    void InputChangeFun0(const std::string& text);
    void InputChangeFun1(const std::string& text);

    // The age in whole years against the device's local date; errorMsg gets the refusal's text,
    // or empty. The number must be exactly 18 characters (counted as the text's characters);
    // its 8 characters from position 6 are the birth date.
    static int GetAgeFromIdCard(const std::string& idCardNumber, std::string& errorMsg);
    // The HTTP layer's callback: isNetErr with the error text, else the reply body.
    void VerifyCallback(bool isNetErr, const std::string& oauthStr);

    template <class Table>
    static void BindJsonFields(Table& t) {
        t.Field("MODNAME", static_cast<std::string IDCheckMod::*>(&IDCheckMod::MODNAME));
    }
    static void BindClickFuns(ClickFunBinder<IDCheckMod>& t);
    const ClickFunTable& ClickFuns() const override { return ClickFunTable::Of<IDCheckMod>(); }

  protected:
    void Start() override;

  private:
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace tez
