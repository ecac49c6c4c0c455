#pragma once

#include "core/vocabulary.h"

#include <optional>
#include <string>

namespace game {

/// Posts saved states to the state server, one at a time, and of those that have to wait only the newest. Nobody waits
/// for it, and its failures are ignored: the next save brings a newer state anyway.
class StateUploader : public Object {
public:
    /// `server` is a scheme and a host.
    explicit StateUploader(const std::string& server) : _url(server + "/brambleford/android/state") {}

    void Upload(std::string text);
    void DropWaiting() { _waiting.reset(); }

private:
    Task<> PostWhileWaiting();

    std::string _url;
    std::optional<std::string> _waiting;
    Task<> _posting;
};

} // namespace game
