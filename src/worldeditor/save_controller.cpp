/*
 * Turns the open document into file texts and puts them in place on disk. A save first settles
 * which folder and files the open document allows, then builds each text in memory as a Pending,
 * and hands the list to WriteAll, which alone replaces target files. Two records of change are
 * kept apart: the marks of unsaved parts, cleared by saves into the document's own files, and the
 * flag for automatic saves, cleared by AutoSave. Refusals and failures go through Fail, so that
 * the log and the status line say the same.
 */
#include "worldeditor/save_controller.h"

#include "core/restart.h"
#include "engine/json/fields.h"
#include "worldeditor/editor_data.h"
#include "worldeditor/model/editor_model.h"
#include "worldeditor/panels/id_check.h"
#include "worldeditor/vocabulary.h"
#include "worldeditor/zone_folders.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <ctime>
#include <fstream>
#include <system_error>

namespace editor {
namespace {

namespace fs = std::filesystem;

/// The world file that each part is saved in.
std::optional<game::WorldFile> WorldFileOf(SaveType type)
{
    // Scenarios also answers none here, because Prepare handles it before asking.
    switch (type) {
    case SaveType::Tiles: return game::WorldFile::Tiles;
    case SaveType::Sort: return game::WorldFile::SortObjects;
    case SaveType::Sounds: return game::WorldFile::Sounds;
    case SaveType::Lights: return game::WorldFile::Lights;
    case SaveType::Path: return game::WorldFile::Path;
    case SaveType::KeyObjects: return game::WorldFile::KeyObjects;
    case SaveType::Disappearance: return game::WorldFile::DisappearanceObjectModels;
    case SaveType::LockZones: return game::WorldFile::LockZones;
    case SaveType::Prefabs: return game::WorldFile::Prefabs;
    case SaveType::BuildersZone: return game::WorldFile::BuilderZoneModels;
    default: return std::nullopt;
    }
}

/// The scenario file as the world files are written: the list under its one member.
struct ScenarioFile {
    static void Describe(Fields<ScenarioFile>& fields) { fields.Add("ScenariosModel", &ScenarioFile::scenarios); }

    game::ScenariosModel scenarios;
};

/// The temporary sibling that a file is written to before it is renamed over the file.
fs::path TemporaryOf(const fs::path& target)
{
    // The suffix goes after the whole name: "scenarios.json" becomes "scenarios.json.saving".
    // Being in the same folder, it can be renamed over the target without a copy between file
    // systems.
    fs::path temporary = target;
    temporary += ".saving";
    return temporary;
}

class Disk final : public SaveFiles {
public:
    void Write(const fs::path& file, std::string_view text) override
    {
        // Binary mode keeps the bytes as they are, with no translation of line ends.
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(text.data(), std::streamsize(text.size()));
        // Flushing here makes a full disk show in the stream's state before the test below; left
        // to the destructor, the failure would go unseen. The one test covers opening, writing and
        // flushing, as a failed stream stays failed.
        out.flush();
        if (!out)
            throw std::system_error(errno ? errno : EIO, std::generic_category(), "cannot write " + file.string());
    }

    void Rename(const fs::path& from, const fs::path& to) override { fs::rename(from, to); }

    void Remove(const fs::path& file) noexcept override
    {
        // This runs while another failure is being handled, so it must not throw. WriteAll may ask
        // for a temporary that was never created, and that is no error either.
        std::error_code ignored;
        fs::remove(file, ignored);
    }

