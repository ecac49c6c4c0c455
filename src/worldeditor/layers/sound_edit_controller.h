#pragma once

#include "world/objects/world_object.h"
#include "worldeditor/layers/layer_visibility.h"
#include "worldeditor/world_editor_controller.h"

#include <memory>
#include <string_view>

namespace engine {
class AudioClip;
class AudioSource;
} // namespace engine

namespace game {
class IResourceManager;
struct SoundModel;
} // namespace game

namespace editor {

/// The editor's view of a sound: a speaker with the sound's id, standing where the sound comes from, with the sound's
/// clip and hearing distances on its audio source. It never plays by itself: a designer hears a clip by audition.
class SoundObject final : public game::BaseEditorObject {
public:
    /// Takes the model and its clip, null when it has none that loads.
    void Init(std::shared_ptr<const game::SoundModel> soundModel, std::shared_ptr<const engine::AudioClip> clip);
    const game::SoundModel& SoundModel() const { return *_soundModel; }
    engine::AudioSource& AudioSource() const;

private:
    std::shared_ptr<const game::SoundModel> _soundModel;
};

/// The editor's sounds: the document's own list, each shown as a speaker whether or not its clip loads; a sound whose
/// clip no group holds stays silent. Ctrl+F6 hides and shows them. Sounds are not found by tile.
class SoundEditController final : public BaseEditorWorldController {
public:
    static constexpr std::string_view File = "sound.json";

    explicit SoundEditController(const EditorLayerContext& context);

    void SetContainers(const EditorContainers& containers) override;
    engine::Task<> Build() override;
    void Clear() override;
    /// None: a sound stands on no tile of its own.
    std::vector<game::BaseEditorObject*> GetObjectsByIndex(Vec2 index) const override;

    const game::Elements<game::SoundModel>& Sounds() const { return _sounds; }

    SoundObject& ApplySound(std::shared_ptr<game::SoundModel> soundModel);
    /// Appends the sound to the document and shows it. False, with nothing changed, for an id listed.
    bool AddSound(std::shared_ptr<game::SoundModel> soundModel);
    /// Takes that very model out of the document, with its view. False for one not listed.
    bool RemoveSound(const game::SoundModel& soundModel);
    /// Shows the model anew after its fields changed.
    void Rebuild(const game::SoundModel& soundModel);

    /// Plays a clip by name on the sounds' mixer, on a source of its own, so that several can be heard at once. It
    /// plays until the source is stopped or destroyed; null, and nothing heard, for a clip that does not load.
    engine::AudioSource* Audition(std::string_view clip);

    /// The views standing now, in the order they were made.
    std::vector<SoundObject*> Views() const;

private:
    std::shared_ptr<const engine::AudioClip> ClipOf(std::string_view name) const;
    void DestroyViews(const game::SoundModel& soundModel);

    game::Elements<game::SoundModel>& _sounds;
    const game::IResourceManager* _clips;
    LayerVisibility _visibility;
    engine::Ref<Node> _container;
    std::vector<engine::Ref<SoundObject>> _views;
};

} // namespace editor
