/*
 * Shows one preview character at a time in a container node, turns and walks it by the keys, and
 * plays animations on it. ChangeCharacter destroys the node shown and CreateCharacter instantiates
 * the next template with a ModelController on it, whose Ready is passed on as CharacterReady.
 * Walking moves the container and not the character's own node, so the next character stands where
 * the last one walked to. The personages live in the document, and each start fills the animation
 * list of the one shown.
 */
#include "worldeditor/editor_characters_controller.h"

#include "engine/base/enum_names.h"
#include "engine/clips/clip_player.h"
#include "engine/input/input.h"
#include "engine/platform/engine.h"
#include "engine/puppet/puppet.h"
#include "engine/scene/node.h"
#include "engine/scene/template.h"
#include "model/story/animation_key.h"
#include "world/characters/character.h"
#include "worldeditor/editor_data.h"
#include "worldeditor/model/editor_model.h"
#include "worldeditor/world_view_controller.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace editor {
namespace {

using engine::Key;

/// The prefix of the world's character templates, which the personages' ids leave out.
constexpr std::string_view CharacterPrefix = "Character_";

// Points into the document's own list, or is null for an unknown id. Callers use it at once, since
// a change to the list can leave it dangling.
PersonageModel* FindPersonage(EditorModel& document, std::string_view id)
{
    auto& personages = document.Personages();
    const auto found = std::ranges::find(personages, id, &PersonageModel::ID);
    return found == personages.end() ? nullptr : &*found;
}

} // namespace

ModelController::ModelController(Node& container, EditorData& data, EditorModel& document,
                                 std::function<bool()> keysFree)
    : _container(container), _data(data), _document(document), _keysFree(std::move(keysFree))
{
}

void ModelController::SetModel(const PersonageModel* personage)
{
    // The speed is copied, so a later change of the personage's MoveSpeed is not seen until
    // SetModel is called again.
    if (personage)
        baseSpeed = personage->MoveSpeed;
}

void ModelController::OnCreated()
{
    _character = GetNode().Require<game::Character>();
    // A flat figure has no puppet, so this may be null, and the uses below check it.
    _puppet = GetNode().GetInChildren<engine::Puppet>();
}

void ModelController::OnStarted()
{
    // The list is filled before Ready is raised, so that listeners of CharacterReady can read it
    // at once.
    FillAnimations();
    _character->CharacterAnimationController().PlayAnimation(game::AnimationKey::Idle);
    Ready.Raise();
}

void ModelController::FillAnimations()
{
    PersonageModel* personage = FindPersonage(_document, _character->UniqueId());
    if (!personage)
        return;
    const engine::ClipPlayer* flat = GetNode().GetInChildren<engine::ClipPlayer>();
    // Cleared first, or showing the same personage a second time would list its keys twice.
    personage->Animations.clear();
    for (const game::AnimationKey key : engine::EnumValues<game::AnimationKey>()) {
        const std::string name = EnumName(key);
        // The flat clip player counts only where there is no puppet. A puppet that lacks a clip
        // does not fall back on it.
        if ((_puppet && _puppet->HasClip(name)) || (!_puppet && flat && flat->HasClip(name)))
            personage->Animations.push_back(name);
    }
}

void ModelController::Walk()
{
    if (_puppet)
        _puppet->Play(EnumName(game::AnimationKey::Walk), inertia);
}

void ModelController::Idle()
{
    if (_puppet)
        _puppet->Play(EnumName(game::AnimationKey::Idle), inertia);
}

void ModelController::Update()
{
    Step(engine::Input::Current(), engine::DeltaTime());
}

