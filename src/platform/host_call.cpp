/*
 * Writes a host call as readable text, with numbers and unquoted strings in their order.
 */
#include "platform/host_call.h"

#include <fmt/format.h>

namespace zembrolia {

std::string describeCall(const HostMethod& method, std::span<const HostValue> arguments) {
    if (arguments.empty()) return method.name;
    std::vector<std::string> words;
    for (const HostValue& argument : arguments) {
        if (const auto* number = std::get_if<int>(&argument)) words.push_back(std::to_string(*number));
        // A void value matches neither test and so adds no word, not even an empty one.
        if (const auto* text = std::get_if<std::string>(&argument)) words.push_back(*text);
    }
    return fmt::format("{}({})", method.name, fmt::join(words, ", "));
}

}  // namespace zembrolia
