// Sends bursts of small pooled objects (sparks) from one UI object to another on the top canvas:
// each is taken after a random delay, scatters a little around the start, then accelerates to
// the destination and goes back to the pool. Random delays and flight times come from the
// engine's seeded generator, so runs repeat. Real time; main thread only.
#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>

#include "platform/frame/Routine.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Vector.h"

namespace tez {

class FlyParticle {
  public:
    // Dresses a particle taken from the pool.
    using CreatCallback = std::function<void(platform::SceneObject* object, const std::any& par)>;

    // num particles of the template from the centre of startObj to the centre of destObj;
    // flyTime is the time for one screen height, each flight varying by timeRatio either way.
    static void CreatFlyParticleByNum(platform::SceneObject* startObj, platform::SceneObject* destObj,
                                      const std::string& flyObjPath, float flyTime, int num, float timeRatio,
                                      float delayCreatTimeMin, float delayCreatTimeMax, float offsetXYVal,
                                      CreatCallback creatCB, std::any par);
    // One particle between two points of the top canvas after the delay.
    static void CreatFlyParticleByPath(platform::Vector2 start, platform::Vector2 dest,
                                       const std::string& flyObjPath, float flyTime, float delayCreatTime,
                                       float offsetXYVal, CreatCallback creatCB, std::any par);
    // Flies an existing object; it goes back to the pool at the end.
    static void CreatFlyParticle(platform::Vector2 start, platform::Vector2 dest,
                                 platform::SceneObject* flyObj, float flyTime, float offsetXYVal);

  private:
    static platform::Routine ByPathIE(platform::Vector2 start, platform::Vector2 dest, std::string flyObjPath,
                                      float flyTime, float delayCreatTime, float offsetXYVal,
                                      CreatCallback creatCB, std::any par);
    static platform::Routine FlightIE(std::weak_ptr<platform::SceneObject> life, platform::Vector2 start,
                                      platform::Vector2 dest, float flyTime, float offsetXYVal);
    // Linear, or accelerating from rest; ends short of `to` in its last frame.
    static platform::Routine MoveIE(std::weak_ptr<platform::SceneObject> life, platform::Vector2 from,
                                    platform::Vector2 to, double seconds, bool accelerate);
};

}  // namespace tez
