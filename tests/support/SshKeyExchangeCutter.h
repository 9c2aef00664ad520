#pragma once

#include <atomic>
#include <thread>

// A loopback relay in front of an SSH server, for the SFTP clients' tests: it passes each
// connection on whole, or cuts it during the key exchange as a server that goes down there would
// (its sshd killed a few milliseconds after the connection). The cut comes after the server's
// version line, after the server's first packet (its offer of methods, KEXINIT), or after its
// second (its reply to the client's key exchange, which carries its host key), once the client
// has answered; or at once, the units held back until they reach the client in one piece with the
// cut right behind them, as a client that is slow to answer meets it. The connection ends with an
// orderly close or with a reset. One connection at a time; the relay ends with the object.
class SshKeyExchangeCutter {
 public:
  enum class Cut { None, AfterServerVersion, AfterServerKexInit, AfterServerKexReply };

  explicit SshKeyExchangeCutter(unsigned short serverPort);
  ~SshKeyExchangeCutter();
  SshKeyExchangeCutter(const SshKeyExchangeCutter&) = delete;
  SshKeyExchangeCutter& operator=(const SshKeyExchangeCutter&) = delete;

  // The port clients connect to; 0 when no port could be opened.
  unsigned short Port() const { return port_; }
  // How the connections from now on end; `atOnce` cuts without waiting for the client's answer.
  void CutAt(Cut cut, bool reset = false, bool atOnce = false) {
    cut_ = cut;
    reset_ = reset;
    atOnce_ = atOnce;
  }
  // Connections cut so far.
  int Cuts() const { return cuts_; }

 private:
  void Serve();
  void Relay(int client);

  unsigned short serverPort_;
  unsigned short port_ = 0;
  int listener_ = -1;
  std::atomic<Cut> cut_{Cut::None};
  std::atomic<bool> reset_{false};
  std::atomic<bool> atOnce_{false};
  std::atomic<bool> stopping_{false};
  std::atomic<int> cuts_{0};
  std::thread thread_;
};
