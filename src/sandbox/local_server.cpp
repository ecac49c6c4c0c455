/*
 * Runs an HTTP server on a thread of its own and lets a replaceable rule spoil chosen requests.
 * Handle asks Admit for the fault, then Answer for a body, and sends that whole, cut in half or
 * replaced by a drip. One mutex guards the rule, its number and the kept requests, which the
 * server's threads share with the callers. A new rule number is what lets stalled and dripping
 * responses go, and the destructor relies on it.
 */
#include "sandbox/local_server.h"

#include "engine/storage/file_system.h"
#include "sandbox/guarded_server.h"
#include "sandbox/pages.h"

#include <algorithm>

#include <fmt/format.h>
#include <httplib.h>

namespace sandbox {
namespace {

constexpr auto Host = "127.0.0.1";
constexpr auto ContentType = "application/octet-stream";
constexpr auto PageType = "text/html; charset=utf-8";
constexpr auto LongestStall = std::chrono::seconds(10);
constexpr auto DripInterval = std::chrono::milliseconds(200);
/// It serves packs, the largest files.
constexpr std::size_t MaxStaticFileBytes = std::size_t(1) << 30;

void SendHalf(std::string body, httplib::Response& response)
{
    // Read before the body is moved from. A body of 11 bytes is promised as 11, and 5 are written
    // before the false breaks the exchange off.
    const size_t promised = body.size();
    response.set_content_provider(promised, ContentType,
                                  [body = std::move(body)](size_t, size_t, httplib::DataSink& sink) {
                                      sink.write(body.data(), body.size() / 2);
                                      return false;
                                  });
}

} // namespace

LocalServer::LocalServer(Options options)
    : _options(std::move(options)), _server(std::make_unique<GuardedServer>(_options.requestLimit))
{
    _server->set_tcp_nodelay(true);
    // The library's default options would let another process share the port.
    _server->set_socket_options([](socket_t) {});

    _server->Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
        Handle({request.method, request.path, {}}, response);
    });
    // Read by hand: the library would try to parse a form body, and refuses a long one.
    _server->Post(
        ".*", [this](const httplib::Request& request, httplib::Response& response, const httplib::ContentReader& read) {
            std::string body;
            const auto append = [&body](const char* bytes, size_t count) {
                body.append(bytes, count);
                return true;
            };
            // A post that breaks off or runs out of time makes the read fail, so it never reaches
            // Handle: no rule sees it and it is not kept.
            if (!request.is_multipart_form_data() && read(append))
                Handle({request.method, request.path, std::move(body)}, response);
        });

    // Bound before the thread starts, so a failure throws while there is no thread to join.
    const int port = _server->BindToAnyPort(Host);
    if (port < 0)
        throw std::runtime_error(fmt::format("The local server cannot listen on {}", Host));
    _url = fmt::format("http://{}:{}", Host, port);
    _listener = std::thread([this] { _server->listen_after_bind(); });

    // Until it runs it cannot be stopped.
    while (!_server->is_running())
        std::this_thread::yield();
}

LocalServer::~LocalServer()
{
    // Stalled handlers are let go and every socket hung up on, so that no thread is left to wait for.
    SetFaultRule({});
    _server->HangUpAll();
    _server->stop();
    // Handlers use this object's members, so the listener must end before those are destroyed.
    _listener.join();
}

void LocalServer::SetFaultRule(FaultRule rule)
{
    const std::scoped_lock lock(_mutex);
    _faultRule = std::move(rule);
    // The number changes even if an equal rule is set again, so waits and drips begun earlier
    // always end.
    ++_ruleNumber;
    _ruleChanged.notify_all();
}

void LocalServer::StartRecording()
{
    const std::scoped_lock lock(_mutex);
    _isRecording = true;
}

std::vector<ServerRequest> LocalServer::Requests(std::string_view pathPart) const
{
    const std::scoped_lock lock(_mutex);
    std::vector<ServerRequest> matching;
    std::ranges::copy_if(_requests, std::back_inserter(matching), [pathPart](const ServerRequest& request) {
        return request.path.find(pathPart) != std::string::npos;
    });
    return matching;
}

