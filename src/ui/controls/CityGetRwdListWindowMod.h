// The city-capture window: its title names the city, the generals who joined show as new
// general cards, and the capture video plays by the city's level. Other openers' windows wait
// until it closes. Main thread only; its routines run on its own object.
#pragma once

#include <memory>
#include <string>

#include "platform/frame/Routine.h"
#include "ui/controls/ModPar_RwdListWindowMod.h"
#include "ui/framework/TezModExtend.h"

namespace tez {

class RichTextControl;
class RwdCompIconListControl;
class TezUIBase;
class VideoControl;

class CityGetRwdListWindowMod : public TezModExtend {
  public:
    static constexpr const char* kModName = "CityGetRwdListWindowMod";

    CityGetRwdListWindowMod() : TezModExtend(kModName) {}

    std::shared_ptr<ModPar_CityGetRwdListWindowMod> curModPar;
    RichTextControl* PreText_Title = nullptr;
    TezUIBase* RwdUI1 = nullptr;
    RwdCompIconListControl* GenGetRwdScroll = nullptr;
    VideoControl* vVideoPlayer = nullptr;

    // "chengchi1.mp4" without a city or up to level 2, 2 for levels 3 to 5, 3 from level 6.
    static std::string GetVideoName(const std::string& city);

    void SetPar(std::shared_ptr<ModPar> par) override;
    bool NeedFullFPS() override { return true; }
    void Dispose() override;
    int CanOpenOther(const std::string& name, const std::string& opener) override;
    void IntUiFunc() override;
    void DisUiFunc() override;
    void RefreshUi() override;

    template <class Table>
    static void BindJsonFields(Table& t) {
        t.Field("MODNAME",
                static_cast<std::string CityGetRwdListWindowMod::*>(&CityGetRwdListWindowMod::MODNAME));
    }

  protected:
    void Start() override;

  private:
    static platform::Routine StartIE(std::weak_ptr<platform::SceneObject> life,
                                     CityGetRwdListWindowMod* self);
    static platform::Routine AdjustIE(std::weak_ptr<platform::SceneObject> life,
                                      CityGetRwdListWindowMod* self);
    void AdjustChild(const char* name, bool withChildren);

    platform::RoutineHandle startCor_;
    platform::RoutineHandle adjustCor_;
};

}  // namespace tez
