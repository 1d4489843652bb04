// silent_display: a display server that takes connections and never answers. It listens on
// 127.0.0.1 at the TCP port of the first free display number from 100 on (port 6000 + N),
// writes N on standard output, and holds every connection until it is killed.
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <vector>

int main() {
  const int server = socket(AF_INET, SOCK_STREAM, 0);
  if (server < 0) {
    std::perror("socket");
    return 1;
  }
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  int display = 100;
  for (; display < 1000; ++display) {
    address.sin_port = htons(static_cast<unsigned short>(6000 + display));
    if (bind(server, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) break;
  }
  if (display == 1000 || listen(server, 16) != 0) {
    std::fprintf(stderr, "silent_display: no free display port\n");
    return 1;
  }
  std::printf("%d\n", display);
  std::fflush(stdout);
  std::vector<int> held;
  for (;;) {
    const int connection = accept(server, nullptr, nullptr);
    if (connection >= 0) held.push_back(connection);
  }
}
