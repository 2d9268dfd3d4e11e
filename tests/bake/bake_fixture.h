#pragma once

#include <gtest/gtest.h>

#include <sstream>

#include "bake/baker.h"
#include "bake/files.h"
#include "bake/workshop.h"

namespace bake {

/// An empty assets folder and its output folder.
class BakeFixture : public testing::Test {
protected:
    void write(const std::string& name, const std::string& content) const {
        fs::create_directories((assets / name).parent_path());
        writeFile(assets / name, content);
    }

    Report bake(const std::string& onlyScene = "") const {
        std::ostringstream progress;
        return bakeAssets({assets, output, onlyScene}, progress);
    }

    /// Bakes, and expects exactly one error, which holds all of `phrases`.
    void expectError(const Words& phrases) const {
        const Words errors = bake().errors;
        ASSERT_EQ(errors.size(), 1u) << testing::PrintToString(errors);
        for (const std::string& phrase : phrases) EXPECT_NE(errors[0].find(phrase), std::string::npos) << errors[0];
    }

    Workshop scratch;
    fs::path assets = scratch.file("assets");
    fs::path output = scratch.file("output");
};

}  // namespace bake
