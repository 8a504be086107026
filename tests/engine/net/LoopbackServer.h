// The loopback web server of the network tests: a Python process serving one folder on
// 127.0.0.1, started for one test and ended with it. Every test that talks to it stays on this
// machine, and the server stops by itself after a minute should the test die first. Given a
// certificate and its key, it speaks https.
#pragma once

#include <arpa/inet.h>
#include <cstdio>
#include <filesystem>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <string>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace nettest {

class LoopbackServer {
public:
    explicit LoopbackServer(const std::filesystem::path& folder,
                            const std::filesystem::path& certificate = {},
                            const std::filesystem::path& key = {})
        : m_scheme(certificate.empty() ? "http" : "https") {
        int pipeEnds[2];
        if (pipe(pipeEnds) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
        std::string python = "python3";
        std::string script = std::string(KRAAKEL_SOURCE_DIR) + "/tests/engine/net/loopback_server.py";
        std::string served = folder.string();
        std::string lifetimeFlag = "--lifetime";
        std::string lifetime = "60";
        std::string tlsFlag = "--tls";
        std::string certificateFile = certificate.string();
        std::string keyFile = key.string();
        char* arguments[] = {python.data(),          script.data(),   served.data(),
                             lifetimeFlag.data(),    lifetime.data(), tlsFlag.data(),
                             certificateFile.data(), keyFile.data(),  nullptr};
        if (certificate.empty()) arguments[5] = nullptr;
        if (posix_spawnp(&m_pid, "python3", &actions, nullptr, arguments, environ) != 0) m_pid = 0;
        posix_spawn_file_actions_destroy(&actions);
        close(pipeEnds[1]);
        if (FILE* out = fdopen(pipeEnds[0], "r")) {
            if (std::fscanf(out, "%d", &m_port) != 1) m_port = 0;
            std::fclose(out);
        } else {
            close(pipeEnds[0]);
        }
    }
    ~LoopbackServer() {
        if (m_pid > 0) {
            kill(m_pid, SIGTERM);
            waitpid(m_pid, nullptr, 0);
        }
    }
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    bool running() const { return m_port > 0; }
    std::string url(const std::string& path) const {
        return m_scheme + "://127.0.0.1:" + std::to_string(m_port) + path;
    }

private:
    std::string m_scheme;
    pid_t m_pid = 0;
    int m_port = 0;
};

/// An address on this machine where nothing listens: a port that was bound and let go again.
inline std::string refusedAddress(const std::string& path = "/") {
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address);
    getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
    close(probe);
    return "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + path;
}

} // namespace nettest
