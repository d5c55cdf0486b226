#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Cordial::Platform {

class Host;

struct Alert {
    std::string title;
    std::string text;
    std::vector<std::string> buttons;
};

/// The operating system's own message boxes.
class Alerts {
public:
    static std::shared_ptr<Alerts> CreateDefault(Host& host);

    virtual ~Alerts() = default;
    virtual void Show(const Alert& alert, std::function<void(int button)> answered) = 0;
};

/// Logs each alert and answers it with its last button, the one that declines.
class LocalAlerts : public Alerts {
public:
    explicit LocalAlerts(Host& host) : host(host) {}

    void Show(const Alert& alert, std::function<void(int button)> answered) override;

    std::optional<int> answer;  ///< A test's choice of button.
    std::vector<Alert> shown;

private:
    Host& host;
};

}  // namespace Cordial::Platform
