/*
 * Records each alert and posts an answer for it without waiting for a player.
 */
#include "platform/services/Alerts.h"

#include "platform/Host.h"
#include "platform/Log.h"

namespace Cordial::Platform {

std::shared_ptr<Alerts> Alerts::CreateDefault(Host& host) {
    return std::make_shared<LocalAlerts>(host);
}

void LocalAlerts::Show(const Alert& alert, std::function<void(int button)> answered) {
    Log::Info("Alert: {} {}", alert.title, alert.text);
    shown.push_back(alert);
    // The choice is fixed now, not when the answer runs. With three buttons and no preset answer
    // it is 2; with no buttons it is -1.
    const int button = answer.value_or(static_cast<int>(alert.buttons.size()) - 1);
    host.mainQueue.Post([answered = std::move(answered), button] { answered(button); });
}

}  // namespace Cordial::Platform
