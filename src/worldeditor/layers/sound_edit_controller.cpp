/*
 * Shows the document's sounds as speaker views under one container and plays clips on request.
 * SetContainers has to run before Build or any other call that makes a view, because ApplySound
 * throws without a container. Adding and removing pass the document list together with a callback
 * that makes or destroys the view, so list and views change in one call.
 */
#include "worldeditor/layers/sound_edit_controller.h"

#include "core/resources/resource_manager.h"
#include "core/sound/sound_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/node.h"
#include "engine/scene/template.h"
#include "engine/text/text_renderer.h"
#include "model/world/world_model.h"
#include "worldeditor/layers/document_list.h"
#include "worldeditor/layers/layer_views.h"
#include "worldeditor/model/editor_model.h"

#include <algorithm>

namespace editor {
REGISTER_EDITOR_LAYER(EditableType::Sound, SoundEditController);

namespace {

constexpr std::string_view SoundView = "SoundComponent";

} // namespace

void SoundObject::Init(std::shared_ptr<const game::SoundModel> soundModel,
                       std::shared_ptr<const engine::AudioClip> clip)
{
    // The view shares the model but copies its fields onto the node and audio source, so a later
    // change to the model shows only after Rebuild.
    _soundModel = std::move(soundModel);
    SetId(_soundModel->ID);
    SetObjectType(game::OBJECT_TYPE::ABOVE);
    GetNode().SetName(_soundModel->ID);
    GetNode().SetLocalPosition({_soundModel->Position, 0});
    engine::AudioSource& source = AudioSource();
    source.SetPlayOnAwake(false);
    source.SetLoop(_soundModel->Loop);
    source.SetRange(_soundModel->MinMaxDistance.x, _soundModel->MinMaxDistance.y);
    source.SetGroup(game::SoundManager::GetAudioMixer(_soundModel->MixerType));
    source.SetClip(std::move(clip));
    if (engine::Node* label = GetNode().Find("Id"))
        label->Require<engine::TextRenderer>().SetText(_soundModel->ID);
}

engine::AudioSource& SoundObject::AudioSource() const
{
    return GetNode().Require<engine::AudioSource>();
}

SoundEditController::SoundEditController(const EditorLayerContext& context)
    : _sounds(context.document.WorldModel().Sounds), _clips(context.resources), _visibility(context.data)
{
}

void SoundEditController::SetContainers(const EditorContainers& containers)
{
    _container = containers.sounds;
    _visibility.Follow(HideType::Sounds, containers.sounds);
}

engine::Task<> SoundEditController::Build()
{
    // Views are appended without dropping earlier ones, so a second Build needs Clear first or
    // each sound is listed twice in _views.
    for (const auto& sound : _sounds)
        ApplySound(sound);
    _visibility.Apply();
    co_return;
}

void SoundEditController::Clear()
{
    _views.clear();
}

std::vector<game::BaseEditorObject*> SoundEditController::GetObjectsByIndex(Vec2) const
{
    return {};
}

std::shared_ptr<const engine::AudioClip> SoundEditController::ClipOf(std::string_view name) const
{
    // Without a resource manager or a name the manager is not asked; the null goes on to Init, and
    // the speaker still appears.
    return _clips && !name.empty() ? _clips->GetSoundByName(name) : nullptr;
}

SoundObject& SoundEditController::ApplySound(std::shared_ptr<game::SoundModel> soundModel)
{
    if (!_container)
        throw std::logic_error("the sounds have no layer to live on");
    SoundObject& view = engine::Instantiate(SoundView, *_container).Add<SoundObject>();
    // The pointer is copied here, not moved: the other argument reads soundModel->AudioClip, and
    // the order in which arguments are evaluated is unspecified.
    view.Init(soundModel, ClipOf(soundModel->AudioClip));
    _views.emplace_back(view);
    return view;
}

bool SoundEditController::AddSound(std::shared_ptr<game::SoundModel> soundModel)
{
    return AddShown(_sounds, std::move(soundModel), [this](auto listed) { ApplySound(std::move(listed)); });
}

bool SoundEditController::RemoveSound(const game::SoundModel& soundModel)
{
    return RemoveShown(_sounds, soundModel, [this](const auto& gone) { DestroyViews(gone); });
}

void SoundEditController::Rebuild(const game::SoundModel& soundModel)
{
    // The new view goes to the end of _views while the document keeps its order: with views A, B,
    // C, rebuilding A gives B, C, A. A model that is not listed changes nothing.
    if (auto listed = Listed(_sounds, soundModel)) {
        DestroyViews(*listed);
        ApplySound(std::move(listed));
    }
}

void SoundEditController::DestroyViews(const game::SoundModel& soundModel)
{
    DestroyViewsOf(_views, soundModel, &SoundObject::SoundModel);
}

engine::AudioSource* SoundEditController::Audition(std::string_view clip)
{
    std::shared_ptr<const engine::AudioClip> loaded = ClipOf(clip);
    if (!loaded || !_container) {
        Log::Warning("{}: no clip \"{}\" to hear", File, clip);
        return nullptr;
    }
    // Beside the layer rather than in it, so that hiding the speakers does not silence what is being heard.
    Node& beside = _container->Parent() ? *_container->Parent() : *_container;
    // Each call makes a new node that is not recorded in _views, so neither Clear nor Rebuild
    // reaches it; the returned source is the caller's handle for stopping it.
    Node& node = beside.AddChild(fmt::format("Audition {}", clip));
    auto& source = node.Add<engine::AudioSource>();
    source.SetGroup(game::SoundManager::GetAudioMixer(game::AudioMixerType::Sound));
    source.SetClip(std::move(loaded));
    source.Play();
    return &source;
}

std::vector<SoundObject*> SoundEditController::Views() const
{
    return Standing(_views);
}

} // namespace editor
