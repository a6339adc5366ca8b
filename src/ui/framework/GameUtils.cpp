/*
 * Implements stateless helpers for the object tree, UI placement, rounding, cameras, colours, file
 * trees and paths. Most helpers that take a pointer answer null with an empty result or by doing
 * nothing, while the colour parser and the directory copy report failure by throwing. Several
 * build on each other: rotations are rounded through the vector rounding, centred placement goes
 * through the general placement, and the path smoother feeds each corner to the midpoint rounds.
 * UI placement prefers the layout element's own fields over the raw rectangle when the object has
 * such an element.
 */
#include "ui/framework/GameUtils.h"

#include "ui/framework/CanvasControl.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <numbers>
#include <string>
#include <typeindex>

#include "core/CoreExceptions.h"
#include "core/Geometry.h"
#include "core/json/JsonMapper.h"
#include "platform/assets/ComponentTypes.h"
#include "platform/frame/EngineLog.h"
#include "platform/media/ParticleSystem.h"
#include "platform/scene/Camera.h"
#include "platform/ui/ScreenPoints.h"
#include "ui/framework/CanvasControl.h"
#include "ui/framework/TezUIBase.h"
#include "ui/framework/UIClass.h"
#include "ui/framework/base/TezSceneBase.h"

namespace tez {

using platform::Camera;
using platform::Color;
using platform::Quaternion;
using platform::RectTransform;
using platform::SceneObject;
using platform::Transform;
using platform::Vector2;
using platform::Vector3;

// ---- searches

SceneObject* GameUtils::GetGameObjectByName(const std::string& name, const SceneObject* object) {
    if (object == nullptr) return nullptr;
    for (const auto& child : object->Children()) {
        // A destroyed child is passed over together with everything below it, so a match inside
        // its subtree is not found.
        if (child->IsDestroyed()) continue;
        if (child->Name() == name) return child.get();
        if (SceneObject* below = GetGameObjectByName(name, child.get())) return below;
    }
    return nullptr;
}

SceneObject* GameUtils::GetGameObjectByNameInParent(const std::string& name, const SceneObject* object) {
    if (object == nullptr) return nullptr;
    for (SceneObject* p = object->Parent(); p != nullptr; p = p->Parent()) {
        if (p->Name() == name) return p;
    }
    return nullptr;
}

// ---- transforms and UI roots

void GameUtils::ResetTransform(Transform* transform) {
    if (transform == nullptr) return;
    transform->SetLocalPosition({0, 0, 0});
    transform->SetLocalRotation(Quaternion{});
    transform->SetLocalScale({1, 1, 1});
}

void GameUtils::SetActiveChildTrans(Transform* parent) {
    if (parent == nullptr) return;
    // Deeper objects keep their own active flag, so a child switched on again later shows its
    // subtree as it was.
    for (const auto& child : parent->Object()->Children()) child->SetActive(false);
}

namespace {

// The object and its tree, built inactive so that every component has its fields before its
// first hook, as a template instance does.
SceneObject* CopyTree(const SceneObject& source, SceneObject* parent) {
    SceneObject* copy = SceneObject::Create(source.Name(), parent);
    copy->SetActive(false);
    copy->SetTag(source.Tag());
    copy->SetLayer(source.Layer());
    const Transform& from = source.GetTransform();
    if (const RectTransform* rect = RectTransform::Find(&source)) {
        RectTransform& to = copy->UseTransform<RectTransform>();
        to.SetAnchors(rect->AnchorMin(), rect->AnchorMax());
        to.SetPivot(rect->Pivot());
        to.SetSizeDelta(rect->SizeDelta());
    }
    // Written after the rectangle's anchors, pivot and size, so the local position has the last
    // word on where the copy sits.
    copy->GetTransform().SetLocalRotation(from.LocalRotation());
    copy->GetTransform().SetLocalScale(from.LocalScale());
    copy->GetTransform().SetLocalPosition(from.LocalPosition());
    for (const auto& component : source.Components()) {
        const platform::Component& kind = *component;
        // Looked up by the component's dynamic type: typeid on a reference to a polymorphic object
        // gives the derived class, not Component.
        const platform::ComponentType* type = platform::ComponentTypes::Find(std::type_index(typeid(kind)));
        if (type == nullptr) continue;
        platform::Component* added = type->add(*copy);
        added->SetEnabled(component->Enabled());
        // The fields travel as JSON: the source component is written out, parsed, and each
        // registered field applied to the new one. A field that is absent or whose value does not
        // fit is skipped and keeps the value the new component started with.
        const TezJson::JsonData fields = TezJson::JsonMapper::ToObject(type->toJson(*component));
        for (const platform::ComponentField& field : type->fields) {
            if (fields.ContainsKey(field.name) && field.fits(fields[field.name]))
                field.apply(*added, fields[field.name]);
        }
    }
    for (const auto& child : source.Children()) {
        if (!child->IsDestroyed()) CopyTree(*child, copy);
    }
    // Comes last. The children have restored their own flags by now, but under a parent that was
    // still inactive, so the tree comes alive only after its components are filled. A source that
    // was inactive gives an inactive copy.
    copy->SetActive(source.ActiveSelf());
    return copy;
}

}  // namespace

SceneObject* GameUtils::CloneGameObject(const SceneObject* object) {
    if (object == nullptr || object->IsDestroyed()) return nullptr;
    // The copy also keeps the source's name, so a search by name under that parent can meet either
    // of the two.
    return CopyTree(*object, object->Parent());
}

void GameUtils::SetCavansPos(SceneObject* object, float x, float y, SetType unit) {
    // The container element (CanvasControl) keeps its place in its element base's X and Y.
    TezUIBase* ui = object != nullptr ? object->GetComponent<TezUIBase>() : nullptr;
    if (ui == nullptr) return;
    ui->X = ValType(x, unit);
    ui->Y = ValType(y, unit);
}

void GameUtils::SetTransformPivot(RectTransform& rect, TransformPivot pivot) {
    // Indexed by the numeric value of the enum, row by row from the top, left to right: 1 is the
    // upper left, 5 the centre, 9 the lower right. Entry 0 is a filler that the range check below
    // keeps out of use, so the enum's order and this table must change together.
    static constexpr Vector2 kPivots[] = {{0, 0},       {0, 1},    {0.5f, 1}, {1, 1},    {0, 0.5f},
                                          {0.5f, 0.5f}, {1, 0.5f}, {0, 0},    {0.5f, 0}, {1, 0}};
    const auto at = static_cast<int32_t>(pivot);
    if (at < 1 || at > 9) return;
    rect.SetPivot(kPivots[at]);
}

Transform* GameUtils::CreateEmptyUIRoot(const std::string& name, Transform* parent, bool needByScreen) {
    if (parent == nullptr) return nullptr;
    // A descendant found by name is returned untouched: its layout is not reset and needByScreen
    // has no effect on it. Repeated calls therefore share one root.
    if (SceneObject* present = GetGameObjectByName(name, parent->Object())) return &present->GetTransform();
    SceneObject* root = SceneObject::Create(name, parent->Object());
    RectTransform& rect = RectTransform::Of(*root);
    rect.SetPivot({0, 1});
    rect.SetLocalPosition({-static_cast<float>(TezSceneBase::gameCanvasX), 0, 0});
    rect.SetLocalScale({1, 1, 1});
    if (needByScreen) root->AddComponent<ByScreen>()->decGameCanvasX = false;
    // Content of one same-scale size: the root keeps scale 1 under its percent size.
    auto* ui = root->AddComponent<CanvasControl>();
    ui->componentWidth = ValType(1, SetType::SameScale);
    ui->componentHeight = ValType(1, SetType::SameScale);
    ui->_componentWidthUint = ui->_componentHeightUint = SetType::SameScale;
    // With the pivot in the upper left corner, -50 and 50 percent move that corner from the
    // parent's centre to its upper left, and 100 percent each way covers the whole parent.
    ui->X = ValType(-50, SetType::Percent);
    ui->Y = ValType(50, SetType::Percent);
    ui->Width = ValType(100, SetType::Percent);
    ui->Height = ValType(100, SetType::Percent);
    ui->_xUnit = ui->_yUnit = ui->_widthUnit = ui->_heightUnit = SetType::Percent;
    // The layout pass must follow the assignments, since it works from the values and units set
    // above.
    ui->AdjustInfo(false, false);
    return &rect;
}

void GameUtils::SetTransformWorldPointInRectangle(RectTransform* rect, Vector3 point, const Camera* camera,
                                                  bool includeChildren) {
    if (rect == nullptr) return;
    RectTransform* parent = rect->ParentRect();
    if (parent == nullptr) return;
    // The camera argument only chooses the mode; the conversion below uses UIClass::camera()
    // whichever camera is passed. A rectangle without a parent rectangle has already returned,
    // even in the world position mode.
    if (camera == nullptr) {
        rect->SetPosition(point);
        return;
    }
    Vector2 local;
    platform::ScreenPoints::ScreenPointToLocalPointInRectangle(*parent, {point.x, point.y}, UIClass::camera(),
                                                               local);
    // An element computes its place from X and Y, so the point is stored there in pixels and laid
    // out. Moving only the rectangle would leave those fields with the old place, and a later
    // layout pass could bring it back.
    if (TezUIBase* ui = rect->Object()->GetComponent<TezUIBase>()) {
        ui->X = ValType(local.x, SetType::Pixel);
        ui->Y = ValType(local.y, SetType::Pixel);
        ui->_xUnit = SetType::Pixel;
        ui->_yUnit = SetType::Pixel;
        ui->AdjustInfo(includeChildren, false);
    } else {
        rect->SetAnchoredPosition(local);
    }
}

void GameUtils::SetTransformWorldPointInRectangleCenter(RectTransform* rect, Vector3 point,
                                                        const Camera* camera) {
    if (rect == nullptr) return;
    // Must precede the placement, because the position is that of the pivot: only with a centred
    // pivot does the middle of the rectangle land on the point. The pivot stays centred
    // afterwards.
    rect->SetPivot({0.5f, 0.5f});
    SetTransformWorldPointInRectangle(rect, point, camera, true);
}

// ---- rounding and comparisons

namespace {

// The text "0.00" of a float as the original formats it: seven significant digits first, then
// the hundredths rounded half away from zero; read back as a float.
bool RoundToHundredths(float value, float& out) {
    // "NaN" and the infinities read back as themselves.
    if (!std::isfinite(value)) {
        out = value;
        return true;
    }
    char buf[32];
    // Scientific form with six decimals gives the seven significant digits. They matter to the
    // result: the float nearest 1.005 is slightly below it, but is written 1.005000e+00 and so
    // rounds up to 1.01.
    const auto [end, ec] =
        std::to_chars(buf, buf + sizeof buf, static_cast<double>(value), std::chars_format::scientific, 6);
    if (ec != std::errc()) return false;
    const std::string text(buf, end);
    const bool negative = text[0] == '-';
    // Collects the digits without sign and point, so rounding works on the magnitude and -1.005
    // becomes -1.01.
    std::string digits;
    size_t i = negative ? 1 : 0;
    for (; i < text.size() && text[i] != 'e'; ++i)
        if (text[i] != '.') digits += text[i];
    // The loop stopped at 'e', so the number after it is read with its sign, as in "+01" or "-03".
    const int exponent = std::atoi(text.c_str() + i + 1);
    // Digits down to the hundredths: the first stands for 10^exponent.
    const int keep = exponent + 3;
    // All seven digits lie above the hundredths: the text is the value.
    if (keep >= static_cast<int>(digits.size())) return std::from_chars(buf, end, out).ec == std::errc();
    // For 12.345 the digits are 1234500 and the exponent is 1, so keep is 4: 1234 is gathered, the
    // next digit 5 raises it to 1235, and "1235e-2" reads back as 12.35. Larger values have left
    // already: 123456.789 keeps its seven digits as 123456.8.
    int64_t hundredths = 0;
    if (keep > 0) {
        for (int k = 0; k < keep; ++k)
            hundredths = hundredths * 10 +
                         (k < static_cast<int>(digits.size()) ? digits[static_cast<size_t>(k)] - '0' : 0);
        if (keep < static_cast<int>(digits.size()) && digits[static_cast<size_t>(keep)] >= '5') ++hundredths;
    } else if (keep == 0 && digits[0] >= '5') {
        // The first digit stands for thousandths here: 0.006 becomes 0.01 and 0.004 becomes 0.
        // With a negative keep the value is below a thousandth and hundredths stays 0.
        hundredths = 1;
    }
    // "-" digits "e-2": the nearest float to the decimal, as the text reads back.
    char back[40] = "-";
    // Starts past the minus for a positive value. A small negative such as -0.004 is read from
    // "-0e-2" and comes back as negative zero.
    char* from = negative ? back : back + 1;
    // The four characters held back at the end leave room for the "e-2" appended below.
    const auto written = std::to_chars(back + 1, back + sizeof back - 4, hundredths);
    if (written.ec != std::errc()) return false;
    char* last = written.ptr;
    *last++ = 'e';
    *last++ = '-';
    *last++ = '2';
    return std::from_chars(from, last, out).ec == std::errc();
}

}  // namespace

Vector3 GameUtils::GetVector3(Vector3 v) {
    Vector3 r;
    // One component that fails keeps the whole vector as it was, never a mix of rounded and
    // unrounded parts. NaN and infinities do not count as failures and pass through.
    if (!RoundToHundredths(v.x, r.x) || !RoundToHundredths(v.y, r.y) || !RoundToHundredths(v.z, r.z)) {
        platform::EngineLog::Log("FormatException: the vector cannot be rounded, kept as it is");
        return v;
    }
    return r;
}

Quaternion GameUtils::GetQuaternion(Quaternion q) {
    Vector3 angles = q.EulerAngles();
    for (float* a : {&angles.x, &angles.y, &angles.z}) {
        // Tested here because GetVector3 would let NaN or an infinity through into the new
        // rotation.
        if (!std::isfinite(*a)) {
            platform::EngineLog::Log("FormatException: the rotation cannot be rounded, kept as it is");
            return q;
        }
        // Brings -90 to 270. Rounding comes afterwards, so 359.999 ends as 360, which is the same
        // rotation as 0.
        if (*a < 0) *a += 360;
    }
    const Vector3 rounded = GetVector3(angles);
    return Quaternion::Euler(rounded.x, rounded.y, rounded.z);
}

bool GameUtils::IsSimilar(Vector3 source, Vector3 target, float offset) {
    // A NaN in any component makes the answer false, and so does an offset of zero or less, even
    // for equal points.
    return std::abs(source.x - target.x) < offset && std::abs(source.y - target.y) < offset &&
           std::abs(source.z - target.z) < offset;
}

Vector3 GameUtils::GetSimilarV3(Vector3 start, Vector3 end) {
    // The longer leg is walked first: from (0, 0, 0) to (3, 0, 5) the corner is (0, 0, 5). Equal
    // legs go along x first. The height stays that of the start.
    if (std::abs(start.x - end.x) < std::abs(start.z - end.z)) return {start.x, start.y, end.z};
    return {end.x, start.y, start.z};
}

// ---- cameras

namespace {

Vector3 Axis(const Camera& camera, Vector3 local) {
    // Turns a direction in the camera's own frame into world space; the camera's position plays no
    // part.
    return camera.Object()->GetTransform().Rotation() * local;
}

}  // namespace

bool GameUtils::ObjIsInScreen(const Camera* camera, const SceneObject* object) {
    if (camera == nullptr || object == nullptr) return false;
    const Vector3 position = object->GetTransform().Position();
    const Vector3 v = camera->WorldToViewportPoint(position);
    const Vector3 toObject = position - camera->Object()->GetTransform().Position();
    const float distance = std::sqrt(Vector3::Dot(toObject, toObject));
    // Guards the division. An object at the camera's own position gets a zero direction, whose dot
    // product is 0, and counts as not visible.
    const Vector3 d = distance > 0.00001f ? toObject / distance : Vector3{};
    // The dot product is needed because a point behind the camera can still project to x and y
    // within the range. The viewport itself runs from 0 to 1, so -1 to 2 adds its full size on
    // either side.
    return Vector3::Dot(d, Axis(*camera, {0, 0, 1})) > 0 && v.x > -1 && v.x < 2 && v.y > -1 && v.y < 2;
}

std::array<Vector3, 4> GameUtils::GetCorners(const Camera* camera, float distance) {
    if (camera == nullptr) return {};
    // Half the height of the view at that distance, from half the vertical angle in radians: 60
    // degrees at distance 10 gives about 5.77. The aspect then turns it into half the width.
    const float h = std::tan(camera->FieldOfView() * 0.5f * std::numbers::pi_v<float> / 180) * distance;
    const float w = camera->Aspect() * h;
    const Vector3 p = camera->Object()->GetTransform().Position();
    const Vector3 r = Axis(*camera, {1, 0, 0}), u = Axis(*camera, {0, 1, 0}),
                  f = Axis(*camera, {0, 0, 1}) * distance;
    return {p - r * w + u * h + f, p + r * w + u * h + f, p - r * w - u * h + f, p + r * w - u * h + f};
}

Vector2 GameUtils::GetWorldObjScreenSize(const Camera* camera, Vector3 position, Vector3 bound) {
    if (camera == nullptr) return {};
    // A bound of 3 along x is measured from 1 left to 1 right of the position, so two thirds of
    // the bound count. The height takes the extent along world z but reads screen y, which fits a
    // camera looking down on the ground.
    const float a = bound.x / 3, c = bound.z / 3;
    const float width = std::abs(camera->WorldToScreenPoint(position + Vector3{a, 0, 0}).x -
                                 camera->WorldToScreenPoint(position - Vector3{a, 0, 0}).x);
    const float height = std::abs(camera->WorldToScreenPoint(position + Vector3{0, 0, c}).y -
                                  camera->WorldToScreenPoint(position - Vector3{0, 0, c}).y);
    return {width, height};
}

float GameUtils::ParticleSystemLength(const Transform* transform) {
    if (transform == nullptr) return 0;
    float longest = 0;
    for (const platform::ParticleSystem* system :
         transform->Object()->GetComponentsInChildren<platform::ParticleSystem>(false)) {
        // Must come before the loop test, so that a looping system whose emission is off does not
        // make the whole effect count as endless.
        if (!system->emissionEnabled()) continue;
        if (system->loop()) return -1;
        // Without a steady rate the duration is left out. With delay 1, lifetime 2 and duration 5,
        // a rate of 0 gives 3 seconds and a rate of 10 gives 6.
        const float life = system->rateOverTime() <= 0
                               ? system->startDelay() + system->startLifetime()
                               : system->startDelay() + std::max(system->duration(), system->startLifetime());
        longest = std::max(longest, life);
    }
    return longest;
}

platform::Color GameUtils::HexToColor(std::string_view hex) {
    // The original read past a short text; a clear refusal instead.
    float channels[4];
    for (size_t i = 0; i < 4; ++i) {
        unsigned byte = 0;
        const char* from = hex.data() + i * 2;
        const bool inText = hex.size() >= i * 2 + 2;
        const auto read = inText ? std::from_chars(from, from + 2, byte, 16)
                                 : std::from_chars_result{from, std::errc::invalid_argument};
        // The end pointer has to be checked as well: for "1G" from_chars succeeds after the first
        // character. A leading '#' is refused in the first pair, while characters after the eighth
        // are ignored.
        if (!inText || read.ec != std::errc() || read.ptr != from + 2) {
            throw ArgumentException("HexToColor needs eight hexadecimal digits (RRGGBBAA): \"" +
                                    std::string(hex) + "\"");
        }
        // "FF800040" gives 1, about 0.502, 0 and about 0.251.
        channels[i] = static_cast<float>(byte) / 255;
    }
    return {channels[0], channels[1], channels[2], channels[3]};
}

namespace {

void CopyTreeOfFiles(const std::filesystem::path& source, const std::filesystem::path& destination) {
    namespace fs = std::filesystem;
    // Missing parents are created too. This runs before the source is opened, so a missing source
    // throws only after the destination has been made.
    if (!fs::exists(destination)) fs::create_directories(destination);
    for (const fs::directory_entry& entry : fs::directory_iterator(source)) {
        // Joined by the file system: a backslash would make one file named "dest\name" here.
        const fs::path target = destination / entry.path().filename();
        if (entry.is_directory()) {
            CopyTreeOfFiles(entry.path(), target);
        } else {
            fs::copy_file(entry.path(), target, fs::copy_options::overwrite_existing);
        }
    }
}

}  // namespace

void GameUtils::CopyDirectory(const std::string& sourcePath, const std::string& destinationPath,
                              const std::function<void()>& finish) {
    // Nothing is rolled back on a failure: files copied before it stay in the destination, and
    // those already overwritten stay overwritten.
    try {
        CopyTreeOfFiles(sourcePath, destinationPath);
    } catch (const std::exception& e) {
        platform::EngineLog::LogException(e.what());
        throw;
    }
    // Outside the try block, so an exception from the callback is not logged here as a failed
    // copy.
    if (finish) finish();
}

// ---- path smoothing

std::vector<Vector3> GameUtils::GetArc(std::vector<Vector3> points, int times) {
    const size_t n = points.size();
    if (n < 3) return points;
    for (int round = 0; round < times; ++round) {
        // Each round reads only the points of the previous one. Writing in place would let a moved
        // point influence the next within the same round. The number of points never changes, so n
        // stays valid.
        std::vector<Vector3> next;
        next.reserve(n);
        next.push_back(points.front());
        // Interior points drift towards their predecessor: from 0, 8, 16 the middle becomes 4,
        // then 2, then 1, while both ends stay fixed.
        for (size_t i = 1; i + 1 < n; ++i) next.push_back((points[i - 1] + points[i]) * 0.5f);
        next.push_back(points.back());
        points = std::move(next);
    }
    return points;
}

std::vector<Vector3> GameUtils::GetArcArray(const std::vector<Vector3>& points) {
    if (points.empty()) return points;
    std::vector<Vector3> out{points.front()};
    // Written as i + 2 < size because size - 2 would wrap around for a single point. With fewer
    // than three points no corner is handled.
    for (size_t i = 0; i + 2 < points.size(); ++i) {
        const Vector3 a0 = points[i], b = points[i + 1], c0 = points[i + 2];
        const float turn = Geometry::Xmult(Vector2{a0.x, a0.z}, Vector2{b.x, b.z}, Vector2{c0.x, c0.z});
        // A corner whose turn value is this small counts as straight, and its point is left out of
        // the result.
        if (std::abs(turn) < 0.5f) continue;
        // The cuts lie 30 percent along each leg from the corner. Since they are taken from the
        // input points, two corners sharing a leg use at most 60 percent of it and their cuts do
        // not cross.
        const Vector3 a = b - (b - a0) * 0.3f;
        const Vector3 c = b - (b - c0) * 0.3f;
        // For (0, 0, 0), (10, 0, 0), (10, 0, 10) the cuts are (7, 0, 0) and (10, 0, 3). Three
        // rounds move the middle point to (7.375, 0, 0), so the corner itself does not appear in
        // the result.
        for (const Vector3& p : GetArc({a, b, c}, 3)) out.push_back(p);
    }
    out.push_back(points.back());
    return out;
}

std::vector<Vector3> GameUtils::GetArcList(const std::vector<Vector3>& points, bool /*IsCurtail*/) {
    return GetArcArray(points);
}

}  // namespace tez
