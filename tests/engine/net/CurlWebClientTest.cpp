// The web client against a server on this machine: what arrives, what fails and why, and that
// asking never waits for the network.
#include "engine/net/CurlWebClient.h"

#include "LoopbackServer.h"
#include "engine/net/JsonRemoteSettings.h"

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <thread>

using namespace std::chrono_literals;

namespace {

// Each test gets a folder named after itself and a loopback server of its own that serves it, so
// no test sees another's files or requests. Most tests ask through a CurlWebClient and wait in
// finish, which polls the request until it is done and hands back its response. The settings tests
// poll a JsonRemoteSettings over the same client instead, until its callback runs. Each wait has a
// deadline, so a request that never ends fails the test rather than hanging it.
class WebClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder =
            std::filesystem::temp_directory_path() /
            ("kraakel-net-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Whatever a crashed earlier run left under the same name goes first, so the test starts
        // from these two files alone.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        std::ofstream(folder / "hello.txt", std::ios::binary) << "hello from the loopback";
        // One member of each type the getters read: an int, a bool and a text.
        std::ofstream(folder / "settings.json")
            << R"({"maxViews": 3, "androidEnabled": true, "addLoadUrl": "x"})";
        server = std::make_unique<nettest::LoopbackServer>(folder);
        // The server's constructor returns only once it has read the port from the Python process
        // or failed to, so url() can be used right after this check. A fatal failure here keeps
        // the test body from running.
        ASSERT_TRUE(server->running());
    }
    void TearDown() override {
        // The server's destructor waits for the process to end, so nothing is still serving the
        // folder when it is removed.
        server.reset();
        std::filesystem::remove_all(folder);
    }

