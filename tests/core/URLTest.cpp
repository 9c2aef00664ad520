/*
 * Feeds addresses to SetURL and compares the public parts it fills in. Tables cover ordinary and
 * damaged addresses and those where a later delimiter could be mistaken for part of the host; a
 * last test reuses one object. A missing text part is expected as an empty string and a missing or
 * unusable port as -1.
 */
#include "core/text/URL.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

// One address with the parts expected from it, in the order in which they stand in the text;
// folder and file are the two halves of path.
struct UrlCase {
  const char* text;
  const char* scheme;
  const char* user;
  const char* password;
  const char* host;
  std::int32_t port;
  const char* path;
  const char* folder;
  const char* file;
  const char* query;
  const char* fragment;
};

}  // namespace

TEST(URL, SplitsIntoParts) {
  // The folder loses its closing slash: "/a/b/c.txt" splits into "/a/b" and "c.txt", and "/p.txt"
  // has an empty folder. A port of letters, or one too large for 32 bits such as 99999999999,
  // becomes -1 while the host stays. Without a query, "#x" remains in path and file.
  const std::vector<UrlCase> cases = {
      {"sftp://U:W@H:8443/a/b/c.txt?x=1#top", "sftp", "U", "W", "H", 8443, "/a/b/c.txt", "/a/b", "c.txt", "x=1", "top"},
      {"host.cz", "", "", "", "host.cz", -1, "", "", "", "", ""},
      {"host.cz/p.txt", "", "", "", "host.cz", -1, "/p.txt", "", "p.txt", "", ""},
      {"host.cz:abc/", "", "", "", "host.cz", -1, "/", "", "", "", ""},
      {"https://host.cz:/x", "https", "", "", "host.cz", -1, "/x", "", "x", "", ""},
      {"https://host.cz:99999999999/", "https", "", "", "host.cz", -1, "/", "", "", "", ""},
      {"https://user@host.cz/a/", "https", "user", "", "host.cz", -1, "/a/", "/a", "", "", ""},
      {"https://h/a/b?q", "https", "", "", "h", -1, "/a/b", "/a", "b", "q", ""},
      {"https://h/a#x", "https", "", "", "h", -1, "/a#x", "", "a#x", "", ""},
      {"", "", "", "", "", -1, "", "", "", "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    TURL url;
    url.SetURL(c.text);
    EXPECT_EQ(url.URL, c.text);
    EXPECT_EQ(url.Scheme, c.scheme);
    EXPECT_EQ(url.User, c.user);
    EXPECT_EQ(url.Password, c.password);
    EXPECT_EQ(url.Host, c.host);
    EXPECT_EQ(url.Port, c.port);
    EXPECT_EQ(url.Path, c.path);
    EXPECT_EQ(url.Folder, c.folder);
    EXPECT_EQ(url.File, c.file);
    EXPECT_EQ(url.Query, c.query);
    EXPECT_EQ(url.Fragment, c.fragment);
  }
}

// The host must be the one a connection would go to, whatever follows it.
TEST(URL, HostEndsWhereTheAuthorityEnds) {
  const std::vector<UrlCase> cases = {
      {"http://host/path@x", "http", "", "", "host", -1, "/path@x", "", "path@x", "", ""},
      {"http://good.cz?@evil.cz/x", "http", "", "", "good.cz", -1, "", "", "", "@evil.cz/x", ""},
      {"http://evil.cz?.good.cz/", "http", "", "", "evil.cz", -1, "", "", "", ".good.cz/", ""},
      {"http://evil.cz#.good.cz?a", "http", "", "", "evil.cz", -1, "", "", "", "", ""},
      {"http://a@b:pw@host.cz:81/", "http", "a@b", "pw", "host.cz", 81, "/", "", "", "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    TURL url;
    url.SetURL(c.text);
    EXPECT_EQ(url.User, c.user);
    EXPECT_EQ(url.Password, c.password);
    EXPECT_EQ(url.Host, c.host);
    EXPECT_EQ(url.Port, c.port);
    EXPECT_EQ(url.Path, c.path);
    EXPECT_EQ(url.File, c.file);
    EXPECT_EQ(url.Query, c.query);
    EXPECT_EQ(url.Fragment, c.fragment);
  }
}

TEST(URL, ASecondSplitReplacesEveryPart) {
  TURL url;
  // This address fills every part, so anything the second call fails to reset shows up below.
  url.SetURL("ftp://u:p@h:21/a/b?q#f");
  url.SetURL("plain");
  EXPECT_EQ(url.Scheme, "");
  EXPECT_EQ(url.User, "");
  EXPECT_EQ(url.Password, "");
  EXPECT_EQ(url.Host, "plain");
  EXPECT_EQ(url.Port, -1);
  EXPECT_EQ(url.Path, "");
  EXPECT_EQ(url.Folder, "");
  EXPECT_EQ(url.File, "");
  EXPECT_EQ(url.Query, "");
  EXPECT_EQ(url.Fragment, "");
}
