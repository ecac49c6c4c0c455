/*
 * Turns the expanded description of a template into live nodes. BuildUnder adds an inactive node
 * below the stage's root, and a Builder first creates the nodes and components, then reads the
 * component fields once every node exists. Only after that does the tree move under its real
 * parent, and Instantiate activates it if the template wants that. An exception during building or
 * wiring dooms the partial tree and passes on to the caller.
 */
#include "engine/scene/template.h"

#include "engine/scene/registry.h"
#include "engine/scene/stage.h"

#include <fmt/format.h>

namespace engine {
namespace {

struct NamedAnchors {
    std::string_view name;
    Vec2 min, max;
};

// Each entry has its lower left and upper right corner as fractions, with y growing upwards. Equal
// corners make a point; corners that differ on an axis span it, so "stretch-top" covers the full
// width at y = 1.
const NamedAnchors AnchorNames[] = {
    {"center", {0.5f, 0.5f}, {0.5f, 0.5f}}, {"left", {0, 0.5f}, {0, 0.5f}},
    {"right", {1, 0.5f}, {1, 0.5f}},        {"top", {0.5f, 1}, {0.5f, 1}},
    {"bottom", {0.5f, 0}, {0.5f, 0}},       {"top-left", {0, 1}, {0, 1}},
    {"top-right", {1, 1}, {1, 1}},          {"bottom-left", {0, 0}, {0, 0}},
    {"bottom-right", {1, 0}, {1, 0}},       {"stretch", {0, 0}, {1, 1}},
    {"stretch-x", {0, 0.5f}, {1, 0.5f}},    {"stretch-y", {0.5f, 0}, {0.5f, 1}},
    {"stretch-top", {0, 1}, {1, 1}},        {"stretch-bottom", {0, 0}, {1, 0}},
    {"stretch-left", {0, 0}, {0, 1}},       {"stretch-right", {1, 0}, {1, 1}},
};

/// A name, one point, or the two corners as four numbers.
NamedAnchors ReadAnchors(const JsonReader& in)
{
    if (in.IsString()) {
        for (const NamedAnchors& anchors : AnchorNames)
            if (anchors.name == in.String())
                return anchors;
        in.Fail("unknown anchor");
    }
    // A point serves as both corners: [0.5, 1] means the same as "top".
    if (in.Size() == 2)
        return {{}, in.As<Vec2>(), in.As<Vec2>()};
    // The order is left, bottom, right, top, so [0, 0, 1, 0] means the same as "stretch-bottom".
    const auto [left, bottom, right, top] = in.As<std::array<float, 4>>();
    return {{}, {left, bottom}, {right, top}};
}

void ReadAnchor(Node& node, const JsonReader& in)
{
    const NamedAnchors anchors = ReadAnchors(in);
    node.SetAnchors(anchors.min, anchors.max);
}

void ReadMargin(Node& node, const JsonReader& in)
{
    const Vec4 margin = in.As<Vec4>();
    node.SetMargins(margin.x, margin.y, margin.z, margin.w);
}

void ReadPosition(Node& node, const JsonReader& in)
{
    const Vec3 position = in.As<Vec3>();
    node.SetLocalPosition(position);
    node.SetAnchoredPosition(position);
}

void ReadScale(Node& node, const JsonReader& in)
{
    Vec3 scale(1);
    in.Read(scale);
    node.SetLocalScale(scale);
}

void ReadRotation(Node& node, const JsonReader& in)
{
    // A single number is a turn about z: 90 is read as (0, 0, 90).
    node.SetLocalEulerAngles(in.IsArray() ? in.As<Vec3>() : Vec3(0, 0, in.Float()));
}

struct NodeKey {
    std::string_view key;
    void (*read)(Node&, const JsonReader&);
};

// Applied in this order, whatever their order in the text: a margin depends on the pivot, and gives way to a size.
const NodeKey NodeKeys[] = {
    {"name", [](Node& node, const JsonReader& in) { node.SetName(in.String()); }},
    {"layer", [](Node& node, const JsonReader& in) { node.SetLayer(int(in.Integer(0, 31))); }},
    {"anchor", ReadAnchor},
    {"pivot", [](Node& node, const JsonReader& in) { node.SetPivot(ReadAnchors(in).min); }},
    {"margin", ReadMargin},
    {"size", [](Node& node, const JsonReader& in) { node.SetSizeDelta(in.As<Vec2>()); }},
    {"position", ReadPosition},
    {"scale", ReadScale},
    {"rotation", ReadRotation},
};

bool IsNodeKey(std::string_view key)
{
    // Build handles "active" and "children" itself, so they are not in the table. A key that is
    // not recognized here is taken for a component.
    return key == "active" || key == "children" || std::ranges::count(NodeKeys, key, &NodeKey::key);
}

/// Builds one template in two passes, so that a reference can point to a node that comes later in the text.
class Builder {
public:
    explicit Builder(std::string_view name) : _name(name) {}