    /// Polls as a frame would, every 10 ms, for at most `limit`.
    static const engine::net::WebResponse& finish(engine::net::WebRequest& request,
                                                  std::chrono::milliseconds limit = 10s) {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (!request.isDone() && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(10ms);
        // A time-out is recorded without ending the test, since a fatal assertion cannot be used
        // in a function that returns a value. The checks after it then run on an unfinished
        // response.
        EXPECT_TRUE(request.isDone());
        return request.response();
    }

    std::filesystem::path folder;
    std::unique_ptr<nettest::LoopbackServer> server;
};

TEST_F(WebClientTest, AWholeBodyArrivesAlsoThroughARedirect) {
    engine::net::CurlWebClient client;
    for (const char* path : {"/files/hello.txt", "/redirect/hello.txt"}) {
        auto request = client.get(server->url(path));
        const auto& response = finish(*request);
        EXPECT_TRUE(response.succeeded) << path << ": " << response.error;
        // The status is that of the last answer: the redirect's own 3xx code does not show.
        EXPECT_EQ(response.status, 200) << path;
        EXPECT_EQ(std::string(response.body.begin(), response.body.end()), "hello from the loopback") << path;
    }
    EXPECT_EQ(client.activeTransfers(), 0u);
}

TEST_F(WebClientTest, FaultsFailWithNoBodyAndAReason) {
    engine::net::CurlWebClient::Options quick;
    // Shorter than the 5 s that /slow takes to answer, so that case ends by time-out and not by a
    // late success, and well within the 10 s of finish.
    quick.stallTimeout = 1s;
    engine::net::CurlWebClient client(quick);
    struct Case {
        const char* what;
        std::string url;
        long status;
    };
    // The status is what the server had sent before the fault. It stays 0 when no answer came at
    // all, is 200 for a body that broke off after a good head, and 302 for a redirect that was not
    // followed. A caller must therefore go by succeeded and not by the status.
    const Case cases[] = {
        {"refused connection", nettest::refusedAddress(), 0},
        {"missing file", server->url("/files/none.txt"), 404},
        {"body cut short", server->url("/cut/hello.txt"), 200},
        {"redirect off the web", server->url("/redirect-ftp"), 302},
        {"no answer", server->url("/slow"), 0},
        {"stalls mid-body", server->url("/stall"), 200},
    };
    for (const Case& c : cases) {
        auto request = client.get(c.url);
        const auto& response = finish(*request);
        EXPECT_FALSE(response.succeeded) << c.what;
        // This also holds for the cut and stalled bodies: a part of a body is never handed over as
        // if it were the whole.
        EXPECT_TRUE(response.body.empty()) << c.what;
        EXPECT_FALSE(response.error.empty()) << c.what;
        EXPECT_EQ(response.status, c.status) << c.what;
    }
}

TEST_F(WebClientTest, ASlowButSteadyBodyIsNotCutOff) {
    engine::net::CurlWebClient::Options quick;
    quick.stallTimeout = 1s;
    // The 20 bytes in 2 s come to about 10 a second, above this floor of 1. The stall time-out
    // thus limits how long a transfer may crawl, not how long it may last.
    quick.minimumBytesPerSecond = 1;
    engine::net::CurlWebClient client(quick);
    auto request = client.get(server->url("/trickle")); // 2 s, twice the stall time-out
    const auto& response = finish(*request);
    EXPECT_TRUE(response.succeeded) << response.error;
    EXPECT_EQ(response.body.size(), 20u);
}

TEST_F(WebClientTest, ARequestCurlCannotSetUpFailsAtOnceWithTheReason) {
    engine::net::CurlWebClient client;
    auto request = client.get("http://127.0.0.1/" + std::string(9'000'000, 'a')); // over curl's 8 MB
    // No polling comes first: the request must already be done when get returns.
    EXPECT_TRUE(request->isDone());
    EXPECT_FALSE(request->response().succeeded);
    EXPECT_NE(request->response().error.find("address"), std::string::npos) << request->response().error;
    EXPECT_EQ(client.activeTransfers(), 0u);
}

TEST_F(WebClientTest, AServerWithAnUntrustedCertificateIsRefused) {
    const auto certificate = folder / "cert.pem", key = folder / "key.pem";
    const std::string make = "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=127.0.0.1 "
                             "-addext subjectAltName=IP:127.0.0.1 -keyout " +
                             key.string() + " -out " + certificate.string() + " >/dev/null 2>&1";
    ASSERT_EQ(std::system(make.c_str()), 0) << "openssl makes the test's own certificate";
    nettest::LoopbackServer secure(folder, certificate, key);
    ASSERT_TRUE(secure.running());
    engine::net::CurlWebClient client;
    auto request = client.get(secure.url("/files/hello.txt"));
    const auto& response = finish(*request);
    EXPECT_FALSE(response.succeeded);
    EXPECT_TRUE(response.body.empty());
    // The reason has to mention the certificate, or a server that merely failed to answer would
    // pass as a refusal.
    EXPECT_NE(response.error.find("certificate"), std::string::npos) << response.error;
}

TEST_F(WebClientTest, OnlyWebAddressesAreFetched) {
    engine::net::CurlWebClient client;
    // Three schemes other than http and https, an empty address, and an http address without a
    // host.
    for (const char* url :
         {"file:///etc/hostname", "ftp://127.0.0.1/x", "gopher://127.0.0.1", "", "http://"}) {
        auto request = client.get(url);
        EXPECT_TRUE(request->isDone()) << url << " is refused at once";
        EXPECT_FALSE(request->response().succeeded) << url;
        EXPECT_EQ(client.activeTransfers(), 0u) << url << " made no transfer";
    }
    // The scheme is compared without regard to case.
    EXPECT_TRUE(engine::net::isWebAddress("HTTPS://example.invalid/x"));
}

TEST_F(WebClientTest, AskingDoesNotWaitForASlowServer) {
    engine::net::CurlWebClient client;
    auto request = client.get(server->url("/slow"));
    // Five frames take about 50 ms. Had get waited for the answer, the request would be done by
    // the first check and the test would fail there.
    for (int frame = 0; frame < 5; ++frame) {
        EXPECT_FALSE(request->isDone()) << "the answer takes 5 s; a frame must not wait for it";
        std::this_thread::sleep_for(10ms);
    }
    // Cancelling takes effect within the call: the request is done, has failed and no longer
    // counts as a transfer, with no further poll.
    request->cancel();
    EXPECT_TRUE(request->isDone());
    EXPECT_FALSE(request->response().succeeded);
    EXPECT_EQ(client.activeTransfers(), 0u);
}

TEST_F(WebClientTest, ARequestOutlivingItsClientReadsAsFailed) {
    // Declared outside the block so that it still holds the request after the client is destroyed.
    std::shared_ptr<engine::net::WebRequest> request;
    {
        engine::net::CurlWebClient client;
        request = client.get(server->url("/slow"));
    }
    // With the client gone nothing could finish the request any more, so it must already be done,
    // or code polling it would wait forever.
    EXPECT_TRUE(request->isDone());
    EXPECT_FALSE(request->response().succeeded);
}

TEST_F(WebClientTest, RemoteSettingsAreReadByTypeWithDefaults) {
    auto client = std::make_shared<engine::net::CurlWebClient>();
    engine::net::JsonRemoteSettings settings(client, server->url("/files/settings.json"));
    int answers = 0;
    // Counts the calls instead of setting a flag, so that a second call for the same fetch would
    // show.
    settings.fetch([&] { ++answers; });
    const auto end = std::chrono::steady_clock::now() + 10s;
    while (answers == 0 && std::chrono::steady_clock::now() < end) {
        settings.poll();
        std::this_thread::sleep_for(10ms);
    }
    // One poll more after the answer must not report it again.
    settings.poll();
    EXPECT_EQ(answers, 1);
    EXPECT_TRUE(settings.answered());
    EXPECT_EQ(settings.getInt("maxViews", 0), 3);
    EXPECT_TRUE(settings.getBool("androidEnabled", false));
    EXPECT_EQ(settings.getString("addLoadUrl", ""), "x");
    // The file has addLoadUrl, with two d's; this name is absent, so the default comes back.
    EXPECT_EQ(settings.getString("adLoadUrl", "none"), "none");
    EXPECT_EQ(settings.getInt("addLoadUrl", 7), 7) << "a text is no int";
}

TEST_F(WebClientTest, AFailedFetchIsStillAnAnswer) {
    auto client = std::make_shared<engine::net::CurlWebClient>();
    engine::net::JsonRemoteSettings settings(client, nettest::refusedAddress("/settings.json"));
    bool answered = false;
    // The callback runs for a failure too, so code that waits for settings before going on is not
    // held up by a dead server.
    settings.fetch([&] { answered = true; });
    const auto end = std::chrono::steady_clock::now() + 10s;
    while (!answered && std::chrono::steady_clock::now() < end) {
        settings.poll();
        std::this_thread::sleep_for(10ms);
    }
    EXPECT_TRUE(answered);
    EXPECT_EQ(settings.getInt("maxViews", -1), -1);
}

TEST(JsonSettings, OnlyTheScalarMembersOfAnObjectCount) {
    using engine::net::JsonRemoteSettings;
    EXPECT_EQ(JsonRemoteSettings::parseObject(R"({"a": 1, "b": "two", "c": true})")->size(), 3u);
    // Nested objects and arrays are dropped one by one without spoiling the rest: of a, c and d
    // only d is left, its number kept as the text "4".
    const auto nested = JsonRemoteSettings::parseObject(R"({"a": {"b": 1}, "c": [1, 2], "d": 4})");
    ASSERT_TRUE(nested);
    EXPECT_EQ(nested->size(), 1u);
    EXPECT_EQ(nested->at("d"), "4");
    EXPECT_TRUE(JsonRemoteSettings::parseObject(" {} ").has_value()) << "an empty object is an object";
    // None of these is a complete object, so the result holds no value, which differs from the
    // empty map that {} gives.
    for (const char* garbage :
         {"", "null", "[1, 2, 3]", "<html>oops</html>", "{\"a\": 1", "\x01\x02\xff", "a: 1"})
        EXPECT_FALSE(JsonRemoteSettings::parseObject(garbage).has_value()) << garbage;
}

TEST_F(WebClientTest, EachObjectThatArrivesReplacesTheSettingsAndGarbageLeavesThem) {
    auto client = std::make_shared<engine::net::CurlWebClient>();
    engine::net::JsonRemoteSettings settings(client, server->url("/files/settings.json"));
    const auto fetchWith = [&](const char* body) {
        // The temporary stream closes at the end of this statement, so the whole body is on disk
        // before the fetch asks for it.
        std::ofstream(folder / "settings.json", std::ios::trunc) << body;
        bool answered = false;
        settings.fetch([&] { answered = true; });
        const auto end = std::chrono::steady_clock::now() + 10s;
        while (!answered && std::chrono::steady_clock::now() < end) {
            settings.poll();
            std::this_thread::sleep_for(10ms);
        }
        ASSERT_TRUE(answered) << body;
    };
    fetchWith(R"({"maxViews": 3})");
    // This fetch is answered as well, or the assertion in fetchWith would fail; only the stored
    // settings stay as they were.
    fetchWith("<html>busy</html>");
    EXPECT_EQ(settings.getInt("maxViews", 0), 3) << "garbage leaves the last settings";
    fetchWith("{}");
    EXPECT_EQ(settings.getInt("maxViews", 0), 0) << "an empty object takes them away";
}

} // namespace
