#pragma once

#include "engine/json/fields_fwd.h"

#include <string>
#include <string_view>
#include <vector>

namespace game {

/// One file of an expansion pack.
struct ExpansionBundle {
    static void Describe(engine::Fields<ExpansionBundle>& fields);

    /// The id of its pack.
    std::string Folder;
    /// Its name on the server and on disk. Reading refuses any but a plain file name.
    std::string FileName;
    /// In megabytes, for display only.
    float Size = 0;
};

/// The server's "list.json".
struct ExpansionBundleList {
    static void Describe(engine::Fields<ExpansionBundleList>& fields);

    std::vector<ExpansionBundle> GetBundle(std::string_view expansionName) const;

    std::vector<ExpansionBundle> List;
};

} // namespace game
