// Loaded into the tests' own sshd (LD_PRELOAD): the server then knows one more account, the one
// in TAXARO_SSHD_ACCOUNT as a passwd line ("name:crypt hash:uid:gid:gecos:home:shell"), while
// the system's accounts stay as they are. sshd takes the hash from the line because the system's
// shadow file has no entry for the name.

#include <dlfcn.h>
#include <pwd.h>
#include <stdlib.h>
#include <string.h>

namespace {

passwd testAccount;
char testAccountLine[4096];
int testAccountRead = 0;  // 0 not yet, 1 read, -1 none

bool ReadTestAccount() {
  if (testAccountRead != 0) return testAccountRead > 0;
  testAccountRead = -1;
  const char* line = getenv("TAXARO_SSHD_ACCOUNT");
  if (!line || strlen(line) >= sizeof testAccountLine) return false;
  strcpy(testAccountLine, line);
  char* fields[7];
  char* next = testAccountLine;
  for (char*& field : fields) {
    field = next;
    char* colon = strchr(next, ':');
    if (colon) {
      *colon = '\0';
      next = colon + 1;
    } else {
      next += strlen(next);
    }
  }
  testAccount.pw_name = fields[0];
  testAccount.pw_passwd = fields[1];
  testAccount.pw_uid = uid_t(strtoul(fields[2], nullptr, 10));
  testAccount.pw_gid = gid_t(strtoul(fields[3], nullptr, 10));
  testAccount.pw_gecos = fields[4];
  testAccount.pw_dir = fields[5];
  testAccount.pw_shell = fields[6];
  testAccountRead = 1;
  return true;
}

}  // namespace

extern "C" __attribute__((visibility("default"))) passwd* getpwnam(const char* name) {
  if (ReadTestAccount() && strcmp(name, testAccount.pw_name) == 0) return &testAccount;
  using SystemGetpwnam = passwd* (*)(const char*);
  static SystemGetpwnam system = reinterpret_cast<SystemGetpwnam>(dlsym(RTLD_NEXT, "getpwnam"));
  return system ? system(name) : nullptr;
}
