/*
 * Passes each change on to the user data that holds the balance, and then has the header show it.
 * No amount is stored here, as coins are read from MyUserDataManager and stars through a reference
 * to a virtual coin.
 */
#include "island/economy/Currencies.h"

#include "island/screens/HeaderPanel.h"
#include "utility/coins/MyUserDataManager.h"

namespace Cordial::Zarodiva {

using QuarryUtilities::MyUserDataManager;
using RoverAvizuv::User::UserDataManager;

REGISTER_COMPONENT(ZarodivaCoinManager);
REGISTER_COMPONENT(ZarodivaStarManager);

std::int64_t ZarodivaCoinManager::Coin() const {
    return MyUserDataManager::Instance()->CurrentCoinNum();
}

void ZarodivaCoinManager::Earn(int earn) const {
    MyUserDataManager::Instance()->EarnCoin(earn);
    HeaderPanel::Instance().UpdateCoinView(earn);
}

void ZarodivaCoinManager::Spend(int spend) const {
    MyUserDataManager::Instance()->SpendCoin(spend, false);
    // Spending earns nothing, so the header is given a gain of 0.
    HeaderPanel::Instance().UpdateCoinView(0);
}

void ZarodivaStarManager::AwakeValidly() {
    // Star and Earn dereference this, so neither may be called before it is set.
    ZarodivaStar = UserDataManager::Instance().GetVirtualCoin(VirtualCoinKey);
}

void ZarodivaStarManager::Earn(int earn) const {
    UserDataManager::Instance().EarnVirtualCoin(*ZarodivaStar, earn);
    HeaderPanel::Instance().UpdateStarView(earn);
}

}  // namespace Cordial::Zarodiva
