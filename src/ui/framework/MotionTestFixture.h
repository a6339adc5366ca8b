// An element on a 1000 x 500 parent with a rectangle and a group, as a container hands them to
// its motion, and real time moved in whole milliseconds.
#pragma once

#include "platform/frame/Engine.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "ui/framework/MotionBase.h"
#include "ui/framework/UiTestFixture.h"

namespace tez::test {

struct MotionTestFixture : UiTestFixture {
    platform::SceneObject* parent = nullptr;
    platform::SceneObject* element = nullptr;

    void SetUp() override {
        UiTestFixture::SetUp();
        parent = Box("Parent", nullptr, 1000, 500);
        element = Box("Element", parent, 100, 50);
        element->AddComponent<platform::CanvasGroup>();
    }
    void TearDown() override {
        platform::SceneObject::ResetForTests();
        UiTestFixture::TearDown();
    }
    platform::RectTransform& Rect() const { return platform::RectTransform::Of(*element); }
    float Alpha() const { return element->GetComponent<platform::CanvasGroup>()->Alpha(); }

    // The motion on the element, handed its rectangle and group and initialised.
    template <class T>
    T* Attach() {
        T* motion = element->AddComponent<T>();
        motion->motionRT = &Rect();
        motion->motionCG = element->GetComponent<platform::CanvasGroup>();
        motion->MotionInit(false);
        return motion;
    }
    // Real time moves on by that many milliseconds, then the motion's frame.
    static void Advance(MotionBase& motion, int milliseconds) {
        platform::Engine::StepSeconds(milliseconds / 1000.0);
        motion.MotionMove();
    }
};

}  // namespace tez::test
