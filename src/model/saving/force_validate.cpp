/*
 * Keeps the flag as the mere presence of a settings key: `IsSet` ignores the stored 1, so clearing
 * must delete the key, not write 0.
 */
#include "model/saving/force_validate.h"

#include "engine/storage/settings_store.h"

namespace game {
namespace {

constexpr std::string_view Key = "ForceValidate";

} // namespace

bool ForceValidate::IsSet()
{
    return engine::SettingsStore::Current().HasKey(Key);
}

void ForceValidate::Set()
{
    engine::SettingsStore::Current().SetInt(Key, 1);
}

void ForceValidate::Clear()
{
    if (IsSet())
        engine::SettingsStore::Current().DeleteKey(Key);
}

} // namespace game
