// For the picture elements' tests: a fresh engine, screen facts and asset service over a
// catalogue folder of the test's own (pictures and an atlas written at set-up), the game's
// shaders, and makers of elements that wake with their fields set, as a template's do.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/LaunchManager.h"
#include "app/ResManager.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/assets/BuiltinResources.h"
#include "platform/assets/PlatformAssetsRegistration.h"
#include "platform/frame/Engine.h"
#include "platform/graphics/GameShaders.h"
#include "platform/graphics/ImageCodec.h"
#include "platform/graphics/RenderTarget.h"
#include "platform/graphics/Shader.h"
#include "platform/ui/Graphic.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"
#include "ui/controls/ImageControlBase.h"
#include "ui/framework/UiTestFixture.h"

namespace tez::test {

struct ImageTestFixture : UiTestFixture {
    // An atlas of two sprites on a 128 x 64 sheet, and two single pictures.
    static constexpr const char* kWide = "Image/UI/Test[wide]";      // 100 x 50
    static constexpr const char* kSquare = "Image/UI/Test[square]";  // 20 x 20
    static constexpr const char* kBg = "Image/SinglePic/bg.png";     // 40 x 30
    static constexpr const char* kIcon = "Image/GenIcon/1001.png";   // 16 x 16

    TempDir catalogue;
    LogCapture log;
    platform::SceneObject* parent = nullptr;

    void SetUp() override {
        UiTestFixture::SetUp();
        ResetPictures();
        platform::GameShaders::Register();
        WritePicture("Image/UI/Test.png", 128, 64, {1, 0, 0, 1});
        Write("Image/UI/Test", "texture Test.png\nsprite wide 0 0 100 50\nsprite square 100 0 20 20\n");
        WritePicture(kBg, 40, 30, {0, 1, 0, 1});
        WritePicture(kIcon, 16, 16, {0, 0, 1, 1});
        platform::AssetCatalogue::SetRoot(catalogue.Path());
        platform::BuiltinResources::SetRoot(catalogue / "builtin");
        parent = Box("parent", Box("root", nullptr, 1200, 800), 600, 400);
    }
    void TearDown() override {
        platform::SceneObject::ResetForTests();
        ResetPictures();
        platform::RenderTarget::ResetForTests();
        UiTestFixture::TearDown();
    }
    static void ResetPictures() {
        ResManager::ResetForTests();
        LaunchManagerVal::ResetForTests();
    }

    void Write(const std::string& key, const std::string& bytes) const {
        const std::filesystem::path path = catalogue / key;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
    }
    static std::vector<uint8_t> Png(int w, int h, platform::Color color) {
        platform::PixelBuffer pixels(w, h, platform::TextureFormat::RGBA32);
        pixels.Fill(color);
        return platform::ImageCodec::EncodePng(pixels);
    }
    void WritePicture(const std::string& key, int w, int h, platform::Color color) const {
        const std::vector<uint8_t> png = Png(w, h, color);
        Write(key, std::string(png.begin(), png.end()));
    }

    // An element of w x h pixels with a graphic G on its object; `setup` fills its fields before
    // it wakes.
    template <class T, class G, class Setup>
    T* Make(float w, float h, Setup setup, platform::SceneObject* under = nullptr) {
        platform::SceneObject* o = Box("element", under != nullptr ? under : parent, w, h);
        o->SetActive(false);
        o->AddComponent<G>();
        T* e = o->template AddComponent<T>();
        e->InitEdit();
        e->X = e->Y = ValType(0, SetType::Pixel);
        e->Width = ValType(w, SetType::Pixel);
        e->Height = ValType(h, SetType::Pixel);
        setup(*e);
        o->SetActive(true);
        return e;
    }
    static void Frames(int n) { platform::Engine::Step(n); }
    // One frame holding exactly one fixed step.
    static void FixedStep() { platform::Engine::StepSeconds(platform::Engine::FixedDeltaTime()); }
    static int Loads(const std::string& key, platform::AssetType type = platform::AssetType::Sprite) {
        return platform::AssetCatalogue::UseCount(key, type);
    }
    static int Times(const std::string& name) {
        const auto it = ImageControlBase::cacheSprDic.find(name);
        return it != ImageControlBase::cacheSprDic.end() && it->second ? it->second->times : -1;
    }
};

}  // namespace tez::test
