// The server list's all-servers page refreshed over a large account: its period's entries rebuilt
// from the account model, laid out on the two-column grid, handed to the virtualised list with a
// selection by server id, and the list's pass that makes the visible items from the sample item
// template. Arg: the account's server count; ids from 0, so the first period holds the first
// 1000 of them (the period is the id divided by 1000). Goal: under 2 ms a refresh.
#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "login/ModPar_LoginServerListMod.h"
#include "login/ServerRoleValue.h"
#include "login/SrvListItems.h"
#include "login/SrvListPages.h"
#include "login/base/AccountCls.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/assets/ComponentTypes.h"
#include "platform/assets/PlatformAssetsRegistration.h"
#include "platform/assets/UITemplate.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "ui/controls/ScrollViewControl.h"
#include "ui/controls/TezScrollRect.h"
#include "ui/controls/UiControlsRegistration.h"
#include "ui/framework/BridgingClass.h"
#include "ui/framework/UIClass.h"
#include "ui/framework/UiFrameworkRegistration.h"

namespace {

using namespace tez;
using platform::RectTransform;
using platform::SceneObject;

class PoolBridge : public BridgingClass {
  public:
    Template TryGetUICompAsset(const std::string& path) override {
        const auto it = UIClass::uiPrefabList.find(path);
        return it != UIClass::uiPrefabList.end() ? it->second : nullptr;
    }
};

RectTransform& TopLeftBox(SceneObject& object, float w, float h) {
    RectTransform& rect = RectTransform::Of(object);
    rect.SetAnchors({0, 1});
    rect.SetPivot({0, 1});
    rect.SetSizeDelta({w, h});
    return rect;
}

struct Setup {
    explicit Setup(int servers) {
        platform::RegisterPlatformAssets();
        RegisterUiFramework();
        RegisterUiControls();
        platform::ComponentTypes::RegisterOnce<SrvInfoItemUIControl>(
            std::string(SrvInfoItemUIControl::ClassName));
        platform::ComponentTypes::RegisterOnce<SrvListAllSrvUIControl>(
            std::string(SrvListAllSrvUIControl::ClassName));
        BridgingClass::Install(std::make_shared<PoolBridge>());
        platform::AssetCatalogue::SetRoot(TEZ_SAMPLE_UI);
        const std::string path = SrvInfoItemUIControl::ItemPathShort;
        std::ifstream file(std::string(TEZ_SAMPLE_UI) + "/" + path);
        const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        UIClass::uiPrefabList[path] = platform::TemplateAsset::Parse(path, text);
        UIClass::SetUiCacheRoot(SceneObject::Create("UICache"));
        AccountCls::ResetForTests();
        for (int id = 0; id < servers; ++id) {
            SrvCls& srv = AccountCls::servers[id];
            srv.id = id;
            srv.name = std::to_string(id) + "@服";
            srv.status = id % 50 == 7 ? 3 : 1;
        }
        ServerRoleValue::instance().ResetSrvList(false);
        SceneObject* page = SceneObject::Create("CanvasTab|2");
        TopLeftBox(*page, 960, 1160);
        SceneObject* view = SceneObject::Create("AllListScroll", page);
        TopLeftBox(*view, 900, 1070);
        SceneObject* content = SceneObject::Create("Content", view);
        view->AddComponent<TezScrollRect>()->SetContent(&TopLeftBox(*content, 900, 1070));
        list = view->AddComponent<ScrollViewControl>();
        list->Width = {900, SetType::Pixel};
        list->Height = {1070, SetType::Pixel};
        list->_widthUnit = list->_heightUnit = SetType::Pixel;
        list->HVType = 1;
        list->AdjustInfo(true);
        control = page->AddComponent<SrvListAllSrvUIControl>();
        par = std::make_shared<ModPar_LoginServerListMod>();
        par->server_id = 600;
        // the first refresh, which lays the period tabs out
        control->SetServerListUI(par);
        list->RefreshPass();
    }
    ~Setup() {
        AccountCls::ResetForTests();
        SceneObject::ResetForTests();
        UIClass::ResetForTests();
        BridgingClass::ResetForTests();
    }
    ScrollViewControl* list = nullptr;
    SrvListAllSrvUIControl* control = nullptr;
    std::shared_ptr<ModPar_LoginServerListMod> par;
};

void BM_RefreshAllServersPage(benchmark::State& state) {
    Setup setup(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        setup.control->SetServerListUI(setup.par);
        setup.list->RefreshPass();
    }
    state.counters["entries"] = static_cast<double>(setup.control->itemParList->size());
    state.counters["shown"] = static_cast<double>(setup.list->ShownElements().size());
    state.counters["selected"] = setup.par->server_id;
}
BENCHMARK(BM_RefreshAllServersPage)->Arg(2000)->Arg(4000)->Unit(benchmark::kMillisecond);

}  // namespace
