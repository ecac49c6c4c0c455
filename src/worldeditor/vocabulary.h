#pragma once

#include "core/vocabulary.h"

// The engine's everyday words, as the editor's code uses them.
namespace editor {

using engine::Camera;
using engine::Color;
using engine::Component;
using engine::EnumName;
using engine::Fields;
using engine::Log;
using engine::Node;
using engine::Object;
using engine::Rect;
using engine::Ref;
using engine::Signal;
using engine::Task;
using engine::Template;
using engine::Vec2;
using engine::Vec3;

} // namespace editor
