// tessel-loopback-server: the tests' loopback game server as a process of its own, answering every request
// mode with its canned reply, so that a run can talk to a server:
//   tessel-loopback-server --port 8088 &
//   tessel play --set server_url=http://127.0.0.1:8088/
// It prints its base address, then serves until its standard input closes (or Ctrl-D).

#include "tests/support/core/LoopbackGameServer.h"

#include <cstdlib>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
  int port = 0;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--port" && i + 1 < argc) {
      port = std::atoi(argv[++i]);
    } else {
      std::cerr << "usage: tessel-loopback-server [--port N]   (N from 1 to 65535; any free port without it)\n";
      return 2;
    }
  }
  tessel::test::LoopbackGameServer server(port);
  if (server.Port() < 0) {
    std::cerr << "tessel-loopback-server: cannot listen on 127.0.0.1:" << port << "\n";
    return 1;
  }
  std::cout << server.BaseUrl() << std::endl;
  std::string line;
  while (std::getline(std::cin, line)) {
  }
  for (const auto& request : server.Requests()) std::cerr << request.method << " mode=" << request.Mode() << "\n";
  return 0;
}
