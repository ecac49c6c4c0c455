#include "tools/pipe_read_controller.h"

#include "engine/scene/registry.h"

#include <cstring>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace game {
namespace {

constexpr std::size_t ReceiveBufferBytes = 1024;
constexpr float CompleteDelaySeconds = 2;
constexpr std::string_view CompleteMessage = "complete";
/// How often a reader that waits for bytes looks whether the game is ending.
constexpr int StopCheckMilliseconds = 100;
/// A pause this long ends a message. Shorter ones come between the writes of one large message, or when the reader
/// catches up with a busy writer.
constexpr int GapMilliseconds = 20;

/// Whether bytes are there to read, waiting up to `milliseconds` for them.
bool Readable(int socket, int milliseconds)
{
    pollfd watched{.fd = socket, .events = POLLIN, .revents = 0};
    return ::poll(&watched, 1, milliseconds) > 0;
}

} // namespace

REGISTER_COMPONENT(PipeReadController);

PipeReadController::~PipeReadController()
{
    Disconnect();
}

void PipeReadController::ConnectToTcpServer()
{
    if (_clientReceiveThread.joinable())
        return;
    _socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (_socket < 0) {
        Log::Error("On client connect exception {}", std::strerror(errno));
        return;
    }
    try {
        _clientReceiveThread = std::thread(&PipeReadController::ListenForData, this);
    } catch (const std::exception& error) {
        Log::Error("On client connect exception {}", error.what());
    }
}

void PipeReadController::ListenForData()
{
    sockaddr_in tool{};
    tool.sin_family = AF_INET;
    tool.sin_port = htons(Port);
    tool.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(_socket, reinterpret_cast<const sockaddr*>(&tool), sizeof tool) != 0) {
        Log::Info("The design tool does not listen on 127.0.0.1:{}; the game runs without it", Port);
        return;
    }
    Log::Info("Connected to the design tool on 127.0.0.1:{}", Port);
    _connected = true;

    LinkReader reader;
    std::string buffer(ReceiveBufferBytes, '\0');
    while (ReadBurst(reader, buffer))
        Queue(reader, reader.Gap());
    Queue(reader, std::nullopt);
    _connected = false;
    Log::Info("The design tool has closed the link");
}

bool PipeReadController::ReadBurst(LinkReader& reader, std::string& buffer)
{
    while (!Readable(_socket, StopCheckMilliseconds))
        if (_stopping)
            return false;

    // A message ends where the bytes stop coming for a moment.
    do {
        const ssize_t count = ::recv(_socket, buffer.data(), buffer.size(), 0);
        if (count <= 0 || _stopping)
            return false;
        reader.Take(std::string_view(buffer.data(), std::size_t(count)));
    } while (Readable(_socket, GapMilliseconds));
    return true;
}

void PipeReadController::Queue(LinkReader& reader, std::optional<ExternalCommand> command)
{
    std::vector<std::string> notes = reader.TakeNotes();
    if (!command && notes.empty())
        return;
    const std::scoped_lock lock(_queueLock);
    if (command)
        _executionQueue.push_back(std::move(*command));
    std::ranges::move(notes, std::back_inserter(_notes));
}

void PipeReadController::Update()
{
    if (!_clientReceiveThread.joinable())
        return;
    // Commands that come during start-up wait for the first scene. They run outside the lock, each on its own, so
    // that a faulty one neither holds the reader up nor stops those after it.
    std::deque<ExternalCommand> commands;
    std::vector<std::string> notes;
    {
        const std::scoped_lock lock(_queueLock);
        notes = std::exchange(_notes, {});
        if (_firstSceneShown)
            commands = std::exchange(_executionQueue, {});
    }
    for (const std::string& note : notes)
        Log::Error("{}", note);
    for (const ExternalCommand& command : commands)
        engine::Guarded("a command of the design tool",
                        [&] { CommandReceived.Raise(command.command, command.source); });
}

Routine PipeReadController::SendComplete()
{
    _firstSceneShown = true;
    if (!_connected)
        co_return;
    co_await Wait(CompleteDelaySeconds);
    if (!_connected)
        co_return;
    // A tool that has gone only makes the write fail, never raises SIGPIPE.
    if (::send(_socket, CompleteMessage.data(), CompleteMessage.size(), MSG_NOSIGNAL) ==
        ssize_t(CompleteMessage.size()))
        Log::Info("Send complete to editor");
}

void PipeReadController::Disconnect()
{
    _stopping = true;
    if (_socket >= 0)
        ::shutdown(_socket, SHUT_RDWR);
    if (_clientReceiveThread.joinable())
        _clientReceiveThread.join();
    if (_socket >= 0)
        ::close(std::exchange(_socket, -1));
    _connected = false;
}

} // namespace game
