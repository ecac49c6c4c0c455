#pragma once

#include "core/vocabulary.h"
#include "engine/scene/component.h"
#include "tools/link_reader.h"

#include <atomic>
#include <deque>
#include <mutex>
#include <thread>

namespace game {

/// The link to the desktop design tool, which pushes tutorials, scenarios and dialogues into the game to preview them.
/// The game is the client: a thread of its own connects to the tool on this machine's loopback address, cuts what
/// arrives into commands and queues them; each frame the main thread raises those that have come. When start-up has
/// shown its first scene, the game answers "complete".
///
/// Only a game started for the tool ("-editormode") connects, since whatever listens on the port can rewrite the
/// configuration. There is one attempt, and no reconnection.
class PipeReadController final : public Component {
public:
    static constexpr std::uint16_t Port = 8052;

    ~PipeReadController() override;

    /// Starts the reader thread. Called once; a second call does nothing.
    void ConnectToTcpServer();

    /// Lets the commands through that have waited, and tells the tool, if one is connected, that start-up is over.
    Routine SendComplete();

    bool IsConnected() const { return _connected; }

    /// A command's code and text, on the main thread.
    Signal<int, const std::string&> CommandReceived;

private:
    void Update() override;
    void OnDestroyed() override { Disconnect(); }

    void ListenForData();
    /// Reads one burst of bytes, up to the moment when no more have come; false when the connection has ended.
    bool ReadBurst(LinkReader& reader, std::string& buffer);
    void Queue(LinkReader& reader, std::optional<ExternalCommand> command);
    void Disconnect();

    int _socket = -1;
    std::atomic<bool> _connected = false;
    std::atomic<bool> _stopping = false;
    std::thread _clientReceiveThread;
    bool _firstSceneShown = false;

    // Shared with the reader thread, under the lock.
    std::mutex _queueLock;
    std::deque<ExternalCommand> _executionQueue;
    std::vector<std::string> _notes;
};

} // namespace game
