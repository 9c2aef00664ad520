#include "SshTestServer.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <grp.h>
#include <netinet/in.h>
#include <sstream>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

constexpr const char* kSshdProgram = "/usr/sbin/sshd";
constexpr const char* kSshKeygenProgram = "/usr/bin/ssh-keygen";
// SHA-512 crypt of SshTestServer::Password().
constexpr const char* kTestAccountHash =
    "$6$taxarosalt$KbHFjSkTVx.MonqHz4MUUJScYlRNF8m8r.UcjbZxJwtAu.LW0snjR.qUPMNuXgNKVHLB.n5wfcyaQuclAtj6s/";
// Who the server runs as when the tests run as root: nobody, which sshd may be without a
// privilege-separation folder of the system's.
constexpr unsigned kNobodyId = 65534;

unsigned short FreeLoopbackPort() {
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return 0;
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  unsigned short port = 0;
  if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
      ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0)
    port = ntohs(address.sin_port);
  ::close(fd);
  return port;
}

bool LoopbackPortAnswers(unsigned short port) {
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(port);
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  const bool answers = ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  ::close(fd);
  return answers;
}

// Starts a program under the given ids (when they differ from ours) with exactly this
// environment; everything is prepared before the fork, as the test process may have threads.
int SpawnSshProgram(const std::vector<std::string>& arguments, const std::vector<std::string>& environment,
                    unsigned uid, unsigned gid, const std::string& output) {
  std::vector<char*> argv, envp;
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  for (const std::string& entry : environment) envp.push_back(const_cast<char*>(entry.c_str()));
  envp.push_back(nullptr);
  const bool changeIds = uid != ::getuid();
  const pid_t pid = ::fork();
  if (pid != 0) return pid;
  if (!output.empty()) {
    const int fd = ::open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd >= 0) {
      ::dup2(fd, 1);
      ::dup2(fd, 2);
    }
  }
  if (changeIds && (::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0)) ::_exit(126);
  ::execve(argv[0], argv.data(), envp.data());
  ::_exit(127);
}

