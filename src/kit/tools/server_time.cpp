/*
 * Drives one HTTP GET through libcurl's multi interface, so the caller's loop goes on while it
 * runs. The constructor queues the transfer, each Poll() lets curl move it on, and curl calls back
 * into the object during that step to store header lines. A request ends through Finish(), where
 * an empty error means success. Set-up failures end it inside the constructor, so the first Poll()
 * already returns true.
 */
#ifndef __EMSCRIPTEN__  // the browser build has its own: web_server_time.cpp
#include "kit/tools/server_time.h"

#include <cctype>
#include <cmath>

#include <curl/curl.h>

#include "kit/tools/ascii.h"

struct ServerTimeRequest::Curl {
    // The handles stay null when set-up stops early, and the destructor relies on that.
    CURLM* multi = nullptr;
    CURL* easy = nullptr;
    char errorBuffer[CURL_ERROR_SIZE] = {};
};

namespace {
bool GlobalInit() {
    // The process-wide set-up runs once, on the first request; its result is kept, so a failure is
    // not retried.
    static const bool ok = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    return ok;
}

std::string Trim(std::string_view s) {
    // isspace is undefined for negative values, which bytes above 127 can be where char is signed;
    // hence the cast.
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front())))
        s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back())))
        s.remove_suffix(1);
    return std::string(s);
}

using kit::EqualsNoCase;
}  // namespace

ServerTimeRequest::ServerTimeRequest(const std::string& url, float timeoutSeconds)
    : curl_(std::make_unique<Curl>()) {
    if (!GlobalInit()) {
        Finish("libcurl 初始化失败");
        return;
    }
    curl_->easy = curl_easy_init();
    curl_->multi = curl_multi_init();
    if (!curl_->easy || !curl_->multi) {
        Finish("libcurl 初始化失败");
        return;
    }
    // 2.5 seconds become 2500 ms. Zero or less passes 0, which curl takes as no limit on the whole
    // transfer and as its own default for connecting.
    long timeoutMs = timeoutSeconds > 0 ? std::lround(timeoutSeconds * 1000.0) : 0;
    CURL* e = curl_->easy;
    curl_easy_setopt(e, CURLOPT_URL, url.c_str());
    curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, timeoutMs);
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, curl_->errorBuffer);
    curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &ServerTimeRequest::OnHeader);
    // curl keeps this raw pointer, so the object must stay at one address; the deleted copy
    // operations also rule out moves.
    curl_easy_setopt(e, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &ServerTimeRequest::OnBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(e, CURLOPT_USERAGENT, "inkblade");
    if (curl_multi_add_handle(curl_->multi, e) != CURLM_OK) Finish("libcurl 无法开始请求");
}

ServerTimeRequest::~ServerTimeRequest() {
    if (!curl_) return;
    // The easy handle must leave the multi handle before either is cleaned up.
    if (curl_->multi && curl_->easy) curl_multi_remove_handle(curl_->multi, curl_->easy);
    if (curl_->easy) curl_easy_cleanup(curl_->easy);
    if (curl_->multi) curl_multi_cleanup(curl_->multi);
}

size_t ServerTimeRequest::OnHeader(char* data, size_t size, size_t count, void* self) {
    auto* req = static_cast<ServerTimeRequest*>(self);
    std::string_view line(data, size * count);
    // A new status line starts a new response (an interim 100 Continue, say): keep the last.
    if (line.substr(0, 5) == "HTTP/") {
        req->headers_.clear();
    } else if (auto colon = line.find(':'); colon != std::string_view::npos) {
        // Only the first colon splits, so a time value such as 10:20:30 stays whole. The blank
        // line that closes the headers has no colon and is dropped.
        req->headers_.emplace_back(Trim(line.substr(0, colon)), Trim(line.substr(colon + 1)));
    }
    // Any other count would make curl abort the transfer.
    return size * count;
}

size_t ServerTimeRequest::OnBody(char*, size_t size, size_t count, void*) {
    return size * count;  // the page itself is not needed
}

void ServerTimeRequest::Finish(std::string error) {
    finished_ = true;
    error_ = std::move(error);
}

bool ServerTimeRequest::Poll() {
    // Also covers a constructor that failed before the handles existed: curl is not touched again.
    if (finished_) return true;
    int running = 0;
    CURLMcode mc = curl_multi_perform(curl_->multi, &running);
    if (mc != CURLM_OK) {
        Finish(curl_multi_strerror(mc));
        return true;
    }
    int queued = 0;
    while (CURLMsg* msg = curl_multi_info_read(curl_->multi, &queued)) {
        if (msg->msg != CURLMSG_DONE) continue;
        CURLcode code = msg->data.result;
        if (code != CURLE_OK) {
            std::string text =
                curl_->errorBuffer[0] ? curl_->errorBuffer : curl_easy_strerror(code);
            Finish(text);
            return true;
        }
        long status = 0;
        curl_easy_getinfo(curl_->easy, CURLINFO_RESPONSE_CODE, &status);
        // 404 gives "HTTP 404"; below 400 the error stays empty, so a redirect counts as success.
        Finish(status >= 400 ? "HTTP " + std::to_string(status) : std::string());
        return true;
    }
    return false;
}

std::optional<std::string> ServerTimeRequest::Header(std::string_view name) const {
    // With a repeated header the first one received wins.
    for (auto& [key, value] : headers_)
        if (EqualsNoCase(key, name)) return value;
    return std::nullopt;
}

#endif
