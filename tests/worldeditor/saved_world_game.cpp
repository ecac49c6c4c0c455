/*
 * Lets a test play the world that the editor has saved. SavedWorldCopy takes the folder above the
 * world folder into a temporary one, and SavedWorldGame starts the game there with arguments built
 * by the editor's own code. Take has to run before the game is made, and the copy has to live as
 * long as the game reads from it, since its destructor removes the folder.
 */
#include "worldeditor/saved_world_game.h"

#include "core/camera_manager.h"
#include "core/hub.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "worldeditor/editor_core_application.h"
#include "worldeditor/world_folder.h"

#include <unistd.h>

#include <fmt/format.h>

namespace editor::testing {
namespace {

namespace fs = std::filesystem;

support::GameOptions StartedFrom(const fs::path& worldFolder)
{
    support::GameOptions options;
    options.driver.arguments = EditorCoreApplication::GameArguments({"-worldeditor"}, worldFolder);
    return options;
}

} // namespace

SavedWorldCopy::SavedWorldCopy(std::string_view name)
    : _root(fs::temp_directory_path() / fmt::format("{}-{}", name, ::getpid()))
{
    // Process ids come round again, so a folder left by an earlier run is cleared first.
    fs::remove_all(_root);
}

SavedWorldCopy::~SavedWorldCopy()
{
    fs::remove_all(_root);
}

void SavedWorldCopy::Take(const fs::path& worldFolder) const
{
    fs::copy(worldFolder.parent_path(), _root, fs::copy_options::recursive);
    fs::remove(WorldFolder() / WorldFolderLock::FileName);
}

SavedWorldGame::SavedWorldGame(const SavedWorldCopy& copy, Where where) : WorldDriver(StartedFrom(copy.WorldFolder()))
{
    StartToHome(where);
}

void SavedWorldGame::ShowAndSave(engine::Vec2 at, float size, std::string_view name)
{
    engine::Camera& camera = game::Hub().CameraManager().MainCamera();
    // Moves the camera in x and y and keeps its depth.
    camera.GetNode().SetPosition({at, camera.GetNode().Position().z});
    camera.SetSize(size);
    Step();
    Screenshot(std::string(name));
}

} // namespace editor::testing
