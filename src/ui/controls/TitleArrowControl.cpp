/*
 * Shows, flips or hides the arrow by activation and vertical scale, then has the element lay
 * itself out.
 */
#include "ui/controls/TitleArrowControl.h"

#include "ui/controls/NamedBelow.h"
#include "ui/framework/TezUIBase.h"

namespace tez {

void TitleArrowControl::SetArrowType(int arrowType) {
    if (gameObject == nullptr) return;
    // A failed search is repeated on the next call, since null also means not yet found.
    if (Img_arrow == nullptr) Img_arrow = NamedBelow(gameObject, "Img_arrow");
    if (Img_arrow != nullptr) {
        Img_arrow->SetActive(arrowType >= 0);
        if (arrowType >= 0)
            Img_arrow->GetTransform().SetLocalScale(arrowType == 0 ? platform::Vector3{1, 1, 1}
                                                                   : platform::Vector3{1, -1, 1});
    }
    if (auto* container = gameObject->GetComponent<TezUIBase>()) container->AdjustInfo(true);
}

}  // namespace tez
