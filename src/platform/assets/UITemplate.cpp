/*
 * Turns template JSON into a tree of elements and builds scene objects from that tree as often as
 * asked. Parsing resolves component types and fields and tests each field's value, so that
 * building can apply the stored pairs without testing them again. A component type must therefore
 * be registered before a template that names it is parsed. Instantiate leaves the parsed tree
 * unchanged, builds beneath an inactive root and sets the root's own active state last.
 */
#include "platform/assets/UITemplate.h"

#include <exception>

#include "platform/assets/AssetKey.h"
#include "platform/assets/internal/StrictJson.h"
#include "platform/frame/EngineLog.h"
#include "platform/scene/SkinnedMeshRenderer.h"
#include "platform/ui/RectTransform.h"

namespace tez::platform {

using internal::AssetFormatError;
using internal::StrictObject;
using TezJson::JsonData;

namespace {

// Holds a reference to the key, which must stay unchanged while elements are read. The count grows
// over the whole recursion and ends as the number of elements in the tree.
struct Parser {
    const std::string& key;
    int count = 0;

    // For the key "Anim.prefab" and the path "Anim/Title" this gives: Anim.prefab: element
    // "Anim/Title".
    std::string Where(const std::string& path) const { return key + ": element \"" + path + "\""; }

    // Reads one element and then its children, depth first. The root has depth 0 and an empty
    // parent path; a child's path is its parent's plus a slash and its own name.
    TemplateElement ReadElement(const JsonData& v, const std::string& parentPath, int depth) {
        // The path is not known before the name is read: the parent's path stands for it.
        StrictObject o(v, parentPath.empty() ? key + ": the root element" : Where(parentPath) + ": a child");
        TemplateElement e;
        e.name = o.Text("name", "", true);
        const std::string path = parentPath.empty() ? e.name : parentPath + "/" + e.name;
        StrictObject in(v, Where(path));
        // Tested before the children are read, so it also bounds the recursion. An element at
        // exactly kMaxDepth is still accepted.
        if (depth > TemplateAsset::kMaxDepth)
            throw AssetFormatError(in.Where() + ": nested deeper than " +
                                   std::to_string(TemplateAsset::kMaxDepth) + " elements");
        ++count;
        in.OnlyKeys({"name", "active", "tag", "layer", "rect", "transform", "components", "children"});
        e.active = in.Flag("active", true);
        e.tag = in.Text("tag", SceneObject::kUntagged);
        e.layer = in.Int("layer", 0);
        if (e.layer < 0 || e.layer >= SceneObject::kLayerCount)
            throw AssetFormatError(in.Where() + ": \"layer\" must be 0 to 31, found " +
                                   std::to_string(e.layer));
        if (in.Has("rect")) e.rect = ReadRect(in.Member("rect"), in.Where() + ": rect");
        if (in.Has("transform")) {
            // Build applies the rect and passes over the transform when both are there, so stating
            // both is refused here instead of dropping one silently.
            if (e.rect) throw AssetFormatError(in.Where() + ": \"transform\" and \"rect\" together");
            e.transform = ReadPlacement(in.Member("transform"), in.Where() + ": transform");
        }
        if (in.Has("components")) {
            const JsonData list = in.Member("components");
            // The loop below treats the value as an array, so it relies on Fail not returning.
            if (list.IsNull() || !list.IsArray()) in.Fail("components", "an array", list);
            for (const JsonData& c : list.Elements()) e.components.push_back(ReadComponent(c, in.Where()));
        }
        if (in.Has("children")) {
            const JsonData list = in.Member("children");
            if (list.IsNull() || !list.IsArray()) in.Fail("children", "an array", list);
            e.children.reserve(list.Elements().size());
            for (const JsonData& c : list.Elements()) e.children.push_back(ReadElement(c, path, depth + 1));
        }
        return e;
    }

    // Starts from the defaults of RectGeometry and passes each one as the fallback, so a rect that
    // states only its pivot keeps the size of 100 x 100.
    static RectGeometry ReadRect(const JsonData& v, const std::string& where) {
        StrictObject o(v, where);
        o.OnlyKeys({"anchorMin", "anchorMax", "pivot", "sizeDelta", "anchoredPosition"});
        RectGeometry r;
        r.anchorMin = o.Pair("anchorMin", r.anchorMin);
        r.anchorMax = o.Pair("anchorMax", r.anchorMax);
        r.pivot = o.Pair("pivot", r.pivot);
        r.sizeDelta = o.Pair("sizeDelta", r.sizeDelta);
        r.anchoredPosition = o.Pair("anchoredPosition", r.anchoredPosition);
        return r;
    }

    static TemplateElement::Placement ReadPlacement(const JsonData& v, const std::string& where) {
        StrictObject o(v, where);
        o.OnlyKeys({"position", "eulerAngles", "scale"});
        TemplateElement::Placement p;
        // An absent key keeps the fallback. A list of any other length, such as [1, 2], fails
        // before the three parts are indexed.
        auto triple = [&o](std::string_view key, Vector3 fallback) {
            if (!o.Has(key)) return fallback;
            const std::vector<float> n = o.Numbers(key);
            if (n.size() != 3) o.Fail(key, "an array of three numbers", o.Member(key));
            return Vector3{n[0], n[1], n[2]};
        };
        p.position = triple("position", p.position);
        p.eulerAngles = triple("eulerAngles", p.eulerAngles);
        p.scale = triple("scale", p.scale);
        return p;
    }

