/// The web client over libcurl's multi interface: every request is one easy transfer of a shared
/// multi handle, moved on by `curl_multi_perform` whenever a request is asked whether it is done,
/// so a frame never waits on the network.
///
/// Only http and https are fetched, redirects included (at most `MaxRedirects`); certificates
/// and host names are checked, and a request whose safety options curl refuses fails at once
/// with the reason. A connection not made within `connectTimeout` fails, and so does a transfer
/// that stalls: one moving fewer than `minimumBytesPerSecond` for `stallTimeout`. A long transfer
/// that keeps moving has no time limit, so a video arrives over a slow line. A body cut short of
/// its announced length, a status of 400 or more and a body over `maxBodyBytes` fail too.
#pragma once

#include "engine/net/WebClient.h"

#include <chrono>
#include <cstddef>
#include <memory>

namespace engine::net {

class CurlWebClient final : public WebClient {
public:
    struct Options {
        /// Counted by curl in whole seconds; 1 s at the least.
        std::chrono::seconds stallTimeout{20};
        long minimumBytesPerSecond = 100;
        std::chrono::milliseconds connectTimeout{8000};
        size_t maxBodyBytes = size_t{64} << 20;
    };
    static constexpr long MaxRedirects = 5;

    CurlWebClient();
    explicit CurlWebClient(Options options);
    ~CurlWebClient() override;
    CurlWebClient(const CurlWebClient&) = delete;
    CurlWebClient& operator=(const CurlWebClient&) = delete;

    std::shared_ptr<WebRequest> get(std::string_view url) override;
    /// Transfers under way.
    size_t activeTransfers() const;

    struct Multi;

private:
    Options m_options;
    std::shared_ptr<Multi> m_multi;
};

} // namespace engine::net
