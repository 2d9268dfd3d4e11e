/*
 * Keeps the coin balance in a shared variable and mirrors it in the settings. Loading has to come
 * before any change, since storing overwrites the saved balance with whatever the variable holds.
 */
#include "app/coins.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "app/state.h"
#include "platform/services.h"

namespace zembrolia {
namespace {

constexpr const char* kBalanceKey = "TotalGameCoin";
constexpr const char* kGrantedKey = "OnceCoinboolset";
constexpr int kFirstRunGrant = 300;

void logBalance(const std::string& prefix) {
    log(prefix + std::to_string(coinVar));
}

}  // namespace

void loadCoins() {
    // A separate flag marks the grant, so a player who has spent everything does not get it again.
    if (!settings::getBool(kGrantedKey)) {
        settings::setBool(kGrantedKey, true);
        coinVar = kFirstRunGrant;
        settings::setInt(kBalanceKey, coinVar);
        logBalance("Total_Coin=");
    }
    coinVar = settings::getInt(kBalanceKey);
    // Play never takes the balance below 0, so a stored debt is damage; left in, it would refuse every plate.
    if (coinVar < 0) {
        reportProblem("the stored coin balance \"" + std::string(kBalanceKey) + "\" is " + std::to_string(coinVar) +
                      ", below 0; starting from 0");
        coinVar = 0;
        settings::setInt(kBalanceKey, coinVar);
    }
    logBalance("Total_Coin=");
}

void storeCoins() {
    settings::setInt(kBalanceKey, coinVar);
    logBalance("Total_Coin---");
}

void addCoins(int coins) {
    // Added in 64 bits and then capped: 2147483600 plus 100 gives 2147483647 instead of
    // overflowing.
    coinVar = static_cast<int>(std::min<std::int64_t>(std::int64_t{coinVar} + coins, std::numeric_limits<int>::max()));
    storeCoins();
}

}  // namespace zembrolia