void ModelController::Step(const engine::Input& input, float seconds)
{
    const bool free = !_keysFree || _keysFree();
    if (free && input.IsHeld(Key::D))
        _yaw += _data.personageRotateSpeed;
    if (free && input.IsHeld(Key::A))
        _yaw -= _data.personageRotateSpeed;
    // A release ends the walk even while the keys are another's, so that the character never walks on by itself.
    if (!_walk && free && (input.WasPressed(Key::W) || input.WasPressed(Key::S))) {
        // W wins when both keys go down in one frame. Only the release of the key that began the
        // walk ends it, so pressing the other key meanwhile changes nothing.
        _moveDirection = input.WasPressed(Key::W) ? 1 : -1;
        _walk = true;
        Walk();
    } else if (_walk && input.WasReleased(_moveDirection > 0 ? Key::W : Key::S)) {
        _walk = false;
        Idle();
    }
    // The same factor scales the step below, so the legs keep pace with the ground covered.
    if (_puppet)
        _puppet->SetTimeScale(_data.personageSpeed);

    game::Character& character = *_character;
    Node& turned = character.RotationObject();
    if (!character.Is2dChar()) {
        const Vec3 angles = turned.LocalEulerAngles();
        turned.SetLocalEulerAngles({angles.x, _yaw, angles.z});
    }
    if (!_walk || !_container)
        return;
    // At 77.5 units a second, 0.02 seconds, direction 1 and speed 1 the step is 1.55. At yaw 90
    // that moves x by 1.55, and at yaw 0 it moves y by 0.775, since height is halved.
    const float step = baseSpeed * seconds * _moveDirection * _data.personageSpeed;
    const float yaw = _yaw * std::numbers::pi_v<float> / 180;
    Node& container = *_container;
    Vec3 position = container.Position() + Vec3(step * std::sin(yaw), step * std::cos(yaw) * 0.5f, 0);
    // Depth follows height, as for the world's characters.
    position.z = position.y;
    container.SetPosition(position);
    // A flat figure never turns: it faces the way it goes.
    if (character.Is2dChar())
        if (engine::ClipPlayer* figure = turned.GetInChildren<engine::ClipPlayer>();
            figure && std::abs(std::sin(yaw)) > 0.01f) {
            Node& node = figure->GetNode();
            const Vec3 scale = node.LocalScale();
            // Taking the absolute value first sets the mirroring afresh each frame instead of
            // flipping it back and forth. Near yaw 0 or 180 the sideways part is too small, and
            // the figure keeps its last facing.
            node.SetLocalScale({step * std::sin(yaw) < 0 ? -std::abs(scale.x) : std::abs(scale.x), scale.y, scale.z});
        }
}

EditorCharactersController::EditorCharactersController(Context context) : _context(std::move(context)) {}

std::string EditorCharactersController::TemplateOf(std::string_view id)
{
    return std::string(CharacterPrefix) + std::string(id);
}

void EditorCharactersController::ChangeCharacter(std::string_view id)
{
    _context.view.MoveCameraToPoint(_context.characterContainer.Position(), 0);
    if (id == _currentCharacter) {
        // If the character is not there yet, nothing is raised here, and the Ready handler in
        // CreateCharacter reports it later.
        if (_currentModel && _currentModel->Character())
            CharacterReady.Raise(_currentCharacter);
        return;
    }
    if (!FindPersonage(_context.document, id))
        return;
    if (ModelController* shown = _currentModel.Get())
        shown->GetNode().Destroy();
    CreateCharacter(std::string(id));
}

void EditorCharactersController::ChangeAnimation(std::string_view key)
{
    ModelController* model = _currentModel.Get();
    const std::optional<game::AnimationKey> parsed = engine::ParseEnum<game::AnimationKey>(key);
    if (!model || !model->Character() || !parsed)
        return;
    model->Character()->CharacterAnimationController().PlayAnimation(*parsed);
}

void EditorCharactersController::CreateCharacter(const std::string& id)
{
    _currentCharacter = id;
    Node& container = _context.characterContainer;
    Node& node = engine::Instantiate(TemplateOf(id), container);
    node.SetLocalPosition({0, 0, 0});
    node.SetLocalEulerAngles({0, 0, 0});
    node.SetLayer(container.Layer());
    auto& model = node.Add<ModelController>(container, _context.data, _context.document, _context.keysFree);
    model.SetModel(FindPersonage(_context.document, id));
    _currentModel = model;
    _context.data.ModelController = model;
    model.Ready.Connect(this, [this, id] {
        // The id is captured by value, so a character replaced before it started is not reported
        // as the current one.
        if (_currentCharacter == id)
            CharacterReady.Raise(id);
    });
}

} // namespace editor
