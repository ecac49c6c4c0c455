#include "sandbox/guarded_server.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <string_view>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace sandbox {
namespace {

using Clock = std::chrono::steady_clock;

/// Long enough for the largest pack to be taken, or for a stall or a drip to run its course.
constexpr auto ExchangeLimit = std::chrono::seconds(60);
constexpr std::size_t ReadBufferBytes = 4096;
/// Connections accepted by the system and not yet by the server.
constexpr int Backlog = 4 * int(GuardedServer::MaxConnections);
constexpr std::string_view BusyAnswer =
    "HTTP/1.1 503 Service Unavailable\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";

/// Set while the listener's thread turns a connection away: the queue hands the server nothing but the work to do.
thread_local bool isTurningAway = false;

/// Gives each connection a thread at once, up to the cap. One past it is served on the listener's own thread, which
/// turns it away without waiting for anything.
class ConnectionQueue final : public httplib::TaskQueue {
public:
    ConnectionQueue() : _pool(GuardedServer::MaxConnections) {}

    void enqueue(std::function<void()> serve) override
    {
        if (_running >= GuardedServer::MaxConnections) {
            isTurningAway = true;
            serve();
            isTurningAway = false;
            return;
        }
        ++_running;
        _pool.enqueue([this, serve = std::move(serve)] {
            serve();
            --_running;
        });
    }

    void shutdown() override { _pool.shutdown(); }

private:
    httplib::ThreadPool _pool;
    /// Only the listener's thread adds to it, so a connection let in always finds a thread free.
    std::atomic<std::size_t> _running = 0;
};

/// A connection's socket, read only until the request's time is up and written only until the exchange's. Once the
/// server hangs up on it, every call fails at once.
class DeadlineStream final : public httplib::Stream {
public:
    DeadlineStream(socket_t socket, Clock::time_point readEnd, Clock::time_point writeEnd)
        : _socket(socket), _readEnd(readEnd), _writeEnd(writeEnd)
    {
    }

    bool is_readable() const override { return _next < _end || Wait(POLLIN, _readEnd); }
    bool is_writable() const override { return Wait(POLLOUT, _writeEnd); }

    /// The library reads the headers a byte at a time, so they come out of a buffer.
    ssize_t read(char* bytes, size_t size) override
    {
        while (_next == _end) {
            if (!Wait(POLLIN, _readEnd))
                return -1;
            const ssize_t count = recv(_socket, _buffer.data(), _buffer.size(), MSG_DONTWAIT);
            if (count > 0) {
                _next = 0;
                _end = std::size_t(count);
            } else if (count == 0 || !IsToRetry()) {
                return count;
            }
        }
        const std::size_t count = std::min(size, _end - _next);
        std::copy_n(_buffer.data() + _next, count, bytes);
        _next += count;
        return ssize_t(count);
    }

    ssize_t write(const char* bytes, size_t size) override
    {
        for (;;) {
            if (!Wait(POLLOUT, _writeEnd))
                return -1;
            const ssize_t count = send(_socket, bytes, size, MSG_DONTWAIT | MSG_NOSIGNAL);
            if (count >= 0 || !IsToRetry())
                return count;
        }
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override
    {
        sockaddr_in address{};
        socklen_t length = sizeof address;
        if (getpeername(_socket, reinterpret_cast<sockaddr*>(&address), &length) == 0)
            Describe(address, ip, port);
    }

    void get_local_ip_and_port(std::string& ip, int& port) const override
    {
        sockaddr_in address{};
        socklen_t length = sizeof address;
        if (getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &length) == 0)
            Describe(address, ip, port);
    }

    socket_t socket() const override { return _socket; }

private:
    /// True when the socket is ready for the events, or has been hung up on; false at the end.
    bool Wait(short events, Clock::time_point end) const
    {
        for (;;) {
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(end - Clock::now());
            if (left.count() <= 0)
                return false;
            pollfd watched{.fd = _socket, .events = events, .revents = 0};
            const int ready = poll(&watched, 1, int(left.count()));
            if (ready > 0)
                return true;
            if (ready < 0 && errno != EINTR)
                return false;
        }
    }

    static bool IsToRetry() { return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR; }

    /// The server listens on IPv4 alone.
    static void Describe(const sockaddr_in& address, std::string& ip, int& port)
    {
        if (address.sin_family != AF_INET)
            return;
        std::array<char, INET_ADDRSTRLEN> text{};
        if (inet_ntop(AF_INET, &address.sin_addr, text.data(), text.size()))
            ip = text.data();
        port = ntohs(address.sin_port);
    }

    socket_t _socket;
    Clock::time_point _readEnd;
    Clock::time_point _writeEnd;
    std::array<char, ReadBufferBytes> _buffer;
    std::size_t _next = 0;
    std::size_t _end = 0;
};

/// Answers without waiting for anything. What has come of the request is taken, once, so that closing the socket does
/// not reset it and lose the answer on the way.
void TurnAway(socket_t socket)
{
    send(socket, BusyAnswer.data(), BusyAnswer.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
    ::shutdown(socket, SHUT_WR);
    std::array<char, ReadBufferBytes> unread;
    recv(socket, unread.data(), unread.size(), MSG_DONTWAIT);
}

} // namespace

GuardedServer::GuardedServer(std::chrono::milliseconds requestLimit) : _requestLimit(requestLimit)
{
    new_task_queue = [] { return new ConnectionQueue(); };
}

int GuardedServer::BindToAnyPort(const std::string& host)
{
    const int port = bind_to_any_port(host);
    // Listening again on the same socket changes only its backlog.
    if (port >= 0 && ::listen(svr_sock_, Backlog) != 0)
        return -1;
    return port;
}

void GuardedServer::HangUpAll()
{
    const std::scoped_lock lock(_mutex);
    _isHangingUp = true;
    // A thread blocked on the socket wakes at once; the socket itself is closed by the thread that owns it.
    for (const socket_t socket : _open)
        ::shutdown(socket, SHUT_RDWR);
}

bool GuardedServer::process_and_close_socket(socket_t socket)
{
    const Clock::time_point start = Clock::now();
    bool isServed = false;
    if (isTurningAway) {
        TurnAway(socket);
    } else if (Admit(socket)) {
        DeadlineStream stream(socket, start + _requestLimit, start + ExchangeLimit);
        bool isClosed = false;
        isServed = process_request(stream, true, isClosed, nullptr);
        Release(socket);
    }
    ::shutdown(socket, SHUT_RDWR);
    close(socket);
    return isServed;
}

bool GuardedServer::Admit(socket_t socket)
{
    const std::scoped_lock lock(_mutex);
    if (_isHangingUp)
        return false;
    _open.insert(socket);
    return true;
}

void GuardedServer::Release(socket_t socket)
{
    const std::scoped_lock lock(_mutex);
    _open.erase(socket);
}

} // namespace sandbox
