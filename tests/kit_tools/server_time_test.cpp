// The server-time request against a loopback HTTP server that this test runs itself, polled in
// the same loop as the frames (no outside network, no threads).
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/scene.h"
#include "kit/tools/time_tools.h"
#include "log_capture.h"

namespace {

// A small HTTP server without a thread of its own: connections move forward only when Poll is
// called. It sends the same prepared bytes to each client, whatever was asked.
class LoopbackServer {
  public:
    // `response` empty: accept and read, never answer.
    explicit LoopbackServer(std::string response) : response_(std::move(response)) {
        // Non-blocking, so that accept returns at once when nobody is waiting. A blocking call
        // would halt the loop that also drives the client.
        fd_ = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the system choose a free port, which avoids clashes with other programs.
        // getsockname then reads back the chosen number.
        addr.sin_port = 0;
        bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        listen(fd_, 4);
        socklen_t len = sizeof addr;
        getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
    }
    ~LoopbackServer() {
        for (auto& c : clients_)
            close(c.fd);
        if (fd_ >= 0) close(fd_);
    }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }
    // Stops listening: the port now refuses connections.
    void Close() {
        // The -1 keeps Poll from accepting and the destructor from closing the descriptor a second
        // time. port_ stays, so url() still names the port that now refuses.
        close(fd_);
        fd_ = -1;
    }
    void Poll() {
        // Takes each waiting connection until accept4 returns -1. The flag is given again because
        // on Linux an accepted socket does not inherit non-blocking mode.
        if (fd_ >= 0)
            for (int c; (c = accept4(fd_, nullptr, nullptr, SOCK_NONBLOCK)) >= 0;)
                clients_.push_back({c, {}, false});
        for (auto& c : clients_) {
            char buf[1024];
            // Reads what has arrived so far and stops at 0 (the peer closed) or -1 (nothing more
            // for now).
            for (ssize_t n; (n = recv(c.fd, buf, sizeof buf, 0)) > 0;)
                c.in.append(buf, size_t(n));
            // The blank line ends the request headers. It may arrive over several polls, which is
            // why the text is collected in the client record.
            if (c.answered || response_.empty() || c.in.find("\r\n\r\n") == std::string::npos)
                continue;
            // Without MSG_NOSIGNAL, writing to a client that has gone would raise SIGPIPE and end
            // the whole test program.
            send(c.fd, response_.data(), response_.size(), MSG_NOSIGNAL);
            // Closing the sending half tells the client that the response is complete. The
            // descriptor itself is closed in the destructor.
            shutdown(c.fd, SHUT_WR);
            c.answered = true;
        }
    }

  private:
    struct Client {
        int fd;
        std::string in;
        bool answered;
    };
    std::string response_;
    int fd_ = -1;
    int port_ = 0;
    std::vector<Client> clients_;
};

// Counts the callbacks instead of storing a flag, so a callback that runs twice is noticed too.
struct Outcome {
    int successes = 0, failures = 0;
    DateTime utc;
    int64_t unixSeconds = 0;
    std::string error;
};

