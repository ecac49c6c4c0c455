/*
 * Starts and restarts the game for the service tests and stands between them and its server. Each
 * Launch replaces the driver, so fault rules and recorded requests end with the run, while the
 * data folder and the published files stay. Publish needs no run; Break and Events do.
 */
#include "services/services_fixture.h"

#include "engine/base/strings.h"
#include "engine/net/http_client.h"
#include "engine/workers/workers.h"

namespace support {

void ServicesTest::Launch()
{
    driver.emplace(options);
    Server().StartRecording();
}

void ServicesTest::Start()
{
    Launch();
    driver->StartToHome();
}

void ServicesTest::Publish(const std::string& path, std::string_view content)
{
    const std::filesystem::path file = options.sandbox.staticFolder / "projects/brambleford" / path;
    engine::FileSystem files;
    files.CreateFolders(file.parent_path());
    files.Write(file, content);
}

void ServicesTest::Break(std::string pathPart, sandbox::ServerFault fault)
{
    Server().SetFaultRule([pathPart = std::move(pathPart), fault](const sandbox::ServerRequest& request) {
        return request.path.find(pathPart) != std::string::npos ? fault : sandbox::ServerFault::None;
    });
}

std::vector<std::string> ServicesTest::Events(std::string_view type)
{
    driver->WaitUntil([] { return !engine::Workers::Current().IsBusy() && !engine::HttpClient::Current().IsBusy(); });
    std::vector<std::string> bodies;
    for (const sandbox::ServerRequest& request : Server().Requests(fmt::format("/android/{}/", type)))
        bodies.push_back(request.body);
    return bodies;
}

std::string ValueOf(std::string_view body, std::string_view key)
{
    for (const std::string_view pair : engine::Split(body, '&')) {
        // The whole name before the "=" has to match: in "lt=0&ltv=1.5" the key "lt" gives "0".
        // Escapes in the value stay as they are.
        if (pair.substr(0, pair.find('=')) == key)
            return std::string(pair.substr(key.size() + 1));
    }
    return "(missing)";
}

} // namespace support
