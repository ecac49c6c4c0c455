#include "support/core/temporary_folder.h"
#include "support/game/shipped_world_copy.h"
#include "worldeditor/editor_data.h"
#include "worldeditor/model/editor_model.h"
#include "worldeditor/save_controller.h"
#include "worldeditor/world_folder.h"

#include <benchmark/benchmark.h>

namespace editor {
namespace {

namespace fs = std::filesystem;

/// The designer's full save of the shipped world: the clean-up, the ten texts, and each file written beside itself,
/// flushed, and renamed over the old one.
void FullSave(benchmark::State& state)
{
    const support::TemporaryFolder temporary;
    const fs::path folder = support::CopyShippedWorld(temporary.Path());
    EditorModel document;
    OpenWorldFolder(folder, document);
    EditorData data;
    SaveController save(folder, data, document);
    for (auto _ : state)
        if (!save.Save())
            state.SkipWithError(data.Status().c_str());
}
BENCHMARK(FullSave)->Name("editor_save_ms")->Unit(benchmark::kMillisecond);

} // namespace
} // namespace editor
