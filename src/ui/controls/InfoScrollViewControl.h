// The info view: a text with the line markup of InfoScrollViewMarkup shown as a stack of pooled
// blocks inside a scroll view (text blocks, picture blocks, reward blocks) over the child
// "Back". The block templates are requested once per process; a text is shown once they are
// loaded. The markup settings carry over from text to text on the same view. Mail contents,
// notices, help pages and skill details use it. Main thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/ServiceHook.h"
#include "core/json/JsonData.h"
#include "core/state/ProgramState.h"
#include "platform/frame/Routine.h"
#include "platform/scene/SceneObject.h"
#include "ui/controls/InfoScrollViewMarkup.h"
#include "ui/framework/CanvasControl.h"

namespace tez {

class InfoScrollViewControl : public CanvasControl {
  public:
    static constexpr const char* infoScrollViewImagePath =
        "Prefab/Control/Component/Info_ScrollView_Image.prefab";
    static constexpr const char* infoScrollViewTextPath =
        "Prefab/Control/Component/Info_ScrollView_Text.prefab";
    static constexpr const char* infoScrollViewRwdPath =
        "Prefab/Control/Component/Info_ScrollView_Rwd.prefab";
    static inline ProgramState<bool> isLoadPrefab{"InfoScrollViewControl.isLoadPrefab", false};

    // Shows the rewards in the reward list on that object (RwdCompBaseControl.ResetObjListRwd
    // with style 1, no sort, new list). Default, while the reward lists are not there: nothing.
    static inline ServiceHook<void(platform::SceneObject& rwdList, const TezJson::JsonData& list)>
        resetObjListRwd{"InfoScrollViewControl.resetObjListRwd",
                        [](platform::SceneObject&, const TezJson::JsonData&) {}};

    InfoMarkupSettings settings;
    platform::SceneObject* contentTr = nullptr;
    TezJson::JsonData rwdJson;
    std::string infoDataStr;

    // `rwdJson` may be none. The same text again without a reward list rebuilds nothing.
    void ShowInfo(const std::string& infoDataStr, const TezJson::JsonData& rwdJson);
    // Gives every block back to the pool.
    void ClearInfo();
    // Stacks the blocks and lays the view out.
    void RefUI();

    // The blocks shown, first to last.
    std::vector<platform::SceneObject*> Blocks() const;

  protected:
    void OnDestroy() override;

  private:
    static platform::Routine ShowIE(std::weak_ptr<platform::SceneObject> life, InfoScrollViewControl* self,
                                    std::string text);
    void Build(const std::string& text);
    platform::SceneObject* TakeBlock(const char* path);
    void AddText(const InfoBlock& block);
    void AddImage(const InfoBlock& block);
    void AddRwd(const InfoBlock& block);

    std::vector<std::weak_ptr<platform::SceneObject>> blocks_;
    platform::RoutineHandle showCor_;
    bool destroying_ = false;
};

}  // namespace tez
