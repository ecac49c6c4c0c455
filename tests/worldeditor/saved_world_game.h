#pragma once

#include "world/scene/world_fixture.h"

#include <filesystem>
#include <string_view>

namespace editor::testing {

/// A copy of the world folder that the editor saves into, with the scenarios beside it, taken while the editor runs so
/// that the game can play it after the editor has gone. It goes with the test.
class SavedWorldCopy {
public:
    /// Names a folder of the temporary ones after `name` and the process, with nothing in it yet.
    explicit SavedWorldCopy(std::string_view name);
    ~SavedWorldCopy();
    SavedWorldCopy(const SavedWorldCopy&) = delete;
    SavedWorldCopy& operator=(const SavedWorldCopy&) = delete;

    /// Copies the folder above the editor's world folder, the world and the scenarios, as it stands now, without the
    /// editor's lock.
    void Take(const std::filesystem::path& worldFolder) const;
    std::filesystem::path WorldFolder() const { return _root / "world"; }

private:
    std::filesystem::path _root;
};

/// The real game started on a copied world folder as the editor's "Start game" starts it, and brought to the island.
class SavedWorldGame final : public game::testing::WorldDriver {
public:
    explicit SavedWorldGame(const SavedWorldCopy& copy, Where where = Where::current());

    /// Shows the place `at` of the world in a view `size` high, and saves the frame as `name`.
    void ShowAndSave(engine::Vec2 at, float size, std::string_view name);
};

} // namespace editor::testing
