/*
 * Reads, writes and clones objects through untyped pointers, leaving each member to a Field that
 * knows its type. Reading checks required keys, follows the keys of the text and ends with the
 * hooks, while writing and cloning follow the order of the table. For a family, a tag first
 * selects the class, whose own function then takes the whole element.
 */
#include "engine/json/field_table.h"

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/base/type_name.h"

#include <fmt/format.h>

namespace engine {
namespace {

/// A field of a base class, as seen from a derived one.
class InheritedField final : public Field {
public:
    // The key and flags are copied when the base is included, so later changes to the base's field
    // don't reach this one, nor the reverse.
    InheritedField(std::shared_ptr<Field> field, void* (*upcast)(void*))
        : Field(*field), _field(std::move(field)), _upcast(upcast)
    {
    }

    void Read(const JsonReader& in, void* object) const override { _field->Read(in, Base(object)); }
    void Write(JsonWriter& out, const void* object) const override { _field->Write(out, Base(object)); }
    void Copy(const void* from, void* to) const override { _field->Copy(Base(from), Base(to)); }
    void Remap(void* object, const CloneMap& clones) const override { _field->Remap(Base(object), clones); }
    bool IsZero(const void* object) const override { return _field->IsZero(Base(object)); }
    bool Reset(void* object) const override { return _field->Reset(Base(object)); }

private:
    void* Base(const void* object) const { return _upcast(const_cast<void*>(object)); }

    std::shared_ptr<Field> _field;
    void* (*_upcast)(void*);
};

std::string TextOf(const Field& field, const void* object)
{
    JsonWriter out;
    field.Write(out, object);
    return out.TakeText();
}

bool IsLeftOut(const Field& field, const void* object, const void* defaults, const WriteOptions& options)
{
    if (field.alwaysWritten)
        return false;
    // Both must be zero: with a default of 5, a 0 left out would be read back as 5. A 5 is written
    // too, although it equals the default.
    if (options.onlyZeroDefaults)
        return field.IsZero(object) && field.IsZero(defaults);
    return TextOf(field, object) == TextOf(field, defaults);
}

} // namespace

void FieldTable::Read(const JsonReader& in, void* object) const
{
    for (const auto& field : _fields) {
        // Checked before any member is read, so a missing key that ends the reading leaves the
        // object untouched.
        if (!field->required)
            continue;
        if (const auto value = in.Find(field->key); !value || value->IsNull()) {
            const std::string problem = fmt::format("the key \"{}\" is required", field->key);
            if (!in.Repairs())
                in.Fail(problem);
            in.NoteRepair(problem + "; it keeps its default");
        }
    }

    for (const Json::Member& member : in.Members()) {
        const auto* field = Find(member.key);
        if (!field) {
            if (in.Options().strict)
                in.At(member).Fail("unknown key");
            if (in.Options().unknownKeys)
                in.NoteUnknownKey(member);
            continue;
        }
        try {
            (*field)->Read(in.At(member), object);
        } catch (const JsonError& error) {
            // A field that cannot be reset, such as a custom one, passes the error outwards, where
            // an enclosing list can drop the whole element.
            if (!in.Repairs() || !(*field)->Reset(object))
                throw;
            in.NoteRepair(error, "it takes its default");
        }
    }

    for (const auto& hook : _afterRead) {
        try {
            hook(object);
        } catch (const JsonError&) {
            throw;
        } catch (const std::exception& error) {
            in.Fail(error.what());
        }
    }
}

void FieldTable::Write(JsonWriter& out, const void* object, const void* defaults) const
{
    out.BeginObject();
    for (const auto& field : _fields) {
        // A custom field without a writer holds a null function, which must not be called.
        if (!field->written)
            continue;
        // Required keys are written even at their default, since Read insists on them.
        if (defaults && !field->required && IsLeftOut(*field, object, defaults, out.Options()))
            continue;
        out.Key(field->key);
        field->Write(out, object);
    }
    out.EndObject();
}

void FieldTable::Copy(const void* from, void* to, const CloneMap& clones) const
{
    for (const auto& field : _fields)
        field->Copy(from, to);
    // The copied members still refer to the originals until this step. The hooks come after it, so
    // they see references to the clones.
    Remap(to, clones);
    for (const auto& hook : _afterRead)
        hook(to);
}

void FieldTable::Remap(void* object, const CloneMap& clones) const
{
    for (const auto& field : _fields)
        field->Remap(object, clones);
}

Field& FieldTable::Append(std::string_view key, std::shared_ptr<Field> field)
{
    // Only a view of the key is kept, so its characters must outlive the table.
    field->key = key;
    return *_fields.emplace_back(std::move(field));
}

void FieldTable::Append(const FieldTable& base, Upcast upcast)
{
    for (const auto& field : base._fields)
        _fields.push_back(std::make_shared<InheritedField>(field, upcast));
    for (const auto& hook : base._afterRead)
        _afterRead.push_back([hook, upcast](void* object) { hook(upcast(object)); });
}

const std::shared_ptr<Field>* FieldTable::Find(std::string_view key) const
{
    // A full exact pass comes first: with fields "id" and "ID", the text "ID" finds the second,
    // though the first would match when case is ignored.
    for (const auto& field : _fields)
        if (field->key == key)
            return &field;
    for (const auto& field : _fields)
        if (EqualsIgnoringCase(field->key, key))
            return &field;
    return nullptr;
}

std::shared_ptr<void> FamilyTable::Read(const JsonReader& in) const
{
    const std::optional<JsonReader> tag = in.Find(_key);
    if (!tag || tag->IsNull()) {
        if (!_skipUntagged)
            in.Fail(fmt::format("the key \"{}\" is required", _key));
        if (_logSkipped) {
            // Named by its id too where it has one, as the elements of the world files have.
            const std::optional<JsonReader> id = in.Find("ID");
            Log::Error("{}: {}: {}: no \"{}\", left out", in.Options().file, in.Path(),
                       id && id->IsString() ? id->String() : "", _key);
        }
        return nullptr;
    }

    std::optional<std::int64_t> number;
    // The first kind decides for the whole family whether text may be a number, so a family needs
    // at least one kind.
    if (const auto* integer = tag->Value().If<std::int64_t>())
        number = *integer;
    else if (_kinds.front().number)
        number = ParseNumber<std::int64_t>(tag->String());
    for (const Kind& kind : _kinds) {
        // A numbered kind "Money" = 2 matches 2, "2" and "money"; a kind with only the name
        // "money" matches just that exact text.
        const bool matches = number        ? kind.number == number
                             : kind.number ? EqualsIgnoringCase(kind.name, tag->String())
                                           : kind.name == tag->String();
        if (matches)
            return kind.read(in);
    }

    // A later version may add numbers to an enumeration, but a name that it lacks is a mistake, here as anywhere.
    if (in.Options().strict || (!number && _kinds.front().number))
        tag->Fail("unknown kind");
    // An unknown number, or an unknown name in a family without numbers, ends here when not
    // strict; a list then skips the element.
    return nullptr;
}

void FamilyTable::Write(JsonWriter& out, const void* object, const std::type_info& type) const
{
    // The class must match exactly: an object of a class derived from a listed one is refused
    // unless listed itself.
    for (const Kind& kind : _kinds)
        if (*kind.type == type)
            return kind.write(out, object);
    throw std::logic_error(TypeName(type) + " is missing from its family");
}

} // namespace engine
