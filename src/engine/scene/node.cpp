/*
 * Keeps the tree of nodes: who owns whom, in what order, which are active, and which components
 * hang on them. `LeaveParent` and `Adopt` are the two halves of a change of parent, and keep
 * `_children` in step with `_activeChildren`, which holds a bit per child. Activity flows down
 * through `RefreshActivity`, which settles a subtree's flags before its components react.
 * `Destroy` queues a node with the stage; `TearDown` runs the components' last callbacks, and
 * `Detach` cuts the pointers those callbacks need, so it must come later.
 */
#include "engine/scene/node.h"

#include "engine/base/strings.h"
#include "engine/scene/registry.h"
#include "engine/scene/stage.h"

#include <fmt/format.h>

#include <algorithm>

namespace engine {
namespace {

/// Makes the nodes and blank components of a copy, and notes which is the copy of which.
void CopyStructure(const Node& original, Node& copy, CloneMap& clones)
{
    clones[&original] = &copy;
    copy.CopyPlacement(original);
    copy.SetLayer(original.Layer());

    for (const auto& component : original.Components())
        clones[component.get()] = &copy.Attach(ComponentType::Of(*component).create());

    for (const auto& child : original.Children())
        if (!child->IsDoomed())
            CopyStructure(*child, copy.AddChild(child->Name(), child->IsActiveSelf()), clones);
}

// A world scale of 6 under a parent's 2 gives 3. Under a parent scaled to zero the wanted value is
// kept, which avoids the division.
float Ratio(float wanted, float inherited)
{
    return inherited == 0 ? wanted : wanted / inherited;
}

} // namespace

// The topmost node is left out: for a root holding A, which holds B, the path of B is `A/B`.
std::string Node::Path() const
{
    return _parent && _parent->_parent ? _parent->Path() + "/" + _name : _name;
}

void Node::SetLayer(int layer, bool withChildren)
{
    _layer = layer;
    if (withChildren)
        for (const auto& child : _children)
            child->SetLayer(layer);
}

void Node::SetActive(bool active)
{
    if (_parent && _activeSelf != active) {
        // A node that is being taken out has a parent that no longer lists it.
        if (const auto place = std::size_t(SiblingIndex()); place < _parent->_children.size())
            _parent->NoteChildActive(place, active);
    }
    _activeSelf = active;
    RefreshActivity();
}

void Node::NoteChildActive(std::size_t place, bool active)
{
    std::uint64_t& word = _activeChildren[place / ChildBits];
    const std::uint64_t bit = std::uint64_t{1} << (place % ChildBits);
    word = active ? word | bit : word & ~bit;
}

void Node::InsertChildBit(std::size_t place, bool active, std::size_t count)
{
    // The bits from `place` on move up by one, each word's top into the next.
    if (_activeChildren.size() * ChildBits < count)
        _activeChildren.push_back(0);
    // Runs from the last word down, so that each takes its neighbour's top bit before that
    // neighbour is shifted.
    for (std::size_t word = _activeChildren.size() - 1; word > place / ChildBits; --word)
        _activeChildren[word] = _activeChildren[word] << 1 | _activeChildren[word - 1] >> (ChildBits - 1);
    std::uint64_t& word = _activeChildren[place / ChildBits];
    // Inserting at place 2 into binary 1011 keeps the 11 below, moves the rest up to make 10011,
    // and leaves bit 2 free for `NoteChildActive` to fill.
    const std::uint64_t below = (std::uint64_t{1} << (place % ChildBits)) - 1;
    word = (word & below) | (word & ~below) << 1;
    NoteChildActive(place, active);
}

bool Node::EraseChildBit(std::size_t place, std::size_t count)
{
    const std::size_t first = place / ChildBits;
    std::uint64_t& word = _activeChildren[first];
    const std::uint64_t bit = std::uint64_t{1} << (place % ChildBits);
    const bool active = (word & bit) != 0;
    const std::uint64_t below = bit - 1;
    // Removing place 1 from binary 1101 keeps the lowest bit and moves the rest down, giving 111.
    // The word's top bit is then free for the lowest of the next.
    word = (word & below) | (word >> 1 & ~below);
    for (std::size_t next = first + 1; next < _activeChildren.size(); ++next) {
        _activeChildren[next - 1] |= _activeChildren[next] << (ChildBits - 1);
        _activeChildren[next] >>= 1;
    }
    // `count` is the number of children left, so a word goes once the others can hold them all.
    if ((count + ChildBits - 1) / ChildBits < _activeChildren.size())
        _activeChildren.pop_back();
    return active;
}

void Node::Destroy()
{
    // A node without a parent is not queued, and the flag keeps others from being queued twice.
    if (_parent && !std::exchange(_doomed, true))
        Stage::Current()._doomedNodes.emplace_back(this);
}

void Node::DestroyChildren()
{
    for (const auto& child : _children)
        child->Destroy();
}

void Node::SetParent(Node& parent, Keep keep)
{
    if (&parent == _parent)
        return;
    // Otherwise the subtree would own itself, cut off from the root, and walks up the parents
    // would not end.
    if (parent.IsAtOrBelow(*this))
        throw std::logic_error(fmt::format("{} cannot become a child of {}", Path(), parent.Path()));

    // Measured before the move, since the same local values mean something else under another
    // parent.
    const Vec3 position = Position();
    const Vec3 scale = WorldScale();
    const float angle = WorldAngle();
    const Vec2 size = Size();
    parent.Adopt(LeaveParent());

    if (keep == Keep::World) {
        const Vec3 inherited = parent.WorldScale();
        SetLocalScale({Ratio(scale.x, inherited.x), Ratio(scale.y, inherited.y), Ratio(scale.z, inherited.z)});
        SetLocalAngle(angle - parent.WorldAngle());
        SetSize(size);
        SetPosition(position);
    }
    RefreshActivity();
}

bool Node::IsAtOrBelow(const Node& ancestor) const
{
    return this == &ancestor || (_parent && _parent->IsAtOrBelow(ancestor));
}

Node& Node::AddChild(std::string name, bool active)
{
    const auto child = std::make_shared<Node>(std::move(name));
    child->_layer = _layer;
    child->_activeSelf = active;
    child->_activeInHierarchy = active && _activeInHierarchy;
    Adopt(child);
    return *child;
}

// Needs a parent. A node that its parent does not list gets the number of siblings, which
// `SetActive` tests for.
int Node::SiblingIndex() const
{
    const auto& siblings = _parent->_children;
    return int(std::ranges::find(siblings, this, [](const auto& sibling) { return sibling.get(); }) - siblings.begin());
}

void Node::SetSiblingIndex(int index)
{
    auto& siblings = _parent->_children;
    const auto from = siblings.begin() + SiblingIndex();
    const auto to = siblings.begin() + std::clamp(index, 0, int(siblings.size()) - 1);
    const bool active = _parent->EraseChildBit(std::size_t(from - siblings.begin()), siblings.size() - 1);
    _parent->InsertChildBit(std::size_t(to - siblings.begin()), active, siblings.size());
    // In A B C D, moving A to 2 turns A B C into B C A, and moving D to 1 turns B C D into D B C.
    if (to < from)
        std::rotate(to, from, from + 1);
    else
        std::rotate(from, from + 1, to + 1);
}

// `..` climbs, `.` stays, and another name leads to the nearest match below, which need not be a
// direct child. Once a step fails the result stays null.
Node* Node::Find(std::string_view path)
{
    Node* node = this;
    for (const std::string_view name : Split(path, '/'))
        if (node && name != ".")
            node = name == ".." ? node->_parent : node->FindNearest(name);
    return node;
}

Node& Node::Clone(Node& parent) const
{
    // Built apart and inactive: nothing runs before all is wired, and `parent` may lie inside this subtree.
    Node& copy = Stage::Current().Root().AddChild(_name, false);
    CloneMap clones;
    CopyStructure(*this, copy, clones);
    // Fields are copied once the map is complete, so each `Copy` is given the clones of later
    // components too. Components under doomed children have no clone and are skipped.
    for (const Component* component : ComponentsInSubtree())
        if (const auto clone = clones.find(component); clone != clones.end())
            ComponentType::Of(*component).Copy(*component, static_cast<Component&>(*clone->second), clones);

    // Moved while still inactive; `SetActive` then wakes the components under their real parent.
    copy.SetParent(parent);
    copy.SetActive(_activeSelf);
    return copy;
}

Component& Node::Attach(std::shared_ptr<Component> component)
{
    Component& attached = *_components.emplace_back(std::move(component));
    if (Drawable* drawable = attached.AsDrawable()) {
        _drawables.push_back(drawable);
        _onlyDrawable = _drawables.front();
    }
    // Must precede `Refresh`, which sees no activity without a node. On an active node `OnCreated`
    // runs before this method returns.
    attached._node = this;
    attached.Refresh();
    return attached;
}

void Node::ThrowMissing(const std::type_info& type) const
{
    throw std::logic_error(fmt::format("{} has no {}", Path(), TypeName(type)));
}

std::vector<Component*> Node::ComponentsInSubtree() const
{
    std::vector<Component*> components;
    CollectComponents(components);
    return components;
}

void Node::CollectComponents(std::vector<Component*>& into) const
{
    for (const auto& component : _components)
        into.push_back(component.get());
    for (const auto& child : _children)
        child->CollectComponents(into);
}

Node* Node::FindNearest(std::string_view name)
{
    std::vector<Node*> queue{this};
    // Goes by index, as `push_back` may move the vector's storage. The start node itself is not
    // compared, and a shallower match wins over a deeper one.
    for (std::size_t i = 0; i < queue.size(); ++i) {
        for (const auto& child : queue[i]->_children) {
            if (child->_name == name)
                return child.get();
            queue.push_back(child.get());
        }
    }
    return nullptr;
}

void Node::Adopt(std::shared_ptr<Node> child)
{
    child->_parent = this;
    child->Link(this);
    // Done before the child is appended, while the size is still its place.
    InsertChildBit(_children.size(), child->_activeSelf, _children.size() + 1);
    _children.push_back(std::move(child));
}

// `_parent` stays set until `Adopt` or `Detach` changes it. The returned pointer keeps the node
// alive once the list lets go.
std::shared_ptr<Node> Node::LeaveParent()
{
    const auto place = _parent->_children.begin() + SiblingIndex();
    _parent->EraseChildBit(std::size_t(place - _parent->_children.begin()), _parent->_children.size() - 1);
    std::shared_ptr<Node> self = std::move(*place);
    _parent->_children.erase(place);
    return self;
}

void Node::RefreshActivity()
{
    // The whole subtree changes before any component hears of it.
    std::vector<Component*> affected;
    PropagateActivity(affected);
    if (affected.empty())
        return;

    for (Component* component : affected)
        component->Refresh();
}

void Node::PropagateActivity(std::vector<Component*>& affected)
{
    const bool active = _activeSelf && (!_parent || _parent->_activeInHierarchy);
    // If a node's state stays the same, so does that of everything below it, and the descent ends
    // here.
    if (std::exchange(_activeInHierarchy, active) == active)
        return;

    for (const auto& component : _components)
        affected.push_back(component.get());
    for (const auto& child : _children)
        child->PropagateActivity(affected);
}

void Node::TearDown()
{
    // A dying component may add to the subtree, or move part of it to safety.
    for (bool found = true; found;) {
        found = false;
        for (Component* component : ComponentsInSubtree()) {
            // The list is a snapshot: a callback may since have torn this one down or moved its
            // node elsewhere.
            if (!component->_tornDown && component->_node->IsAtOrBelow(*this)) {
                component->TearDown();
                found = true;
            }
        }
    }
}

void Node::Detach()
{
    MarkDestroyed();
    _activeInHierarchy = false;
    for (const auto& component : _components)
        component->Detach();
    for (const auto& child : _children)
        child->Detach();
    _parent = nullptr;
    Link(nullptr);
}

void Node::RemoveNow(Component& component)
{
    // The callbacks need the node, so they run before `Detach`. The owning pointer goes last, as
    // it may be what keeps `component` alive.
    component.TearDown();
    component.Detach();
    if (Drawable* drawable = component.AsDrawable()) {
        std::erase(_drawables, drawable);
        _onlyDrawable = _drawables.empty() ? nullptr : _drawables.front();
    }
    std::erase_if(_components, [&](const auto& owned) { return owned.get() == &component; });
}

} // namespace engine
