#include "FileRelayTesting.h"

#include "SshTestServer.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <thread>
#include <vector>

namespace {

// A process's parent and state letter, read from /proc; 0 and 0 when it has gone.
std::pair<int, char> ParentAndState(int pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  std::getline(stat, line);
  const std::size_t close = line.rfind(')');
  if (close == std::string::npos) return {0, 0};
  std::istringstream rest(line.substr(close + 1));
  char state = 0;
  int parent = 0;
  rest >> state >> parent;
  return {parent, state};
}

// Waits (20 seconds at most) until `done` holds.
template <typename Done>
bool WaitUntil(Done done) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return true;
}

// How many connections the server's log says it took.
std::size_t ConnectionsTaken(const SshTestServer& server) {
  const std::string log = server.Log();
  std::size_t taken = 0;
  for (std::size_t at = log.find("Connection from "); at != std::string::npos; at = log.find("Connection from ", at + 1))
    ++taken;
  return taken;
}

}  // namespace

// A session whose connection's processes have gone goes on alone, tied to no server: on a busy
// machine still on its way to the command it stalls in, where it writes its id into the server's
// folder. The server's end ends it too, before the folder goes; here the busy machine is a stop
// from outside, and the connection is lost as the processes that hold it are killed.
TEST(SshTestServerTest, AServerEndsASessionThatOutlivedItsConnectionBeforeItsFolderGoes) {
  auto server = std::make_unique<SshTestServer>();
  server->StallRenamesFrom(".partial-");
  std::string why;
  ASSERT_TRUE(server->Start(why)) << "the loopback sshd cannot be reached: " << why;
  const std::string folder = std::filesystem::path(server->Home()).parent_path().string();
  TempDir local;
  // Long enough in the writing to be caught before the rename it would stall in.
  const std::string source = local.Write("plan.txt", std::string(64 << 20, 'p'));
  FileRelayHandle control = MakeFileRelay();
  ASSERT_EQ(FileRelayPutSFTPHost(control.get(), "127.0.0.1"), S_OK);
  ASSERT_EQ(FileRelayPutSFTPPort(control.get(), server->Port()), S_OK);
  ASSERT_EQ(FileRelayPutSFTPUser(control.get(), SshTestServer::User().c_str()), S_OK);
  ASSERT_EQ(FileRelayPutSFTPPassword(control.get(), SshTestServer::Password().c_str()), S_OK);
  ASSERT_EQ(FileRelaySetServerTimeout(control.get(), 5), S_OK);

  std::vector<int> held;
  std::thread busy([&] {
    if (!WaitUntil([&] { return !(held = server->Sessions()).empty(); })) return;
    for (int session : held) {
      ::kill(session, SIGSTOP);
      // The connection's two processes above the session: the post-log-on one and its monitor.
      const int connection = ParentAndState(session).first, monitor = connection > 1 ? ParentAndState(connection).first : 0;
      for (const int holder : {monitor, connection})
        if (holder > 1) ::kill(holder, SIGKILL);
    }
  });
  EXPECT_EQ(FileRelaySFTPUpload(control.get(), source.c_str(), "plan.txt"), DISP_E_EXCEPTION);
  TakeFileRelayError();
  busy.join();
  ASSERT_FALSE(held.empty()) << "no session was seen";

  server.reset();
  EXPECT_FALSE(std::filesystem::exists(folder)) << folder;
  for (int session : held) {
    const char state = ParentAndState(session).second;
    EXPECT_TRUE(state == 0 || state == 'Z') << "session " << session << " outlived its server, state " << state;
    if (state != 0 && state != 'Z') ::kill(session, SIGKILL);
  }
}

// A frozen server takes no connection as it ends: the connection that waited for it meets a
// closed port, and no process of the server's starts for it and writes into its folder.
TEST(SshTestServerTest, AFrozenServerEndsWithoutTakingTheConnectionsThatWaitedForIt) {
  SshTestServer server;
  std::string why;
  ASSERT_TRUE(server.Start(why)) << "the loopback sshd cannot be reached: " << why;
  ASSERT_TRUE(WaitUntil([&] { return ConnectionsTaken(server) == 1; })) << "the start's look at the port: " << server.Log();
  server.Freeze();
  const int waiting = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  ASSERT_GE(waiting, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(server.Port());
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(::connect(waiting, reinterpret_cast<sockaddr*>(&address), sizeof address), 0) << "the system takes it";

  server.Stop();
  pollfd answer{waiting, POLLIN, 0};
  ASSERT_EQ(::poll(&answer, 1, 10000), 1);
  char byte = 0;
  const ssize_t got = ::recv(waiting, &byte, 1, 0);
  const int error = errno;
  ::close(waiting);
  EXPECT_EQ(got, -1) << "the server took the connection as it ended";
  EXPECT_EQ(error, ECONNRESET) << std::strerror(error);
  // A process started for it would say so in the log within moments.
  std::this_thread::sleep_for(std::chrono::seconds(1));
  EXPECT_EQ(ConnectionsTaken(server), 1u) << server.Log();
}
