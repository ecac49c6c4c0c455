#include "engine/tween/tween_player.h"

#include "engine/base/log.h"
#include "engine/tween/tween_state.h"

namespace engine {

using detail::TweenState;

void TweenPlayer::Advance(double seconds)
{
    const std::size_t older = _entries.size();
    for (std::size_t i = 0; i < _entries.size(); ++i) {
        TweenState& tween = *_entries[i].tween;
        // A tween that follows another takes up the time that one left over. A chain of them, such as a fall from
        // cell to cell, so keeps an even speed at any frame rate.
        if (i < older)
            Step(tween, seconds);
        else if (_entries[i].headStart > 0 && tween.TotalSeconds() > 0)
            Step(tween, _entries[i].headStart);
    }
    _stepping = nullptr;

    // Waking those who wait may make new tweens, so it comes before the list is tidied.
    for (std::size_t i = 0; i < _entries.size(); ++i)
        if (!_entries[i].tween->IsAlive())
            _entries[i].tween->Kill();
    std::erase_if(_entries, [](const Entry& entry) { return !entry.tween->IsAlive() || entry.tween->IsNested(); });
}

void TweenPlayer::Step(TweenState& tween, double seconds)
{
    if (!tween.IsPlaying() || tween.IsNested() || !tween.IsAlive())
        return;

    _stepping = &tween;
    try {
        tween.Advance(seconds);
    } catch (...) {
        Log::Exception(std::current_exception(), "a tween");
        tween.Kill();
    }
}

Tween TweenPlayer::Add(std::shared_ptr<TweenState> tween)
{
    const bool follows = _stepping && _stepping->Progress() == 1;
    _entries.push_back({std::move(tween), follows ? _stepping->Overshoot() : 0});
    return Tween(_entries.back().tween);
}

std::vector<Tween> TweenPlayer::FindIf(const auto& matches) const
{
    std::vector<Tween> found;
    for (const Entry& entry : _entries)
        if (matches(*entry.tween) && entry.tween->IsAlive() && !entry.tween->IsNested())
            found.emplace_back(entry.tween);
    return found;
}

std::vector<Tween> TweenPlayer::Find(const Object& target) const
{
    return FindIf([&](const TweenState& tween) { return tween.Target() == &target; });
}

std::vector<Tween> TweenPlayer::Find(std::string_view id) const
{
    return FindIf([&](const TweenState& tween) { return !id.empty() && tween.settings.id == id; });
}

void TweenPlayer::Clear()
{
    std::exchange(_entries, {});
}

} // namespace engine
