// Opens store and web links in the system's browser or store app.
#pragma once

#include <string>
#include <vector>

namespace engine {

// Whether `url` may be handed to the system opener: http(s) links with a host and store links
// (market:, itms-apps:) with a target; never empty, never a local file or another scheme, no
// spaces or control characters. A link must never be able to launch something on this machine.
bool IsOpenableLink(const std::string& url);

class LinkOpener {
public:
    virtual ~LinkOpener() = default;
    // Opens `url` without waiting; links that are not openable are refused with a log line
    // (an empty link opens nothing).
    virtual void Open(const std::string& url) = 0;
};

// Runs `xdg-open <url>` directly (argument vector, no shell) and reaps it in the background.
class SystemLinkOpener final : public LinkOpener {
public:
    void Open(const std::string& url) override;
};

// Keeps what would have been opened, for tests and headless runs.
class RecordingLinkOpener final : public LinkOpener {
public:
    void Open(const std::string& url) override;
    const std::vector<std::string>& Opened() const { return opened_; }
    const std::vector<std::string>& Refused() const { return refused_; }

private:
    std::vector<std::string> opened_;
    std::vector<std::string> refused_;
};

}  // namespace engine
