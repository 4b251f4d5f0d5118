#pragma once
// The `redline-server` command: options, settings and the run until SIGINT
// or SIGTERM.
#include <iosfwd>
#include <string>
#include <vector>

namespace challengeserver {

// The setting that holds the signing key; secret, with no default.
inline constexpr const char* kSigningKeySetting = "webservice.signing_key";

// `args` without the program name. Answers the exit status: 0 after a clean
// stop or --help, 2 for a bad option or a missing signing key, 1 when the
// database cannot be opened or the address bound.
int RunServerCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace challengeserver
