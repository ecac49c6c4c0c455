#pragma once

#include "engine/scene/component.h"
#include "worldeditor/vocabulary.h"

#include <functional>
#include <string>
#include <string_view>

namespace engine {
class Input;
class Puppet;
} // namespace engine

namespace game {
class Character;
}

namespace editor {

class EditorData;
class EditorModel;
class WorldViewController;
struct PersonageModel;

/// Walks and turns the preview character by the keys, and switches its figure between walking and standing.
class ModelController final : public Component {
public:
    /// `keysFree` answers whether the keys are the character's this frame: no field typed into, no Control held.
    ModelController(Node& container, EditorData& data, EditorModel& document, std::function<bool()> keysFree);

    /// Walks at the personage's speed; without one, at the speed it has.
    void SetModel(const PersonageModel* personage);
    void Walk();
    void Idle();

    /// World units a second while walking, before the working state's speed.
    float baseSpeed = 77.5f;
    /// Seconds of the cross-fade between walking and standing.
    float inertia = 0.2f;
    bool IsWalking() const { return _walk; }
    /// Null until it has started.
    game::Character* Character() const { return _character.Get(); }

    /// Raised once it has started: its idle plays and its personage lists its animations.
    Signal<> Ready;

private:
    void OnCreated() override;
    void OnStarted() override;
    void Update() override;
    /// The character's personage is given the keys that its clips play.
    void FillAnimations();
    void Step(const engine::Input& input, float seconds);

    Ref<Node> _container;
    EditorData& _data;
    EditorModel& _document;
    std::function<bool()> _keysFree;
    Ref<game::Character> _character;
    Ref<engine::Puppet> _puppet;
    bool _walk = false;
    float _moveDirection = 1;
    /// Degrees clockwise from up the screen: the way it walks, which a person's figure turns to.
    float _yaw = 0;
};

/// The preview character: one of the world's characters at a spot of its own west of the island, where the designer
/// sees its figure, walks it and plays its animations. It is the editor's alone, and is never saved.
class EditorCharactersController final : public Object {
public:
    struct Context {
        /// Where the character stands; it walks with the character and is sorted by depth as the world's characters.
        Node& characterContainer;
        WorldViewController& view;
        EditorModel& document;
        EditorData& data;
        std::function<bool()> keysFree;
    };

    explicit EditorCharactersController(Context context);

    /// The template of a preview character: its personage's id after the world's prefix.
    static std::string TemplateOf(std::string_view id);

    /// Brings the camera to the spot, and shows the character of that personage id there unless it already stands
    /// there; a name that is no preview character only moves the camera.
    void ChangeCharacter(std::string_view id);
    /// Plays the animation key of that name on the character shown; a name that is no key does nothing.
    void ChangeAnimation(std::string_view key);

    /// The id of the character shown; empty before the first.
    const std::string& CurrentCharacter() const { return _currentCharacter; }
    ModelController* CurrentModel() const { return _currentModel.Get(); }
    Node& CharacterContainer() const { return _context.characterContainer; }

    /// Raised once the character asked for stands and its animation list is filled; at once for the one shown.
    Signal<const std::string&> CharacterReady;

private:
    void CreateCharacter(const std::string& id);

    Context _context;
    std::string _currentCharacter;
    Ref<ModelController> _currentModel;
};

} // namespace editor
