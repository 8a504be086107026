/*
 * Runs web requests as curl easy transfers that share one multi handle. `get` refuses a bad
 * address, or sets up a transfer and registers it; from then on an `isDone` call on one unfinished
 * request moves all registered transfers, and `poll` passes each ending to the request it belongs
 * to. `finish` is the common way out for success, failure and cancelling: it records the result,
 * then unregisters and frees the easy handle. The multi handle and the requests refer to each
 * other weakly, so either may go first.
 */
#include "engine/net/CurlWebClient.h"

#include <algorithm>
#include <curl/curl.h>
#include <fmt/format.h>
#include <map>
#include <mutex>
#include <utility>

namespace engine::net {

namespace {

void initialiseCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

class CurlRequest;

} // namespace

struct CurlWebClient::Multi {
    CURLM* handle = nullptr;
    // Keyed by easy handle because curl's messages carry it, and because a request being destroyed
    // can still be erased by it when its weak pointer has already expired.
    std::map<CURL*, std::weak_ptr<CurlRequest>> transfers;

    Multi() : handle(curl_multi_init()) {}
    ~Multi();
    void poll();
    void drop(CURL* easy);
};

namespace {

class CurlRequest final : public WebRequest {
public:
    CurlRequest(std::weak_ptr<CurlWebClient::Multi> multi, size_t maxBody)
        : m_multi(std::move(multi)), m_maxBody(maxBody) {}
    ~CurlRequest() override { cancel(); }

    bool start(std::string_view url, const CurlWebClient::Options& options);

    bool isDone() override {
        if (m_done) return true;
        // The lock keeps the multi handle alive during the poll, which may complete this very
        // request; hence m_done is read again afterwards.
        if (auto multi = m_multi.lock())
            multi->poll();
        else
            finish(false, "the web client has gone");
        return m_done;
    }
    const WebResponse& response() const override { return m_response; }
    void cancel() override {
        if (m_done) return;
        finish(false, "cancelled");
    }

    /// The multi handle reports the transfer over.
    void completed(CURLcode code) {
        long status = 0;
        curl_easy_getinfo(m_easy, CURLINFO_RESPONSE_CODE, &status);
        m_response.status = status;
        if (code != CURLE_OK) {
            // A body over the limit arrives here as curl's general write error, so the flag is
            // asked first, then curl's detailed text, then the general text for the code.
            finish(false, m_tooLarge       ? fmt::format("the body is over {} bytes", m_maxBody)
                          : m_errorText[0] ? std::string(m_errorText)
                                           : std::string(curl_easy_strerror(code)));
        } else if (status >= 400) {
            finish(false, fmt::format("the server answered {}", status));
        } else {
            finish(true, {});
        }
    }

    CURL* easy() const { return m_easy; }

private:
    static size_t onBody(char* data, size_t size, size_t count, void* self) {
        auto& request = *static_cast<CurlRequest*>(self);
        const size_t bytes = size * count;
        // Checked before copying: with a limit of 10 and 8 bytes held, a piece of 2 is taken and
        // one of 3 ends the transfer.
        if (request.m_response.body.size() + bytes > request.m_maxBody) {
            request.m_tooLarge = true;
            return 0; // makes curl fail the transfer with a write error
        }
        request.m_response.body.insert(request.m_response.body.end(), data, data + bytes);
        return bytes;
    }

    void finish(bool succeeded, std::string error) {
        m_done = true;
        m_response.succeeded = succeeded;
        m_response.error = std::move(error);
        // Drops a half-received body or the page sent with a 404; the status is kept.
        if (!succeeded) m_response.body.clear();
        if (m_easy) {
            // Curl wants an easy handle out of its multi handle before cleanup, hence drop first.
            // If the multi handle has gone, its destructor has already detached this transfer.
            if (auto multi = m_multi.lock()) multi->drop(m_easy);
            curl_easy_cleanup(m_easy);
            m_easy = nullptr;
        }
    }

