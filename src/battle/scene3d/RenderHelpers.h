// Small helpers placed on scene objects: whether an object is on screen, a light with colours to
// switch between, and a lock that pins an object's local position (and its angles) against the
// animation. Main thread only.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/frame/HookList.h"
#include "platform/graphics/Color.h"
#include "platform/scene/Light.h"
#include "platform/scene/SceneObject.h"

namespace tez {

// The object's point through the main camera lies on the screen. Depth is not looked at: a point
// behind the camera may count as on screen.
class IsRendering : public platform::Component {
  public:
    bool isRending = false;

    bool GetIsRending() const { return isRending; }
    void SetIsRending(bool val) { isRending = val; }
    // Logs the object's screen point.
    void ShowInfo() const;
    void Update() override;

    template <class Table>
    static void BindJsonFields(Table& t) {
        t.Field("isRending", &IsRendering::isRending);
    }

  private:
    platform::Vector3 ScreenPoint() const;
};

class LightColorControl : public platform::Component {
  public:
    platform::Light* lightPtr = nullptr;
    std::vector<platform::Color> colors;
    int nowColor = 0;
    // By light name; of two lights of one name the first stays. Every light leaves it when it
    // goes, so it is never reset.
    static inline std::map<std::string, LightColorControl*> LightList;  // kept: the live lights

    void SetColor(platform::Color color);
    // Another colour of the list, drawn at random; nothing with one colour or none.
    void SetRndColor();

    template <class Table>
    static void BindJsonFields(Table& t) {
        t.Field("colors", &LightColorControl::colors).Field("nowColor", &LightColorControl::nowColor);
    }

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    std::string registeredName_;
};

// Pins the local position, and with `lockAngles` the local angles, every frame and again after
// the animator below or above has moved the object.
class LockTransform : public platform::Component {
  public:
    platform::Vector3 positionLock;
    platform::Vector3 eulerAngles;
    bool lockAngles = true;

    void Update() override { Apply(); }
    void LateUpdate() override { Apply(); }

    template <class Table>
    static void BindJsonFields(Table& t) {
        t.Field("positionLock", &LockTransform::positionLock)
            .Field("eulerAngles", &LockTransform::eulerAngles)
            .Field("lockAngles", &LockTransform::lockAngles);
    }

  protected:
    void Awake() override;

  private:
    void Apply();
    platform::Hook afterAnimation_;
};

}  // namespace tez
