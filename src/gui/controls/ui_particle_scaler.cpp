/*
 * Collects the nodes of the particle systems below this one once, at creation, and gives each a
 * uniform local scale on every update: the measured height over the canvas's reference height, or
 * 1.
 */
#include "gui/controls/ui_particle_scaler.h"

#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/registry.h"
#include "engine/ui/canvas.h"

namespace game {

REGISTER_COMPONENT(UIParticleScaler);

void UIParticleScaler::Describe(Fields<UIParticleScaler>& fields)
{
    fields.Add("isWorld", &UIParticleScaler::_isWorld);
    fields.Add("isNotChange", &UIParticleScaler::_isNotChange);
}

void UIParticleScaler::OnCreated()
{
    // Systems added below later are not picked up.
    for (const auto* system : GetNode().GetAllInChildren<engine::ParticleSystem>())
        _particles.emplace_back(system->GetNode());
}

void UIParticleScaler::Update()
{
    const float height = _isWorld ? Ref(Camera::Main())->Size() * 2 : float(engine::Screen::Current().Height());
    // Empty references are passed over. A height twice the reference gives a scale of 2.
    for (const Ref<Node>& node : _particles)
        if (node)
            node->SetLocalScale(_isNotChange ? 1 : height / Canvas::ReferenceSize.y);
}

} // namespace game
