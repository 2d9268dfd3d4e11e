#pragma once

#include <gmock/gmock.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <thread>

#include "support/headless.h"

namespace zembrolia {

/// A headless engine on an empty asset folder, for the test to fill.
class ScratchAssets : public testing::Test {
protected:
    ~ScratchAssets() override { std::filesystem::remove_all(folder); }

    void writeGarbage(const std::string& file) const { std::ofstream(folder / file) << std::string(500, '?'); }

    const std::filesystem::path folder = makeFolder();
    Headless game{{.assets = folder}};

private:
    static std::filesystem::path makeFolder() {
        std::string name = std::filesystem::temp_directory_path() / "zembrolia-XXXXXX";
        return mkdtemp(name.data());
    }
};

/// For what other threads do: false if it has not come true within some seconds.
inline bool comesTrue(const std::function<bool()>& condition) {
    using namespace std::chrono_literals;
    for (auto waited = 0ms; waited < 20s; waited += 5ms) {
        if (condition()) return true;
        std::this_thread::sleep_for(5ms);
    }
    return false;
}

}  // namespace zembrolia
