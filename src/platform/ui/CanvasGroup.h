// A canvas group: one alpha and two switches for an element and everything below it. What counts
// for an element is the product of the alphas of the enabled groups on it and its ancestors, and
// whether all of them block raycasts and are interactable, walking up to and including the first
// object whose group ignores the groups above it. Main thread only.
#pragma once

#include "platform/scene/SceneObject.h"

namespace tez::platform {

class CanvasGroup : public Component {
  public:
    float Alpha() const { return alpha_; }
    // Kept within [0, 1]; a value that is not a number is ignored.
    void SetAlpha(float alpha);
    bool BlocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool on) { blocksRaycasts_ = on; }
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool on) { interactable_ = on; }
    bool IgnoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool on) { ignoreParentGroups_ = on; }

    struct Effect {
        float alpha = 1;
        bool blocksRaycasts = true;
        bool interactable = true;
    };
    // What the groups on the object and above it make of it (1, true, true without any).
    static Effect EffectOn(const SceneObject& object);
    static float EffectiveAlpha(const SceneObject& object) { return EffectOn(object).alpha; }
    static bool EffectiveBlocksRaycasts(const SceneObject& object) { return EffectOn(object).blocksRaycasts; }
    static bool EffectiveInteractable(const SceneObject& object) { return EffectOn(object).interactable; }

  private:
    float alpha_ = 1;
    bool blocksRaycasts_ = true;
    bool interactable_ = true;
    bool ignoreParentGroups_ = false;

  public:
    // The fields a template sets.
    template <class Table>
    static void BindJsonFields(Table& t) {
        t.Field("alpha", &CanvasGroup::alpha_)
            .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts_)
            .Field("interactable", &CanvasGroup::interactable_)
            .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups_);
    }
};

}  // namespace tez::platform
