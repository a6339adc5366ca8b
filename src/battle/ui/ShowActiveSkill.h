// The banner naming a general and the skill it uses while the battle plays, on the general's
// side; back to the pool after disTime at the battle's play speed. Main thread only.
#pragma once

#include <string>

#include "battle/engine/GenData.h"
#include "platform/frame/Routine.h"
#include "ui/framework/TezControlBase.h"

namespace tez {

class ImageGroupControl;
class RawImageControl;

class ShowActiveSkill : public TezControlBase {
  public:
    static constexpr const char* NAME = "ShowActiveSkill";

    float disTime = 3;
    platform::SceneObject* skillNameTxt = nullptr;
    platform::SceneObject* genNameTxt = nullptr;
    RawImageControl* genIcon = nullptr;
    ImageGroupControl* skillLvSign = nullptr;

    // The banner of the general's side under the battle window's root; null without a window or
    // a loaded template.
    static ShowActiveSkill* CreatShowActiveSkill(const GenDataPtr& _skillGen, const std::string& _skillID);
    void RefeshUI(const GenDataPtr& _skillGen, const std::string& _skillID);
    // The seconds it stays at the battle's play speed.
    float ShownSeconds() const;

    template <class Table>
    static void BindJsonFields(Table& t) {
        t.Field("disTime", &ShowActiveSkill::disTime);
    }

  protected:
    void Awake() override;

  private:
    static platform::Routine RemoveIE(std::weak_ptr<platform::SceneObject> life, float seconds);
    // One removal per showing: a banner filled again waits from then.
    platform::RoutineHandle removeCor_;
};

}  // namespace tez
