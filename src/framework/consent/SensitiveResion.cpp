/*
 * Answers questions about the device's whereabouts by looking its region code, and for the CCPA
 * its time zone too, up in the header's tables.
 */
#include "framework/consent/SensitiveResion.h"

#include "engine/scene/Runtime.h"
#include "platform/Host.h"

#include <algorithm>
#include <span>

namespace Cordial::RoverAvizuv::SensitiveResion {

namespace {

// Kept in the runtime and not in a static, so the switch belongs to one run.
struct CcpaSwitch {
    bool isOn = false;
};

bool Holds(std::span<const std::string_view> table, const std::string& value) {
    return std::ranges::count(table, value) > 0;
}

std::string Region() {
    return Runtime::Host().device.Region();
}

}  // namespace

bool& IsSensitiveToCCPA() {
    return Runtime::Get<CcpaSwitch>().isOn;
}
bool IsInGDPR() {
    return Holds(GDPRRegions, Region());
}
// All three must hold: with the switch on, "US" and "America/New_York" still give false.
bool IsInCCPA() {
    return IsSensitiveToCCPA() && Region() == "US" && Holds(CCPATimeZones, GetTimeZone());
}
bool IsSensitiveToPrivacy() {
    return IsInGDPR() || IsInCCPA();
}
bool IsSensitiveToGoogle() {
    return Holds(GoogleSensitiveRegions, Region());
}
bool IsInJapan() {
    return Holds(Japan, Region());
}
std::string GetTimeZone() {
    return Runtime::Host().device.timeZone;
}

}  // namespace Cordial::RoverAvizuv::SensitiveResion
