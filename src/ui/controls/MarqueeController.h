// The broadcast banner's scroller, on the banner's text object: queues lines and scrolls them
// one after another from right to left at scrollSpeed banner widths a second, over a background
// that fades in while lines run and out after the last (0.1 of the gap each fixed step). Main
// thread only; the scroll routine runs on the banner and ends with it.
#pragma once

#include <deque>
#include <string>

#include "platform/frame/Routine.h"
#include "platform/graphics/Color.h"
#include "platform/scene/SceneObject.h"

namespace tez {

namespace platform {
class Image;
class RichText;
}  // namespace platform

class MarqueeController : public platform::Component {
  public:
    float scrollSpeed = 0.2f;

    // Stores the banner width and takes the rich text on this object; the marquee materials get
    // the banner's share of the screen width and the edge fade.
    void Init(float canvasWidth);
    void SetBackImage(platform::Image* image);
    void AddText(const std::string& text, bool jumpQueue, bool immediate);

    const std::deque<std::string>& MsgQueue() const { return msgQueue; }
    bool IsScrolling() const { return currentCoroutine.IsRunning(); }
    float NowBackAlpha() const { return nowBackAlpha; }
    float DestBackAlpha() const { return destBackAlpha; }

  protected:
    void FixedUpdate() override;

  private:
    platform::Routine ScrollIE();
    void StartScroll();

    platform::RichText* tmpText = nullptr;
    std::deque<std::string> msgQueue;
    platform::RoutineHandle currentCoroutine;
    float canvasWidth = 100;
    float destBackAlpha = 0;
    float nowBackAlpha = 0;
    platform::Image* backImage = nullptr;
    platform::Color backColor;

  public:
    // The fields a template sets.
    template <class Table>
    static void BindJsonFields(Table& t) {
        t.Field("scrollSpeed", &MarqueeController::scrollSpeed);
    }
};

}  // namespace tez
