/*
 * Turns marked-up text into pooled blocks under the scroll content and hands them back when the
 * text changes or the view dies. ShowInfo stores the reward list and starts ShowIE, which waits
 * for the block templates, calls Build, and lays the view out with RefUI one frame later. Build
 * clears the old blocks before it parses and adds the new ones. The view holds its blocks by weak
 * handle, and code that resumes later checks the view's own handle before touching it.
 */
#include "ui/controls/InfoScrollViewControl.h"

#include <exception>

#include "core/Logger.h"
#include "net/ByteArray.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "roledata/RwdList.h"
#include "ui/controls/ArrangeChildren.h"
#include "ui/controls/ImageControl.h"
#include "ui/controls/InfoScrollViewImageControl.h"
#include "ui/controls/NamedBelow.h"
#include "ui/controls/RichTextControl.h"
#include "ui/framework/UIClass.h"

namespace tez {

using platform::SceneObject;
using TezJson::JsonData;

void InfoScrollViewControl::ShowInfo(const std::string& text, const JsonData& rwd) {
    if (!isLoadPrefab) {
        isLoadPrefab = true;
        for (const char* path : {infoScrollViewImagePath, infoScrollViewTextPath, infoScrollViewRwdPath}) {
            UIClass::LoadPrefabAsync(path, std::string("InfoScrollViewControl"));
        }
    }
    rwdJson = rwd;
    auto* scroll = Object()->GetComponent<platform::ScrollRect>();
    // Without a scroll view or its content, the blocks go directly under this object.
    contentTr = scroll != nullptr && scroll->Content() != nullptr ? scroll->Content()->Object() : Object();
    // An earlier call may still be waiting for the templates; left running, it could build its old
    // text over the new one.
    showCor_.Stop();
    showCor_ = platform::RoutineHost::OnObject(Object()).Start(ShowIE(Object()->Handle(), this, text));
}

// Static, with the view's handle beside the raw pointer, because the view can be destroyed while
// the routine waits. The text is taken by value so that it outlives the caller's string.
platform::Routine InfoScrollViewControl::ShowIE(std::weak_ptr<SceneObject> life, InfoScrollViewControl* self,
                                                std::string text) {
    for (const char* path : {infoScrollViewImagePath, infoScrollViewTextPath, infoScrollViewRwdPath}) {
        while (!UIClass::CaseResDone(path)) {
            co_await platform::NextFrame();
            if (life.expired()) co_return;
        }
    }
    // infoDataStr holds the folded text while `text` is as given, so a text with empty lines never
    // matches and is built again. ClearInfo empties infoDataStr, after which the same text is
    // built anew.
    if (self->rwdJson.IsNull() && text == self->infoDataStr) co_return;
    self->Build(text);
    co_await platform::NextFrame();
    if (!life.expired()) self->RefUI();
}

void InfoScrollViewControl::Build(const std::string& text) {
    const std::string folded = InfoScrollViewMarkup::FoldEmptyLines(text);
    // Must come before infoDataStr is set, since it empties that field.
    ClearInfo();
    infoDataStr = folded;
    for (const InfoBlock& block : InfoScrollViewMarkup::Parse(folded, settings)) {
        switch (block.kind) {
            case InfoBlock::Kind::Text:
                AddText(block);
                break;
            case InfoBlock::Kind::Image:
                AddImage(block);
                break;
            case InfoBlock::Kind::Rwd:
                AddRwd(block);
                break;
        }
    }
    // Coloured after parsing, so that a background tag in this very text already counts.
    if (SceneObject* back = NamedBelow(Object(), "Back")) {
        if (auto* image = back->GetComponent<platform::Image>()) image->SetColor(settings.bgColor);
    }
}

SceneObject* InfoScrollViewControl::TakeBlock(const char* path) {
    SceneObject* block = UIClass::GetUIComp_Buff(path, contentTr);
    if (block != nullptr) blocks_.push_back(block->Handle());
    return block;
}

void InfoScrollViewControl::AddText(const InfoBlock& block) {
    SceneObject* object = TakeBlock(infoScrollViewTextPath);
    if (object == nullptr) return;
    const auto texts = object->GetComponentsInChildren<RichTextControl>(true);
    if (!texts.empty()) {
        RichTextControl* text = texts.front();
        text->SetTextColor(block.txtColor);
        text->fontSizeByWidth = block.txtSize;
        text->SetText(block.text, false);
        text->AdjustInfo(false);
    }
    if (auto* ui = object->GetComponent<TezUIBase>()) ui->AdjustInfo(true);
}

// The picture may report back after the view is gone, so the callback tests the handle before it
// uses `this`.
void InfoScrollViewControl::AddImage(const InfoBlock& block) {
    SceneObject* object = TakeBlock(infoScrollViewImagePath);
    auto* picture = object != nullptr ? object->GetComponent<InfoScrollViewImageControl>() : nullptr;
    if (picture == nullptr) return;
    const std::weak_ptr<SceneObject> life = Object()->Handle();
    picture->SetImage(
        block.url,
        [life, this] {
            if (!life.expired()) RefUI();
        },
        static_cast<float>(block.w), block.openUrl);
}

// The list comes from the tag's id if it has one, else from its base64 data, else from the list
// given to ShowInfo. Unreadable data still yields a block, but the reward hook is not called for
// it.
void InfoScrollViewControl::AddRwd(const InfoBlock& block) {
    JsonData list = rwdJson;
    if (!block.rwdId.empty()) {
        list = RwdList::GetRealRwdList(block.rwdId);
    } else if (!block.base64.empty()) {
        try {
            list = ByteArray::GetCompressJson(block.base64);
        } catch (const std::exception& e) {
            // Damaged or oversized data: no rewards rather than a broken view.
            Logger::Error("InfoScrollViewControl rwd base64 unreadable: " + std::string(e.what()));
            list = nullptr;
        }
    }
    SceneObject* object = TakeBlock(infoScrollViewRwdPath);
    if (object == nullptr) return;
    if (auto* ui = object->GetComponent<TezUIBase>()) {
        ui->KeepValue = block.k;
        ui->AdjustInfo(true);
    }
    // Only the first element below the block gets the width and the rewards; the block's own
    // element is skipped. With w=90 that child becomes 90 wide.
    for (TezUIBase* element : object->GetComponentsInChildren<TezUIBase>(true)) {
        if (element->Object() == object) continue;
        element->Width.val = static_cast<float>(block.w);
        element->AdjustInfo(true);
        if (!list.IsNull()) resetObjListRwd(*element->Object(), list);
        break;
    }
}

// Does nothing until ShowInfo has set contentTr, as no block can have been taken before. Texts and
// pictures are emptied before a block returns to the pool, so its next user does not start with
// old content. Blocks destroyed elsewhere are passed over.
void InfoScrollViewControl::ClearInfo() {
    if (contentTr == nullptr) return;
    infoDataStr.clear();
    for (auto it = blocks_.rbegin(); it != blocks_.rend(); ++it) {
        const std::shared_ptr<SceneObject> block = it->lock();
        if (block == nullptr || block->IsDestroyed()) continue;
        for (RichTextControl* text : block->GetComponentsInChildren<RichTextControl>(true)) {
            text->SetText(std::string(), false);
            text->AdjustInfo(false);
        }
        for (ImageControl* sprite : block->GetComponentsInChildren<ImageControl>(true)) {
            sprite->DisNetSprite();
            sprite->SetImageName("");
            sprite->AdjustInfo(false);
        }
        if (auto* picture = block->GetComponent<InfoScrollViewImageControl>()) picture->ClearControl();
        UIClass::DisUIComp_Buff(block.get());
    }
    blocks_.clear();
    RefUI();
}

// Stacks the blocks before adjusting the view itself, so that its own layout follows their new
// places.
void InfoScrollViewControl::RefUI() {
    if (destroying_) return;
    const auto arrangers = Object()->GetComponentsInChildren<ArrangeChildren>(true);
    if (!arrangers.empty()) arrangers.front()->ArrangeAdjust(false);
    AdjustInfo(true);
}

std::vector<SceneObject*> InfoScrollViewControl::Blocks() const {
    std::vector<SceneObject*> out;
    for (const auto& block : blocks_) {
        if (auto b = block.lock()) out.push_back(b.get());
    }
    return out;
}

void InfoScrollViewControl::OnDestroy() {
    CanvasControl::OnDestroy();
    showCor_.Stop();
    // The blocks go back to the pool rather than with the view.
    destroying_ = true;
    ClearInfo();
}

}  // namespace tez
