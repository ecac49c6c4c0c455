#pragma once

#include <chrono>
#include <cstddef>
#include <mutex>
#include <set>
#include <string>

#include <httplib.h>

namespace sandbox {

/// The library's server, made safe to leave open to every program of this machine, however slow or stubborn.
///
/// A connection carries one request, which must arrive whole within a time limit, and the whole exchange has another.
/// At most `MaxConnections` are open at once, each on a thread of its own, so none waits behind another; one more is
/// answered 503 as it comes. `HangUpAll` ends every connection at once, so that stopping waits for none.
class GuardedServer final : public httplib::Server {
public:
    /// Far more than the game keeps open at once.
    static constexpr std::size_t MaxConnections = 16;

    /// `requestLimit` is for the request line, the headers and the body, which take milliseconds on this machine.
    explicit GuardedServer(std::chrono::milliseconds requestLimit);

    /// Like `bind_to_any_port`, with room for a burst of connections: the library's would leave most of them to retry
    /// a second later.
    int BindToAnyPort(const std::string& host);

    /// Hangs up on every open connection, and from now on on each new one as it comes. Any thread may call it.
    void HangUpAll();

private:
    bool process_and_close_socket(socket_t socket) override;
    /// False once the server hangs up on all.
    bool Admit(socket_t socket);
    void Release(socket_t socket);

    std::chrono::milliseconds _requestLimit;
    std::mutex _mutex;
    /// Those that `HangUpAll` must reach. A socket leaves before it is closed, so that its number is never used for
    /// another.
    std::set<socket_t> _open;
    bool _isHangingUp = false;
};

} // namespace sandbox
