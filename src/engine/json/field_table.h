#pragma once

#include "engine/json/json_reader.h"
#include "engine/json/json_writer.h"

#include <functional>
#include <memory>
#include <typeinfo>
#include <unordered_map>

// The part of field tables that does not depend on the class they describe. Use them through fields.h.
namespace engine {

/// While a subtree is cloned: for each original object, its copy.
using CloneMap = std::unordered_map<const Object*, Object*>;

/// One key of a class.
class Field {
public:
    virtual ~Field() = default;

    virtual void Read(const JsonReader& in, void* object) const = 0;
    virtual void Write(JsonWriter& out, const void* object) const = 0;
    virtual void Copy(const void* /*from*/, void* /*to*/) const {}
    virtual void Remap(void* /*object*/, const CloneMap&) const {}

    /// Zero, false, empty or absent. Such a member can be left out without changing what is read back.
    virtual bool IsZero(const void* /*object*/) const { return false; }
    /// Gives the member the value that a new object of its class has. Answers false where it cannot.
    virtual bool Reset(void* /*object*/) const { return false; }

    std::string_view key;
    bool required = false;
    bool written = true;
    /// Written even when it is zero or as a new object has it, as a list that its constructor makes is.
    bool alwaysWritten = false;
};

/// The keys of a class, in the order they are written.
class FieldTable {
public:
    /// Fills `object` in place, in the order of the text. Absent keys leave their members alone. A repairing reading
    /// gives a member that it cannot read its default.
    void Read(const JsonReader& in, void* object) const;

    /// Members that equal those of `defaults` are left out, if there is such an object.
    void Write(JsonWriter& out, const void* object, const void* defaults) const;

    /// Copies the members of a component to its clone.
    void Copy(const void* from, void* to, const CloneMap& clones) const;

    /// Points the references in `object` at the clones of their targets.
    void Remap(void* object, const CloneMap& clones) const;

    /// Adds the keys and hooks of a base class, to which `upcast` converts a pointer.
    using Upcast = void* (*)(void*);
    void Append(const FieldTable& base, Upcast upcast);

protected:
    Field& Append(std::string_view key, std::shared_ptr<Field> field);

    std::vector<std::function<void(void*)>> _afterRead;

private:
    const std::shared_ptr<Field>* Find(std::string_view key) const;

    std::vector<std::shared_ptr<Field>> _fields;
};

/// The classes that a list of one base class may hold, told apart by the value of one key.
class FamilyTable {
public:
    /// Names the key that tells the classes apart.
    void TagKey(std::string_view key) { _key = key; }

    /// Skips an element that lacks the key, logging an error for it when `logged`. Otherwise such an element is an
    /// error that ends the reading.
    void SkipUntagged(bool logged = false)
    {
        _skipUntagged = true;
        _logSkipped = logged;
    }

    /// A new object, as a pointer to the base; null when the tag is not one of the family.
    std::shared_ptr<void> Read(const JsonReader& in) const;

    /// `object` points to the whole object, whose class is `type`.
    void Write(JsonWriter& out, const void* object, const std::type_info& type) const;

protected:
    struct Kind {
        std::string name;
        std::optional<int> number;
        const std::type_info* type;
        std::shared_ptr<void> (*read)(const JsonReader&);
        void (*write)(JsonWriter&, const void*);
    };

    std::vector<Kind> _kinds;

private:
    std::string_view _key = "type";
    bool _skipUntagged = false;
    bool _logSkipped = false;
};

} // namespace engine
