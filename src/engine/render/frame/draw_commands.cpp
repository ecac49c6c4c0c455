#include "engine/render/frame/draw_commands.h"

#include <algorithm>
#include <ranges>

namespace engine {
namespace {

/// Whether the command only draws lists, shows the window or frees what nothing uses, so that doing it again changes no
/// pixel.
bool Repeatable(const DrawCommand& command)
{
    return std::holds_alternative<command::Draw>(command) || std::holds_alternative<command::Present>(command) ||
           std::holds_alternative<command::CollectGarbage>(command);
}

/// The texture whose pixels the command sends to the graphics card, if it does: only the batches that read it can show
/// what it changes.
const Texture* SentBy(const DrawCommand& command)
{
    if (const auto* upload = std::get_if<command::Upload>(&command))
        return upload->texture.get();
    if (const auto* patch = std::get_if<command::Patch>(&command))
        return patch->texture.get();
    return nullptr;
}

/// Whether the batch reads a texture that `sent` names, as its own or as a value of its material.
template <class Named>
bool Reads(const DrawList& list, const Batch& batch, const Named& sent)
{
    return sent(batch.state.texture) || std::ranges::any_of(list.ValuesOf(batch), [&](const Shader::Value& value) {
               const auto* texture = std::get_if<TexturePtr>(&value);
               return texture && sent(texture->get());
           });
}

/// Whether the command leaves pixels where it is carried out.
bool Shows(const DrawCommand& command)
{
    return std::holds_alternative<command::Draw>(command) || std::holds_alternative<command::Present>(command);
}

bool SameDraw(const DrawCommand& a, const DrawCommand& b)
{
    if (a.index() != b.index())
        return false;
    const auto* draw = std::get_if<command::Draw>(&a);
    if (!draw)
        return true;
    const command::Draw& other = std::get<command::Draw>(b);
    RenderPass pass = draw->pass;
    if (!draw->list->ReadsTime())
        pass.seconds = other.pass.seconds;
    return pass == other.pass && draw->list->DrawsTheSameAs(*other.list);
}

/// A frame that changes more of the picture than this is drawn whole. Each box costs a trip through the frame's
/// triangles, but on a software renderer that is little beside the pixels it spares: a level in mid-cascade drawn in
/// part up to this share took a sixth less time a frame than drawn in part only up to 0.6.
constexpr double MostDamagedShare = 0.95;

} // namespace

bool DrawCommands::LimitToChangesSince(const DrawCommands& other, bool kept)
{
    _damage = Damage();
    _sent.clear();
    for (const DrawCommand& command : _commands) {
        if (const Texture* texture = SentBy(command))
            _sent.push_back(texture);
        else if (!Repeatable(command))
            return false;
    }
    const auto sent = [&](const Texture* texture) {
        return texture && std::ranges::find(_sent, texture) != _sent.end();
    };
    auto draws = _commands | std::views::filter(Shows);
    auto drawn = other._commands | std::views::filter(Shows);
    if (std::ranges::distance(draws) != std::ranges::distance(drawn))
        return false;
    glm::ivec2 windowSize{0};
    for (auto [now, was] = std::pair(draws.begin(), drawn.begin()); now != draws.end(); ++now, ++was) {
        if (now->index() != was->index())
            return false;
        const auto* draw = std::get_if<command::Draw>(&*now);
        if (!draw)
            continue;
        const command::Draw& before = std::get<command::Draw>(*was);
        // What goes into a target must be as it was, since the window may show it anywhere.
        if (draw->pass.target) {
            if (!SameDraw(*now, *was) || std::ranges::any_of(draw->list->Batches(), [&](const Batch& batch) {
                    return Reads(*draw->list, batch, sent);
                }))
                return false;
            continue;
        }
        const RenderPass& pass = draw->pass;
        // A shader that reads the picture beneath it may read it anywhere, and the boxes are drawn one at a time.
        if (pass.targetSize != before.pass.targetSize || pass.scissor != before.pass.scissor ||
            draw->list->ReadsScreen())
            return false;
        windowSize = pass.targetSize;
        _damage.SetView(pass.view, pass.targetSize, pass.scissor);
        _damage.SetMost((long long)(MostDamagedShare * double(windowSize.x) * double(windowSize.y)));
        // A pass whose view moved or whose clearing changed draws all of its pixels anew; a scissored one no more.
        if (pass.view != before.pass.view || pass.clearColor != before.pass.clearColor) {
            _damage.AddDrawn();
            if (_damage.IsAll())
                return false;
            continue;
        }
        draw->list->AddChangesSince(*before.list, draw->pass.seconds != before.pass.seconds, _damage);
        // A texture sent anew changes what every batch that reads it shows, though the lists are alike.
        for (const Batch& batch : draw->list->Batches())
            if (Reads(*draw->list, batch, sent))
                _damage.AddWorld(batch.min, batch.max);
        if (_damage.IsAll())
            return false;
    }
    if (windowSize == glm::ivec2(0) ||
        double(_damage.Area()) > MostDamagedShare * double(windowSize.x) * double(windowSize.y))
        return false;
    if (!kept)
        _damage.AddAll();
    for (DrawCommand& command : _commands)
        if (auto* draw = std::get_if<command::Draw>(&command); draw && !draw->pass.target)
            draw->damage = &_damage;
    return true;
}

bool DrawCommands::OnlyAsks() const
{
    return std::ranges::all_of(_commands, [](const DrawCommand& command) {
        return std::holds_alternative<command::Finish>(command) || std::holds_alternative<command::Compile>(command) ||
               std::holds_alternative<command::Describe>(command) || std::holds_alternative<command::Read>(command);
    });
}

void DrawCommands::Clear()
{
    _commands.clear();
    for (std::size_t i = 0; i < _listsUsed; ++i)
        _lists[i]->Clear();
    _listsUsed = 0;
}

bool DrawCommands::DrawsTheSameAs(const DrawCommands& other) const
{
    // What `other` sent ahead of its drawing is on the graphics card now, as it was when it drew.
    return std::ranges::all_of(_commands, Repeatable) &&
           std::ranges::equal(_commands | std::views::filter(Shows), other._commands | std::views::filter(Shows),
                              SameDraw);
}

DrawList& DrawCommands::NewList()
{
    if (_listsUsed == _lists.size())
        _lists.push_back(std::make_unique<DrawList>());
    DrawList& list = *_lists[_listsUsed++];
    list.Clear();
    return list;
}

} // namespace engine