// Places a TimeTools component in a scene and runs its requests to the end. The URL and the
// timeout are static, so they are saved in SetUp and restored in TearDown for the tests that
// follow.
class ServerTimeTest : public ::testing::Test {
  protected:
    void SetUp() override {
        tools = scene.root()->CreateChild("time")->AddComponent<TimeTools>();
        savedUrl = TimeTools::serverTimeUrl;
        savedTimeout = TimeTools::serverTimeTimeoutSeconds;
        TimeTools::serverTimeTimeoutSeconds = 5;
    }
    void TearDown() override {
        TimeTools::serverTimeUrl = savedUrl;
        TimeTools::serverTimeTimeoutSeconds = savedTimeout;
    }
    // Frames until the request is over (bounded, so a broken request fails rather than hangs).
    Outcome Ask(LoopbackServer& server) {
        Outcome o;
        TimeTools::serverTimeUrl = server.url();
        tools->GetServerTime(
            [&](const DateTime& d, int64_t s) {
                ++o.successes;
                o.utc = d;
                o.unixSeconds = s;
            },
            [&](const std::string& e) {
                ++o.failures;
                o.error = e;
            });
        // Well above the 5 seconds of the request's own timeout, so that one should strike first.
        auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        // Server and client share this thread, so each round gives both a turn: Poll accepts and
        // answers, and Tick advances the component. Leaving out either would stall the request.
        while (tools->pendingRequests() > 0 && std::chrono::steady_clock::now() < giveUp) {
            server.Poll();
            scene.Tick(1.f / 120.f);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_EQ(tools->pendingRequests(), 0);
        return o;
    }

    engine::Scene scene;
    TimeTools* tools = nullptr;
    std::string savedUrl;
    float savedTimeout = 0;
    LogCapture log;
};

TEST_F(ServerTimeTest, DateHeaderGivesTheTime) {
    // The second response shows that header names match in any case and that a redirect's own Date
    // is used, since this server would answer a followed request with the same 301.
    const char* responses[] = {
        "HTTP/1.1 200 OK\r\nDate: Wed, 21 Oct 2015 07:28:00 GMT\r\nContent-Length: 2\r\n\r\nok",
        "HTTP/1.1 301 Moved\r\nlocation: /x\r\ndate: Wed, 21 Oct 2015 07:28:00 GMT\r\n"
        "Content-Length: 0\r\n\r\n",
    };
    for (const char* response : responses) {
        LoopbackServer server(response);
        Outcome o = Ask(server);
        EXPECT_EQ(o.successes, 1) << response;
        EXPECT_EQ(o.failures, 0) << o.error;
        EXPECT_EQ(o.utc, (DateTime{2015, 10, 21, 7, 28, 0}));
        // 16729 whole days since 1970 plus 26880 seconds, which is 7 h 28 min.
        EXPECT_EQ(o.unixSeconds, 1445412480);
    }
    EXPECT_TRUE(TimeTools::instance == tools);
}

TEST_F(ServerTimeTest, FailuresReachTheFailureCallback) {
    struct Case {
        const char* what;
        std::string response;
        const char* errorPart;
    };
    // The 500 response carries a readable date and must fail all the same, so the status counts
    // before the header. For garbage the error part is empty and matches any text, which leaves
    // the check that some message exists.
    const Case cases[] = {
        {"error status",
         "HTTP/1.1 500 Oops\r\nDate: Wed, 21 Oct 2015 07:28:00 GMT\r\n"
         "Content-Length: 0\r\n\r\n",
         "HTTP 500"},
        {"unreadable date", "HTTP/1.1 200 OK\r\nDate: someday\r\nContent-Length: 0\r\n\r\n",
         "时间转换有误"},
        {"garbage", "not http at all\r\n\r\n", ""},
    };
    for (const auto& c : cases) {
        LoopbackServer server(c.response);
        Outcome o = Ask(server);
        EXPECT_EQ(o.successes, 0) << c.what;
        EXPECT_EQ(o.failures, 1) << c.what;
        EXPECT_FALSE(o.error.empty()) << c.what;
        EXPECT_NE(o.error.find(c.errorPart), std::string::npos) << c.what << ": " << o.error;
    }
}

TEST_F(ServerTimeTest, RefusedConnectionFails) {
    LoopbackServer server("HTTP/1.1 200 OK\r\n\r\n");
    // Closed before the request starts, so the connection is refused instead of left waiting.
    server.Close();
    Outcome o = Ask(server);
    EXPECT_EQ(o.successes, 0);
    EXPECT_EQ(o.failures, 1);
    EXPECT_FALSE(o.error.empty());
}

TEST_F(ServerTimeTest, SilentServerTimesOut) {
    // Replaces the fixture's 5 seconds to keep the test short, and TearDown puts the saved value
    // back.
    TimeTools::serverTimeTimeoutSeconds = 0.3f;
    LoopbackServer server("");
    Outcome o = Ask(server);
    EXPECT_EQ(o.successes, 0);
    EXPECT_EQ(o.failures, 1);
    // Leaving out the first letter accepts both "Timed out" and "timed out".
    EXPECT_NE(o.error.find("imed out"), std::string::npos) << o.error;
}

// A good response without a Date header calls neither callback. The request still ends, which Ask
// checks through pendingRequests.
TEST_F(ServerTimeTest, MissingDateIsOnlyLogged) {
    LoopbackServer server("HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n");
    Outcome o = Ask(server);
    EXPECT_EQ(o.successes + o.failures, 0);
    EXPECT_TRUE(log.Contains("未获取到时间"));
}

TEST_F(ServerTimeTest, DestroyedComponentDropsItsRequest) {
    LoopbackServer server("");
    TimeTools::serverTimeUrl = server.url();
    int calls = 0;
    tools->GetServerTime([&](const DateTime&, int64_t) { ++calls; },
                         [&](const std::string&) { ++calls; });
    // A few frames get the request going, and since the server stays silent no answer can finish
    // it.
    for (int i = 0; i < 5; ++i) {
        server.Poll();
        scene.Tick(1.f / 120.f);
    }
    // Destroys the component together with its node, so tools must not be used after this line.
    engine::Node::DestroyImmediate(tools->node());
    // Further frames give a leftover request the chance to call back, which would raise the count.
    for (int i = 0; i < 5; ++i)
        scene.Tick(1.f / 120.f);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(TimeTools::instance);
}

}  // namespace
