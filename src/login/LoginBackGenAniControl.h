// The login screens' general: two frames after it starts it shows a random general of the
// "public" table's "loginAniGenIDs" through the general animation on its object. Also the login
// screens' debug button (LoginBtnLoadDebugCfgs), whose click does nothing. Main thread only.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/frame/Routine.h"
#include "platform/scene/SceneObject.h"
#include "ui/controls/SimpleButton.h"

namespace tez {

class LoginBackGenAniControl : public platform::Component {
  public:
    static constexpr std::string_view ClassName = "LoginBackGenAniControl";

    // The general SetDefault shows; set in the template.
    std::string defaultID;

    // That general's animation, style -1, on the object's GenSkeletonUIControl (none: nothing).
    void SetGenID(const std::string& genID);
    void SetDefault();

    template <class Table>
    static void BindJsonFields(Table& t) {
        t.Field("defaultID", &LoginBackGenAniControl::defaultID);
    }

  protected:
    void Start() override;

  private:
    static platform::Routine PickLater(std::weak_ptr<platform::SceneObject> life,
                                       LoginBackGenAniControl* self);

    platform::RoutineHandle pick_;
};

class LoginBtnLoadDebugCfgs : public SimpleButton {
  public:
    static constexpr const char* NAME = "LoginLoadDebugCfgs";

    void OnPointerClick(platform::PointerEventData& /*eventData*/) override {}

    template <class Table>
    static void BindJsonFields(Table& t) {
        SimpleButton::BindJsonFields(t);
    }
};

}  // namespace tez
