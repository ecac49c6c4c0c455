#pragma once

#include "core/vocabulary.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace game {

enum class WeatherType { Rain_Light = 1, Rain_Middle, Rain_Hard, Thunder, Sunny, Storm };
enum class GlobalEffectType { Day, Night, FogLight, FogHard, None, Duskfall };

/// The stage of a key object and the look chosen for it, as indexes into its description.
struct UpgradeData {
    static void Describe(Fields<UpgradeData>& fields);

    int UpgradeId = 0;
    int CurrentVisual = 0;
};

struct UserWorldItemData {
    static void Describe(Fields<UserWorldItemData>& fields);

    std::string Id;
    /// None for an item saved without a stage: it then shows the stage that its description marks as current.
    std::optional<game::UpgradeData> UpgradeData;
};

/// A light or an effect that a scenario has switched.
struct GlobalEffectItemData {
    static void Describe(Fields<GlobalEffectItemData>& fields);

    std::string Id;
    bool On = false;
};

struct UserUnlockVisualData {
    static void Describe(Fields<UserUnlockVisualData>& fields);

    std::string id;
    std::int64_t receiptTime = 0; ///< Server local time, in milliseconds.
};

/// Where the world's camera was left.
struct CameraPosition {
    static void Describe(Fields<CameraPosition>& fields);

    /// It has never been moved.
    bool IsDefault() const { return X == 0 && Y == 0 && Zoom == 0; }

    float X = 0;
    float Y = 0;
    float Zoom = 0;
};

/// What the player has made of the resort. Look-ups answer null for none; what they answer lasts until the next change.
class UserWorldData {
public:
    static void Describe(Fields<UserWorldData>& fields);

    const std::vector<UserWorldItemData>& ItemsData() const { return _items; }
    const UserWorldItemData* GetItem(std::string_view id) const;
    /// Stores the stage of a key object, known or not, and raises `Upgrade`.
    void AddItem(std::string objectId, int upgradeId, int visualId);
    /// Puts `item` in the place of the one with its id, or adds it, and raises `Upgrade`.
    void ChangeItemState(UserWorldItemData item);
    /// Puts every key object back to its first stage.
    void ClearItems();
    /// Forgets what was stored of a key object, without telling anyone: for values that no key object can have.
    void RemoveItem(std::string_view objectId);

    const std::vector<GlobalEffectItemData>& GlobalEffects() const { return _globalEffects; }
    const GlobalEffectItemData* GetLightItem(std::string_view id) const;
    void ChangeGlobalEffect(GlobalEffectItemData item);
    /// Only tells the listeners.
    void ChangeGlobalEffect(GlobalEffectType type) const { GlobalEffectChanged.Raise(type); }

    const std::vector<std::string>& UnlockedZones() const { return _unlockedZones; }
    void UnlockZone(const std::string& id, bool isLock);

    bool HasUnlockVisual(std::string_view id) const;
    /// False when it was unlocked before.
    bool UnlockVisual(std::string id, std::int64_t time);
    /// 0 for one that is still locked.
    std::int64_t GetUnlockVisualTime(std::string_view id) const;
    /// Only tells the listeners.
    void SelectVisual(const std::string& id) const { VisualSelect.Raise(id); }

    void ChangeCameraPosition(Vec2 position);
    void ChangeCameraZoom(float zoom) { CameraPosition.Zoom = zoom; }

    std::vector<UserUnlockVisualData> UnlockedVisuals;
    game::WeatherType WeatherType{};
    GlobalEffectType globalEffectType{};
    GlobalEffectType globalEffectTypeVisual{}; ///< The one on screen, which may be behind the one that is saved.
    game::CameraPosition CameraPosition;

    Signal<GlobalEffectType> GlobalEffectChanged;
    Signal<const std::string&> Upgrade;
    Signal<const std::string&> VisualSelect;

private:
    std::vector<UserWorldItemData> _items;
    std::vector<GlobalEffectItemData> _globalEffects;
    std::vector<std::string> _unlockedZones;
};

} // namespace game
