#pragma once

#include <fmt/format.h>

#include <optional>
#include <string>
#include <string_view>

namespace editor {

/// Whether an id may be given to an element of a list: ids tell the elements of a list apart, and other elements and
/// files name them.
class IdCheck {
public:
    static constexpr std::string_view EmptyId = "an id cannot be empty";

    /// Why `id` cannot be that of an element of `elements` (shared pointers to models with an `ID`), "Light_7 is
    /// taken", or none when it can. `renamed`, if given, is the element that is to take the id, whose own id does not
    /// count.
    template <class Elements>
    static std::optional<std::string> Unique(std::string_view id, const Elements& elements,
                                             const void* renamed = nullptr)
    {
        if (id.empty())
            return std::string(EmptyId);
        for (const auto& element : elements)
            if (element && element.get() != renamed && element->ID == id)
                return fmt::format("{} is taken", id);
        return std::nullopt;
    }

    /// Why `id` cannot name a zone, whose id is also the name of its folder in the world folder, or none when it can:
    /// 1 to 64 of A-Z, a-z, 0-9, "_" and "-", not beginning "auto_save_", which names the automatic saves.
    static std::optional<std::string> ZoneFolder(std::string_view id)
    {
        if (id.empty())
            return std::string(EmptyId);
        if (id.size() > 64)
            return fmt::format("\"{}\" is longer than 64 characters", id.substr(0, 64));
        for (const char c : id)
            if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-'))
                return fmt::format("\"{}\" may hold only letters, digits, \"_\" and \"-\"", id);
        if (id.starts_with("auto_save_"))
            return fmt::format("\"{}\" begins as the automatic saves do", id);
        return std::nullopt;
    }
};

} // namespace editor
