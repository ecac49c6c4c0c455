#pragma once

#include "engine/json/codecs.h"
#include "engine/json/fields_fwd.h"

namespace engine {

template <class T>
const FieldTable& FieldsOf();

namespace detail {

/// Only components are cloned through their tables; other classes need not have copyable members.
template <class T>
concept ClonedByFields = requires { typename T::ClonedByFields; };

/// Zero, false, empty or absent. An object that is there is never zero, even when all its members are.
template <class T>
bool IsZeroValue(const T& value)
{
    if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>)
        return value == T{};
    else if constexpr (std::same_as<T, Vec2> || std::same_as<T, Vec3> || std::same_as<T, Vec4>)
        return value == T(0);
    else if constexpr (requires { value.has_value(); })
        return !value.has_value();
    else if constexpr (requires { value.empty(); })
        return value.empty();
    else if constexpr (requires {
                           typename T::element_type;
                           value == nullptr;
                       })
        return value == nullptr;
    else
        return false;
}

template <class T, class Member>
class MemberField : public Field {
public:
    explicit MemberField(Member T::* member) : _member(member) {}

    bool IsZero(const void* object) const override { return IsZeroValue(Of(object)); }

    void Read(const JsonReader& in, void* object) const override { in.Read(Of(object)); }
    void Write(JsonWriter& out, const void* object) const override { out.Write(Of(object)); }
    void Remap(void* object, const CloneMap& clones) const override { RemapReferences(Of(object), clones); }

    void Copy(const void* from, void* to) const override
    {
        if constexpr (ClonedByFields<T>)
            Of(to) = Of(from);
    }

    bool Reset(void* object) const override
    {
        if constexpr (std::default_initializable<T> && std::is_move_assignable_v<Member>) {
            T fresh{};
            Of(object) = std::move(fresh.*_member);
            return true;
        }
        return false;
    }

protected:
    Member& Of(const void* object) const { return static_cast<T*>(const_cast<void*>(object))->*_member; }

private:
    Member T::* _member;
};

template <class T, class Member>
struct ReplacedField final : MemberField<T, Member> {
    using MemberField<T, Member>::MemberField;
    void Read(const JsonReader& in, void* object) const override { this->Of(object) = in.As<Member>(); }
};

/// A whole number that must lie in a range, which a repairing reading clamps it to.
template <class T, std::integral Member>
class RangedField final : public MemberField<T, Member> {
public:
    RangedField(Member T::* member, Member min, Member max) : MemberField<T, Member>(member), _min(min), _max(max) {}

    void Read(const JsonReader& in, void* object) const override { this->Of(object) = Member(in.Integer(_min, _max)); }

private:
    Member _min;
    Member _max;
};

template <class T, class Enum>
struct NamedField final : MemberField<T, Enum> {
    using MemberField<T, Enum>::MemberField;
    void Write(JsonWriter& out, const void* object) const override { out.String(EnumName(this->Of(object))); }
};

template <class T, class Getter, class Setter>
class PropertyField final : public Field {
public:
    PropertyField(Getter get, Setter set) : _get(get), _set(set) {}

    void Read(const JsonReader& in, void* object) const override
    {
        if constexpr (IsSettable) {
            Value value = Get(object);
            in.Read(value);
            Set(object, std::move(value));
        }
    }

    void Write(JsonWriter& out, const void* object) const override { out.Write(Get(object)); }

    void Copy(const void* from, void* to) const override
    {
        if constexpr (IsSettable && ClonedByFields<T>)
            Set(to, Get(from));
    }

    bool Reset(void* object) const override
    {
        if constexpr (IsSettable && std::default_initializable<T>) {
            const T fresh{};
            Set(object, Get(&fresh));
            return true;
        }
        return false;
    }

    void Remap(void* object, const CloneMap& clones) const override
    {
        if constexpr (IsSettable && HoldsReferences<Value>) {
            Value value = Get(object);
            RemapReferences(value, clones);
            Set(object, std::move(value));
        }
    }

private:
    using Value = std::remove_cvref_t<std::invoke_result_t<Getter, const T&>>;
    static constexpr bool IsSettable = !std::is_null_pointer_v<Setter>;

