#include "framework/values/EnumerableExtensions.h"

#include "platform/Log.h"

#include <set>

namespace Cordial::RoverAvizuv::EnumerableExtensions {

template <class Number>
int GetRandomIndex(const std::vector<Number>& rates) {
    double total = 0;
    for (const Number rate : rates) {
        total += rate > 0 ? rate : 0;
    }
    if (total <= 0) {
        return -1;
    }
    const double drawn = total * Random::Shared().Value();
    double sum = 0;
    for (size_t i = 0; i < rates.size(); ++i) {
        if (rates[i] > 0) {
            sum += rates[i];
            if (drawn <= sum) {
                return static_cast<int>(i);
            }
        }
    }
    return -1;
}

template <class Number>
bool IsValidRates(const std::vector<Number>& rates) {
    if (std::ranges::any_of(rates, [](Number rate) { return rate < 0; })) {
        Log::Error("配列の中に負の値が存在します。");
        return false;
    }
    return true;
}

template <class Number>
bool IsValidGroups(const std::vector<Number>& groups) {
    if (!IsValidRates(groups)) {
        return false;
    }
    if (std::set(groups.begin(), groups.end()).size() != groups.size()) {
        Log::Error("配列の中に同じ値が複数存在します。");
        return false;
    }
    if (!std::ranges::is_sorted(groups)) {
        Log::Error("配列が昇順にソートされていません。");
        return false;
    }
    return true;
}

template <class Number>
std::string GetGroupName(const std::vector<Number>& groups, Number param) {
    Number lower = 0;
    for (const Number bound : groups) {
        if (param <= bound) {
            return fmt::format("{}~{}", lower, bound);
        }
        lower = std::integral<Number> ? bound + 1 : bound;
    }
    return fmt::format("{}~", lower);
}

template int GetRandomIndex(const std::vector<int>&);
template int GetRandomIndex(const std::vector<float>&);
template bool IsValidRates(const std::vector<int>&);
template bool IsValidRates(const std::vector<float>&);
template bool IsValidGroups(const std::vector<int>&);
template bool IsValidGroups(const std::vector<float>&);
template std::string GetGroupName(const std::vector<int>&, int);
template std::string GetGroupName(const std::vector<float>&, float);

}  // namespace Cordial::RoverAvizuv::EnumerableExtensions
