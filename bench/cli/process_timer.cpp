// Runs a command several times with its output thrown away, and prints the median wall time
// and the largest peak resident memory of the runs:  process_timer RUNS INPUT COMMAND ARGS...
// INPUT is the command's standard input; the command must end with status 0, or with the
// status EXPECT_STATUS gives.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: process_timer RUNS INPUT COMMAND [ARGS...]\n");
    return 2;
  }
  const int runs = std::atoi(argv[1]);
  std::vector<double> seconds;
  long peakKilobytes = 0;
  for (int run = 0; run < runs; ++run) {
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = ::fork();
    if (pid == 0) {
      const int in = ::open(argv[2], O_RDONLY);
      const int null = ::open("/dev/null", O_WRONLY);
      if (in < 0 || null < 0) ::_exit(127);
      ::dup2(in, 0);
      ::dup2(null, 1);
      ::execv(argv[3], argv + 3);
      ::_exit(127);
    }
    int status = 0;
    rusage usage{};
    ::wait4(pid, &status, 0, &usage);
    seconds.push_back(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    peakKilobytes = std::max(peakKilobytes, usage.ru_maxrss);
    // EXPECT_STATUS=N times a command that is meant to end with status N (a refusal).
    const char* const expected = std::getenv("EXPECT_STATUS");
    const int wanted = expected != nullptr ? std::atoi(expected) : 0;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != wanted) {
      std::fprintf(stderr, "the command failed (status %d)\n", status);
      return 1;
    }
  }
  std::sort(seconds.begin(), seconds.end());
  std::printf("median %.3f s of %d runs, peak %.1f MB\n", seconds[seconds.size() / 2], runs,
              static_cast<double>(peakKilobytes) / 1024.0);
  return 0;
}
