#pragma once

#include <charconv>
#include <string>
#include <string_view>

namespace editor {

/// `prefix` and one more than the largest number that follows it in the models' ids: "Sort_1001" after "Sort_1000".
/// Ids of another form are passed over.
template <class Models>
std::string NextNumberedId(const Models& models, std::string_view prefix)
{
    long largest = 0;
    for (const auto& model : models) {
        const std::string_view id = model->ID;
        if (!id.starts_with(prefix))
            continue;
        const std::string_view digits = id.substr(prefix.size());
        long number = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
        if (error == std::errc() && end == digits.data() + digits.size() && number > largest)
            largest = number;
    }
    return std::string(prefix) + std::to_string(largest + 1);
}

} // namespace editor
