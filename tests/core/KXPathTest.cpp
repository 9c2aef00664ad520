/*
 * Checks the path helpers that split, join, trim and rename paths as plain text, accepting both
 * slash and backslash as separators. Tables drive the char pointer and TKXString overloads side by
 * side, so the two forms have to agree. Separate tests cover null arguments, output strings that
 * are also the input, and the functions that edit their argument in place.
 */
#include "core/system/KXPath.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One path with its expected halves; dir keeps its closing separator, so a path that contains one
// can be rebuilt as dir followed by name.
struct SplitCase {
  const char* path;
  const char* dir;
  const char* name;
};

struct TrimCase {
  const char* path;
  const char* base;
  const char* result;
};

// Expected results of the three extension functions for the same name; extension excludes the dot,
// and trimmed loses the dot too.
struct ExtensionCase {
  const char* name;
  const char* extension;
  const char* trimmed;
  const char* replaced;  // with ".bak"
};

}  // namespace

// The split is at the last separator of either kind, and the original one is kept in the folder.
// With no separator the folder is "./", and a drive colon does not count: "C:b.txt" is a name as a
// whole.
TEST(KXPath, SplitsFolderAndNameAtEitherSeparator) {
  const std::vector<SplitCase> cases = {
      {"/a/b.txt", "/a/", "b.txt"},
      {"C:\\a\\b.txt", "C:\\a\\", "b.txt"},
      {"data\\odhady/x.pos", "data\\odhady/", "x.pos"},
      {"b.txt", "./", "b.txt"},
      {"C:b.txt", "./", "C:b.txt"},
      {"/a/", "/a/", ""},
      {"/", "/", ""},
      {"", "./", ""},
  };
  for (const SplitCase& c : cases) {
    EXPECT_EQ(GetDir(c.path), c.dir) << c.path;
    EXPECT_EQ(GetDir(TKXString(c.path)), c.dir) << c.path;
    EXPECT_EQ(GetName(c.path), c.name) << c.path;
    EXPECT_EQ(GetName(TKXString(c.path)), c.name) << c.path;
    TKXString dir, name;
    GetDir(c.path, dir);
    GetName(TKXString(c.path), name);
    EXPECT_EQ(dir, c.dir) << c.path;
    EXPECT_EQ(name, c.name) << c.path;
  }
}

// The returning forms turn null into empty text, whereas the out forms return without writing, so
// a caller's earlier value survives.
TEST(KXPath, NullPathGivesEmptyTextAndLeavesOutParametersAlone) {
  EXPECT_EQ(GetDir(static_cast<const char*>(nullptr)), "");
  EXPECT_EQ(GetName(static_cast<const char*>(nullptr)), "");
  TKXString dir("kept"), name("kept");
  GetDir(static_cast<const char*>(nullptr), dir);
  GetName(static_cast<const char*>(nullptr), name);
  EXPECT_EQ(dir, "kept");
  EXPECT_EQ(name, "kept");
}

TEST(KXPath, OutFormsMayWriteOverTheirInput) {
  TKXString path("/data/odhady/x.pos");
  GetDir(path, path);
  EXPECT_EQ(path, "/data/odhady/");
  TKXString other("/data/y.pos");
  // The source pointer lies inside the string being overwritten, so the name must be secured
  // before the target's buffer is changed.
  GetName(other.c_str(), other);
  EXPECT_EQ(other, "y.pos");
}

TEST(KXPath, AddsAndRemovesOneTrailingSeparator) {
  TKXString empty;
  EXPECT_EQ(AddBackslash(empty), "/");
  TKXString path("/data");
  // The second call finds the separator already there and adds nothing, so repeated calls are
  // harmless.
  AddBackslash(AddBackslash(path));
  EXPECT_EQ(path, "/data/");
  TKXString windows("C:\\data\\");
  EXPECT_EQ(AddBackslash(windows), "C:\\data\\");

  EXPECT_EQ(RemoveBackslash(path), "/data");
  EXPECT_EQ(RemoveBackslash(path), "/data");
  EXPECT_EQ(RemoveBackslash(windows), "C:\\data");
  // Only one separator goes per call, so a doubled one still leaves "/data/".
  TKXString twice("/data//");
  EXPECT_EQ(RemoveBackslash(twice), "/data/");

  // This overload takes a char pointer, so the test hands it a writable array; a string literal
  // must not be modified.
  char buffer[] = "/data\\";
  EXPECT_STREQ(RemoveBackslash(buffer), "/data");
  EXPECT_EQ(RemoveBackslash(static_cast<char*>(nullptr)), nullptr);
}

