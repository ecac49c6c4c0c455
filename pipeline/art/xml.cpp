/*
 * Wraps libxml2 so that its texts become strings and its parse errors exceptions. A document holds
 * the tree, and elements are mere handles to its nodes, usable only while that document lives.
 */
#include "pipeline/art/xml.h"

#include <stdexcept>

#include <fmt/format.h>
#include <libxml/parser.h>

namespace pipeline {
namespace {

const xmlChar* ToXml(const char* text)
{
    return reinterpret_cast<const xmlChar*>(text);
}

/// Frees a text that the library has handed over.
std::string Take(xmlChar* text)
{
    std::string copy = text ? reinterpret_cast<const char*>(text) : "";
    xmlFree(text);
    return copy;
}

} // namespace

std::optional<std::string> XmlElement::Get(const char* attribute) const
{
    xmlChar* value = xmlGetProp(_node, ToXml(attribute));
    return value ? std::optional(Take(value)) : std::nullopt;
}

void XmlElement::Set(const char* attribute, const std::string& value)
{
    // The lookup goes by name alone, so "href" also finds "xlink:href". Passing on the namespace
    // found changes that attribute instead of adding a second one.
    const xmlAttr* present = xmlHasProp(_node, ToXml(attribute));
    xmlSetNsProp(_node, present ? present->ns : nullptr, ToXml(attribute), ToXml(value.c_str()));
}

void XmlElement::Rename(const char* tag)
{
    xmlNodeSetName(_node, ToXml(tag));
}

XmlElement XmlElement::AppendCopy(XmlElement original)
{
    // A deep copy made for this node's document, so the original's document may be freed
    // afterwards.
    return XmlElement(xmlAddChild(_node, xmlDocCopyNode(original._node, _node->doc, 1)));
}

XmlElement XmlElement::AppendEmpty(const char* tag)
{
    // Without a namespace given, the new element inherits its parent's, so a "defs" under an SVG
    // root is an SVG element.
    return XmlElement(xmlNewChild(_node, nullptr, ToXml(tag), nullptr));
}

void XmlElement::ForEach(const std::function<void(XmlElement)>& visit) const
{
    visit(*this);
    // The next sibling is looked up after the visit, so elements that a visit appends further on
    // are visited too.
    for (xmlNode* child = xmlFirstElementChild(_node); child; child = xmlNextElementSibling(child))
        XmlElement(child).ForEach(visit);
}

void XmlElement::ChangeAttributes(const std::function<std::string(std::string_view, std::string)>& change)
{
    for (xmlAttr* attribute = _node->properties; attribute; attribute = attribute->next) {
        const std::string value = Take(xmlNodeListGetString(_node->doc, attribute->children, 1));
        const std::string changed = change(reinterpret_cast<const char*>(attribute->name), value);
        // An existing attribute is changed in place, so the loop can go on from it.
        if (changed != value)
            xmlSetNsProp(_node, attribute->ns, attribute->name, ToXml(changed.c_str()));
    }
}

XmlDocument::XmlDocument(std::string_view text)
{
    constexpr int Options = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;
    // Clears what an earlier parse left behind, so that a failure without an error of its own is
    // told apart below.
    xmlResetLastError();
    _document.reset(xmlReadMemory(text.data(), static_cast<int>(text.size()), nullptr, "UTF-8", Options));
    if (_document)
        return;
    const xmlError* error = xmlGetLastError();
    if (!error)
        throw std::runtime_error("the file is empty");
    // Only the first line of the message is kept, as the library ends its messages with a line
    // break.
    const std::string_view reason = error->message;
    throw std::runtime_error(fmt::format("line {}: {}", error->line, reason.substr(0, reason.find('\n'))));
}

XmlElement XmlDocument::Root() const
{
    return XmlElement(xmlDocGetRootElement(_document.get()));
}

std::string XmlDocument::ToText() const
{
    xmlChar* text = nullptr;
    int size = 0;
    xmlDocDumpMemory(_document.get(), &text, &size);
    return Take(text);
}

} // namespace pipeline
