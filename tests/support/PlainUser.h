#pragma once
// Work done in another process: a program run to its end with its output
// kept, and test code run with a plain user's rights.
//
// Permission tests need a user that the file modes stop. A test process that
// runs as root is stopped by nothing, so such work runs as "nobody"; a test
// process of a plain user already is one and runs it as itself.
#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/ChildProcess.h"

namespace testsupport {

struct PlainUser {
  uid_t uid;
  gid_t gid;
};

// The user permission tests act as: this process's own when it is not root,
// else "nobody"; none when this process is root and the system has no
// "nobody" (the caller skips, saying why).
std::optional<PlainUser> PlainUserForTests();

// Makes `path` belong to `user` (a no-op when it already does).
void GiveTo(const std::filesystem::path& path, const PlainUser& user);

// Runs `body` in a forked child with `user`'s rights and answers what it
// answered: "" when every check passed, else what failed. A child that
// dies answers how it ended.
std::string RunAs(const PlainUser& user, const std::function<std::string()>& body);

struct ProgramResult {
  int exitCode = -1;  // -1: killed, or not ended within the time allowed
  std::string output;  // standard output and standard error, interleaved
};

// Runs the program `args[0]` with `args`, as `user` when one is given,
// and waits up to `seconds` of wall-clock time for it to end.
ProgramResult RunProgram(const std::vector<std::string>& args, int seconds,
                         const std::optional<PlainUser>& user = std::nullopt);

// Starts the program `args[0]` with `args`, its output thrown away, and
// answers its process id (-1 when it could not start). The caller ends it.
pid_t StartProgram(const std::vector<std::string>& args);

}  // namespace testsupport
