#include "bake/workshop.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>

#include "bake/files.h"

namespace bake {

Workshop::Workshop() {
    std::string name = fs::temp_directory_path() / "bake-XXXXXX";
    if (!mkdtemp(name.data())) fail("cannot create {}", name);
    folder = name;
}

Workshop::~Workshop() {
    std::error_code ignored;
    fs::remove_all(folder, ignored);
}

std::string Workshop::run(Words command) const {
    std::vector<char*> arguments;
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    const std::string log = file("log");
    posix_spawn_file_actions_t streams;
    posix_spawn_file_actions_init(&streams);
    posix_spawn_file_actions_addopen(&streams, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&streams, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&streams, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    const int error = posix_spawnp(&child, arguments[0], &streams, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&streams);
    if (error != 0) fail("cannot run {}: {}", command[0], std::generic_category().message(error));

    int status = 0;
    const bool succeeded = waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    const std::string printed = trimmed(readFile(log));
    if (!succeeded) fail("{} failed: {}", command[0], printed);
    return printed;
}

}  // namespace bake
