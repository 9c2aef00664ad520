#pragma once

#include <string>
#include <vector>

// The tests' own OpenSSH server on the loopback address, for the SFTP clients: sshd from
// Debian's openssh-server, started from a temporary folder that holds its host keys (two
// ed25519 keys and an ECDSA one), its configuration, its log and the account's home; stopped by its process id.
//
// The server knows one account of its own (User(), Password()), which exists only inside this
// sshd (tests/support/SshdTestAccount.cpp): no account of the system is made or changed. The
// server runs under an ordinary user (nobody's id when the tests run as root) and so needs
// neither /run/sshd nor anything else outside its folder; the account has that user's id. Its
// folder lies where that user can reach it: in the temporary folder when it may, else in the
// machine's own (a temporary folder of 0700 is closed to nobody).
class SshTestServer {
 public:
  SshTestServer();
  ~SshTestServer();
  SshTestServer(const SshTestServer&) = delete;
  SshTestServer& operator=(const SshTestServer&) = delete;

  // Starts sshd with the first, second (both ed25519) or third (ECDSA) host key, on the port of the first start. False,
  // with the reason, when there is no sshd or it does not come up.
  bool Start(std::string& why, int hostKey = 1);
  // Ends the server together with the sessions it serves, as a machine that goes down would, and
  // returns once they are gone: also those whose connection has gone before them.
  void Stop();
  // The processes of the server's sessions, which work in the account's home: also those whose
  // connection's processes have gone, and with them the tie to the server.
  std::vector<int> Sessions() const;

  // From the next Start on, a session stops itself (SIGSTOP, its connection open) before it gives
  // a file whose name holds `marker` a name that nothing stands under: between the two renames of
  // a replace, for ".partial-".
  void StallRenamesFrom(const std::string& marker) { stallMarker_ = marker; }
  // Likewise before it gives a file a name that holds `marker`: before the earlier file of a
  // replace steps aside, for ".previous-".
  void StallRenamesTo(const std::string& marker) { stallToMarker_ = marker; }
  // Likewise once it has renamed a file whose new name (`To`) or old name (`From`) holds
  // `marker`, before it answers: a rename carried out whose answer never came.
  void StallAfterRenamingTo(const std::string& marker) { renamedToMarker_ = marker; }
  void StallAfterRenamingFrom(const std::string& marker) { renamedFromMarker_ = marker; }
  // Likewise before it removes a file whose name holds `marker`.
  void StallRemovalOf(const std::string& marker) { removeMarker_ = marker; }
  // From the next Start on, a session refuses to set a file's times, as a server that does not
  // let its clients set them.
  void RefuseSettingTimes(bool refuse) { refuseTimes_ = refuse; }
  // Likewise once it has set the times of a file whose name holds `marker`, before it answers.
  void StallAfterSettingTimesOf(const std::string& marker) { timesSetMarker_ = marker; }
  // From the next Start on, a session that is about to make a file or a folder whose name holds
  // `marker` finds a file of the user's of that name there already, holding "the user's own".
  void ClaimNamesMadeWith(const std::string& marker) { claimMarker_ = marker; }
  // From the next Start on, a connection ends when its log-on asks for the account.
  void DropConnectionsAtLogOn() { dropAtLogOn_ = true; }
  // Likewise right after it opened (or made) a file whose name holds `marker`, before it answers.
  void StallAfterOpening(const std::string& marker) { openedMarker_ = marker; }
  // Likewise before its second read of a file whose name holds `marker`: the first part is sent.
  void StallAfterFirstRead(const std::string& marker) { readMarker_ = marker; }
  // Likewise before it lists a folder whose path holds `marker`.
  void StallListingOf(const std::string& marker) { listingMarker_ = marker; }
  // Waits (30 seconds at most) until a session of the server has stopped; false if none did.
  bool WaitForAStoppedSession() const;
  // Stops the listening server (SIGSTOP) too: a new connection is taken by the system and never
  // answered, as with a machine that hangs. Stop ends it all the same, without letting it take them.
  void Freeze();
  // Lets the stopped sessions go on (SIGCONT), as a server that was only slow: each carries out
  // the command it stopped in and ends, its client gone. Waits (30 seconds at most) until they
  // have ended; false if one did not.
  bool ResumeStoppedSessions() const;
  // Lets the stopped sessions go on with their connections open, as a server that was only slow
  // while its client still waits; does not wait for them.
  void LetStoppedSessionsGoOn() const;
  // Cuts the connection of each stopped session, as a network or a server process that fails:
  // the server's processes that hold the connection end, and the session with them, before it
  // carries out the command it stopped in (or, stopped after one, before it answers).
  void CutStoppedSessions() const;

  unsigned short Port() const { return port_; }
  static std::string User() { return "relaytest"; }
  static std::string Password() { return "relay-pass"; }
  // The account's home, where a relative remote path lands.
  std::string Home() const { return folder_ + "/home"; }
  // Puts a file into the home as the account's own; its full path.
  std::string PutRemoteFile(const std::string& name, const std::string& bytes) const;
  // Makes a folder in the home as the account's own; its full path.
  std::string MakeRemoteFolder(const std::string& name) const;
  // The host key's SHA-256 in Base64, as "ssh-keygen -l" prints it after "SHA256:".
  std::string HostKeySha256(int hostKey) const;
  std::string Log() const;

 private:
  std::string KeyFile(int hostKey) const { return folder_ + "/host_key_" + std::to_string(hostKey); }
  std::string AccountModule() const { return folder_ + "/sshd_account.so"; }
  std::string StalledList() const { return folder_ + "/stalled.pids"; }
  // The stalled sessions that are stopped, taken off the list: once they go on or end, they are
  // no longer Stop's to end, as their ids may soon be another's.
  std::vector<int> TakeStoppedSessions() const;
  // Ends the listening server and the processes under it.
  void EndServer();
  void EndSessions() const;
  std::string WriteConfig(int hostKey) const;
  bool MakeFolderIn(const std::string& parent);
  bool ServerUserReaches(const std::string& path) const;

  std::string folder_;
  bool prepared_ = false;
  std::string prepareError_;
  unsigned short port_ = 0;
  int pid_ = -1;
  unsigned serverUid_ = 0;
  unsigned serverGid_ = 0;
  std::string stallMarker_;
  std::string stallToMarker_;
  std::string renamedToMarker_;
  std::string renamedFromMarker_;
  std::string removeMarker_;
  std::string openedMarker_;
  std::string readMarker_;
  std::string listingMarker_;
  bool dropAtLogOn_ = false;
  bool refuseTimes_ = false;
  std::string timesSetMarker_;
  std::string claimMarker_;
};