    std::weak_ptr<CurlWebClient::Multi> m_multi;
    size_t m_maxBody;
    CURL* m_easy = nullptr;
    WebResponse m_response;
    bool m_done = false;
    bool m_tooLarge = false;
    // Curl may write here while the easy handle lives, and reaches this object through the body
    // writer too, so the request must stay at one address until `finish`.
    char m_errorText[CURL_ERROR_SIZE] = {};
};

bool CurlRequest::start(std::string_view url, const CurlWebClient::Options& options) {
    m_easy = curl_easy_init();
    if (!m_easy) {
        finish(false, "no transfer could be made");
        return false;
    }
    // A string_view need not end in a zero byte, which curl expects; curl copies the text, so this
    // one may go when `start` returns.
    const std::string address(url);
    // Curl takes 0 as no stall limit at all, so a time-out of 0 s becomes 1.
    const long stallSeconds = std::max(1L, static_cast<long>(options.stallTimeout.count()));
    // Every option counts: a transfer that could not be kept to the web, or whose certificate
    // would go unchecked, must not go ahead.
    const auto set = [this](CURLoption option, const char* what, auto value) {
        const CURLcode code = curl_easy_setopt(m_easy, option, value);
        if (code == CURLE_OK) return true;
        finish(false,
               fmt::format("the transfer could not be set up ({}: {})", what, curl_easy_strerror(code)));
        return false;
    };
    // Stops at the first refusal: by then `finish` has freed m_easy, and no further option may be
    // set on it.
    return set(CURLOPT_URL, "address", address.c_str()) &&
           set(CURLOPT_PROTOCOLS_STR, "protocols", "http,https") &&
           set(CURLOPT_REDIR_PROTOCOLS_STR, "redirect protocols", "http,https") &&
           set(CURLOPT_FOLLOWLOCATION, "redirects", 1L) &&
           set(CURLOPT_MAXREDIRS, "redirect count", CurlWebClient::MaxRedirects) &&
           set(CURLOPT_SSL_VERIFYPEER, "certificate check", 1L) &&
           set(CURLOPT_SSL_VERIFYHOST, "host name check", 2L) &&
           set(CURLOPT_CONNECTTIMEOUT_MS, "connect time-out",
               static_cast<long>(options.connectTimeout.count())) &&
           set(CURLOPT_LOW_SPEED_LIMIT, "stall speed", options.minimumBytesPerSecond) &&
           set(CURLOPT_LOW_SPEED_TIME, "stall time-out", stallSeconds) &&
           set(CURLOPT_NOSIGNAL, "no signals", 1L) && // time-outs must not raise signals in the game
           set(CURLOPT_ERRORBUFFER, "error text", static_cast<char*>(m_errorText)) &&
           set(CURLOPT_WRITEFUNCTION, "body writer", &CurlRequest::onBody) &&
           set(CURLOPT_WRITEDATA, "body target", static_cast<void*>(this)) &&
           set(CURLOPT_PRIVATE, "request", static_cast<void*>(this));
}

} // namespace

CurlWebClient::Multi::~Multi() {
    // Detach every transfer before its request frees it; the requests then read as cancelled.
    const auto open = std::exchange(transfers, {});
    // The requests' weak pointers no longer lock while this destructor runs, so their `finish`
    // cannot reach `drop`; the handles have to be removed here, before `cancel` frees them.
    for (const auto& [easy, request] : open)
        if (handle) curl_multi_remove_handle(handle, easy);
    for (const auto& [easy, request] : open)
        if (auto alive = request.lock()) alive->cancel();
    if (handle) curl_multi_cleanup(handle);
}

void CurlWebClient::Multi::poll() {
    if (!handle) return;
    int running = 0;
    curl_multi_perform(handle, &running);
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(handle, &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        // Handle and code are copied out first, since removing the transfer, which `completed`
        // leads to, invalidates the message.
        CURL* easy = message->easy_handle;
        const CURLcode code = message->data.result;
        const auto found = transfers.find(easy);
        if (found == transfers.end()) continue;
        if (auto request = found->second.lock()) request->completed(code);
    }
}

void CurlWebClient::Multi::drop(CURL* easy) {
    // A transfer refused during `start` was never registered, so nothing is erased and curl is not
    // asked to remove a handle it never had.
    if (transfers.erase(easy) > 0 && handle) curl_multi_remove_handle(handle, easy);
}

CurlWebClient::CurlWebClient() : CurlWebClient(Options{}) {}

CurlWebClient::CurlWebClient(Options options) : m_options(options) {
    initialiseCurlOnce();
    m_multi = std::make_shared<Multi>();
}

CurlWebClient::~CurlWebClient() = default;

std::shared_ptr<WebRequest> CurlWebClient::get(std::string_view url) {
    if (!isWebAddress(url)) {
        WebResponse refused;
        refused.error = fmt::format("only http and https addresses are fetched, not '{}'", url);
        return std::make_shared<FinishedWebRequest>(std::move(refused));
    }
    if (!m_multi->handle) {
        WebResponse failed;
        failed.error = "no transfer could be made";
        return std::make_shared<FinishedWebRequest>(std::move(failed));
    }
    auto request = std::make_shared<CurlRequest>(m_multi, m_options.maxBodyBytes);
    if (!request->start(url, m_options)) return request; // already over, with the reason
    m_multi->transfers[request->easy()] = request;
    curl_multi_add_handle(m_multi->handle, request->easy());
    return request;
}

size_t CurlWebClient::activeTransfers() const {
    return m_multi->transfers.size();
}

} // namespace engine::net
