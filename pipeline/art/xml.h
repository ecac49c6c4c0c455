#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <libxml/tree.h>

namespace pipeline {

/// A view of one element of an XmlDocument. Attributes go by their name without its namespace.
class XmlElement {
public:
    explicit XmlElement(xmlNode* node) : _node(node) {}

    std::optional<std::string> Get(const char* attribute) const;
    void Set(const char* attribute, const std::string& value);
    void Rename(const char* tag);

    /// Adds a copy of an element of any document as the last child, and returns it.
    XmlElement AppendCopy(XmlElement original);
    XmlElement AppendEmpty(const char* tag);

    /// Calls `visit` with this element and all below it, parents first.
    void ForEach(const std::function<void(XmlElement)>& visit) const;

    /// Passes the value of every attribute through `change`.
    void ChangeAttributes(const std::function<std::string(std::string_view name, std::string value)>& change);

private:
    xmlNode* _node;
};

class XmlDocument {
public:
    /// Throws, naming the line, when the text is not well-formed.
    explicit XmlDocument(std::string_view text);

    XmlElement Root() const;
    std::string ToText() const;

private:
    std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> _document{nullptr, xmlFreeDoc};
};

} // namespace pipeline
