#pragma once
// Runs a piece of a test in a child process whose address space may grow by
// a given number of bytes (setrlimit RLIMIT_AS), so that a test can show
// what a computation does when memory runs out, or that it stays small.

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <functional>
#include <string>

namespace sched {

// Bytes of address space the process takes now (VmSize).
inline std::uint64_t AddressSpaceInUse() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmSize:", 0) == 0) return std::stoull(line.substr(7)) * 1024u;
  }
  return 0;
}

// Runs `body` in a child process whose address space may grow by `headroom`
// bytes, and hands back the text it returns (through a pipe); "child
// crashed: …" when the child did not end normally.
inline std::string InChildWithHeadroom(std::uint64_t headroom, const std::function<std::string()>& body) {
  int channel[2];
  if (pipe(channel) != 0) return "no pipe";
  const pid_t child = fork();
  if (child == 0) {
    close(channel[0]);
    const rlimit limit{AddressSpaceInUse() + headroom, RLIM_INFINITY};
    const std::string said = setrlimit(RLIMIT_AS, &limit) == 0 ? body() : "setrlimit failed";
    const ssize_t written = write(channel[1], said.data(), said.size());
    _exit(written == static_cast<ssize_t>(said.size()) ? 0 : 1);
  }
  close(channel[1]);
  std::string heard;
  char buffer[256];
  ssize_t got = 0;
  while ((got = read(channel[0], buffer, sizeof buffer)) > 0) heard.append(buffer, static_cast<std::size_t>(got));
  close(channel[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (!WIFEXITED(status)) return "child crashed: " + heard;
  return heard;
}

}  // namespace sched