    decltype(auto) Get(const void* object) const { return std::invoke(_get, *static_cast<const T*>(object)); }
    void Set(void* object, Value value) const { std::invoke(_set, *static_cast<T*>(object), std::move(value)); }

    Getter _get;
    Setter _set;
};

template <class T>
class CustomField final : public Field {
public:
    using Reader = void (*)(T&, const JsonReader&);
    using Writer = void (*)(const T&, JsonWriter&);

    CustomField(Reader read, Writer write) : _read(read), _write(write) { written = write != nullptr; }

    void Read(const JsonReader& in, void* object) const override { _read(*static_cast<T*>(object), in); }
    void Write(JsonWriter& out, const void* object) const override { _write(*static_cast<const T*>(object), out); }

private:
    Reader _read;
    Writer _write;
};

/// Deduces the class that an inherited `Describe` was written for.
template <class Described>
Described* DescribedClass(void (*)(Fields<Described>&));

} // namespace detail

/// The one ordered table of a class's keys, which drives reading, populating in place, writing and cloning:
///
///     void Goods::Describe(Fields<Goods>& fields)
///     {
///         fields.Include<Product>();
///         fields.Required("Id", &Goods::id);
///         fields.Add("Price", &Goods::price);
///     }
///
/// Keys are matched exactly first, then ignoring case. A class without a `Describe` of its own has that of its base.
template <class T>
class Fields : public FieldTable {
public:
    /// A key that may be absent, in which case the member keeps its value.
    template <class Member, class Owner>
    Field& Add(std::string_view key, Member Owner::* member)
    {
        return Append(key, std::make_shared<detail::MemberField<T, Member>>(member));
    }

    /// A key that must be present, and not null.
    template <class Member, class Owner>
    void Required(std::string_view key, Member Owner::* member)
    {
        Add(key, member).required = true;
    }

    /// A member that reading replaces, where `Add` would fill it in place or append to it.
    template <class Member, class Owner>
    Field& Replaced(std::string_view key, Member Owner::* member)
    {
        return Append(key, std::make_shared<detail::ReplacedField<T, Member>>(member));
    }

    /// A whole number that must lie between `min` and `max`, such as a counter that sums must not overflow.
    template <std::integral Member, class Owner>
    Field& Ranged(std::string_view key, Member Owner::* member, std::type_identity_t<Member> min,
                  std::type_identity_t<Member> max)
    {
        return Append(key, std::make_shared<detail::RangedField<T, Member>>(member, min, max));
    }

    /// An enumeration that is written by name.
    template <class Enum, class Owner>
    Field& ByName(std::string_view key, Enum Owner::* member)
    {
        return Append(key, std::make_shared<detail::NamedField<T, Enum>>(member));
    }

    /// A value behind two functions. Without a setter it is written, and skipped when read.
    template <class Getter, class Setter = std::nullptr_t>
    Field& Property(std::string_view key, Getter get, Setter set = nullptr)
    {
        return Append(key, std::make_shared<detail::PropertyField<T, Getter, Setter>>(get, set));
    }

    /// A key with a shape of its own. Without a writer it is only read. It takes no part in cloning.
    Field& Custom(std::string_view key, void (*read)(T&, const JsonReader&),
                  void (*write)(const T&, JsonWriter&) = nullptr)
    {
        return Append(key, std::make_shared<detail::CustomField<T>>(read, write));
    }

    /// The key that tells the classes of a family apart, where no member keeps it. It is only read.
    void Tag(std::string_view key)
    {
        Custom(key, [](T&, const JsonReader&) {});
    }

    /// The keys and hooks of a base class, at this place in the order.
    template <class Base>
    void Include()
    {
        Append(FieldsOf<Base>(), [](void* object) -> void* { return static_cast<Base*>(static_cast<T*>(object)); });
    }

    /// Runs when an object and all inside it have been read. What it throws is reported with the object's path.
    template <class Hook>
    void AfterRead(Hook hook)
    {
        _afterRead.push_back([hook](void* object) { std::invoke(hook, *static_cast<T*>(object)); });
    }
};

template <class T>
concept Described = requires { detail::DescribedClass(&T::Describe); };

