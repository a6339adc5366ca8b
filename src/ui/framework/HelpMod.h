// The help window "HelpMod": a title and a scrollable formatted help text, from a help id of the
// table "helpInfo" ("helpInfos" -> id: "msg", "title", "showType") or from a literal title and
// text; and the statics the help buttons and tips ask about help ids. The text is shown by the
// info view of the controls, reached through a hook. Main thread only.
#pragma once

#include <memory>
#include <string>

#include "core/ServiceHook.h"
#include "core/json/JsonData.h"
#include "ui/framework/ModPar_HelpMod.h"
#include "ui/framework/TezModBase.h"

namespace tez {

class HelpMod : public TezModBase {
  public:
    static constexpr const char* kModName = "HelpMod";

    // Shows the text in the info view on that object (InfoScrollViewControl.ShowInfo, no reward
    // list). Default, while the controls are not there: nothing.
    static inline ServiceHook<void(platform::SceneObject& infoView, const std::string& text)> showInfo{
        "HelpMod.showInfo", [](platform::SceneObject&, const std::string&) {}};

    HelpMod() : TezModBase(kModName) {}
    using TezModBase::TezModBase;

    std::shared_ptr<ModPar_HelpMod> curPar;
    platform::SceneObject* PreText_Title = nullptr;
    platform::SceneObject* InfoScrollView = nullptr;

    // ---- help ids
    // The "helpInfos" entry of the id, in `entry`.
    static bool CaseHelpID(const std::string& id, TezJson::JsonData& entry);
    static TezJson::JsonData GetHelpCFG(const std::string& id);
    // Shown as a window: show types below 10 or above 19.
    static bool IsShowMod(int showType) { return showType < 10 || showType > 19; }
    // The element name a help button needs: "ShowHelpBtn|" + id.
    static std::string GetObjName_AfterRun(const std::string& id);
    // Opens the window for an id whose entry has a text; nothing otherwise.
    static void ShowHelpMod(const std::string& id);
    // Opens the window with that title and text; nothing for an empty text.
    static void ShowHelpNormal(const std::string& title, const std::string& msg);

    // The fields its template sets.
    template <class Table>
    static void BindJsonFields(Table& t) {
        t.Field("MODNAME", static_cast<std::string HelpMod::*>(&HelpMod::MODNAME));
    }

    void SetPar(std::shared_ptr<ModPar> par) override;
    void Refresh() override;
    void Dispose() override;

  protected:
    void Start() override;

  private:
    static void Open(std::shared_ptr<ModPar_HelpMod> par);
    void RefreshUi();
};

}  // namespace tez
