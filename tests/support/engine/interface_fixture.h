#pragma once

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "support/engine/engine_driver.h"

#include <gtest/gtest.h>

namespace support {

/// An engine with a camera, on which a test builds one canvas.
class InterfaceFixture : public testing::Test, public EngineDriver {
protected:
    InterfaceFixture() { Build(R"({"name": "Camera", "Camera": {}})"); }

    /// `children` is the JSON list of the canvas's nodes.
    engine::Canvas& BuildCanvas(std::string_view children)
    {
        engine::Node& node = Build(fmt::format(R"({{"name": "Canvas", "Canvas": {{}}, "children": {}}})", children));
        Step();
        return node.Require<engine::Canvas>();
    }

    template <class T>
    T& Get(std::string_view path)
    {
        return Require(path).Require<T>();
    }

    /// The pixel that shows a point of a node's own space.
    engine::Vec2 PixelOf(std::string_view path, engine::Vec2 local = {0, 0})
    {
        return ToScreen(Require(path).LocalToWorld().Point(local));
    }
};

} // namespace support
