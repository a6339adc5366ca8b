// The slot of a selection list that holds one general card: it makes the card of the asked style
// on the first fill with a general and keeps that card (and its style) until the slot's UI is torn
// down, when the card goes back to the pool. An empty id shows the "add" mark; the selection
// mark, and an order number or one of the selection signs, follow the slot's state. Main thread
// only.
#pragma once

#include <any>
#include <memory>
#include <string>

#include "ui/controls/TezCtrlExtend.h"

namespace tez {

class GenCardBaseControl;

class GenCardSelectContainerControl : public TezCtrlExtend {
  public:
    static constexpr const char* NAME = "GenCardSelectContainerControl";
    static constexpr const char* itemPath = "Prefab/Main/Team/Comp/GenCardSelectContainer0.prefab";

    std::string genID;
    std::any genDic;
    bool selected = false;
    // Order in the selection; -1 not chosen.
    int index = -1;
    int itemStyle = 0;
    int selectSignStyle = 0;
    platform::SceneObject* Img_Selected = nullptr;
    platform::SceneObject* Img_Add = nullptr;
    platform::SceneObject* Container = nullptr;
    platform::SceneObject* PreText_Index = nullptr;
    // The signs are named "ImgSelectedFlag" followed by 0 up to this less one.
    int maxSelectedFlag = 2;

    void SetGenCard(const std::string& _genID, const std::any& _genDic, bool _selected, int _index,
                    int _itemStyle, int _selectSignStyle);
    // Only to a style-0 card.
    void SetDownText(const std::string& text);
    // Only to a style-2 card.
    void SetLvExp(int lv, int exp, const std::string& color);
    void RefreshUi() override;
    // Forgets the record.
    void ClearUICtrl() override;
    // The card in the slot while its object lives; null before the first fill with a general.
    GenCardBaseControl* genCardCtrl() const;

    template <class Table>
    static void BindJsonFields(Table&) {}

  protected:
    void IntUiFunc() override;
    // Also gives the card back to the pool.
    void DisUiFunc() override;

  private:
    GenCardBaseControl* card_ = nullptr;
    std::weak_ptr<platform::SceneObject> cardObject_;
};

}  // namespace tez
