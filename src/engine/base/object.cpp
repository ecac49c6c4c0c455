/*
 * Keeps the shared life flag through which references learn that their target is gone.
 */
#include "engine/base/object.h"

#include "engine/base/type_name.h"

namespace engine {
namespace {

std::string PointeeName(const std::type_info& pointerType)
{
    std::string name = TypeName(pointerType);
    // Drops the `*` that ends the name of a pointer type.
    name.pop_back();
    return name;
}

} // namespace

Object::~Object()
{
    if (_life)
        *_life = Life::Freed;
}

std::shared_ptr<const Life> Object::Lifeline() const
{
    if (!_life)
        _life = std::make_shared<Life>(Life::Alive);
    return _life;
}

void Object::MarkDestroyed()
{
    // Creates the flag if nobody has asked for it yet, so that `IsDestroyed` holds from here on.
    Lifeline();
    *_life = Life::Destroyed;
}

EmptyRefError::EmptyRefError(const std::type_info& pointerType)
    : logic_error("followed an empty reference to " + PointeeName(pointerType))
{
}

} // namespace engine
