// The city's rank-war tip in the fight preview: asks the server for the city's rank war, shows
// its message, and when the answer's "code" is 0 a click asks for the battle and replays it.
// Pushes are outside input: a code that is not the number 0 never clicks through, and a battle
// that does not decode is logged and not shown. Main thread only.
#pragma once

#include <any>
#include <string>

#include "core/Notice.h"
#include "core/json/JsonData.h"
#include "ui/framework/ClickFunTable.h"
#include "ui/framework/TezControlBase.h"

namespace tez {

class RankWarControl : public TezControlBase {
  public:
    using JsonData = TezJson::JsonData;
    static constexpr const char* NAME = "RankWarControl";
    static constexpr const char* kPushCityRoundWar = "s2c_city_round_war";
    static constexpr const char* kPushGetWar = "s2c_get_war";

    platform::SceneObject* CanvasContent = nullptr;
    JsonData rankWarJson{nullptr};
    platform::SceneObject* PreText_Tip = nullptr;

    void initData(const std::string& cityId);
    void ClearControl(bool clearChildren) override;
    void CanvasContent_ClickFun(const std::any& eventData, const std::string& par);
    void OnCityRoundWar(const std::string& eventType, const std::any& data);
    void OnGetWar(const std::string& eventType, const std::any& data);

    static void BindClickFuns(ClickFunBinder<RankWarControl>& t);
    const ClickFunTable& ClickFuns() const override { return ClickFunTable::Of<RankWarControl>(); }
    template <class Table>
    static void BindJsonFields(Table&) {}

  protected:
    void OnDestroy() override;

  private:
    void StopListening();
    bool listenRound_ = false;
    bool listenWar_ = false;
    NoticeSubscription roundSub_;
    NoticeSubscription warSub_;
};

}  // namespace tez