    static TemplateComponent ReadComponent(const JsonData& v, const std::string& where) {
        StrictObject o(v, where + ": a component");
        // The same value is wrapped twice: first just to learn the type's name, then with that
        // name in the text that places later errors.
        const std::string typeName = o.Text("type", "", true);
        StrictObject c(v, where + ": component " + typeName);
        c.OnlyKeys({"type", "enabled", "fields"});
        TemplateComponent out;
        // The result points into the registry, at the type here and at its fields below, and
        // copies neither. These entries must outlive the template.
        out.type = ComponentTypes::Find(typeName);
        if (out.type == nullptr)
            throw AssetFormatError(where + ": unknown component type \"" + typeName + "\"");
        out.enabled = c.Flag("enabled", true);
        if (!c.Has("fields")) return out;
        StrictObject fields(c.Member("fields"), c.Where() + ": fields");
        for (const auto& member : fields.Value().Members()) {
            const std::string_view name = member.key.View();
            const ComponentField* field = out.type->Field(name);
            if (field == nullptr)
                throw AssetFormatError(c.Where() + ": unknown field \"" + std::string(name) + "\"");
            // A misfit is reported at parse time with the kind that the field expects. This is
            // what allows Build to call apply directly.
            if (!field->fits(member.value)) fields.Fail(name, field->kind, member.value);
            // The pairs keep the order of the JSON, and Build applies them in that order.
            out.values.emplace_back(field, member.value);
        }
        return out;
    }
};

// Builds the copy with the hooks held back: the caller activates the root once all is in place.
void Build(const TemplateElement& e, SceneObject& o) {
    o.SetTag(e.tag);
    o.SetLayer(e.layer);
    // An element without a rect keeps its plain transform, as a non-UI object of a window does.
    if (e.rect) {
        RectTransform& rt = RectTransform::Of(o);
        rt.SetAnchors(e.rect->anchorMin, e.rect->anchorMax);
        rt.SetPivot(e.rect->pivot);
        rt.SetSizeDelta(e.rect->sizeDelta);
        rt.SetAnchoredPosition(e.rect->anchoredPosition);
    } else if (e.transform) {
        Transform& t = o.GetTransform();
        t.SetLocalPosition(e.transform->position);
        t.SetLocalEulerAngles(e.transform->eulerAngles);
        t.SetLocalScale(e.transform->scale);
    }
    // Each component gets all its values before the next one is added, in the order of the
    // template.
    for (const TemplateComponent& tc : e.components) {
        Component* c = tc.type->add(o);
        for (const auto& [field, value] : tc.values) field->apply(*c, value);
        // The root is still inactive here, so the component is already disabled when the root is
        // activated.
        if (!tc.enabled) c->SetEnabled(false);
    }
    for (const TemplateElement& child : e.children) {
        // Created directly beneath its parent, so it lies under the inactive root from the start
        // and setting its own active state wakes nothing yet.
        SceneObject* co = SceneObject::Create(child.name, &o);
        co->SetActive(child.active);
        Build(child, *co);
    }
}

}  // namespace

// The base is initialised before the members, so root.name is read before root is moved from.
TemplateAsset::TemplateAsset(std::string key, TemplateElement root, int elementCount)
    : AssetObject(AssetType::Template, std::move(key), root.name),
      root_(std::move(root)),
      elementCount_(elementCount) {}

// Format errors leave this function as exceptions, whereas Instantiate logs its failures and
// returns null.
std::shared_ptr<TemplateAsset> TemplateAsset::Parse(std::string key, std::string_view json) {
    const JsonData root = internal::ParseObject(json, key);
    Parser parser{key};
    TemplateElement tree = parser.ReadElement(root, "", 0);
    // The key is moved only now that all elements are read, as the parser's error texts refer to
    // it.
    return std::shared_ptr<TemplateAsset>(new TemplateAsset(std::move(key), std::move(tree), parser.count));
}

SceneObject* TemplateAsset::Instantiate(SceneObject* parent) const {
    // A null parent is allowed and builds the copy without one; only a destroyed parent is
    // refused, before any object is created.
    if (parent != nullptr && parent->IsDestroyed()) {
        EngineLog::LogError("The template \"" + Key() + "\" cannot be instantiated under a destroyed parent");
        return nullptr;
    }
    SceneObject* root = SceneObject::Create(root_.name, parent);
    // Inactive while it is built: no component hears a hook before its fields are set.
    root->SetActive(false);
    try {
        Build(root_, *root);
        // Bones are named anywhere in the tree: found once all of it is there.
        for (SkinnedMeshRenderer* skinned : root->GetComponentsInChildren<SkinnedMeshRenderer>(true))
            skinned->BindTemplate(*root);
    } catch (const std::exception& e) {
        // Takes away the half-built tree, so a failure leaves no partial copy under the parent.
        SceneObject::Destroy(root);
        EngineLog::LogError("The template \"" + Key() + "\" cannot be instantiated: " + e.what());
        return nullptr;
    }
    // A root that the template marks inactive simply stays so; otherwise this is where the
    // finished tree becomes active.
    root->SetActive(root_.active);
    return root;
}

}  // namespace tez::platform
