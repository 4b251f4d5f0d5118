/*
 * Forks children and collects what they send back through a pipe: RunAs carries home a string made
 * by test code, RunProgram the output and exit code of a program, while StartProgram leaves its
 * child running and reads nothing. In the first two the parent closes its own write end before
 * reading, because end of file arrives only once no process holds that end. Children finish with
 * _exit or turn into another program through execv, so exit handlers inherited from the test
 * process do not run there.
 */
#include "tests/support/PlainUser.h"

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <pwd.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>

namespace testsupport {
namespace {

// Drops to `user` in a child; false when the system refuses.
bool BecomeUser(const PlainUser& user) {
  // Checked first because setgroups needs a privilege that a plain process lacks, even when
  // nothing would change.
  if (getuid() == user.uid && getgid() == user.gid) return true;
  // Groups go before the user id: once setresuid has given up root, the process may no longer
  // change them.
  return setgroups(0, nullptr) == 0 && setresgid(user.gid, user.gid, user.gid) == 0 &&
         setresuid(user.uid, user.uid, user.uid) == 0;
}

// Reads `fd` until it closes or `deadline` passes.
std::string ReadUntilClosed(int fd, std::chrono::steady_clock::time_point deadline) {
  std::string text;
  char buffer[4096];
  for (;;) {
    // Recomputed each round, so a child that keeps trickling output cannot stretch the deadline.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) break;
    pollfd p{fd, POLLIN, 0};
    if (poll(&p, 1, static_cast<int>(left.count())) <= 0) break;
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n <= 0) break;
    text.append(buffer, static_cast<size_t>(n));
  }
  return text;
}

std::string HowItEnded(int status) {
  if (WIFEXITED(status)) return "exit status " + std::to_string(WEXITSTATUS(status));
  if (WIFSIGNALED(status)) return "signal " + std::to_string(WTERMSIG(status));
  return "status " + std::to_string(status);
}

}  // namespace

std::optional<PlainUser> PlainUserForTests() {
  if (geteuid() != 0) return PlainUser{getuid(), getgid()};
  if (const passwd* pw = getpwnam("nobody")) return PlainUser{pw->pw_uid, pw->pw_gid};
  return std::nullopt;
}

void GiveTo(const std::filesystem::path& path, const PlainUser& user) {
  if (geteuid() == 0) (void)lchown(path.c_str(), user.uid, user.gid);
}

std::string RunAs(const PlainUser& user, const std::function<std::string()>& body) {
  int fds[2];
  if (pipe(fds) != 0) return "no pipe";
  const pid_t child = fork();
  if (child < 0) return "fork failed";
  if (child == 0) {
    close(fds[0]);
    std::string answer = BecomeUser(user) ? body() : "could not take the plain user's rights";
    size_t at = 0;
    // A pipe may take fewer bytes than offered, so the rest is sent from `at` onwards.
    while (at < answer.size()) {
      const ssize_t n = write(fds[1], answer.data() + at, answer.size() - at);
      if (n <= 0) break;
      at += static_cast<size_t>(n);
    }
    // Status 0 even when a check failed: the failure travels as text, and any other ending means
    // the child died.
    _exit(0);
  }
  close(fds[1]);
  std::string answer = ReadUntilClosed(fds[0], std::chrono::steady_clock::now() + std::chrono::seconds(60));
  // Closed before waiting, so a child still writing gets an error or SIGPIPE instead of blocking
  // on a full pipe.
  close(fds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return answer + " (the child ended with " + HowItEnded(status) + ")";
  return answer;
}

namespace {

// In a forked child: runs the program, or ends the child.
[[noreturn]] void Exec(const std::vector<std::string>& args) {
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  execv(argv[0], argv.data());
  // Reached only when execv failed; the parent sees 127, as from a shell that finds no such
  // command.
  _exit(127);
}

}  // namespace

pid_t StartProgram(const std::vector<std::string>& args) {
  if (args.empty()) return -1;
  const pid_t child = fork();
  if (child == 0) {
    const int null = open("/dev/null", O_RDWR);
    dup2(null, STDOUT_FILENO);
    dup2(null, STDERR_FILENO);
    Exec(args);
  }
  return child;
}

ProgramResult RunProgram(const std::vector<std::string>& args, int seconds, const std::optional<PlainUser>& user) {
  ProgramResult result;
  int fds[2];
  if (args.empty() || pipe(fds) != 0) return result;
  const pid_t child = fork();
  if (child < 0) return result;
  if (child == 0) {
    dup2(fds[1], STDOUT_FILENO);
    dup2(fds[1], STDERR_FILENO);
    close(fds[0]);
    close(fds[1]);
    // 126 tells a refused change of user apart from the 127 of a failed execv.
    if (user && !BecomeUser(*user)) _exit(126);
    Exec(args);
  }
  close(fds[1]);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  result.output = ReadUntilClosed(fds[0], deadline);
  close(fds[0]);
  int status = 0;
  // A program can close its output before it ends, so its exit is polled every 10 ms against the
  // same deadline.
  while (waitpid(child, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() >= deadline) {
      kill(child, SIGKILL);
      // Reaps the killed child; exitCode stays -1 and the output read so far is kept.
      waitpid(child, &status, 0);
      return result;
    }
    usleep(10000);
  }
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

}  // namespace testsupport
