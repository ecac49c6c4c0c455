#pragma once

#include <algorithm>
#include <charconv>
#include <string>
#include <string_view>
#include <vector>

namespace editor {

/// The number that follows `prefix` in the id, or 0 for an id of another form.
inline long NumberAfter(std::string_view id, std::string_view prefix)
{
    if (!id.starts_with(prefix))
        return 0;
    const std::string_view digits = id.substr(prefix.size());
    long number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    return error == std::errc() && end == digits.data() + digits.size() ? number : 0;
}

/// `prefix` and one more than the largest number that follows it in the models' ids and in `elsewhere`, the ids that
/// files outside the document hold: "Sort_1001" after "Sort_1000". Ids of another form are passed over.
template <class Models>
std::string NextNumberedId(const Models& models, std::string_view prefix,
                           const std::vector<std::string>& elsewhere = {})
{
    long largest = 0;
    for (const auto& model : models)
        largest = std::max(largest, NumberAfter(model->ID, prefix));
    for (const std::string& id : elsewhere)
        largest = std::max(largest, NumberAfter(id, prefix));
    return std::string(prefix) + std::to_string(largest + 1);
}

} // namespace editor