// Matching is case-sensitive, so "/DATA" trims nothing, but slash and backslash match each other.
// A separator at the end of the base makes no difference. Sharing only the leading "/" leaves the
// path whole, while "C:\Da" against "C:\Db" still loses "C:\".
TEST(KXPath, TrimDirDropsTheFoldersSharedWithTheBase) {
  const std::vector<TrimCase> cases = {
      {"/data/Odhady/x.pos", "/data", "Odhady/x.pos"},
      {"/data/Odhady/x.pos", "/data/", "Odhady/x.pos"},
      {"/da/Odhady/x.pos", "/da", "Odhady/x.pos"},
      {"/da/Odhady/x.pos", "/dat", "Odhady/x.pos"},
      {"/da/Odhady/x.pos", "/da/", "Odhady/x.pos"},
      {"/da/Odhady/x.pos", "/db", "/da/Odhady/x.pos"},
      {"/data/Odhady/x.pos", "/DATA", "/data/Odhady/x.pos"},
      {"C:\\Data\\Odhady\\x.pos", "C:\\Data", "Odhady\\x.pos"},
      {"C:\\Da\\Odhady\\x.pos", "C:\\Db", "Da\\Odhady\\x.pos"},
      {"/data\\Odhady\\x.pos", "/data/", "Odhady\\x.pos"},
      {"x.pos", "/data", "x.pos"},
      {"/data/x.pos", "", "/data/x.pos"},
  };
  for (const TrimCase& c : cases) {
    EXPECT_EQ(TrimDir(c.path, c.base), c.result) << c.path << " - " << c.base;
    EXPECT_EQ(TrimDir(TKXString(c.path), TKXString(c.base)), c.result) << c.path << " - " << c.base;
  }
  // A null path gives empty text, but a null base merely means there is nothing to trim.
  EXPECT_EQ(TrimDir(nullptr, "/data"), "");
  EXPECT_EQ(TrimDir("/data/x", nullptr), "/data/x");
}

// Dots in folder names must not count: "C:\v1.2\readme" has no extension, and cutting at the last
// dot of the whole path would destroy the folder. For ".profile" the dot is the first character,
// so the trimmed name is empty.
TEST(KXPath, ExtensionIsAfterTheLastDotOfTheName) {
  const std::vector<ExtensionCase> cases = {
      {"x.tar.gz", "gz", "x.tar", "x.tar.bak"},
      {"x", "", "x", "x.bak"},
      {"x.pos", "pos", "x", "x.bak"},
      {"x.", "", "x", "x.bak"},
      {".profile", "profile", "", ".bak"},
      {"/home/jan/.local/share/Taxaro/obnova", "", "/home/jan/.local/share/Taxaro/obnova",
       "/home/jan/.local/share/Taxaro/obnova.bak"},
      {"C:\\v1.2\\readme", "", "C:\\v1.2\\readme", "C:\\v1.2\\readme.bak"},
      {"/v1.2/odhad.pos", "pos", "/v1.2/odhad", "/v1.2/odhad.bak"},
  };
  for (const ExtensionCase& c : cases) {
    EXPECT_EQ(GetExtension(c.name), c.extension) << c.name;
    EXPECT_EQ(GetExtension(TKXString(c.name)), c.extension) << c.name;
    EXPECT_EQ(TrimExtension(c.name), c.trimmed) << c.name;
    EXPECT_EQ(TrimExtension(TKXString(c.name)), c.trimmed) << c.name;
    EXPECT_EQ(ReplaceExtension(c.name, ".bak"), c.replaced) << c.name;
    EXPECT_EQ(ReplaceExtension(TKXString(c.name), ".bak"), c.replaced) << c.name;
  }
  // The replacement is appended exactly as given, so the caller supplies the dot; null acts like
  // an empty extension.
  EXPECT_EQ(ReplaceExtension("x.pos", "rtf"), "xrtf");
  EXPECT_EQ(ReplaceExtension("x.pos", nullptr), "x");
  EXPECT_EQ(GetExtension(static_cast<const char*>(nullptr)), "");
}

TEST(KXPath, CorrectFileNameReplacesExactlyTheForbiddenCharacters) {
  EXPECT_EQ(CorrectFileName("a/b:c?"), "a-b-c-");
  // Nine forbidden characters give nine dashes: the replacement is one for one and the length
  // stays the same.
  EXPECT_EQ(CorrectFileName(TKXString("\\/|*?:<>\"")), "---------");
  const std::string kept = "aZ09 .,;'!@#$%^&()[]{}+=~`_-";
  EXPECT_EQ(CorrectFileName(kept.c_str()), kept.c_str());
  EXPECT_EQ(CorrectFileName(static_cast<const char*>(nullptr)), "");
}