void LocalServer::Handle(const ServerRequest& request, httplib::Response& response)
{
    const ServerFault fault = Admit(request);
    if (fault == ServerFault::Unavailable || fault == ServerFault::Stall) {
        response.status = 503;
        return;
    }

    std::optional<std::string> body = Answer(request);
    response.status = body ? 200 : 404;
    if (fault == ServerFault::Drip)
        Drip(response);
    else if (body && fault == ServerFault::CutOff)
        SendHalf(std::move(*body), response);
    else if (body)
        response.set_content(*body, request.path.starts_with(PagesPath) ? PageType : ContentType);
}

ServerFault LocalServer::Admit(const ServerRequest& request)
{
    std::unique_lock lock(_mutex);
    // The rule runs with the mutex held, so it must not call SetFaultRule, StartRecording or
    // Requests, which lock it too.
    const ServerFault fault = _faultRule ? _faultRule(request) : ServerFault::None;
    if (fault == ServerFault::None && _isRecording)
        _requests.push_back(request);
    // Waiting releases the mutex, so other requests and SetFaultRule can go on meanwhile. Handle
    // answers 503 afterwards, whichever way the wait ends.
    if (fault == ServerFault::Stall)
        _ruleChanged.wait_for(lock, LongestStall, [this, rule = _ruleNumber] { return _ruleNumber != rule; });
    return fault;
}

void LocalServer::Drip(httplib::Response& response)
{
    // Replaces the 404 that Handle sets for a path without an answer.
    response.status = 200;
    int rule = 0;
    {
        const std::scoped_lock lock(_mutex);
        rule = _ruleNumber;
    }
    const auto end = std::chrono::steady_clock::now() + LongestStall;
    response.set_chunked_content_provider(ContentType, [this, rule, end](size_t, httplib::DataSink& sink) {
        std::this_thread::sleep_for(DripInterval);
        // A false ends the response. With 200 milliseconds before each byte and 10 seconds in all,
        // at most 49 bytes go out.
        return IsRuleStill(rule) && std::chrono::steady_clock::now() < end && sink.is_writable() && sink.write("0", 1);
    });
}

bool LocalServer::IsRuleStill(int ruleNumber) const
{
    const std::scoped_lock lock(_mutex);
    return _ruleNumber == ruleNumber;
}

std::optional<std::string> LocalServer::Answer(const ServerRequest& request) const
{
    // An empty string is still an answer, so other posts get 200 and not 404.
    if (request.method == "POST")
        return request.path == "/android/validate/" ? "validated" : "";
    if (request.path.ends_with("/timeChecker.php"))
        return std::to_string(_options.now());
    // The folder comes before the built-in answers below, so a file at the same path replaces a
    // page or a JSON reply. The time, answered above, cannot be replaced.
    if (auto file = ReadStaticFile(request.path))
        return file;
    if (auto page = FindPage(request.path))
        return page;
    if (request.path.ends_with("/hard_update.json"))
        return fmt::format(R"({{"StoreVersion": {}, "RewardType": "hard", "RewardValue": 100}})",
                           _options.storeVersion);
    if (request.path.ends_with("/list.json"))
        return R"({"List": []})";
    return std::nullopt;
}

std::optional<std::string> LocalServer::ReadStaticFile(std::string_view path) const
{
    // Any program on this machine can ask, so no path may lead out of the folder.
    const std::filesystem::path relative = std::filesystem::path(path).relative_path();
    // The path was made relative because joining an absolute one would discard the static folder.
    // One name that is not plain refuses the whole path.
    if (!std::ranges::all_of(relative, [](const auto& name) { return engine::IsPlainFileName(name.native()); }))
        return std::nullopt;
    try {
        return engine::FileSystem().Read(_options.staticFolder / relative, MaxStaticFileBytes);
    } catch (const engine::FileError&) {
        return std::nullopt;
    }
}

} // namespace sandbox