    /// Returns whether the node is to be active.
    bool Build(Node& node, const Json& description, const std::string& where)
    {
        const std::string file = where.empty() ? _name + ".json" : fmt::format("{}.json: {}", _name, where);
        const ReadOptions options{file, true};
        const JsonReader in(description, options);

        for (const NodeKey& key : NodeKeys)
            if (description.Find(key.key))
                key.read(node, *in.Find(key.key));

        for (const Json::Member& member : in.Members())
            if (!IsNodeKey(member.key))
                AddComponent(node, in.At(member), member, file);

        // Expansion in the library has already rejected a "children" that is not an array, so the
        // result of If is used without a test.
        if (const Json* children = description.Find("children"))
            for (const Json& child : *children->If<Json::Array>())
                BuildChild(node, child, where);

        // A node is active unless its text says otherwise. The caller applies the answer, because
        // the top node has to stay inactive until wiring is over.
        return !description.Find("active") || in.Find("active")->Bool();
    }

    void Wire()
    {
        for (const Unwired& unwired : _unwired) {
            // The component's own node goes along as the subject, which is where ResolveNode
            // starts its search.
            const ReadOptions options{unwired.file, true, &unwired.component->GetNode()};
            const JsonReader node(unwired.member->value, options);
            unwired.type->Read(node.At(*unwired.member), *unwired.component);
        }
    }

private:
    struct Unwired {
        Component* component;
        const ComponentType* type;
        // Points into the template's description, which must therefore stay in place until Wire
        // has run.
        const Json::Member* member;
        std::string file;
    };

    void BuildChild(Node& parent, const Json& description, const std::string& parentPath)
    {
        const Json* name = description.Find("name");
        // The name serves only to locate faults in messages: a nameless child of "Frame" is
        // reported as "Frame/?".
        const std::string step = name && name->If<std::string>() ? *name->If<std::string>() : "?";
        Node& child = parent.AddChild("");
        // This sets the child's own flag only. Nothing wakes up yet, since the top of the tree is
        // still inactive.
        child.SetActive(Build(child, description, parentPath.empty() ? step : parentPath + "/" + step));
    }

    void AddComponent(Node& node, const JsonReader& in, const Json::Member& member, const std::string& file)
    {
        // "Tween#2" is a second Tween.
        const ComponentType* type = ComponentType::Find(std::string_view(member.key).substr(0, member.key.find('#')));
        if (!type)
            in.Fail("neither a key of a node nor a component");

        // The component is attached with its default values; its fields are read in Wire, when
        // every node they may refer to exists.
        _unwired.push_back({&node.Attach(type->create()), type, &member, file});
    }

    std::string _name;
    std::vector<Unwired> _unwired;
};

/// Returns the node, still inactive, and whether the template wants it active.
std::pair<Node&, bool> BuildUnder(std::string_view name, Node& parent)
{
    Stage& stage = Stage::Current();
    const Json& description = stage.Templates().Expanded(name);

    // Built apart and inactive, so that nothing runs before all is wired and no reference can lead outside.
    Node& node = stage.Root().AddChild("", false);
    // The new node took its layer from the stage's root, so the real parent's is set instead. It
    // has to come before Build, so that children inherit it and a "layer" key can still replace
    // it.
    node.SetLayer(parent.Layer());
    try {
        Builder builder(name);
        const bool active = builder.Build(node, description, "");
        builder.Wire();
        // By default the local placement is kept, so the values just read from the template now
        // apply relative to the real parent.
        node.SetParent(parent);
        return {node, active};
    } catch (...) {
        // Destruction waits for the end of the frame; until then the partial tree stays inactive.
        node.Destroy();
        throw;
    }
}

} // namespace

Node& Instantiate(std::string_view name, Node& parent)
{
    const auto [node, active] = BuildUnder(name, parent);
    // Activation comes last, so components wake with their fields read and their node already
    // under its final parent.
    node.SetActive(active);
    return node;
}

Node& InstantiateInactive(std::string_view name, Node& parent)
{
    // The template's own wish to be active is dropped here; the caller decides with SetActive.
    return BuildUnder(name, parent).first;
}

} // namespace engine
