#include "../common/frame_figures.h"
#include "engine/render/render_system.h"
#include "engine/scene/node.h"
#include "engine/scene/template.h"
#include "gui/view_manager.h"
#include "model/config/system_model.h"
#include "model/state/quest_data.h"
#include "model/state/user_data.h"
#include "model/story/quest_model.h"
#include "support/game/game_driver.h"
#include "support/game/world_island.h"
#include "world/characters/character.h"
#include "world/characters/characters_controller.h"
#include "world/scene/build_world_controller.h"
#include "world/scene/world_controller.h"

#include <benchmark/benchmark.h>

#include <algorithm>

namespace game {
namespace {

using bench::Median;

constexpr std::string_view People[] = {"talwyn", "oswin", "marisol", "juno", "pimbleton"};
/// Where they walk: the plaza in the middle of the island.
constexpr Vec2 Plaza{1900, 860};
constexpr int MeasuredFrames = 50;
constexpr int Rounds = 8;
constexpr int CountedTrips = 100;

/// `inWindow` draws it in a window on the display.
support::GameOptions ShippedWorld(bool inWindow = false)
{
    support::GameOptions options;
    options.driver.drawsInWindow = inWindow;
    options.prepare = [] {
        if (Config().WorldModel->Tiles.empty())
            support::UseIsland({});
    };
    return options;
}

WorldController& World()
{
    return *Views().GetSceneController<WorldController>();
}

/// Shown in the window up to its last pixel.
void Frame(support::GameDriver& game)
{
    game.Step();
    bench::ShowFrame();
}

/// An errand of a quest: there and back, with a word said at either end, over and over.
QuestPersonageStates Errand(const std::string& id, Vec2 from, Vec2 to)
{
    const auto walk = [&](Vec2 a, Vec2 b) {
        auto state = std::make_shared<QuestMoveToPointState>();
        state->personageId = id;
        state->position = {a, 0};
        state->rotation = -1;
        state->duration = 4;
        state->animationKey = AnimationKey::Walk;
        state->startPoint = a;
        state->endPoint = b;
        return state;
    };
    const auto talk = [&](Vec2 at) {
        auto state = std::make_shared<QuestSpeechState>();
        state->personageId = id;
        state->position = {at, 0};
        state->rotation = -1;
        state->duration = 1.5f;
        state->animationKey = AnimationKey::Talk;
        state->phrases = {"Speech_parrot_1", "Speech_parrot_2"};
        state->minDelay = 1;
        state->maxDelay = 3;
        return state;
    };
    auto repeat = std::make_shared<QuestRepeatState>();
    repeat->personageId = id;
    repeat->rotation = -1;
    repeat->duration = 0.2f;
    return {walk(from, to), talk(to), walk(to, from), talk(from), repeat};
}

/// Gives a character its errand through the quest system, as an active quest would.
void SendOnErrand(Character& character, QuestPersonageStates states)
{
    character.GetNode().SetActive(true);
    character.MoveObject().SetPosition({Vec2(states.front()->position), states.front()->position.y});
    character.QuestStateModel().Init(states.front(), states);
    World().CharactersController().QuestCharacterSystem()->ChangeQuestBehaviour(character, states.front());
}

/// What ten characters walking and talking add to the main thread's frame, drawing calls included: the same view of
/// the plaza is timed with them shown and hidden in turn, so that the load of the machine falls on both alike. Then the
/// whole frame at the widest zoom with them walking, shown in a window.
void CharactersFrame(benchmark::State& state)
{
    if (!bench::HasDisplay(state))
        return;
    support::GameDriver game(ShippedWorld(true));
    game.StartToHome();
    WorldCameraController& camera = World().WorldCameraController();
    camera.ZoomCamera(30);
    camera.CenterCamera(Plaza);
    game.Step(2);

    std::vector<Ref<Character>> walkers;
    Node& layer = World().BuildWorldController().CharactersContainer();
    for (int i = 0; i < 10; ++i) {
        const std::string_view who = People[i % std::size(People)];
        auto& character = engine::Instantiate(fmt::format("Character_{}", who), layer).Require<Character>();
        const Vec2 from = Plaza + Vec2(-220 + i * 45, -120 + (i % 3) * 90);
        SendOnErrand(character, Errand(std::string(who), from, from + Vec2(160 - (i % 4) * 60, 70 - (i % 2) * 140)));
        walkers.emplace_back(character);
    }
    const auto show = [&](bool shown) {
        for (const Ref<Character>& walker : walkers)
            walker->Hide(!shown);
    };
    game.Advance(3);

    std::vector<double> with, without;
    double callsWith = 0, callsWithout = 0;
    for (auto _ : state) {
        for (int round = 0; round < Rounds; ++round) {
            const bool shown = round % 2 == 0;
            show(shown);
            Frame(game);
            Frame(game);
            for (int frame = 0; frame < MeasuredFrames; ++frame) {
                const double start = bench::ThreadMilliseconds();
                Frame(game);
                (shown ? with : without).push_back(bench::ThreadMilliseconds() - start);
                (shown ? callsWith : callsWithout) = double(engine::RenderSystem::Current().LastFrame().drawCalls);
            }
        }
    }
    state.counters["characters_10_cpu_ms"] = Median(with) - Median(without);
    state.counters["characters_10_draw_calls"] = callsWith - callsWithout;

    // The whole island at its widest, with them walking.
    show(true);
    camera.ZoomCamera(100);
    game.Step(2);
    std::vector<double> real;
    for (int frame = 0; frame < 300; ++frame) {
        const double start = bench::RealMilliseconds();
        Frame(game);
        real.push_back(bench::RealMilliseconds() - start);
    }
    state.counters["characters_world_frame_ms"] = Median(real);
}
BENCHMARK(CharactersFrame)->Iterations(1);

/// How many characters and path nodes a hundred trips away from the world and back leave behind, counted from the
/// end of the first trip, while every character walks its errand.
void CharacterTrips(benchmark::State& state)
{
    support::GameDriver game(ShippedWorld());
    game.StartToHome();
    auto quest = std::make_shared<QuestDataItem>();
    quest->Id = "errands";
    quest->proto = std::make_shared<QuestItemModel>();
    int i = 0;
    for (const Ref<Character>& character : World().CharactersController().Characters()) {
        const Vec2 from = Plaza + Vec2(-200 + i * 50, -80 + (i % 3) * 60);
        const QuestPersonageStates errand = Errand(character->UniqueId(), from, from + Vec2(120, 60));
        quest->proto->persProps.insert(quest->proto->persProps.end(), errand.begin(), errand.end());
        ++i;
    }
    User().quests.activeQuests.push_back(quest);

    const auto count = [&](const std::string& layer) {
        return double(World().BuildWorldController().Container(layer).ChildCount());
    };
    double characters = 0, paths = 0;
    for (auto _ : state) {
        for (int trip = 0; trip <= CountedTrips; ++trip) {
            Views().Show(Scene::NONE);
            game.Step(2);
            Views().Show(Scene::World);
            game.WaitForScene(Scene::World);
            game.Advance(1.5);
            if (trip == 0) {
                characters = count("Characters");
                paths = count("Path");
            }
        }
    }
    state.counters["characters_trips_growth"] = count("Characters") - characters;
    state.counters["path_nodes_trips_growth"] = count("Path") - paths;
}
BENCHMARK(CharacterTrips)->Iterations(1);

} // namespace
} // namespace game
