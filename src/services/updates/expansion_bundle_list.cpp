/*
 * Reads the server's list of bundles into structs and picks out the ones that belong to a given
 * pack.
 */
#include "services/updates/expansion_bundle_list.h"

#include "engine/json/fields.h"
#include "engine/storage/file_system.h"

namespace game {

void ExpansionBundle::Describe(engine::Fields<ExpansionBundle>& fields)
{
    fields.Add("Folder", &ExpansionBundle::Folder);
    fields.Add("FileName", &ExpansionBundle::FileName);
    fields.Add("Size", &ExpansionBundle::Size);
    // The name is later joined to the download folder's path, so one with path parts could lead
    // outside that folder.
    fields.AfterRead([](const ExpansionBundle& bundle) {
        if (!engine::IsPlainFileName(bundle.FileName))
            throw std::runtime_error("FileName is not a plain file name");
    });
}

void ExpansionBundleList::Describe(engine::Fields<ExpansionBundleList>& fields)
{
    fields.Add("List", &ExpansionBundleList::List);
}

// Returns copies in the order of the list, or an empty vector when no bundle has that folder.
std::vector<ExpansionBundle> ExpansionBundleList::GetBundle(std::string_view expansionName) const
{
    std::vector<ExpansionBundle> bundles;
    std::ranges::copy_if(List, std::back_inserter(bundles),
                         [expansionName](const ExpansionBundle& bundle) { return bundle.Folder == expansionName; });
    return bundles;
}

} // namespace game
