/*
 * Runs the engine frame by frame and plays a person's input into it. Stepping, waiting and input
 * all end in StepBy, which lets workers and network requests finish before the engine moves on.
 * Input hands the engine an event and steps at once, so a call returns after the frame that
 * followed its event. Methods that aim at a node first pass through Reach, which throws if a press
 * there would not arrive, while methods that take a screen point check nothing.
 */
#include "support/engine/engine_driver.h"

#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/net/http_client.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/screen.h"
#include "engine/scene/stage.h"
#include "engine/time/wall_clock.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/control.h"
#include "engine/ui/events/event_system.h"
#include "engine/workers/workers.h"

namespace support {

using namespace engine;

namespace {

/// One frame for the scene to hear of a new size, and one for what it changes in answer to be laid out.
constexpr int FramesToAdapt = 2;

/// The nearest active node below `top` that has the first name and, below that in turn, the others.
Node* FindActive(Node& top, std::span<const std::string_view> names)
{
    if (names.empty())
        return &top;

    // Breadth first, so a shallow match of the first name is tried before a deeper one. The queue
    // grows while it is read and is therefore walked by index: push_back may move the elements,
    // which would invalidate iterators.
    std::vector<Node*> queue{&top};
    for (std::size_t i = 0; i < queue.size(); ++i) {
        for (const auto& child : queue[i]->Children()) {
            if (!child->IsActiveSelf())
                continue;
            // The other names are sought below this child at once. If they are missing, the child
            // still joins the queue, so for "A/B" an A without a B does not hide another A beside
            // it or further down.
            if (Node* found = child->Name() == names.front() ? FindActive(*child, names.subspan(1)) : nullptr)
                return found;
            queue.push_back(child.get());
        }
    }
    return nullptr;
}

// GetInParents must find a canvas, since the result is used unchecked. ObstacleTo and Tap test for
// one before they come here.
Vec2 MiddleOnScreen(const Node& node)
{
    return node.GetInParents<Canvas>()->WorldToScreen(node.WorldRect().Center());
}

/// Why a press on the node would not reach it; empty if it would.
std::string ObstacleTo(const Node& node)
{
    if (!node.IsActiveInHierarchy() || !node.GetInParents<Canvas>())
        return "is not shown on a canvas";
    if (!EventSystem::Current().IsEnabled())
        return "cannot be pressed while input is switched off";
    const Vec2 point = MiddleOnScreen(node);
    if (!Rect{Vec2(0), Screen::Current().Size()}.Contains(point))
        return "is off the screen";

    // The caption of a button stands for the button.
    const Control* control = node.GetInParents<Control>();
    const std::vector<RayHit> hits = EventSystem::Current().Raycast(point);
    if (hits.empty())
        return "catches no rays";
    const Node& front = *hits.front().node;
    // The front hit may be the node, something below it, or a part of the same control. Without
    // the null test, two nodes outside any control would compare equal, and a picture lying over
    // the node would pass for it.
    if (!front.IsAtOrBelow(node) && !(control && front.GetInParents<Control>() == control))
        return "is covered by " + front.Path();
    // The control that is asked is the one in front, which may be nested inside the node. A front
    // without a control is no obstacle.
    const Control* pressed = front.GetInParents<Control>();
    return pressed && !pressed->AcceptsInput() ? "is disabled" : "";
}

} // namespace

// The Where arguments default to the caller's position, so the message opens with the line of the
// test that asked.
DriverFailure::DriverFailure(std::string_view reason, std::source_location where)
    : runtime_error(fmt::format("{}:{}: {}", where.file_name(), where.line(), reason))
{
}

// The temporary folder is declared before the engine, so its path is ready here and the folder
// outlives the engine that uses it.
EngineDriver::EngineDriver(DriverOptions options)
    : _engine({.headless = true,
               .drawsInWindow = options.drawsInWindow,
               .screenSize = options.screenSize,
               .dataFolder = options.dataFolder.empty() ? _temporaryFolder / "data" : options.dataFolder,
               .seed = options.seed,
               .arguments = std::move(options.arguments)})
{
    WallClock::Current().Set(options.utcMilliseconds);
}

DetachedDesktop& EngineDriver::GetDesktop()
{
    // The cast is unchecked and holds only while the engine's desktop is a DetachedDesktop.
    return static_cast<DetachedDesktop&>(_engine.GetDesktop());
}

Node& EngineDriver::Root()
{
    return Stage::Current().Root();
}

Node& EngineDriver::Build(std::string_view templateText)
{
    // The counter gives Test1, Test2 and so on, so a second template does not take the name of the
    // first.
    const std::string name = fmt::format("Test{}", ++_templatesBuilt);
    Stage::Current().Templates().Define(name, templateText);
    return Instantiate(name, Root());
}

void EngineDriver::Step(int frames)
{
    for (int frame = 0; frame < frames; ++frame)
        StepBy(FrameSeconds);
}

void EngineDriver::Advance(double seconds, double frameSeconds)
{
    // Keeps a quotient that lands a hair above a whole number from costing an extra frame: 0.8 s
    // at 1/60 s is 48 frames, even if the division gives 48.0000001. A real remainder still rounds
    // up, so 0.81 s takes 49.
    constexpr double Rounding = 1e-4;
    for (auto frames = std::int64_t(std::ceil(seconds / frameSeconds - Rounding)); frames > 0; --frames)
        StepBy(frameSeconds);
}

void EngineDriver::WaitUntil(const std::function<bool()>& condition, double limitSeconds, Where where)
{
    if (!StepUntil(condition, limitSeconds))
        throw DriverFailure(fmt::format("still waiting after {} s", limitSeconds), where);
}

Node* EngineDriver::Find(std::string_view path)
{
    return FindActive(Root(), Split(path, '/'));
}

Node& EngineDriver::Require(std::string_view path, Where where)
{
    if (Node* node = Find(path))
        return *node;
    throw DriverFailure(fmt::format("{} is not shown", path), where);
}

Node& EngineDriver::WaitFor(std::string_view path, double limitSeconds, Where where)
{
    // The result can be dropped, because Require looks again and throws with the path in its
    // message.
    StepUntil([&] { return Find(path) != nullptr; }, limitSeconds);
    return Require(path, where);
}

Vec2 EngineDriver::ToScreen(Vec2 world)
{
    const Camera* camera = Camera::Main();
    if (!camera)
        throw DriverFailure("there is no camera", Where::current());
    return camera->WorldToScreen(world);
}

void EngineDriver::Tap(std::string_view path, Where where)
{
    Tap(Require(path, where), where);
}

void EngineDriver::Tap(Node& node, Where where)
{
    // The press steps a frame, in which the node may go away or leave its canvas. Both are tested
    // before the release, which otherwise falls back on the point of the press.
    const Ref<Node> target = node;
    const Vec2 point = Reach(node, where);
    Press(point);
    // The pointer follows a node that is still sliding in.
    Release(target && target->GetInParents<Canvas>() ? MiddleOnScreen(*target) : point);
}

bool EngineDriver::CanTap(std::string_view path)
{
    const Node* node = Find(path);
    return node && ObstacleTo(*node).empty();
}

void EngineDriver::TapWhenReady(std::string_view path, double limitSeconds, Where where)
{
    // A timeout is not reported here: Tap repeats the checks and names the obstacle.
    StepUntil([&] { return CanTap(path); }, limitSeconds);
    Tap(path, where);
}

void EngineDriver::DragBy(std::string_view path, Vec2 pixels, Where where)
{
    const Vec2 from = Reach(Require(path, where), where);
    Drag(from, from + pixels);
}

void EngineDriver::TypeInto(std::string_view path, std::string text, Where where)
{
    Tap(path, where);
    if (!EventSystem::Current().Focus())
        throw DriverFailure(fmt::format("{} does not take the keyboard", path), where);
    Type(std::move(text));
}

void EngineDriver::MovePointer(Vec2 point)
{
    Send(MouseMoved{point});
}

void EngineDriver::Press(Vec2 point)
{
    Send(MouseButtonChanged{.position = point, .down = true});
}

void EngineDriver::Release(Vec2 point)
{
    Send(MouseButtonChanged{.position = point, .down = false});
}

void EngineDriver::TapAt(Vec2 point)
{
    Press(point);
    Release(point);
}

void EngineDriver::Drag(Vec2 from, Vec2 to, double seconds)
{
    Press(from);
    // The default 0.2 s makes 12 moves, and 14 frames with the press and the release. At least one
    // move is made, so even a drag of 0 s arrives at its end before the button lifts.
    const int frames = std::max(1, int(std::round(seconds / FrameSeconds)));
    for (int frame = 1; frame <= frames; ++frame)
        MovePointer(Lerp(from, to, float(frame) / float(frames)));
    Release(to);
}

void EngineDriver::Wheel(float notches)
{
    Send(WheelTurned{notches});
}

void EngineDriver::Pinch(Vec2 center, float fromSpread, float toSpread, double seconds)
{
    // Both fingers are handed over before the step, so no frame sees one moved without the other.
    // A spread of 100 puts them 50 pixels left and right of the center.
    const auto fingers = [&](float spread, TouchPhase phase) {
        _engine.Handle(TouchChanged{0, center - Vec2(spread / 2, 0), phase});
        _engine.Handle(TouchChanged{1, center + Vec2(spread / 2, 0), phase});
        Step();
    };
    fingers(fromSpread, TouchPhase::Began);
    const int frames = std::max(1, int(std::round(seconds / FrameSeconds)));
    for (int frame = 1; frame <= frames; ++frame)
        fingers(Lerp(fromSpread, toSpread, float(frame) / float(frames)), TouchPhase::Moved);
    fingers(toSpread, TouchPhase::Ended);
}

void EngineDriver::Type(std::string text)
{
    Send(TextTyped{std::move(text)});
}

void EngineDriver::PressKey(Key key)
{
    // Down and up go in separate steps, so the key is held for one frame.
    Send(KeyChanged{key, true});
    Send(KeyChanged{key, false});
}

void EngineDriver::SetFocus(bool focused)
{
    _engine.Handle(FocusChanged{focused});
    Step();
}

void EngineDriver::Resize(glm::ivec2 size)
{
    Screen::Current().SetSize(size);
    Step(FramesToAdapt);
}

Bitmap EngineDriver::Capture()
{
    return RenderSystem::Current().CaptureFrame();
}

std::filesystem::path EngineDriver::Screenshot(std::string_view name)
{
    // Climbs two levels from the installed assets: build/a/b leads to build.
    const std::filesystem::path buildFolder = Assets::InstalledFolder().parent_path().parent_path();
    const std::filesystem::path file = buildFolder / "screens" / fmt::format("{}.png", name);
    Capture().SavePng(file);
    return file;
}

std::filesystem::path EngineDriver::Screenshot(std::string_view name, glm::ivec2 size)
{
    const glm::ivec2 usualSize = Screen::Current().Size();
    Resize(size);
    const std::filesystem::path file = Screenshot(name);
    Resize(usualSize);
    return file;
}

Vec2 EngineDriver::Reach(Node& node, Where where)
{
    // Throws before any input is sent, so a refused tap has pressed nothing.
    if (const std::string obstacle = ObstacleTo(node); !obstacle.empty())
        throw DriverFailure(fmt::format("{} {}", node.Path(), obstacle), where);
    // The player would see this frame, so a fault in drawing it should fail the test even if it takes no picture.
    RenderSystem::Current().PrepareFrame();
    return MiddleOnScreen(node);
}

bool EngineDriver::StepUntil(const std::function<bool()>& condition, double limitSeconds)
{
    // The condition is tested before the first step and again after the last. One that already
    // holds costs no frame, and a limit of 0 means a single test without stepping.
    for (double waited = 0; !condition(); waited += FrameSeconds) {
        if (waited >= limitSeconds)
            return false;
        Step();
    }
    return true;
}

void EngineDriver::StepBy(double seconds)
{
    // Workers go first, so a request that one of them sends is under way before the wait for
    // responses begins.
    Workers::Current().WaitForWork();
    HttpClient::Current().WaitForResponses(_networkPatienceSeconds);
    _engine.Step(seconds);
    // Under the check of frames drawn in part, each frame is shown as the window would show it, and one that differs
    // from the same frame drawn whole fails the test.
    // The render thread compares a frame as it shows it, so a difference is heard a frame later.
    if (RenderSystem::ChecksPartialFrames()) {
        // The count is read from the class and not from one render system, so the last value seen
        // is shared by the drivers of a process too. A member starting at 0 would blame a later
        // driver for an earlier one's differences.
        static int mismatches = 0;
        RenderSystem::Current().ShowFrame();
        if (RenderSystem::PartialFrameMismatches() != mismatches) {
            mismatches = RenderSystem::PartialFrameMismatches();
            Log::Error("A frame drawn in part differs from the same frame drawn whole");
        }
    }
}

void EngineDriver::Send(InputEvent event)
{
    _engine.Handle(event);
    Step();
}

} // namespace support
