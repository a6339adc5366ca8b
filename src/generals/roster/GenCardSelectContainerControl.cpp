/*
 * Draws a list slot from its stored state and drives the one pooled card inside it. SetGenCard
 * stores its arguments and calls RefreshUi, which makes or refills the card and then sets the
 * marks. The other methods reach the card through genCardCtrl, and DisUiFunc returns it to the
 * pool.
 */
#include "generals/roster/GenCardSelectContainerControl.h"

#include "generals/roster/GenCardControls.h"
#include "generals/roster/GenIconElements.h"

namespace tez {

using platform::SceneObject;
using namespace gen_icon;

// The raw pointer is handed out only while the weak handle finds a living object, so a card
// destroyed elsewhere reads as null and the next fill makes a new one.
GenCardBaseControl* GenCardSelectContainerControl::genCardCtrl() const {
    const auto object = cardObject_.lock();
    return object != nullptr && !object->IsDestroyed() ? card_ : nullptr;
}

void GenCardSelectContainerControl::SetGenCard(const std::string& _genID, const std::any& _genDic,
                                               bool _selected, int _index, int _itemStyle,
                                               int _selectSignStyle) {
    genID = _genID;
    genDic = _genDic;
    selected = _selected;
    index = _index;
    itemStyle = _itemStyle;
    selectSignStyle = _selectSignStyle;
    RefreshUi();
}

void GenCardSelectContainerControl::SetDownText(const std::string& text) {
    if (auto* card = dynamic_cast<GenCardStyle0Control*>(genCardCtrl())) card->SetDownText(text);
}

void GenCardSelectContainerControl::SetLvExp(int lv, int exp, const std::string& color) {
    if (auto* card = dynamic_cast<GenCardStyle2Control*>(genCardCtrl())) card->SetLvExp(lv, exp, color);
}

void GenCardSelectContainerControl::IntUiFunc() {
    TezCtrlExtend::IntUiFunc();
    Img_Selected = GetObjByName("Img_Selected");
    Container = GetObjByName("Container");
    PreText_Index = GetObjByName("PreText_Index");
    Img_Add = GetObjByName("Img_Add");
}

void GenCardSelectContainerControl::DisUiFunc() {
    TezCtrlExtend::DisUiFunc();
    Img_Add = nullptr;
    Img_Selected = nullptr;
    // The card goes back before the two members are cleared, because genCardCtrl needs both to
    // find it.
    if (GenCardBaseControl* card = genCardCtrl()) GenCardBaseControl::DisposeGenCard(card->Object());
    card_ = nullptr;
    cardObject_.reset();
}

void GenCardSelectContainerControl::ClearUICtrl() {
    TezCtrlExtend::ClearUICtrl();
    genDic.reset();
}

void GenCardSelectContainerControl::RefreshUi() {
    TezCtrlExtend::RefreshUi();
    GenCardBaseControl* card = genCardCtrl();
    // The early return leaves the selection mark, the signs and the number in their last state.
    if (genID.empty()) {
        if (card != nullptr) card->Object()->SetActive(false);
        Show(Img_Add, true);
        return;
    }
    Show(Img_Add, false);
    if (card == nullptr) {
        // itemStyle counts only here: a slot filled with style 1 and then asked for 2 keeps its
        // style 1 card.
        card = GenCardBaseControl::CreateGenCard(genID, genDic, Container, itemStyle);
        card_ = card;
        if (card != nullptr) {
            cardObject_ = card->Object()->Handle();
            card->Object()->SetActive(true);
        }
    } else {
        card->Object()->SetActive(true);
        card->Object()->SetParent(Container, false);
        card->SetGenCard(genID, genDic);
    }
    Show(Img_Selected, selected);
    for (int i = 0; i < maxSelectedFlag; ++i) {
        SceneObject* sign = GetObjByName("ImgSelectedFlag" + std::to_string(i));
        if (sign == nullptr) continue;
        sign->SetActive(index != -1 && i == selectSignStyle);
    }
    // Counted from one, so index 1 gives "2"; in the other cases the last number stays in the
    // text.
    if (index != -1 && selectSignStyle == 0) PutText(PreText_Index, std::to_string(index + 1));
}

}  // namespace tez
