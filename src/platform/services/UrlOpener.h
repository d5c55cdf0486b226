#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Cordial::Platform {

class Host;

/// Hands a link to whichever application takes it.
class UrlOpener {
public:
    static std::shared_ptr<UrlOpener> CreateDefault(Host& host);
    /// The desktop's browser and mail program.
    static std::shared_ptr<UrlOpener> CreateSystem();

    virtual ~UrlOpener() = default;
    virtual void Open(const std::string& url) = 0;
};

/// Opens nothing, and remembers what it was asked to.
class RecordingUrlOpener : public UrlOpener {
public:
    void Open(const std::string& url) override { opened.push_back(url); }

    std::vector<std::string> opened;
};

/// Makes a text safe to stand as one value of a link's query.
std::string PercentEncode(std::string_view text);

}  // namespace Cordial::Platform