int WaitForSshProgram(int pid) {
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string ReadSshText(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The parent of a process, read from /proc (0 when it has gone): the command name may hold
// blanks, so its "pid (comm) state ppid ..." is read after the ")".
int SshParentProcess(int pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  std::getline(stat, line);
  const std::size_t close = line.rfind(')');
  if (close == std::string::npos) return 0;
  std::istringstream rest(line.substr(close + 1));
  std::string state;
  int ppid = 0;
  rest >> state >> ppid;
  return ppid;
}

// The processes under a process, children before their children, read from /proc: sshd's
// sessions run in sessions of their own, so a signal to the server alone leaves them running.
std::vector<int> SshProcessesUnder(int parent) {
  std::vector<int> found{parent};
  for (std::size_t at = 0; at < found.size(); ++at) {
    for (const auto& entry : std::filesystem::directory_iterator("/proc", std::filesystem::directory_options::skip_permission_denied)) {
      const std::string name = entry.path().filename().string();
      if (name.find_first_not_of("0123456789") != std::string::npos) continue;
      if (SshParentProcess(std::stoi(name)) == found[at]) found.push_back(std::stoi(name));
    }
  }
  found.erase(found.begin());
  return found;
}

// The state letter of a process ("T" stopped), read from /proc; 0 when it has gone.
char SshProcessState(int pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  std::getline(stat, line);
  const std::size_t close = line.rfind(')');
  return close == std::string::npos || close + 2 >= line.size() ? 0 : line[close + 2];
}

// Whether a process's working folder lies in `folder` (as " (deleted)" once it has gone).
bool SshProcessWorksIn(int pid, const std::string& folder) {
  std::error_code error;
  const std::string working = std::filesystem::read_symlink("/proc/" + std::to_string(pid) + "/cwd", error).string();
  return !error && working.rfind(folder + "/", 0) == 0;
}

void HandOver(const std::string& path, unsigned uid, unsigned gid) {
  if (::getuid() == 0 && ::chown(path.c_str(), uid, gid) != 0) std::perror(path.c_str());
}

}  // namespace

SshTestServer::SshTestServer() {
  const bool root = ::getuid() == 0;
  serverUid_ = root ? kNobodyId : ::getuid();
  serverGid_ = root ? kNobodyId : ::getgid();
  // A temporary folder closed to others (0700, as a private one is) keeps the server's user out
  // of its own folder: the machine's temporary folders are open to every user.
  std::string tried;
  for (const std::string& parent : {std::filesystem::temp_directory_path().string(), std::string("/var/tmp"), std::string("/tmp")}) {
    if (MakeFolderIn(parent)) break;
    tried += (tried.empty() ? "" : ", ") + parent;
  }
  if (folder_.empty()) {
    prepareError_ = "no temporary folder that sshd's user (uid " + std::to_string(serverUid_) + ") can reach: " + tried;
    return;
  }
  // The server runs as another user, who may not reach the build folder (a clone in a private
  // temporary folder): it loads its account module from its own folder.
  std::error_code copyError;
  std::filesystem::copy_file(TAXARO_SSHD_ACCOUNT_MODULE, AccountModule(), copyError);
  if (copyError) {
    prepareError_ = "the sshd account module could not be copied: " + copyError.message();
    return;
  }
  ::chmod(AccountModule().c_str(), 0644);
  if (::access(kSshKeygenProgram, X_OK) != 0 || ::access(kSshdProgram, X_OK) != 0) {
    prepareError_ = "openssh-server is not installed (scripts/install-deps.sh installs it)";
    return;
  }
  for (int key = 1; key <= 3; ++key) {
    const char* type = key == 3 ? "ecdsa" : "ed25519";
    const int pid = SpawnSshProgram({kSshKeygenProgram, "-q", "-t", type, "-N", "", "-C", "", "-f", KeyFile(key)},
                                    {"PATH=/usr/bin:/bin"}, ::getuid(), ::getgid(), folder_ + "/keygen.log");
    if (WaitForSshProgram(pid) != 0) {
      prepareError_ = "ssh-keygen failed: " + ReadSshText(folder_ + "/keygen.log");
      return;
    }
    HandOver(KeyFile(key), serverUid_, serverGid_);
  }
  prepared_ = true;
}

bool SshTestServer::MakeFolderIn(const std::string& parent) {
  std::string pattern = (std::filesystem::path(parent) / "taxaro-sshd-XXXXXX").string();
  if (!::mkdtemp(pattern.data())) return false;
  ::chmod(pattern.c_str(), 0755);
  HandOver(pattern, serverUid_, serverGid_);
  if (!ServerUserReaches(pattern)) {
    ::rmdir(pattern.c_str());
    return false;
  }
  folder_ = pattern;
  ::mkdir(Home().c_str(), 0755);
  HandOver(Home(), serverUid_, serverGid_);
  return true;
}

// Asked of the system as that user: whether each folder above grants it passage.
bool SshTestServer::ServerUserReaches(const std::string& path) const {
  if (serverUid_ == ::getuid()) return true;
  return WaitForSshProgram(SpawnSshProgram({"/usr/bin/test", "-x", path}, {"PATH=/usr/bin:/bin"}, serverUid_, serverGid_,
                                           std::string())) == 0;
}

SshTestServer::~SshTestServer() {
  Stop();
  std::error_code ignored;
  if (!folder_.empty()) std::filesystem::remove_all(folder_, ignored);
}

std::string SshTestServer::WriteConfig(int hostKey) const {
  const std::string path = folder_ + "/sshd_config";
  std::ofstream config(path);
  config << "ListenAddress 127.0.0.1\n"
         << "Port " << port_ << "\n"
         << "HostKey " << KeyFile(hostKey) << "\n"
         << "PidFile " << folder_ << "/sshd.pid\n"
         << "PasswordAuthentication yes\n"
         << "KbdInteractiveAuthentication no\n"
         << "PubkeyAuthentication no\n"
         << "AuthorizedKeysFile none\n"
         << "UsePAM no\n"
         << "PermitRootLogin no\n"
         << "StrictModes no\n"
         << "AllowUsers " << User() << "\n"
         << "Subsystem sftp internal-sftp\n"
         << "ForceCommand internal-sftp\n"
         << "LogLevel VERBOSE\n";
  config.close();
  HandOver(path, serverUid_, serverGid_);
  return path;
}

bool SshTestServer::Start(std::string& why, int hostKey) {
  if (!prepared_) {
    why = prepareError_;
    return false;
  }
  Stop();
  if (port_ == 0) port_ = FreeLoopbackPort();
  const std::string config = WriteConfig(hostKey);
  const std::string account = User() + ":" + kTestAccountHash + ":" + std::to_string(serverUid_) + ":" +
                              std::to_string(serverGid_) + "::" + Home() + ":/bin/sh";
  std::vector<std::string> environment = {"PATH=/usr/bin:/bin", "LD_PRELOAD=" + AccountModule(),
                                          "TAXARO_SSHD_ACCOUNT=" + account};
  environment.push_back("TAXARO_SSHD_STALLED_LIST=" + StalledList());
  if (!stallMarker_.empty()) environment.push_back("TAXARO_SSHD_STALL_RENAME_FROM=" + stallMarker_);
  if (!stallToMarker_.empty()) environment.push_back("TAXARO_SSHD_STALL_RENAME_TO=" + stallToMarker_);
  if (!renamedToMarker_.empty()) environment.push_back("TAXARO_SSHD_STALL_RENAMED_TO=" + renamedToMarker_);
  if (!renamedFromMarker_.empty()) environment.push_back("TAXARO_SSHD_STALL_RENAMED_FROM=" + renamedFromMarker_);
  if (!removeMarker_.empty()) environment.push_back("TAXARO_SSHD_STALL_REMOVE=" + removeMarker_);
  if (!openedMarker_.empty()) environment.push_back("TAXARO_SSHD_STALL_OPENED=" + openedMarker_);
  if (!readMarker_.empty()) environment.push_back("TAXARO_SSHD_STALL_READ=" + readMarker_);
  if (!listingMarker_.empty()) environment.push_back("TAXARO_SSHD_STALL_LISTING=" + listingMarker_);
  if (dropAtLogOn_) environment.push_back("TAXARO_SSHD_DROP_AT_LOGON=1");
  if (refuseTimes_) environment.push_back("TAXARO_SSHD_REFUSE_TIMES=1");
  if (!timesSetMarker_.empty()) environment.push_back("TAXARO_SSHD_STALL_TIMES_SET=" + timesSetMarker_);
  if (!claimMarker_.empty()) environment.push_back("TAXARO_SSHD_CLAIM_MADE=" + claimMarker_);
  const std::string check = folder_ + "/sshd-check.log";
  if (WaitForSshProgram(SpawnSshProgram({kSshdProgram, "-t", "-f", config}, environment, serverUid_, serverGid_, check)) != 0) {
    why = "sshd -t refused the configuration: " + ReadSshText(check);
    return false;
  }
  pid_ = SpawnSshProgram({kSshdProgram, "-D", "-f", config, "-E", folder_ + "/sshd.log"}, environment, serverUid_,
                         serverGid_, std::string());
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (std::chrono::steady_clock::now() < deadline) {
    int status = 0;
    if (::waitpid(pid_, &status, WNOHANG) == pid_) {
      pid_ = -1;
      why = "sshd ended at once: " + Log();
      return false;
    }
    if (LoopbackPortAnswers(port_)) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  why = "sshd does not answer on port " + std::to_string(port_) + ": " + Log();
  Stop();
  return false;
}

void SshTestServer::Stop() {
  EndServer();
  EndSessions();
}

// The listening server is stopped first and never let go on: a frozen one, resumed, would take
// the connections that waited for it before it heard that it is to end, and their processes
// would write into the folder as it goes. Stopped, it starts none while those under it end.
void SshTestServer::EndServer() {
  if (pid_ <= 0) return;
  ::kill(pid_, SIGSTOP);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  for (char state = SshProcessState(pid_); state != 'T' && state != 'Z' && state != 0; state = SshProcessState(pid_)) {
    if (std::chrono::steady_clock::now() > deadline) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ::unlink(StalledList().c_str());
  for (int process : SshProcessesUnder(pid_)) ::kill(process, SIGKILL);
  ::kill(pid_, SIGKILL);
  while (::waitpid(pid_, nullptr, 0) < 0 && errno == EINTR) {
  }
  pid_ = -1;
}

std::vector<int> SshTestServer::Sessions() const {
  std::vector<int> sessions;
  if (folder_.empty()) return sessions;
  for (const auto& entry : std::filesystem::directory_iterator("/proc", std::filesystem::directory_options::skip_permission_denied)) {
    const std::string name = entry.path().filename().string();
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    const int pid = std::stoi(name);
    struct stat owner {};
    if (pid != ::getpid() && ::stat(entry.path().c_str(), &owner) == 0 && owner.st_uid == serverUid_ &&
        SshProcessWorksIn(pid, folder_))
      sessions.push_back(pid);
  }
  return sessions;
}

// A session outlives its connection's processes, and with them its tie to the server: stopped
// in a stall, or on a busy machine still on its way to the command it stalls in, where it would
// write its id into the folder as it goes. Each is ended, and gone, before the folder can go.
void SshTestServer::EndSessions() const {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  for (std::vector<int> left = Sessions(); !left.empty(); left = Sessions()) {
    if (std::chrono::steady_clock::now() > deadline) {
      std::fprintf(stderr, "%zu sshd sessions working in %s did not end within 10 seconds\n", left.size(), folder_.c_str());
      return;
    }
    for (int session : left) ::kill(session, SIGKILL);
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

bool SshTestServer::WaitForAStoppedSession() const {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (pid_ > 0 && std::chrono::steady_clock::now() < deadline) {
    std::istringstream stalled(ReadSshText(StalledList()));
    for (int session = 0; stalled >> session;)
      if (SshProcessState(session) == 'T') return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return false;
}

void SshTestServer::Freeze() {
  if (pid_ > 0) ::kill(pid_, SIGSTOP);
}

std::vector<int> SshTestServer::TakeStoppedSessions() const {
  std::vector<int> sessions;
  std::string others;
  std::istringstream stalled(ReadSshText(StalledList()));
  for (int session = 0; stalled >> session;) {
    if (session > 0 && SshProcessState(session) == 'T')
      sessions.push_back(session);
    else
      others += std::to_string(session) + "\n";
  }
  std::ofstream(StalledList(), std::ios::trunc) << others;
  return sessions;
}

void SshTestServer::LetStoppedSessionsGoOn() const {
  for (int session : TakeStoppedSessions()) ::kill(session, SIGCONT);
}

void SshTestServer::CutStoppedSessions() const {
  if (pid_ <= 0) return;
  const std::vector<int> server = SshProcessesUnder(pid_);
  for (int session : TakeStoppedSessions()) {
    // The session's forebears below the listening server hold its connection; a stopped session
    // does nothing more, even while it outlives them for a moment.
    std::vector<int> holders;
    for (int holder = SshParentProcess(session); std::find(server.begin(), server.end(), holder) != server.end();
         holder = SshParentProcess(holder))
      holders.push_back(holder);
    for (int holder : holders) ::kill(holder, SIGKILL);
    ::kill(session, SIGKILL);
  }
}

bool SshTestServer::ResumeStoppedSessions() const {
  const std::vector<int> sessions = TakeStoppedSessions();
  for (int session : sessions) ::kill(session, SIGCONT);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  for (int session : sessions) {
    // A session ends as a zombie until the server reaps it.
    while (SshProcessState(session) != 0 && SshProcessState(session) != 'Z') {
      if (std::chrono::steady_clock::now() > deadline) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  }
  return true;
}

std::string SshTestServer::HostKeySha256(int hostKey) const {
  const std::string output = folder_ + "/fingerprint.txt";
  const int pid = SpawnSshProgram({kSshKeygenProgram, "-l", "-E", "sha256", "-f", KeyFile(hostKey) + ".pub"},
                                  {"PATH=/usr/bin:/bin"}, ::getuid(), ::getgid(), output);
  WaitForSshProgram(pid);
  const std::string text = ReadSshText(output);
  const std::size_t start = text.find("SHA256:");
  if (start == std::string::npos) return std::string();
  const std::size_t end = text.find(' ', start);
  return text.substr(start + 7, end == std::string::npos ? std::string::npos : end - start - 7);
}

std::string SshTestServer::PutRemoteFile(const std::string& name, const std::string& bytes) const {
  const std::string path = Home() + "/" + name;
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
  HandOver(path, serverUid_, serverGid_);
  return path;
}

std::string SshTestServer::MakeRemoteFolder(const std::string& name) const {
  const std::string path = Home() + "/" + name;
  ::mkdir(path.c_str(), 0755);
  HandOver(path, serverUid_, serverGid_);
  return path;
}

std::string SshTestServer::Log() const { return ReadSshText(folder_ + "/sshd.log"); }
