/*
 * Stores the state of the player's world, mostly as lists searched by id: key objects with their
 * stage, switched effects, open zones and unlocked visuals. The methods here replace a known entry
 * or leave it alone, and append an unknown one, so they add no id twice. Of the changes made here,
 * those that go through ChangeItemState raise a signal; the others are silent.
 */
#include "model/state/user_world_data.h"

#include "engine/json/fields.h"
#include "model/lookup.h"

namespace game {
namespace {

template <class Item>
void ReplaceOrAppend(std::vector<Item>& items, Item item)
{
    // A known entry is overwritten where it stands, so the order of the list is kept. An append
    // may move the whole list in memory, which ends pointers from earlier look-ups.
    if (Item* known = FindBy(items, &Item::Id, item.Id))
        *known = std::move(item);
    else
        items.push_back(std::move(item));
}

} // namespace

void UpgradeData::Describe(Fields<UpgradeData>& fields)
{
    fields.Add("UpgradeId", &UpgradeData::UpgradeId);
    fields.Add("CurrentVisual", &UpgradeData::CurrentVisual);
}

void UserWorldItemData::Describe(Fields<UserWorldItemData>& fields)
{
    fields.Add("Id", &UserWorldItemData::Id);
    fields.Add("UpgradeData", &UserWorldItemData::UpgradeData);
}

void GlobalEffectItemData::Describe(Fields<GlobalEffectItemData>& fields)
{
    fields.Add("Id", &GlobalEffectItemData::Id);
    fields.Add("On", &GlobalEffectItemData::On);
}

void UserUnlockVisualData::Describe(Fields<UserUnlockVisualData>& fields)
{
    fields.Add("id", &UserUnlockVisualData::id);
    fields.Add("receiptTime", &UserUnlockVisualData::receiptTime);
}

void CameraPosition::Describe(Fields<CameraPosition>& fields)
{
    fields.Add("X", &CameraPosition::X);
    fields.Add("Y", &CameraPosition::Y);
    fields.Add("Zoom", &CameraPosition::Zoom);
    // Worked out from the three numbers above, with no stored flag behind it.
    fields.Property("IsDefault", &CameraPosition::IsDefault);
}

void UserWorldData::Describe(Fields<UserWorldData>& fields)
{
    fields.Add("UnlockedVisuals", &UserWorldData::UnlockedVisuals);
    fields.Add("WeatherType", &UserWorldData::WeatherType);
    fields.Add("globalEffectType", &UserWorldData::globalEffectType);
    fields.Add("globalEffectTypeVisual", &UserWorldData::globalEffectTypeVisual);
    fields.Add("CameraPosition", &UserWorldData::CameraPosition);
    fields.Add("ItemsData", &UserWorldData::_items);
    fields.Add("GlobalEffects", &UserWorldData::_globalEffects);
    fields.Add("UnlockedZones", &UserWorldData::_unlockedZones);
}

const UserWorldItemData* UserWorldData::GetItem(std::string_view id) const
{
    return FindBy(_items, &UserWorldItemData::Id, id);
}

void UserWorldData::AddItem(std::string objectId, int upgradeId, int visualId)
{
    ChangeItemState({std::move(objectId), game::UpgradeData{upgradeId, visualId}});
}

void UserWorldData::ChangeItemState(UserWorldItemData item)
{
    // The id is copied before the item is moved away, since the listeners need it afterwards. They
    // are told last, so that a look-up from a listener finds the new stage.
    const std::string id = item.Id;
    ReplaceOrAppend(_items, std::move(item));
    Upgrade.Raise(id);
}

void UserWorldData::ClearItems()
{
    // The entries stay in the list and get stage 0 with visual 0, also those that had no stage
    // before.
    for (UserWorldItemData& item : _items)
        item.UpgradeData.emplace();
}

void UserWorldData::RemoveItem(std::string_view objectId)
{
    std::erase_if(_items, [objectId](const UserWorldItemData& item) { return item.Id == objectId; });
}

const GlobalEffectItemData* UserWorldData::GetLightItem(std::string_view id) const
{
    return FindBy(_globalEffects, &GlobalEffectItemData::Id, id);
}

void UserWorldData::ChangeGlobalEffect(GlobalEffectItemData item)
{
    ReplaceOrAppend(_globalEffects, std::move(item));
}

void UserWorldData::UnlockZone(const std::string& id, bool isLock)
{
    // Locking a zone that is not in the list, or unlocking one that is, changes nothing, so the
    // call can be repeated.
    const auto found = std::ranges::find(_unlockedZones, id);
    if (isLock && found != _unlockedZones.end())
        _unlockedZones.erase(found);
    else if (!isLock && found == _unlockedZones.end())
        _unlockedZones.push_back(id);
}

bool UserWorldData::HasUnlockVisual(std::string_view id) const
{
    return FindBy(UnlockedVisuals, &UserUnlockVisualData::id, id) != nullptr;
}

bool UserWorldData::UnlockVisual(std::string id, std::int64_t time)
{
    // A second unlock is refused, which keeps the time of the first one.
    if (HasUnlockVisual(id)) {
        Log::Warning("{} already unlocked", id);
        return false;
    }
    // Logged before the push, because the id is moved from there.
    Log::Warning("{} unlocked", id);
    UnlockedVisuals.push_back({std::move(id), time});
    return true;
}

std::int64_t UserWorldData::GetUnlockVisualTime(std::string_view id) const
{
    const auto* visual = FindBy(UnlockedVisuals, &UserUnlockVisualData::id, id);
    return visual ? visual->receiptTime : 0;
}

void UserWorldData::ChangeCameraPosition(Vec2 position)
{
    // The zoom is left as it was; it has its own setter.
    CameraPosition.X = position.x;
    CameraPosition.Y = position.y;
}

} // namespace game
