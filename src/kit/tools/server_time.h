#pragma once
// One HTTP(S) GET that runs without blocking: the owner calls Poll() once a frame until it
// reports the end. Only the response's headers are kept; redirects are not followed, so the
// headers are those of the server asked.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class ServerTimeRequest {
  public:
    ServerTimeRequest(const std::string& url, float timeoutSeconds);
    ~ServerTimeRequest();
    ServerTimeRequest(const ServerTimeRequest&) = delete;
    ServerTimeRequest& operator=(const ServerTimeRequest&) = delete;

    // Moves the transfer on; true once it has finished (successfully or not).
    bool Poll();
    bool finished() const { return finished_; }
    bool failed() const { return !error_.empty(); }
    // What went wrong: the transfer's error text, or the HTTP status of an error response.
    const std::string& error() const { return error_; }
    // The value of a response header, names compared without regard to case.
    std::optional<std::string> Header(std::string_view name) const;

  private:
    struct Curl;
    static size_t OnHeader(char* data, size_t size, size_t count, void* self);
    static size_t OnBody(char* data, size_t size, size_t count, void* self);
    void Finish(std::string error);

    std::unique_ptr<Curl> curl_;
    std::vector<std::pair<std::string, std::string>> headers_;
    std::string error_;
    bool finished_ = false;
};
