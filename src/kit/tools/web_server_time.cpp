#ifdef __EMSCRIPTEN__
// The browser build asks no server for the time: a page may fetch only from where it came
// from, and the host serving the game is no time source. The request fails at once, and its
// owner goes on as it does when offline.
#include "kit/tools/server_time.h"

struct ServerTimeRequest::Curl {};

ServerTimeRequest::ServerTimeRequest(const std::string&, float) {
    Finish("网页版不请求服务器时间");
}

ServerTimeRequest::~ServerTimeRequest() = default;

size_t ServerTimeRequest::OnHeader(char*, size_t size, size_t count, void*) {
    return size * count;
}

size_t ServerTimeRequest::OnBody(char*, size_t size, size_t count, void*) {
    return size * count;
}

void ServerTimeRequest::Finish(std::string error) {
    finished_ = true;
    error_ = std::move(error);
}

bool ServerTimeRequest::Poll() {
    return true;
}

std::optional<std::string> ServerTimeRequest::Header(std::string_view) const {
    return std::nullopt;
}
#endif
