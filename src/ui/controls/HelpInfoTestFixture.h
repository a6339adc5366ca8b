// Shared set-up of the help tip, top bar and info view tests: the controls' fixture, a top
// canvas, the table "helpInfo", and block and tip objects made in code and put in the component
// pool under their template paths (so the pool hands them out as it would instances).
#pragma once

#include <functional>
#include <string>

#include "core/json/JsonMapper.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/text/RichText.h"
#include "ui/controls/ControlsTestFixture.h"
#include "ui/controls/HelpTip.h"
#include "ui/controls/HelpTipUIControl.h"
#include "ui/controls/ImageControl.h"
#include "ui/controls/InfoScrollViewControl.h"
#include "ui/controls/InfoScrollViewImageControl.h"
#include "ui/controls/InfoScrollViewTextControl.h"
#include "ui/controls/RawImageControl.h"
#include "ui/controls/RichTextControl.h"
#include "ui/framework/ExtendRegistries.h"
#include "ui/framework/UIClass.h"
#include "ui/framework/UiFrameworkRegistration.h"

namespace tez::test {

inline constexpr const char* kHelpInfoTable = R"({
  "helpInfos": {
    "skill": {"msg": "Skill text", "title": "Skills", "showType": 0},
    "tip": {"msg": "A wide tip", "showType": 11},
    "narrow": {"msg": "A narrow tip", "showType": 10},
    "nine": {"msg": "No template", "showType": 19}
  },
  "modHelps": {
    "topHelp_BagMod": {"title": "Bag", "msg": "Bag details"},
    "plain": {"title": "Plain", "msg": ""},
    "money": {"title": "Money", "msg": "m", "moneyFoodUIStyle": 2, "h": 1}
  }
})";

class HelpInfoTest : public ControlsTest {
  protected:
    platform::SceneObject* topCanvas = nullptr;
    platform::SceneObject* cache = nullptr;

    HelpInfoTest() {
        SetTable("helpInfo", kHelpInfoTable);
        topCanvas = Box("TopCanvas", nullptr, 1000, 600);
        UIClass::SetTopCanvas(topCanvas);
        cache = platform::SceneObject::Create("UICache", nullptr);
        UIClass::SetUiCacheRoot(cache);
    }
    ~HelpInfoTest() override {
        ShowHelpBaseUIControl::switchLongPress.ResetForTests();
        InfoScrollViewTextControl::showBase64WarDataPreview.ResetForTests();
        InfoScrollViewTextControl::getMailWarData.ResetForTests();
        InfoScrollViewControl::resetObjListRwd.ResetForTests();
        platform::SceneObject::ResetForTests();
    }

    // Puts `count` objects made by `make` (under the pool's root) in the pool under the path, and
    // marks the path's template as loaded.
    void Stock(const std::string& path, int count, const std::function<void(platform::SceneObject&)>& make) {
        UIClass::uiPrefabList[path] = nullptr;
        for (int i = 0; i < count; ++i) {
            platform::SceneObject* o = Box(path.c_str(), cache, 200, 40);
            o->AddComponent<TezUIBase>();
            make(*o);
            UIClass::UiComBuffDic[path].push_back(o->Handle());
        }
    }
    // Tips of both templates: 200 x 40 with the text "PreText_Info".
    void StockTips(int count) {
        for (const char* path : HelpTip::HelpTipUIPath) {
            Stock(path, count, [](platform::SceneObject& tip) {
                auto* ui = tip.GetComponent<TezUIBase>();
                ui->Width = {200, SetType::Pixel};
                ui->Height = {40, SetType::Pixel};
                ui->_widthUnit = SetType::Pixel;
                ui->_heightUnit = SetType::Pixel;
                MakeText<RichTextControl, platform::RichText>("PreText_Info", &tip, 200, 40);
                tip.AddComponent<HelpTipUIControl>();
            });
        }
    }
    // The three block kinds of the info view.
    void StockBlocks(int count) {
        Stock(InfoScrollViewControl::infoScrollViewTextPath, count, [](platform::SceneObject& block) {
            MakeText<RichTextControl, platform::RichText>("Text", &block, 200, 40);
            block.AddComponent<InfoScrollViewTextControl>();
        });
        Stock(InfoScrollViewControl::infoScrollViewImagePath, count, [](platform::SceneObject& block) {
            platform::SceneObject* sprite = Box("InfoScrollViewImg", &block, 200, 40);
            sprite->AddComponent<platform::Image>();
            sprite->AddComponent<ImageControl>();
            platform::SceneObject* raw = Box("InfoScrollViewImg", &block, 200, 40);
            raw->AddComponent<platform::RawImage>();
            raw->AddComponent<RawImageControl>();
            block.AddComponent<InfoScrollViewImageControl>();
        });
        Stock(InfoScrollViewControl::infoScrollViewRwdPath, count, [](platform::SceneObject& block) {
            Box("RwdList", &block, 200, 40)->AddComponent<TezUIBase>();
        });
    }
};

}  // namespace tez::test
