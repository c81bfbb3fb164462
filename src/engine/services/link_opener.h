// Opens store and web links in the system's browser or store app.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/services/main_thread_queue.h"

namespace engine {

// Whether `url` may be handed to the system opener: http(s) links with a host and store links
// (market:, itms-apps:) with a target; never empty, never a local file or another scheme, no
// spaces or control characters. A link must never be able to launch something on this machine.
bool IsOpenableLink(const std::string& url);

class LinkOpener {
public:
    // Runs on the main thread when nothing could be opened.
    using OnFailed = std::function<void()>;

    virtual ~LinkOpener() = default;
    // Opens `url` without waiting; links that are not openable are refused with a log line
    // (an empty link opens nothing). When nothing could be opened (a refused link, no opener on
    // this machine, an opener that reports failure) `onFailed` runs on the main thread from a
    // later Pump, never inside Open, so the caller may show a notice.
    void Open(const std::string& url, OnFailed onFailed = {});
    // Hands the failures that arrived to the calling (main) thread; the frame's services pump
    // calls it.
    void Pump() { failures_->Drain(); }

protected:
    // Starts the opener for an openable link.
    virtual void Launch(const std::string& url, OnFailed onFailed) = 0;
    virtual void OnRefused(const std::string& url) { (void)url; }
    // Thread-safe; a shared queue, so a launch that outlives the opener reports into nothing.
    const std::shared_ptr<MainThreadQueue>& Failures() const { return failures_; }
    void ReportFailure(OnFailed onFailed);

private:
    std::shared_ptr<MainThreadQueue> failures_ = std::make_shared<MainThreadQueue>();
};

// Runs `xdg-open <url>` directly (argument vector, no shell) and reaps it in the background;
// an opener that cannot be started or exits with a failure counts as nothing opened.
class SystemLinkOpener final : public LinkOpener {
protected:
    void Launch(const std::string& url, OnFailed onFailed) override;
};

// Keeps what would have been opened, for tests and headless runs.
class RecordingLinkOpener final : public LinkOpener {
public:
    const std::vector<std::string>& Opened() const { return opened_; }
    const std::vector<std::string>& Refused() const { return refused_; }
    // Behave like a machine without any opener: every link fails.
    void SetOpensNothing(bool on) { opensNothing_ = on; }

protected:
    void Launch(const std::string& url, OnFailed onFailed) override;
    void OnRefused(const std::string& url) override { refused_.push_back(url); }

private:
    std::vector<std::string> opened_;
    std::vector<std::string> refused_;
    bool opensNothing_ = false;
};

}  // namespace engine
