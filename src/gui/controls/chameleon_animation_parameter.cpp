/*
 * Ties a reaction's clip and sound to their data fields; the sound may be left out.
 */
#include "gui/controls/chameleon_animation_parameter.h"

#include "engine/json/fields.h"

namespace game {

void ChameleonAnimationParameter::Describe(Fields<ChameleonAnimationParameter>& fields)
{
    fields.Required("clip", &ChameleonAnimationParameter::clip);
    fields.Add("sound", &ChameleonAnimationParameter::sound);
}

} // namespace game
