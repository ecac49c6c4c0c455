#pragma once

#include "engine/base/enum_names.h"
#include "engine/base/log.h"
#include "engine/base/math.h"
#include "engine/base/object.h"
#include "engine/base/routine.h"
#include "engine/base/signal.h"
#include "engine/base/task.h"
#include "engine/json/fields_fwd.h"
#include "engine/time/scheduler.h"

// The engine's everyday words, which game code uses without their namespace. Classes that are only declared here still
// need their own header where they are used.
namespace engine {
class Button;
class Camera;
class Canvas;
class CanvasGroup;
class Component;
class Image;
class Label;
class Node;
class SpriteRenderer;
class Template;
class Toggle;
} // namespace engine

namespace game {

using engine::Button;
using engine::Camera;
using engine::Canvas;
using engine::CanvasGroup;
using engine::Color;
using engine::Component;
using engine::Delay;
using engine::EnumName;
using engine::Fields;
using engine::Image;
using engine::Label;
using engine::Log;
using engine::NextFrame;
using engine::Node;
using engine::Object;
using engine::Rect;
using engine::Ref;
using engine::Routine;
using engine::RoutineHandle;
using engine::Signal;
using engine::SpriteRenderer;
using engine::Task;
using engine::TaskSource;
using engine::Template;
using engine::Toggle;
using engine::Vec2;
using engine::Vec3;
using engine::Wait;
using engine::WaitUntil;

} // namespace game
