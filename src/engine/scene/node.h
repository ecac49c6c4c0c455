#pragma once

#include "engine/scene/component.h"
#include "engine/scene/transform.h"

#include <bit>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// What stays the same when a node changes its parent.
enum class Keep { Local, World };

/// One object of the scene: a named transform that owns its children and its components. Everything else holds it by
/// `Ref`. Nodes come from `AddChild`, `Instantiate` (template.h) and `Clone`.
class Node final : public Object, public Transform {
public:
    explicit Node(std::string name) : _name(std::move(name)) {}

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    /// The names from the top of the stage down to this node, joined by slashes.
    std::string Path() const;

    /// Which cameras see this node: a bit number of their culling mask. A new child has that of its parent.
    int Layer() const { return _layer; }
    void SetLayer(int layer, bool withChildren = true);

    bool IsActiveSelf() const { return _activeSelf; }
    bool IsActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    /// Destroys this node and all below it at the end of the frame. Harmless twice.
    void Destroy();
    void DestroyChildren();

    /// Whether `Destroy` was called on this node.
    bool IsDoomed() const { return _doomed; }

    /// Null only for the stage's root.
    Node* Parent() const { return _parent; }
    void SetParent(Node& parent, Keep keep = Keep::Local);
    bool IsAtOrBelow(const Node& ancestor) const;

    /// The list changes when a child is added or moved, so a loop that may do either needs a copy.
    const std::vector<std::shared_ptr<Node>>& Children() const { return _children; }
    int ChildCount() const { return int(_children.size()); }
    Node& Child(int index) const { return *_children.at(index); }
    Node& AddChild(std::string name, bool active = true);

    /// Calls `visit` with the place among `Children` of each child that is active itself, in order. It reads none of
    /// them, so that the walk of every camera passes over a crowd of waiting copies at no cost.
    void ForEachActiveChild(auto visit) const
    {
        for (std::size_t word = 0; word < _activeChildren.size(); ++word)
            for (std::uint64_t bits = _activeChildren[word]; bits != 0; bits &= bits - 1)
                visit(word * ChildBits + std::size_t(std::countr_zero(bits)));
    }

    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(_parent->ChildCount() - 1); }

    /// The node at a path such as "Frame/Buy". Each name stands for the nearest descendant that has it, so levels may
    /// be skipped; "." and ".." are as in file names. Null when there is none.
    Node* Find(std::string_view path);

    /// A copy of this subtree as it is now, under `parent`. Components are copied through their field tables, and
    /// references into the subtree point into the copy.
    Node& Clone(Node& parent) const;

    /// Adds a component. On an active node it is created and enabled before this returns.
    template <class T, class... Arguments>
    T& Add(Arguments&&... arguments)
    {
        return static_cast<T&>(Attach(std::make_shared<T>(std::forward<Arguments>(arguments)...)));
    }

    Component& Attach(std::shared_ptr<Component> component);
    const std::vector<std::shared_ptr<Component>>& Components() const { return _components; }
    /// Those of the components that take part in drawing, in the same order: the walk of every camera in every frame
    /// reads these alone. Most nodes have one, which the node keeps at hand, so that the walk reads nothing else.
    std::span<Drawable* const> Drawables() const
    {
        if (_drawables.size() == 1)
            return {&_onlyDrawable, 1};
        return _drawables;
    }

    /// The first component that is a `T`, which may be an interface; null when there is none.
    template <class T>
    T* Get() const
    {
        for (const auto& component : _components)
            if (T* found = dynamic_cast<T*>(component.get()))
                return found;
        return nullptr;
    }

    /// The same, but a missing component is an error.
    template <class T>
    T& Require() const
    {
        if (T* found = Get<T>())
            return *found;
        ThrowMissing(typeid(T));
    }

    /// The nearest `T` on this node or above it.
    template <class T>
    T* GetInParents() const
    {
        T* found = Get<T>();
        return found || !_parent ? found : _parent->GetInParents<T>();
    }

    /// The first `T` on this node or below it, active or not.
    template <class T>
    T* GetInChildren() const
    {
        T* found = Get<T>();
        for (std::size_t i = 0; !found && i < _children.size(); ++i)
            found = _children[i]->GetInChildren<T>();
        return found;
    }

    /// Every `T` on this node and below it, active or not, in hierarchy order.
    template <class T>
    std::vector<T*> GetAllInChildren() const
    {
        std::vector<T*> all;
        for (Component* component : ComponentsInSubtree())
            if (T* found = dynamic_cast<T*>(component))
                all.push_back(found);
        return all;
    }

private:
    friend class Stage;

    [[noreturn]] void ThrowMissing(const std::type_info& type) const;
    std::vector<Component*> ComponentsInSubtree() const;
    void CollectComponents(std::vector<Component*>& into) const;
    Node* FindNearest(std::string_view name);
    static constexpr std::size_t ChildBits = 64;

    void Adopt(std::shared_ptr<Node> child);
    void NoteChildActive(std::size_t place, bool active);
    /// Opens a place in `_activeChildren`, or closes one and tells whether it was active, moving the bits above it.
    /// `count` is the number of children once that is done.
    void InsertChildBit(std::size_t place, bool active, std::size_t count);
    bool EraseChildBit(std::size_t place, std::size_t count);
    std::shared_ptr<Node> LeaveParent();
    void RefreshActivity();
    void PropagateActivity(std::vector<Component*>& affected);
    void TearDown();
    void Detach();
    void RemoveNow(Component& component);

    // What the walk reads first, right after the transform's world placement.
    std::vector<Drawable*> _drawables;
    /// The first of `_drawables`, when there is one.
    Drawable* _onlyDrawable = nullptr;
    std::vector<std::shared_ptr<Node>> _children;
    /// By place among `_children`, whether that child is active itself, as bits in words of `ChildBits`.
    std::vector<std::uint64_t> _activeChildren;
    int _layer = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    bool _doomed = false;
    Node* _parent = nullptr;
    std::vector<std::shared_ptr<Component>> _components;
    std::string _name;
};

} // namespace engine
