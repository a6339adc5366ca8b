// The record of the style-1 dialogue window: speaker, message, buttons, a question of tabs and
// a reward list. A paragraph from the story player drives each reading; a record built by code
// (the question bank, the stratagem dialogs) carries no paragraph and its own fields and
// callbacks do. Every JSON value handed out is a copy. Main thread only.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "story/ModPar_StoryPlayerModExtend.h"

namespace tez {

class TezModBase;

// A button of a built list: its text (none: no button), style and key (none: by position).
struct Style1BtnTriple {
    std::string text;
    int style = 0;
    std::string key;
};

class ModPar_StoryPlayerStyle1Mod : public ModPar_StoryPlayerModExtend {
  public:
    static constexpr std::string_view KEY_BTN_CONFIRM = "btnConfirm";
    static constexpr std::string_view KEY_BTN_CANCEL = "btnCancel";
    static constexpr std::string_view KEY_MASK_BACK = "MaskBack";
    static constexpr std::string_view KEY_DIALOGUAGE_BACK = "DialogueBack";
    static constexpr std::string_view kConfirmText = "确定";
    static constexpr std::string_view kCancelText = "取消";

    using WindowFunc = std::function<bool(TezModBase* window)>;
    using CustomBtnFunc =
        std::function<bool(TezModBase* window, const std::string& objName, const std::string& par)>;
    using TabListFunc = std::function<bool(TezModBase* window, const std::vector<int>& selected)>;

    std::string name;
    std::string msg;
    std::string genID;
    int gen3D_adapt = 0;
    std::string skeletonUrl;
    int hR = 0;
    int hF = 0;
    // 0 the arrow, 1 confirm, 2 confirm and cancel, 3 the custom list.
    int btnStyle = 0;
    JsonData customBtnListJs{nullptr};
    JsonData customTabListJs{nullptr};
    // -1 none, 0 the ids of rwdID, 1 the mission's rewards, 2 rwdDataArr.
    int rwdStyle = -1;
    int rwdCardStyle = 0;
    JsonData rwdDataArr{nullptr};
    std::string rwdID;
    std::string rwdArea;
    std::string rwdMID;
    WindowFunc clickConfirmFunc;
    WindowFunc clickCancelFunc;
    CustomBtnFunc clickCustomBtnFunc;
    CustomBtnFunc clickCustomBtnFuncUniqueLicense;
    TabListFunc clickTabListFunc;

    std::string GetMsg() const;
    std::string GetName() const;
    // With autoSorted, "myIconID" becomes the player's own icon id.
    std::string GetGenID(bool autoSorted) const;
    std::string GetSkeletonUrl() const;
    bool GetHF() const;
    bool GetHR() const;
    int GetGen3DAdpt() const { return gen3D_adapt; }
    JsonData GetGenRepVideoClone() const;
    int GetBtnStyle() const;
    JsonData GetBtnListJsClone() const;
    static std::string GetBtnDefaultText(std::string_view key);
    static int GetBtnDefaultStyle(std::string_view key);
    int GetTabMaxSelectNum() const;
    int GetTabAutoSizeStyle() const;
    JsonData GetTabTextListJsonClone() const;
    JsonData GetTabResultClone() const;
    int GetRwdStyle() const;
    int GetRwdCardStyle() const;
    JsonData GetRwdDataArrClone() const;
    // One id, or several joined by ",", as one reward list.
    static JsonData GetCutIDRwdArrClone(const std::string& ids);

    using BtnTriple = Style1BtnTriple;
    ModPar_StoryPlayerStyle1Mod& SetBtnList(const BtnTriple& b0, const BtnTriple& b1 = {},
                                            const BtnTriple& b2 = {}, const BtnTriple& b3 = {});
    ModPar_StoryPlayerStyle1Mod& SetConfirmBtn();
    ModPar_StoryPlayerStyle1Mod& SetConfirmCancelBtnList();
    ModPar_StoryPlayerStyle1Mod& SetTabList(int maxSelectNum, int autoSizeStyle, TabListFunc clickTabListFunc,
                                            const JsonData& result, const std::string& text0,
                                            const std::string& text1, const std::string& text2 = {},
                                            const std::string& text3 = {});
    ModPar_StoryPlayerStyle1Mod& SetRwdDataArr(JsonData arr);
    ModPar_StoryPlayerStyle1Mod& SetRwdID(const std::string& id);
    // Closes the window first when asked, then runs the action.
    static void CallClickFunc(TezModBase* window, const std::function<void()>& action, bool closeSelf);
    void Dispose() override;

    template <class Table>
    static void BindJsonFields(Table& t) {
        BindBaseFields<ModPar_StoryPlayerStyle1Mod>(t);
        t.Field("name", &ModPar_StoryPlayerStyle1Mod::name)
            .Field("msg", &ModPar_StoryPlayerStyle1Mod::msg)
            .Field("genID", &ModPar_StoryPlayerStyle1Mod::genID)
            .Field("gen3D_adapt", &ModPar_StoryPlayerStyle1Mod::gen3D_adapt)
            .Field("skeletonUrl", &ModPar_StoryPlayerStyle1Mod::skeletonUrl)
            .Field("hR", &ModPar_StoryPlayerStyle1Mod::hR)
            .Field("hF", &ModPar_StoryPlayerStyle1Mod::hF)
            .Field("btnStyle", &ModPar_StoryPlayerStyle1Mod::btnStyle)
            .Field("rwdStyle", &ModPar_StoryPlayerStyle1Mod::rwdStyle)
            .Field("rwdCardStyle", &ModPar_StoryPlayerStyle1Mod::rwdCardStyle)
            .Field("rwdID", &ModPar_StoryPlayerStyle1Mod::rwdID)
            .Field("rwdArea", &ModPar_StoryPlayerStyle1Mod::rwdArea)
            .Field("rwdMID", &ModPar_StoryPlayerStyle1Mod::rwdMID);
    }

  private:
    bool HasParagraph() const { return !extParJs.IsNull() && extParJs.IsObject(); }
    // normalPar.tabListObj with a paragraph, else customTabListJs.
    JsonData TabObj() const;
};

}  // namespace tez
