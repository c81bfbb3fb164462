#include "engine/services/link_opener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <string_view>
#include <thread>

#include "engine/core/log.h"

extern char** environ;

namespace engine {
namespace {

std::string LowerScheme(std::string_view url) {
    const size_t colon = url.find(':');
    if (colon == std::string_view::npos) return {};
    std::string scheme(url.substr(0, colon));
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return scheme;
}

bool LogRefusal(const std::string& url) {
    if (IsOpenableLink(url)) return false;
    // Empty links are a normal "nothing configured" case; the rest deserve a warning.
    if (!url.empty()) log::Warning("links: refusing to open \"" + url + "\"");
    return true;
}

}  // namespace

bool IsOpenableLink(const std::string& url) {
    if (url.empty()) return false;
    for (unsigned char c : url) {
        if (c <= 0x20 || c == 0x7f) return false;  // no spaces or control characters
    }
    const std::string scheme = LowerScheme(url);
    const std::string_view rest = std::string_view(url).substr(scheme.size() + 1);
    if (scheme == "http" || scheme == "https") {
        // "//" and a host: "https:" or "https:///path" has nowhere to go
        return rest.size() > 2 && rest.substr(0, 2) == "//" && rest[2] != '/';
    }
    if (scheme == "market" || scheme == "itms-apps") return !rest.empty();
    return false;
}

void LinkOpener::Open(const std::string& url, OnFailed onFailed) {
    if (LogRefusal(url)) {
        OnRefused(url);
        ReportFailure(std::move(onFailed));
        return;
    }
    Launch(url, std::move(onFailed));
}

void LinkOpener::ReportFailure(OnFailed onFailed) {
    if (onFailed) failures_->Post(std::move(onFailed));
}

void SystemLinkOpener::Launch(const std::string& url, OnFailed onFailed) {
    const char* program = "xdg-open";
    std::string urlArg = url;  // posix_spawn wants mutable argument strings
    char* argv[] = {const_cast<char*>(program), urlArg.data(), nullptr};
    pid_t pid = 0;
    int rc = ::posix_spawnp(&pid, program, nullptr, nullptr, argv, environ);
    if (rc != 0) {
        log::Warning(std::string("links: cannot run xdg-open: ") + std::strerror(rc));
        ReportFailure(std::move(onFailed));
        return;
    }
    log::Info("links: opening " + url);
    // The opener may run for a while (it can start a browser); reap it off the main thread so
    // it never lingers as a zombie. The thread holds only the pid and its own share of the
    // failure queue; the report is logged and handled on the main thread.
    std::thread([pid, url, queue = Failures(), onFailed = std::move(onFailed)]() mutable {
        int status = 0;
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
        if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return;
        queue->Post([url, onFailed = std::move(onFailed)] {
            log::Warning("links: the system could not open \"" + url + "\"");
            if (onFailed) onFailed();
        });
    }).detach();
}

void RecordingLinkOpener::Launch(const std::string& url, OnFailed onFailed) {
    if (opensNothing_) {
        ReportFailure(std::move(onFailed));
        return;
    }
    opened_.push_back(url);
}

}  // namespace engine
