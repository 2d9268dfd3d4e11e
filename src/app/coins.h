#pragma once

namespace zembrolia {

/// Reads the stored balance into `coinVar`. The very first run is given some coins to start with,
/// and a stored balance below 0 is reported and read as 0.
void loadCoins();
/// Stores and logs `coinVar`; call it after every change.
void storeCoins();
/// Changes the balance, which stops at the largest `int`, and stores it.
void addCoins(int coins);

}  // namespace zembrolia
