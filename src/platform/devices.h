#pragma once

// Everything that the engine needs from outside. The desktop, the JNI library and the tests each
// bring their own set.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/picture.h"

namespace zembrolia {

/// Bits per pixel of each buffer that the application wants to draw into.
struct SurfaceFormat {
    int red = 0;
    int green = 0;
    int blue = 0;
    int alpha = 0;
    int depth = 0;
    int stencil = 0;
    int samples = 0;
};

class Window {
public:
    virtual ~Window() = default;
    virtual bool isOpen() const = 0;
    virtual void open(const std::string& title, const SurfaceFormat& format) = 0;
    virtual Size sizeInPixels() const = 0;
};

class Typesetter {
public:
    virtual ~Typesetter() = default;
    /// The size of the text as it will be drawn, outline and shadow included.
    virtual Size measure(const Text& text) = 0;
};

using SoundId = unsigned;

struct Effect {
    SoundId id = 0;  ///< Rises with every effect played.
    std::string file;
    bool loops = false;
    bool paused = false;
    bool pausedWithAll = false;

    bool isSounding() const { return !paused && !pausedWithAll; }
};

/// What should be heard now.
struct Soundscape {
    std::vector<Effect> effects;
    std::string music;         ///< Loops; empty for none.
    unsigned musicStarts = 0;  ///< When this moves on, the music begins anew.
    double musicVolume = 1;
    double effectsVolume = 1;
};

class Speaker {
public:
    virtual ~Speaker() = default;
    virtual void preload(const std::string& file) = 0;
    /// Called at the end of each frame: makes the device sound like `wanted`, and takes the
    /// effects that have played to their end out of it.
    virtual void follow(Soundscape& wanted) = 0;
};

/// Nothing (a void result), a Java int or a Java string.
using HostValue = std::variant<std::monostate, int, std::string>;

/// A static method on the host's Java side.
struct HostMethod {
    const char* classPath;
    const char* name;
    const char* signature;
};

class Host {
public:
    virtual ~Host() = default;
    /// Gives no value when the host has no such method. A null string comes back empty.
    virtual std::optional<HostValue> call(const HostMethod& method, std::span<const HostValue> arguments) = 0;
    virtual void startAnalytics() = 0;
    virtual void reportScreen(std::string_view name, std::string_view screenClass) = 0;
};

enum class Severity {
    Note,
    Problem,  ///< A missing or damaged file, which the game has worked around.
};

class Log {
public:
    virtual ~Log() = default;
    virtual void write(Severity severity, std::string_view line) = 0;
};

struct Devices {
    Window& window;
    Typesetter& typesetter;
    Speaker& speaker;
    Host& host;
    Log& log;
};

}  // namespace zembrolia
