#include "tools/test_components.h"

#include "core/dispatch/event_aggregator.h"
#include "engine/json/fields.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"

namespace game {
namespace {

constexpr float FirstPlaySeconds = 0.1f;
constexpr std::string_view TestDialogueId = "s1s_d1";

} // namespace

REGISTER_COMPONENT(VfxTester);
REGISTER_COMPONENT(DialogueTest);

void VfxTester::Describe(Fields<VfxTester>& fields)
{
    fields.Required("particles", &VfxTester::_particles);
    fields.Add("playRate", &VfxTester::_playRate);
}

void VfxTester::OnStarted()
{
    StartRoutine(Replay(_playRate));
}

Routine VfxTester::Replay(float playRate)
{
    co_await Wait(FirstPlaySeconds);
    while (true) {
        Play();
        co_await Wait(playRate);
    }
}

void VfxTester::Play()
{
    for (const Ref<engine::ParticleSystem>& effect : _particles) {
        if (!effect)
            continue;
        const auto systems = effect->GetNode().GetAllInChildren<engine::ParticleSystem>();
        for (engine::ParticleSystem* system : systems)
            system->Stop();
        for (engine::ParticleSystem* system : systems)
            system->Play();
    }
}

void DialogueTest::StartTestDialogue()
{
    EventAggregator::Invoke(TestDialogueCommand{std::string(TestDialogueId)});
}

} // namespace game
