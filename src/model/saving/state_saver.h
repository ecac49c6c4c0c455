#pragma once

#include "core/vocabulary.h"
#include "model/saving/state_files.h"

#include <functional>
#include <optional>
#include <string>

namespace game {

/// Runs saves one at a time. The text is made on the main thread and written on a worker; any number of requests
/// meanwhile cause one more save, of the state as it is then. Draining the workers finishes both, as quitting does.
class StateSaver : public Object {
public:
    /// While one lives no save starts, so changes that belong together cannot reach the disk apart. When the last one
    /// goes, the state is saved.
    class [[nodiscard]] Hold {
    public:
        explicit Hold(StateSaver& saver);
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;
        ~Hold();

    private:
        Ref<StateSaver> _saver;
    };

    explicit StateSaver(std::function<std::string()> serialize) : _serialize(std::move(serialize)) {}

    /// A saver starts switched off, and drops requests while it is.
    bool IsOn() const { return _isOn; }
    void SetOn(bool on) { _isOn = on; }

    /// Ends when a state no older than this call is on disk, or with false when that save failed or was dropped.
    Task<bool> Save();

    /// Drops the save that waits, and blocks until the running one no longer touches the disk. Neither counts as saved.
    void Abandon();

    /// Raised with the text once it is in the main file.
    Signal<const std::string&> Saved;

private:
    Task<> SaveWhileAsked();
    Task<bool> SaveOnce();
    void DropRequest();

    StateFiles _files;
    std::function<std::string()> _serialize;
    std::optional<TaskSource<bool>> _request;
    int _holds = 0;
    bool _isOn = false;
    bool _inProgress = false;
    bool _isAbandoned = false;
};

} // namespace game
