#pragma once

#include <gmock/gmock.h>

#include <cstdlib>
#include <fstream>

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

}  // namespace zembrolia
