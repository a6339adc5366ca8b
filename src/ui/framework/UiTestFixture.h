// A fresh engine and fresh screen facts for the window framework's tests, and small makers of
// UI objects.
#pragma once

#include <gtest/gtest.h>

#include "app/AppDevice.h"
#include "app/BangsInfo.h"
#include "platform/scene/Screen.h"
#include "platform/ui/RectTransform.h"
#include "tests/support/FreshEngine.h"
#include "ui/framework/UIClass.h"
#include "ui/framework/base/TezSceneBase.h"
#include "ui/framework/base/UiConfig.h"

namespace tez::test {

struct UiTestFixture : ::testing::Test {
    FreshEngine engine;

    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    static void Reset() {
        UIClass::ResetForTests();
        UiConfig::ResetForTests();
        TezSceneBase::ResetForTests();
        AppDevice::ResetForTests();
        BangsInfo::ResetForTests();
    }

    // An object with a rectangle anchored at its parent's top-left corner.
    static platform::SceneObject* Box(const char* name, platform::SceneObject* parent, float w, float h) {
        platform::SceneObject* o = platform::SceneObject::Create(name, parent);
        platform::RectTransform& r = platform::RectTransform::Of(*o);
        r.SetAnchors({0, 1});
        r.SetPivot({0, 1});
        r.SetSizeDelta({w, h});
        return o;
    }
};

}  // namespace tez::test