template <class T>
const FieldTable& FieldsOf()
{
    static const Fields<T> table = [] {
        Fields<T> fields;
        if constexpr (requires { T::Describe(fields); })
            T::Describe(fields);
        else if constexpr (Described<T>)
            fields.template Include<std::remove_pointer_t<decltype(detail::DescribedClass(&T::Describe))>>();
        return fields;
    }();
    return table;
}

/// Null leaves the object as it is.
template <Described T>
struct JsonCodec<T> {
    static void Read(const JsonReader& in, T& value)
    {
        if (!in.IsNull())
            FieldsOf<T>().Read(in, &value);
    }

    static void Write(JsonWriter& out, const T& value)
    {
        if constexpr (std::default_initializable<T>) {
            if (out.Options().omitDefaults) {
                const T defaults{};
                return FieldsOf<T>().Write(out, &value, &defaults);
            }
        }
        FieldsOf<T>().Write(out, &value, nullptr);
    }

    static void Remap(T& value, const CloneMap& clones) { FieldsOf<T>().Remap(&value, clones); }
};

/// The classes that a `shared_ptr<Base>` may hold. Each reads the whole element, the tag included:
///
///     void Reward::DescribeFamily(Family<Reward>& family)
///     {
///         family.TagKey("type");
///         family.Add<MoneyReward>("money");
///     }
template <class Base>
class Family : public FamilyTable {
public:
    /// `tag` is a text, or a value of an enumeration, which then is read by name or number.
    template <class Derived, class Tag>
    void Add(Tag tag)
    {
        Kind kind{.type = &typeid(Derived)};
        if constexpr (std::is_enum_v<Tag>) {
            kind.name = EnumName(tag);
            kind.number = static_cast<int>(tag);
        } else {
            kind.name = tag;
        }
        kind.read = [](const JsonReader& in) -> std::shared_ptr<void> {
            auto object = std::make_shared<Derived>();
            in.Read(*object);
            return std::shared_ptr<Base>(std::move(object));
        };
        kind.write = [](JsonWriter& out, const void* object) { out.Write(*static_cast<const Derived*>(object)); };
        _kinds.push_back(std::move(kind));
    }

    static const Family& Get()
    {
        static const Family family = [] {
            Family made;
            Base::DescribeFamily(made);
            return made;
        }();
        return family;
    }
};

/// An owning pointer: null empties it, an object that it holds is filled in place, and otherwise one is made.
template <class Pointer>
    requires requires(Pointer pointer) {
        typename Pointer::element_type;
        pointer.reset();
    }
struct JsonCodec<Pointer> {
    using T = std::remove_const_t<typename Pointer::element_type>;

    static void Read(const JsonReader& in, Pointer& pointer)
    {
        if (in.IsNull()) {
            pointer.reset();
        } else if constexpr (HeadOfFamily<T>) {
            pointer = std::static_pointer_cast<T>(Family<T>::Get().Read(in));
        } else {
            if (!pointer)
                pointer = std::make_unique<T>();
            in.Read(*pointer);
        }
    }

    static void Write(JsonWriter& out, const Pointer& pointer)
    {
        if (!pointer) {
            out.Null();
        } else if constexpr (HeadOfFamily<T>) {
            const T& object = *pointer;
            Family<T>::Get().Write(out, dynamic_cast<const void*>(&object), typeid(object));
        } else {
            out.Write(*pointer);
        }
    }
};

/// Fills `target` in place from a parsed document. Throws `JsonError`.
template <class T>
void PopulateJson(T& target, const Json& document, const ReadOptions& options)
{
    const JsonReader in(document, options);
    if (in.IsNull())
        in.Fail("the document is empty");
    in.Read(target);
}

/// Fills `target` in place from the text of `file`. Throws `JsonError`.
template <class T>
void PopulateJson(T& target, std::string_view text, std::string_view file)
{
    PopulateJson(target, Json::Parse(text, file), ReadOptions{file});
}

template <class T>
T ReadJson(std::string_view text, std::string_view file)
{
    T value{};
    PopulateJson(value, text, file);
    return value;
}

template <class T>
std::string WriteJson(const T& value, WriteOptions options = {})
{
    JsonWriter out(options);
    out.Write(value);
    return out.TakeText();
}

} // namespace engine
