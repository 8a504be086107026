/// Web requests for the services that fetch what an address names: a GET of a whole body into
/// memory, started at once and asked each frame whether it has finished, so nothing waits.
///
/// Addresses come from outside the game (remote settings, a store), so a client fetches only
/// http and https, redirects included. `OfflineWebClient` is the client of a build without the
/// network: every request fails at once and nothing leaves the machine.
#pragma once

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine::net {

struct WebResponse {
    bool succeeded = false;
    long status = 0; // the server's status code; 0 when none arrived
    std::vector<uint8_t> body;
    std::string error; // why it failed; empty on success
};

class WebRequest {
public:
    virtual ~WebRequest() = default;
    /// Moves the transfer on without waiting; true once it has finished, well or not.
    virtual bool isDone() = 0;
    /// Valid once `isDone` has answered true.
    virtual const WebResponse& response() const = 0;
    /// Drops the transfer; the request then reads as done and failed.
    virtual void cancel() = 0;
};

class WebClient {
public:
    virtual ~WebClient() = default;
    /// Starts a GET; never null. An address that is not http or https fails without a transfer.
    virtual std::shared_ptr<WebRequest> get(std::string_view url) = 0;
};

/// True for an address whose scheme is http or https (in any letter case) with something after it.
inline bool isWebAddress(std::string_view url) {
    const auto hasScheme = [url](std::string_view scheme) {
        return url.size() > scheme.size() &&
               std::equal(scheme.begin(), scheme.end(), url.begin(),
                          [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
    };
    return hasScheme("http://") || hasScheme("https://");
}

/// A request that has finished as it was made.
class FinishedWebRequest final : public WebRequest {
public:
    explicit FinishedWebRequest(WebResponse response) : m_response(std::move(response)) {}
    bool isDone() override { return true; }
    const WebResponse& response() const override { return m_response; }
    void cancel() override {}

private:
    WebResponse m_response;
};

class OfflineWebClient final : public WebClient {
public:
    std::shared_ptr<WebRequest> get(std::string_view url) override {
        WebResponse response;
        response.error = "the network is switched off in this build (" + std::string(url) + ")";
        return std::make_shared<FinishedWebRequest>(std::move(response));
    }
};

} // namespace engine::net
