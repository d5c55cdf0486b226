#include "framework/core/RuntimeInitializer.h"

#include "framework/config/RemoteConfigManager.h"
#include "framework/user/UserDataManager.h"

#include <locale>

namespace Cordial::RoverAvizuv {
namespace {

struct Launch {
    bool isNewLogin = false;
};

}  // namespace

void RuntimeInitializer::InitializeBeforeSceneLoad() {
    std::locale::global(std::locale::classic());
    User::UserDataManager::Instance().Init();
    RemoteConfig::RemoteConfigManager::Instance().FetchAsyncAndActivateForABTest(true);
    SetIsNewLogin(User::UserDataManager::Instance().Login());
}

bool RuntimeInitializer::IsNewLogin() {
    return Runtime::Get<Launch>().isNewLogin;
}

void RuntimeInitializer::SetIsNewLogin(bool value) {
    Runtime::Get<Launch>().isNewLogin = value;
}

}  // namespace Cordial::RoverAvizuv
