// What the two image groups share: a list of image names from the template ("a,b,c") of which
// the one at `imageIndex` is shown (an index past the end wraps, a negative one shows nothing).
// Index changes refresh on the next frame by default, several in a frame collapsing into the
// last; the old picture stays until the new one has arrived. ImageGroupControl shows cached
// sprites, RawImageGroupControl whole textures. Main thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/assets/AssetObject.h"
#include "platform/frame/Routine.h"
#include "platform/ui/Graphic.h"
#include "ui/controls/ImageBase.h"

namespace tez {

class ImageGroupBase : public ImageBase {
  public:
    static constexpr const char* kGrapMaterial = "Material/UI/UI_Grap";

    std::string ImageName;
    LockType sizeLockType = LockType::free;
    int imageIndex = 0;
    std::string nowImageName;
    std::string nowImageGroupName;
    int nowImageIndex = -1;
    std::vector<std::string> imageNameList{""};
    bool isSpriteObtainedByLoading = false;
    platform::RoutineHandle tmpCor;

    // Callers normally pass forceReset false and delayRef true.
    void SetImageIndex(int index, bool forceReset, bool delayRef);
    // The name at the index; empty for a negative one.
    std::string GetImageName() override;
    // The built-in material "Material/UI/UI_Grap" on the graphic, or none.
    void SetGrap(bool on);
    void SelfAdaption() override;

    void CorrInfo() override;
    void AdjustOtherInfo() override { BuildList(); }
    void AdjustOtherInfoLast() override;
    void ClearUI() override;

  protected:
    // The graphic that shows the picture; may be null.
    virtual platform::MaskableGraphic* groupGraphic() const = 0;
    // Asks for the picture of the name; the answer goes to Placed when still wanted.
    virtual void Request(const std::string& name) = 0;
    // Gives back the picture shown when the group loaded it; clears nothing.
    virtual void GiveBackShown() = 0;
    // Puts the picture (none for null) on the graphic.
    virtual void PutPicture(const std::shared_ptr<platform::AssetObject>& picture) = 0;
    // The shown picture's size for the aspect lock, and its texture's pixel size; false for none.
    virtual bool PictureSize(float& a, float& b) const = 0;
    virtual bool TextureSize(int& w, int& h) const = 0;

    // A late or unwanted answer gives the picture back; else it is placed.
    bool Wanted(const std::string& name) const { return !isDestroy && name == nowImageName; }
    void Placed(const std::shared_ptr<platform::AssetObject>& picture);
    // The list from ImageName when it or the index changed since the last build.
    void RebuildList();
    virtual void BuildList() { RebuildList(); }
    void Refresh();
    void OnDestroy() override;

  private:
    static platform::Routine RefreshIE(std::weak_ptr<int> life, ImageGroupBase* self);

  public:
    // The fields a template sets.
    template <class Table>
    static void BindJsonFields(Table& t) {
        TezUIBase::BindJsonFields(t);
        t.Field("ImageName", &ImageGroupBase::ImageName)
            .Field("sizeLockType", &ImageGroupBase::sizeLockType)
            .Field("imageIndex", &ImageGroupBase::imageIndex);
    }
};

}  // namespace tez
