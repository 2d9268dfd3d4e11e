#pragma once

#include <gmock/gmock.h>
#include <unistd.h>

#include <fstream>
#include <ostream>
#include <utility>

#include "support/headless.h"

namespace zembrolia {

inline void PrintTo(Vec2 point, std::ostream* out) {
    *out << '(' << point.x << ", " << point.y << ')';
}

MATCHER_P2(IsAt, x, y, "") {
    return std::abs(arg.x - x) < 1e-6 && std::abs(arg.y - y) < 1e-6;
}

/// A folder that lasts for one test.
class ScratchFolder {
public:
    ScratchFolder() { std::filesystem::create_directories(path); }
    ~ScratchFolder() { std::filesystem::remove_all(path); }

    void write(const std::string& name, std::string_view bytes) const {
        std::ofstream(path / name, std::ios::binary) << bytes;
    }
    std::string read(const std::string& name) const {
        std::ifstream stream(path / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(stream), {}};
    }

    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("zembrolia-platform-" + std::to_string(getpid()));
};

/// The opening of a PNG file, which is all that is read of an image before it is drawn.
inline std::string pngHeader(char width, char height) {
    return std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) + std::string{0, 0, 0, width, 0, 0, 0, height};
}

/// An empty running scene, with "wide.png" (100 x 40) and "dot.png" (10 x 10) to put on it.
class Stage : public testing::Test {
protected:
    Stage() {
        files.write("wide.png", pngHeader(100, 40));
        files.write("dot.png", pngHeader(10, 10));
        game.open(std::make_unique<Scene>());
        scene = director().runningScene();
        node = scene->add<Node>();
    }

    /// A callback that adds to `events`.
    std::function<void()> note(const std::string& event) {
        return [this, event] { events.push_back(event); };
    }
    /// The events since this was last asked, with blanks between them.
    std::string happened() {
        std::string line;
        for (const std::string& event : std::exchange(events, {})) line += (line.empty() ? "" : " ") + event;
        return line;
    }

    ScratchFolder files;
    std::vector<std::string> events;
    Headless game{{.assets = files.path}};
    Scene* scene;
    Node* node;
};

}  // namespace zembrolia
