// Keeps the state marks over an item cell in step with its flag record: each mark a pooled
// template under itemParentTf, loaded on demand (a mark whose template is still loading appears
// within 0.1 s of its arrival), stacked in the fixed layer order. The first record handed over
// is held and later ones merge into it. Disabling or destroying the component removes every mark
// and forgets the flags, so a pooled cell comes back clean. Main thread only.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "core/state/ProgramState.h"
#include "platform/frame/Routine.h"
#include "platform/scene/SceneObject.h"
#include "ui/controls/GridItemExtraParam.h"

namespace tez::grid_display {

class GridItemExtraUIStyle0Control : public platform::Component {
  public:
    struct Entry {
        // 2 once the object exists.
        int state = 0;
        std::string itemK;
        std::weak_ptr<platform::SceneObject> item;
    };

    // Template field: the child (by name, below the component's object) the marks go under;
    // empty for none. Code may set itemParentTf itself.
    std::string itemParent;
    platform::SceneObject* itemParentTf = nullptr;

    void SetItemExtra(std::shared_ptr<GridItemExtraParam> p);
    void RefreshUi();
    void DoClearCtrl() { RemoveAll(); }

    // Asks the window manager to preload the template, once per path for the whole run.
    static void PreLoadItem(const std::string& path);

    const std::shared_ptr<GridItemExtraParam>& itemExtra() const { return extra_; }
    // The mark of the key, or null.
    platform::SceneObject* Item(const std::string& key) const;
    // The number of entries (marks shown or waiting for their template).
    int EntryCount() const { return static_cast<int>(items_.size()); }

    template <class Table>
    static void BindJsonFields(Table& t) {
        t.Field("itemParent", &GridItemExtraUIStyle0Control::itemParent);
    }

  protected:
    void Awake() override;
    void OnDisable() override { RemoveAll(); }
    void OnDestroy() override { RemoveAll(); }

  private:
    void AddItem(const std::string& key, const std::string& path);
    void DelItem(const std::string& key);
    // Takes the mark's object from the pool when its template is in; false when it is not.
    bool TakeItem(Entry& entry, const std::string& path);
    void RefreshItem(const std::string& key);
    void Restack();
    void RemoveAll();
    static platform::Routine CheckIE(std::weak_ptr<int> life, GridItemExtraUIStyle0Control* self);

    std::shared_ptr<GridItemExtraParam> extra_;
    bool mapBuilt_ = false;
    std::unordered_map<std::string, Entry> items_;
    platform::RoutineHandle checkCor_;
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
    static inline ProgramState<std::unordered_set<std::string>> preloaded_{
        "GridItemExtraUIStyle0Control.preloaded_"};
};

}  // namespace tez::grid_display
