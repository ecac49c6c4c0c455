/*
 * Sends requests through the engine's client to a local server whose faults are chosen by each
 * test, and checks what arrives, what is left on disk and how long it takes. The fixture writes a
 * large file into the server's static folder, and the tests fetch it whole, cut off, stalled or
 * dripping. A fault stays in force until the next one is set, so a test goes back to None before
 * it expects success.
 */
#include "engine/net/http_client.h"
#include "engine/storage/file_system.h"
#include "sandbox/local_server.h"
#include "support/core/temporary_folder.h"

namespace sandbox {
namespace {

using engine::HttpRequest;
using engine::HttpResponse;

/// The engine's client against the local server, over real sockets.
class Http : public testing::Test {
protected:
    Http()
    {
        files.CreateFolders(folder / "static");
        files.Write(folder / "static/big.bin", bigFile);
        server.StartRecording();
    }

    // Makes the client's asynchronous call a blocking one: it waits for the answer, dispatches it
    // on this thread and only then reads the result.
    HttpResponse Send(HttpRequest request)
    {
        const auto response = client.Send(std::move(request));
        EXPECT_TRUE(client.WaitForResponses(8));
        client.Dispatch();
        return response.Result();
    }

    void Make(ServerFault fault)
    {
        server.SetFaultRule([fault](const ServerRequest&) { return fault; });
    }

    const std::string bigFile = std::string(300'000, 'x');
    // The folder is declared before the server, whose options take a path from it, and so it also
    // outlives the server and the client.
    support::TemporaryFolder folder;
    engine::FileSystem files;
    LocalServer server{{.staticFolder = folder / "static", .now = [] { return 1234; }}};
    engine::HttpClient client;
};

TEST_F(Http, APostArrivesUnchangedAlsoThroughAProxy)
{
    // The body holds a line break, a two-byte character, a blank and a bare percent sign, which
    // any re-encoding on the way would change.
    const std::string body = "a=1&b=\n\xC3\xA9 %" + bigFile;
    EXPECT_TRUE(Send({.url = server.Url() + "/android/level/", .formBody = body}).Succeeded());
    // Names under .invalid never resolve, so this can succeed only by way of the proxy.
    EXPECT_TRUE(Send({.url = "http://nowhere.invalid/proxied/", .formBody = "", .proxy = server.Url()}).Succeeded());
    EXPECT_TRUE(server.Requests("/android/level/").at(0).body == body);
    EXPECT_EQ(server.Requests("nowhere.invalid/proxied/").size(), 1u);
}

TEST_F(Http, ADownloadIsWholeOrAbsent)
{
    client.SetTimeouts({.stallSeconds = 0.3});
    const HttpRequest download{.url = server.Url() + "/big.bin",
                               .downloadTo = folder / "copy",
                               .progress = std::make_shared<engine::HttpProgress>()};
    // The copies of the request share one progress object, which must stay below 1 after a
    // failure.
    for (const ServerFault fault : {ServerFault::CutOff, ServerFault::Unavailable, ServerFault::Stall}) {
        Make(fault);
        EXPECT_FALSE(Send(download).Succeeded());
        EXPECT_FALSE(files.Exists(folder / "copy"));
        EXPECT_LT(*download.progress, 1);
    }

    client.SetTimeouts({});
    Make(ServerFault::None);
    EXPECT_TRUE(Send(download).Succeeded());
    EXPECT_TRUE(files.Read(folder / "copy", 1 << 20) == bigFile);
    EXPECT_EQ(*download.progress, 1);
}

TEST_F(Http, ADrippingServerIsCutByTheLimitOfItsPayloadAndABigAnswerByItsCap)
{
    using engine::HttpPayload;
    // An answer is limited by its whole time, an archive by its rate: 100 bytes a second over a
    // window of 0.5 s is about 50 bytes a window.
    client.SetTimeouts({.answerSeconds = 0.5, .leastArchiveBytesPerSecond = 100, .rateWindowSeconds = 0.5});
    Make(ServerFault::Drip);
    for (const HttpPayload payload : {HttpPayload::Answer, HttpPayload::Archive}) {
        const auto start = std::chrono::steady_clock::now();
        const HttpResponse response =
            Send({.url = server.Url() + "/big.bin", .downloadTo = folder / "copy", .payload = payload});
        EXPECT_FALSE(response.Succeeded());
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
        EXPECT_FALSE(files.Exists(folder / "copy"));
    }

    Make(ServerFault::None);
    // One byte over the cap is refused as an answer, while the same file passes as an archive.
    files.Write(folder / "static/huge.bin", std::string(engine::MaxAnswerBytes + 1, 'x'));
    EXPECT_THAT(Send({.url = server.Url() + "/huge.bin"}).error, testing::HasSubstr("more than"));
    EXPECT_TRUE(Send({.url = server.Url() + "/huge.bin", .payload = HttpPayload::Archive}).Succeeded());
}

TEST_F(Http, NothingButTheStaticFolderCanBeRead)
{
    files.Write(folder / "secret", "the save");
    EXPECT_EQ(Send({.url = server.Url() + "/%2e%2e/secret"}).status, 404);
    // Joining an absolute path to a folder with std::filesystem drops the folder, so such a path
    // must be refused too.
    EXPECT_EQ(Send({.url = server.Url() + "/" + (folder / "secret").string()}).status, 404);
    EXPECT_EQ(Send({.url = "file://" + (folder / "secret").string()}).body, "");
}

} // namespace
} // namespace sandbox
