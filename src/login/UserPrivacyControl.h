// The agreement line of a login window (a checkbox "CheckBox_Xieyi" and the links to the user
// agreement and the privacy policy), and the agreement gate that the login buttons pass first.
// The stored answer lives with PrivacyAgreement (login/base), which the SDK layer below reads and
// writes as well. Main thread only.
#pragma once

#include <any>
#include <functional>
#include <string>
#include <string_view>

#include "ui/framework/ClickFunTable.h"
#include "ui/framework/TezControlBase.h"

namespace tez {

class CheckboxBase;

class UserPrivacyControl : public TezControlBase {
  public:
    static constexpr std::string_view ClassName = "UserPrivacyControl";
    static constexpr const char* kUserPath = "/zrv/user.htm";
    static constexpr const char* kPolicyPath = "/zrv/policy.htm";
    // The operator's web server, which serves the default agreement pages (https).
    static inline std::string operatorWebHost = "https://www.tez-client.example";

    // The element "CheckBox_Xieyi" inside the line, when present.
    CheckboxBase* checkBox = nullptr;

    // True when the launch configuration asks for no agreement (the store is not read) or the
    // player has agreed.
    static bool GetXieyi();
    // Stored and written to disk at once.
    static void SetXieyi(bool isAgree);
    // The gate: true when agreed; else false, and the confirm box "readAndagreeToContinue" whose
    // confirmation stores the agreement and then runs agreeFun, or without agreeFun the fly-up
    // "readAndagree".
    static bool CheckXieyi(std::function<void()> agreeFun);
    static void ShowUser();
    static void ShowPrivace();
    // The configured page ("user_" / "privacy_" + the launch source in the basic table's
    // "public"), else the operator's default page.
    static std::string PageUrl(std::string_view keyPrefix, std::string_view defaultPath);

    bool CheckBox_Xieyi_CheckboxClickFun(const std::any& eventData, const std::string& par, int index);
    void PreText_Yonghu_ClickFun(const std::any& eventData, const std::string& par);
    void PreText_Yinsi_ClickFun(const std::any& eventData, const std::string& par);
    // The checkbox shows the stored answer.
    void RefreshUI();

    template <class Table>
    static void BindJsonFields(Table&) {}
    static void BindClickFuns(ClickFunBinder<UserPrivacyControl>& t);
    const ClickFunTable& ClickFuns() const override { return ClickFunTable::Of<UserPrivacyControl>(); }

  protected:
    void Start() override;
};

}  // namespace tez
