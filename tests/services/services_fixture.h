#pragma once

#include "engine/storage/file_system.h"
#include "model/config/system_model.h"
#include "model/state/user_data.h"
#include "sandbox/local_server.h"
#include "support/game/game_driver.h"

namespace support {

/// The real game, which a test can start again and again on one data folder and one static server.
class ServicesTest : public testing::Test {
protected:
    /// Ends the last run and begins a new one, in which no frame has passed. Its server records.
    void Launch();
    void Start();

    /// `path` is below the game's folder on the static server.
    void Publish(const std::string& path, std::string_view content);

    /// Makes every request whose path contains `pathPart` meet `fault`, and no other.
    void Break(std::string pathPart, sandbox::ServerFault fault);
    void Mend() { Server().SetFaultRule({}); }

    /// The bodies of the events of one type that the server has accepted in this run, once the outbox is empty.
    std::vector<std::string> Events(std::string_view type);

    sandbox::LocalServer& Server() { return driver->Sandbox().Server(); }

    TemporaryFolder folder;
    GameOptions options{.driver = {.dataFolder = folder / "data"}, .sandbox = {.staticFolder = folder / "static"}};
    std::optional<GameDriver> driver;
};

/// The value of `key` in an event's body.
std::string ValueOf(std::string_view body, std::string_view key);

} // namespace support
