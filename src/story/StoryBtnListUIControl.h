// A row of up to four story buttons built from a JSON list of {"key", "text", "style"}: slot i
// ("Btn_Style" + i, a RichTextButton) shows entry i in the look of its style and is named
// "BtnListUI|" + key, so that a tap (and a guide script) reaches BtnListUI_ClickFun with the key.
// Entries beyond the fourth have no slot and are left out with a warning. Main thread only.
#pragma once

#include <any>
#include <functional>
#include <string>
#include <string_view>

#include "core/json/JsonData.h"
#include "ui/framework/TezControlBase.h"

namespace tez {

class StoryBtnListUIControl : public TezControlBase {
  public:
    static constexpr std::string_view ClassName = "StoryBtnListUIControl";
    static constexpr int kSlotCount = 4;
    static constexpr std::string_view kSlotName = "Btn_Style{0}";
    static constexpr std::string_view kBtnNamePrefix = "BtnListUI|";

    // The button entries (the widget owns them).
    TezJson::JsonData btnJsList{nullptr};
    std::function<void(const std::string& key)> btnListClickFunc;

    void SetBtnListJson(TezJson::JsonData btnList, std::function<void(const std::string& key)> clickFunc);
    void RefreshUi();
    // "text" when present, else "key".
    static std::string GetTextFromObj(const TezJson::JsonData& entry);
    void BtnListUI_ClickFun(const std::any& eventData, const std::string& par);
    void ClearControl(bool clearChildren) override;
    void Dispose() override;
    void ClearCtrl();

    // The sprite (normal and pressed) and label text type of a style.
    struct Look {
        const char* sprite;
        int textTypeID;
    };
    static Look LookOfStyle(int style);

    static void BindClickFuns(ClickFunBinder<StoryBtnListUIControl>& t) {
        t.Class("StoryBtnListUIControl")
            .Inherit<TezControlBase>()
            .Fun("BtnListUI_ClickFun", &StoryBtnListUIControl::BtnListUI_ClickFun);
    }
    const ClickFunTable& ClickFuns() const override { return ClickFunTable::Of<StoryBtnListUIControl>(); }
    template <class Table>
    static void BindJsonFields(Table&) {}
};

}  // namespace tez
