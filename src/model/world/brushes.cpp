/*
 * Reads and writes the text of "brushes.json" and finds a brush by the name of its tile picture.
 * The sprite index is not among the described fields, so reading rebuilds it with `Init` for each
 * brush before the list is handed out.
 */
#include "model/world/brushes.h"

#include "engine/json/fields.h"

#include <fmt/format.h>

namespace game {
namespace {

struct BrushesFile {
    static void Describe(Fields<BrushesFile>& fields) { fields.Add("WorldEditorBrushes", &BrushesFile::brushes); }

    WorldEditorBrushes brushes;
};

} // namespace

void WorldEditorBorder::Describe(Fields<WorldEditorBorder>& fields)
{
    fields.Add("variants", &WorldEditorBorder::variants);
}

void WorldEditorBrush::Describe(Fields<WorldEditorBrush>& fields)
{
    fields.Add("variants", &WorldEditorBrush::variants);
    fields.Add("type", &WorldEditorBrush::type);
    fields.Add("border", &WorldEditorBrush::border);
}

void WorldEditorBrushConfig::Describe(Fields<WorldEditorBrushConfig>& fields)
{
    fields.Add("WorldEditorBrush", &WorldEditorBrushConfig::WorldEditorBrush);
}

void WorldEditorBrushConfig::Init()
{
    // Every entry shares the one brush rather than a copy. Entries are added or replaced, and
    // earlier ones stay.
    for (const std::string& sprite : WorldEditorBrush->variants)
        BrushSprites[sprite] = WorldEditorBrush;
}

std::shared_ptr<WorldEditorBrush> WorldEditorBrushConfig::GetBrush(std::string_view sprite) const
{
    const auto found = BrushSprites.find(std::string(sprite));
    return found == BrushSprites.end() ? nullptr : found->second;
}

void WorldEditorBrushes::Describe(Fields<WorldEditorBrushes>& fields)
{
    fields.Add("list", &WorldEditorBrushes::list);
}

std::string BrushesFileText(const WorldEditorBrushes& brushes)
{
    const engine::WriteOptions options{
        .indented = true, .omitDefaults = true, .onlyZeroDefaults = true, .pointInFloats = true};
    // Doubled braces are literal ones for fmt. The key must match the one in `BrushesFile`,
    // through which the text is read back.
    return fmt::format("{{ \"WorldEditorBrushes\" :{}}}", engine::WriteJson(brushes, options));
}

WorldEditorBrushes ReadBrushesFile(std::string_view text, std::string_view fileName)
{
    BrushesFile file;
    engine::PopulateJson(file, engine::Json::Parse(text, fileName), {.file = fileName, .strict = true});
    for (WorldEditorBrushConfig& brush : file.brushes.list)
        brush.Init();
    // A member of a local is not moved by itself on return; without the move the list and its
    // indexes would be copied.
    return std::move(file.brushes);
}

} // namespace game
