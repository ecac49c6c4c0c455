/*
 * Resolves templates into plain node descriptions with no includes left in them. Expanded copies a
 * document, has Expand work on the copy and caches the result. Expand goes through the children
 * first; where a node includes a template it fetches that one through Expanded, applies the
 * overrides by path and merges the node's own keys on top. Faults in structure, unknown names and
 * circular includes throw a JsonError.
 */
#include "engine/base/strings.h"
#include "engine/json/json.h"
#include "engine/scene/template.h"

#include <fmt/format.h>

#include <algorithm>

namespace engine {
namespace {

/// Removes a member and returns its value; null when there is none.
Json Take(Json& object, std::string_view key)
{
    Json* member = object.Find(key);
    if (!member)
        return {};
    // The value has to be moved out first, since erasing shifts the members and `member` would no
    // longer point to it.
    Json value = std::move(*member);
    std::erase_if(*object.If<Json::Members>(), [&](const Json::Member& other) { return other.key == key; });
    return value;
}

/// Objects merge key by key, null removes a key, a node's children are appended, and all else is replaced.
void Merge(Json& base, Json patch, bool isNode)
{
    // Unless both sides are objects there is nothing to combine, and the patch takes the place of
    // the base.
    if (!base.If<Json::Members>() || !patch.If<Json::Members>()) {
        base = std::move(patch);
        return;
    }

    // A base {"a": 1, "b": 2} with the patch {"a": null, "b": 3} becomes {"b": 3}. Nested values
    // are merged with `isNode` false, so a "children" key inside a component is replaced, not
    // appended to.
    for (Json::Member& member : *patch.If<Json::Members>()) {
        Json* existing = base.Find(member.key);
        if (member.value.IsNull())
            Take(base, member.key);
        else if (!existing)
            base.If<Json::Members>()->push_back(std::move(member));
        else if (isNode && member.key == "children")
            std::ranges::move(*member.value.If<Json::Array>(), std::back_inserter(*existing->If<Json::Array>()));
        else
            Merge(*existing, std::move(member.value), false);
    }
}

/// Where a node lies in a document.
struct Place {
    // The array that holds `node`, needed to erase it; null when the node is the top of the
    // document.
    Json::Array* siblings = nullptr;
    Json* node = nullptr;
};

Place FindNearest(Json& top, std::string_view name)
{
    // The search goes level by level, so a direct child wins over a deeper node of the same name,
    // even one listed earlier. The top itself is not compared. The loop counts by index because
    // the queue grows while it runs.
    std::vector<Json*> queue{&top};
    for (std::size_t i = 0; i < queue.size(); ++i) {
        Json* children = queue[i]->Find("children");
        if (!children)
            continue;
        for (Json& child : *children->If<Json::Array>()) {
            const Json* childName = child.Find("name");
            if (childName && childName->If<std::string>() && *childName->If<std::string>() == name)
                return {children->If<Json::Array>(), &child};
            queue.push_back(&child);
        }
    }
    return {};
}

/// Follows a path as `Node::Find` will once the nodes exist.
Place FindPath(Json& top, std::string_view path)
{
    Place place{nullptr, &top};
    // "Frame/Buy" finds the nearest Frame, then the nearest Buy below that. After a miss the
    // remaining names are skipped and the place stays empty.
    for (const std::string_view name : Split(path, '/'))
        if (place.node)
            place = FindNearest(*place.node, name);
    return place;
}

} // namespace

void TemplateLibrary::Define(std::string name, std::string_view text)
{
    _defined[name] = std::make_shared<Json>(Json::Parse(text, name + ".json"));
    // Any cached template may include the one just defined, so all are dropped. A reference
    // obtained from Expanded is valid only until then.
    _expanded.clear();
}

const Json& TemplateLibrary::Expanded(std::string_view name)
{
    if (const auto known = _expanded.find(name); known != _expanded.end())
        return *known->second;

    const std::string file = fmt::format("{}.json", name);
    const auto document = Document(name);
    if (!document)
        throw JsonError(file + ": there is no such template");
    // `_expanding` holds the names now in progress, outermost first. If A includes B and B
    // includes A, the second request for A finds it there instead of recursing forever.
    if (std::ranges::count(_expanding, name))
        throw JsonError(file + ": the template includes itself");

    _expanding.emplace_back(name);
    try {
        Json node = *document;
        // The default name goes in before expansion and so counts as the node's own key: a
        // nameless "Shop" that includes "Window" ends up named "Shop".
        if (auto* members = node.If<Json::Members>(); members && !node.Find("name"))
            members->push_back({"name", Json(std::string(name))});
        const auto expanded = std::make_shared<Json>(Expand(std::move(node), file));
        _expanding.pop_back();
        return *_expanded.emplace(name, expanded).first->second;
    } catch (...) {
        _expanding.pop_back();
        throw;
    }
}

std::shared_ptr<const Json> TemplateLibrary::Document(std::string_view name) const
{
    // A defined template takes precedence over one of the same name in the source.
    if (const auto defined = _defined.find(name); defined != _defined.end())
        return defined->second;
    return _source ? _source(name) : nullptr;
}

Json TemplateLibrary::Expand(Json node, const std::string& file)
{
    const auto fail = [&](std::string_view reason) { throw JsonError(fmt::format("{}: {}", file, reason)); };
    if (!node.If<Json::Members>())
        fail(fmt::format("expected a node, found {}", node.KindName()));

    if (Json* children = node.Find("children")) {
        if (!children->If<Json::Array>())
            fail("\"children\" must be an array");
        for (Json& child : *children->If<Json::Array>())
            child = Expand(std::move(child), file);
    }

    // Both keys are taken out, so that neither remains in the result or takes part in the final
    // merge.
    const Json included = Take(node, "template");
    Json overrides = Take(node, "overrides");
    // Overrides without a template do not pass here, and fail at the next check because there is
    // no name to include.
    if (included.IsNull() && overrides.IsNull())
        return node;
    if (!included.If<std::string>() || !Contains(*included.If<std::string>()))
        fail(fmt::format("there is no template \"{}\" to include",
                         included.If<std::string>() ? *included.If<std::string>() : ""));

    // This is a copy, so the changes below leave the cached template as it was.
    Json result = Expanded(*included.If<std::string>());
    if (auto* patches = overrides.If<Json::Members>()) {
        for (Json::Member& patch : *patches) {
            // The path is looked up afresh for each patch, because an earlier one may have
            // removed, renamed or moved nodes.
            const Place place = FindPath(result, patch.key);
            if (!place.node)
                fail(fmt::format("{} has no node \"{}\" to override", *included.If<std::string>(), patch.key));
            // The distance from the start of the array is the child's index: for the third child
            // it is 2.
            if (patch.value.IsNull())
                place.siblings->erase(place.siblings->begin() + (place.node - place.siblings->data()));
            else
                Merge(*place.node, Expand(std::move(patch.value), file), true);
        }
    }
    // The node's own keys come last, so they win over the included template and the overrides, and
    // its children follow those already there.
    Merge(result, std::move(node), true);
    return result;
}

} // namespace engine