    // Missing parents are made too, and a folder that already exists is no failure.
    void CreateFolder(const fs::path& folder) override { fs::create_directories(folder); }
};

} // namespace

SaveFiles& SaveFiles::Disk()
{
    // Made at the first call and kept until the program ends, so a controller may hold the
    // reference. The name is qualified because plain Disk means this function here.
    static editor::Disk disk;
    return disk;
}

// The data, the model and the file access are held by reference and must outlive the controller.
SaveController::SaveController(fs::path worldFolder, EditorData& data, EditorModel& model, SaveFiles& files)
    : _path(game::FolderPath(worldFolder)), _editorData(data), _editorModel(model), _files(files)
{
}

std::string SaveController::AutoSaveFolderName(const std::tm& local)
{
    // tm_mon counts from 0 and tm_year from 1900, so 2 and 121 give "3.2021". The numbers are not
    // padded, so sorting the names does not sort them by time.
    return fmt::format("auto_save_{}.{}.{}_{}.{}.{}", local.tm_mday, local.tm_mon + 1, local.tm_year + 1900,
                       local.tm_hour, local.tm_min, local.tm_sec);
}

void SaveController::SetOpened(Opened opened, std::string zone)
{
    _opened = opened;
    // The name is kept for a single zone only; the other two kinds of document leave it empty.
    _openedZone = opened == Opened::Zone ? std::move(zone) : std::string();
}

std::optional<fs::path> SaveController::FolderOfWorldFiles()
{
    // The zone being edited steers nothing: only the document open says where it goes.
    switch (_opened) {
    case Opened::World: return _path;
    case Opened::AllZones: Fail("Not saved: choose one zone to save"); return std::nullopt;
    case Opened::Zone: break;
    }
    const auto folder = ZoneFolders(_path).FolderOf(_openedZone);
    if (!folder) {
        Fail(fmt::format("Not saved: the zone \"{}\" has no folder of its own", _openedZone));
        return std::nullopt;
    }
    // Create answers a reason when it fails and none when it succeeds. The folder must exist
    // before WriteAll runs, because opening a file for writing makes no folders.
    if (const auto why = ZoneFolders(_path).Create(_openedZone)) {
        Fail("Not saved: " + *why);
        return std::nullopt;
    }
    return folder;
}

std::vector<game::WorldFile> SaveController::FilesOfDocument() const
{
    if (_opened == Opened::World)
        return {game::AllWorldFiles.begin(), game::AllWorldFiles.end()};
    return {ZoneFiles.begin(), ZoneFiles.end()};
}

std::optional<SaveController::Pending> SaveController::Prepare(SaveType type, const fs::path& folder) const
{
    if (type == SaveType::Scenarios) {
        // The scenarios lie beside the world folder, in its parent.
        ScenarioFile file;
        file.scenarios = _editorModel.ScenariosModel();
        const std::string text = engine::WriteJson(
            file, {.indented = true, .omitDefaults = true, .onlyZeroDefaults = true, .pointInFloats = true});
        // The folder passed in is not used here, since the scenarios belong to no zone.
        return Pending{_path.parent_path() / "scenarios.json", text};
    }
    const auto file = WorldFileOf(type);
    if (!file)
        return std::nullopt;
    return Pending{folder / game::FileNameOf(*file), game::WorldFileText(_editorModel.WorldModel(), *file)};
}

void SaveController::Fail(std::string text)
{
    // Logged before the move below, which may leave the text empty.
    engine::Log::Error("{}", text);
    _editorData.SetStatus(std::move(text));
}

bool SaveController::WriteAll(std::vector<Pending> files)
{
    // Every file is written beside its target first; only when all are written does any take its target's place.
    std::size_t written = 0;
    try {
        for (; written < files.size(); ++written)
            _files.Write(TemporaryOf(files[written].target), files[written].text);
    } catch (const std::exception& error) {
        // The file that failed is cleaned up too, as it may be half written. If the second of
        // three fails, `written` is 1, temporaries 0 and 1 are removed, and no target has changed.
        for (std::size_t i = 0; i <= written && i < files.size(); ++i)
            _files.Remove(TemporaryOf(files[i].target));
        Fail(fmt::format("Not saved: {}: {}", files[written].target.filename().string(), error.what()));
        return false;
    }
    for (std::size_t i = 0; i < files.size(); ++i) {
        try {
            _files.Rename(TemporaryOf(files[i].target), files[i].target);
            // Set after each rename, so after a failure it names the last file that did get into
            // place.
            _savePath = files[i].target;
        } catch (const std::exception& error) {
            // Files before `i` keep their new content; the others keep the old one and lose their
            // temporaries. If the second of three fails, the first target is new and the last two
            // are old.
            for (std::size_t rest = i; rest < files.size(); ++rest)
                _files.Remove(TemporaryOf(files[rest].target));
            Fail(fmt::format("Not saved: {}: {}", files[i].target.filename().string(), error.what()));
            return false;
        }
    }
    return true;
}

bool SaveController::Save()
{
    return Save(std::array{SaveType::All});
}

bool SaveController::Save(SaveType type)
{
    return Save(std::span(&type, 1));
}

bool SaveController::Save(std::span<const SaveType> types)
{
    std::vector<Pending> files;
    // Settled before the parts are looked at, so with all zones open every save is refused, even
    // of a part that is not kept in the document's folder.
    const auto folder = FolderOfWorldFiles();
    if (!folder)
        return false;
    const std::vector<game::WorldFile> documentFiles = FilesOfDocument();
    for (const SaveType type : types) {
        if (type == SaveType::All) {
            // The clean-up changes the open model itself and comes before the texts are made, so
            // that the files and the document agree. The count is the difference in size: 10
            // lights before and 8 after give 2 dropped.
            if (_editorData.BuildType == BuildType::Full && _opened == Opened::World) {
                const std::size_t lights = _editorModel.WorldModel().Lights.size();
                game::CleanUpForFullSave(_editorModel.WorldModel());
                _droppedLights = int(lights - _editorModel.WorldModel().Lights.size());
            }
            for (const game::WorldFile file : documentFiles)
                files.push_back(
                    {*folder / game::FileNameOf(file), game::WorldFileText(_editorModel.WorldModel(), file)});
            continue;
        }
        // The list of builder zones is the world's, whatever is open.
        const auto file = WorldFileOf(type);
        const bool worlds = type == SaveType::BuildersZone || type == SaveType::Scenarios;
        // With a zone open, Lights passes because ZoneFiles has it, while Sounds is refused. One
        // refused part refuses the whole batch, as nothing has been written yet.
        if (file && !worlds && std::ranges::find(documentFiles, *file) == documentFiles.end()) {
            Fail(fmt::format("Not saved: the zone {} has no {}", _openedZone, game::FileNameOf(*file)));
            return false;
        }
        auto pending = Prepare(type, worlds ? _path : *folder);
        if (!pending) {
            Fail(fmt::format("Not saved: {} has no file of its own", EnumName(type)));
            return false;
        }
        files.push_back(std::move(*pending));
    }
    if (!WriteAll(std::move(files)))
        return false;
    // Only a save that includes All announces itself; single parts leave the status line as it
    // was.
    if (std::ranges::count(types, SaveType::All) && _opened == Opened::Zone)
        _editorData.SetStatus(fmt::format("Zone {} Saved", _openedZone));
    else if (std::ranges::count(types, SaveType::All))
        _editorData.SetStatus(_droppedLights
                                  ? fmt::format("World Saved ({} lights sharing an id left out)", _droppedLights)
                                  : std::string("World Saved"));
    // Reached only when every file is in place, so a failed save keeps its marks.
    for (const SaveType type : types)
        if (type == SaveType::All)
            _unsaved.reset();
        else
            _unsaved.reset(std::size_t(type));
    return true;
}

std::optional<std::string> SaveController::SaveBuildersZone(const game::WorldModel& zoneDocument,
                                                            const game::BuilderZoneModel& zone,
                                                            const ZoneFolders& folders)
{
    // The caller gets the bare reason, while the status line shows it after "Not cropped: ".
    const auto refuse = [this](std::string why) -> std::optional<std::string> {
        Fail("Not cropped: " + why);
        return why;
    };
    if (_opened != Opened::World)
        return refuse("open the whole world to crop a zone out of it");
    // Whenever this gives no folder, IdCheck::ZoneFolder must have a reason for the same ID, since
    // its answer is dereferenced.
    const auto zoneFolder = folders.FolderOf(zone.ID);
    if (!zoneFolder)
        return refuse(*IdCheck::ZoneFolder(zone.ID));
    if (const auto why = folders.Create(zone.ID))
        return refuse(*why);

    // The world as it will be: its six lists without what the zone now holds, the document itself left alone until
    // every file is in place.
    game::WorldModel& world = _editorModel.WorldModel();
    game::WorldModel rest;
    // Keeps the order of what stays, and drops repeats as well: {a, b, b, c} without {a} leaves
    // {b, c}. Elements are matched by ==, so an object changed in only one of the two documents
    // may no longer match and would stay in the world.
    const auto without = [](const auto& list, const auto& taken) {
        std::remove_cvref_t<decltype(list)> kept;
        for (const auto& element : list)
            if (std::ranges::find(taken, element) == taken.end() && std::ranges::find(kept, element) == kept.end())
                kept.push_back(element);
        return kept;
    };
    // Only the lists behind ZoneFiles are filled. The others in `rest` stay empty, and no file is
    // made from them.
    rest.Lights = without(world.Lights, zoneDocument.Lights);
    rest.Tiles = without(world.Tiles, zoneDocument.Tiles);
    rest.SortObjects = without(world.SortObjects, zoneDocument.SortObjects);
    rest.Prefabs = without(world.Prefabs, zoneDocument.Prefabs);
    rest.KeyObjects = without(world.KeyObjects, zoneDocument.KeyObjects);
    rest.DisappearanceObjectModels = without(world.DisappearanceObjectModels, zoneDocument.DisappearanceObjectModels);

    std::vector<Pending> files;
    for (const game::WorldFile file : ZoneFiles)
        files.push_back({*zoneFolder / game::FileNameOf(file), game::WorldFileText(zoneDocument, file)});
    // WriteAll renames in list order, so a world file loses its objects only after all the zone's
    // files are in place. A stop midway can leave an object in both places, but not in neither.
    for (const game::WorldFile file : ZoneFiles)
        files.push_back({_path / game::FileNameOf(file), game::WorldFileText(rest, file)});
    // WriteAll has already put the failure into the status line, and that same text is the answer.
    if (!WriteAll(std::move(files)))
        return _editorData.Status();

    world.Lights = std::move(rest.Lights);
    world.Tiles = std::move(rest.Tiles);
    world.SortObjects = std::move(rest.SortObjects);
    world.Prefabs = std::move(rest.Prefabs);
    world.KeyObjects = std::move(rest.KeyObjects);
    world.DisappearanceObjectModels = std::move(rest.DisappearanceObjectModels);
    // These lists were written whole, so earlier edits to them are saved too. Marks on other
    // parts, such as Sounds, stay.
    for (const SaveType type : {SaveType::Lights, SaveType::Tiles, SaveType::Sort, SaveType::Prefabs,
                                SaveType::KeyObjects, SaveType::Disappearance})
        _unsaved.reset(std::size_t(type));
    _editorData.SetStatus(fmt::format("{} cropped into its folder", zone.ID));
    return std::nullopt;
}

bool SaveController::SaveAnimationsPreset(const std::string& savePath)
{
    const fs::path target =
        savePath.empty() ? _path / (_editorData.AnimationsPresetSaveName + ".json") : fs::path(savePath);
    // The kind of document open is not asked, so presets can be saved even with all zones open. No
    // mark is cleared, as SaveType has no entry for them.
    return WriteAll({{target, game::AnimationPresetFileText(_editorModel.AnimationPresetModel())}});
}

void SaveController::SetAutomatic(bool automatic)
{
    _automatic = automatic;
    // Switching restarts the count, so the first automatic save comes after a full interval of
    // editing.
    _editingSeconds = 0;
}

void SaveController::Edited(SaveType type)
{
    if (type == SaveType::All)
        _unsaved.set();
    else
        _unsaved.set(std::size_t(type));
    // Separate from the marks above: the designer's own save leaves this set, and an automatic
    // save leaves the marks set.
    _editedSinceAutoSave = true;
}

std::optional<fs::path> SaveController::Tick(double seconds)
{
    if (!_automatic || !_editedSinceAutoSave)
        return std::nullopt;
    _editingSeconds += seconds;
    if (_editingSeconds < double(AutoSaveInterval.count()))
        return std::nullopt;
    // Reset before the attempt, so a failed automatic save is tried again after another 300
    // seconds and not in the next frame.
    _editingSeconds = 0;
    return AutoSave();
}

std::optional<fs::path> SaveController::AutoSave()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // Fills the buffer given to it, where plain localtime would use one shared by the whole
    // program.
    localtime_r(&now, &local);
    const auto documentFolder = FolderOfWorldFiles();
    if (!documentFolder)
        return std::nullopt;
    const fs::path folder = *documentFolder / AutoSaveFolderName(local);
    try {
        _files.CreateFolder(folder);
    } catch (const std::exception& error) {
        Fail(fmt::format("Not saved: {}: {}", folder.filename().string(), error.what()));
        return std::nullopt;
    }
    // A snapshot of the document as it stands: it is not cleaned, so that the designer's own save still is.
    std::vector<Pending> files;
    for (const game::WorldFile file : FilesOfDocument())
        files.push_back({folder / game::FileNameOf(file), game::WorldFileText(_editorModel.WorldModel(), file)});
    if (!WriteAll(std::move(files)))
        return std::nullopt;
    // Cleared only on success, so that Tick goes on counting after a failure.
    _editedSinceAutoSave = false;
    return folder;
}

} // namespace editor
