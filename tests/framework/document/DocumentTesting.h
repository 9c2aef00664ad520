#pragma once

#include "core/classes/KXBasic.h"
#include "core/text/KXString.h"
#include "framework/document/KXDocument.h"
#include "framework/document/KXDocumentShell.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

// Windows stand in as addresses the tests compare and never follow.
inline TKXForm* FakeWindow(int number) {
  static char windows[16];
  return reinterpret_cast<TKXForm*>(&windows[number]);
}

// A document whose body is one text. Its checksum hook reads the file just written through
// the document's file and compares it with the body; switches make each step fail.
class TTestDocument : public TKXDocument {
 public:
  static inline _class_description* class_desc = nullptr;
  static void RegisterClass() {
    class_desc = TKXClass::RegistryClass("TTestDocument", "TKXDocument", []() -> TKXBasic* { return new TTestDocument; },
                                         nullptr);
  }
  _class_description* _get_class_desc() const override { return class_desc; }

  void Write(TStream* stream) override {
    if (failWrite) throw EWriteError("zápis těla selhal"_cp);
    body.Write(stream);
  }
  void Read(TStream* stream) override { body.Read(stream); }
  std::uint32_t WriteGetSize() override { return sizeHint; }
  bool CheckCRC() override {
    ++crcChecks;
    if (failCRC) return false;
    TFileStream* file = GetFileStream();
    if (!file) return true;
    file->SetPosition(0);
    TKXString stored;
    stored.Read(file);
    return stored == body;
  }
  TKXForm* CreateDocumentWindow() override {
    ++windowsCreated;
    return window;
  }

  TKXString body;
  std::uint32_t sizeHint = 0;
  bool failWrite = false;
  bool failCRC = false;
  int crcChecks = 0;
  int windowsCreated = 0;
  TKXForm* window = FakeWindow(0);
};

// The stored form of a test document's body.
inline std::string BodyBytes(const std::string& text) {
  const auto length = std::uint32_t(text.size());
  return std::string(reinterpret_cast<const char*>(&length), 4) + text;
}

// What a RecordingShell was asked, one line per call.
using ShellCalls = std::vector<std::string>;

// Records what documents ask of the shell, one line per call, and owns the registered ones.
class RecordingShell : public TKXDocumentShell {
 public:
  RecordingShell() { previous_ = SetDocumentShell(this); }
  ~RecordingShell() override { SetDocumentShell(previous_); }

  int DocumentCount() const override { return int(documents.size()); }
  TKXDocument* GetDocument(int index) const override { return documents[std::size_t(index)].get(); }
  void AddMRUItem(const TKXString& path) override { calls.push_back("mru " + std::string(path.c_str())); }
  void InsertDocWnd(TKXForm* window, TKXDocument* document) override {
    calls.push_back("insert " + WindowName(window));
    document->SetWindow(window);
    documents.emplace_back(document);
  }
  void ChangeActiveWnd(TKXForm* window) override { calls.push_back("activate " + WindowName(window)); }
  void SetWindowCaption(TKXForm* window, const TKXString& caption) override {
    calls.push_back("caption " + WindowName(window) + " " + caption.c_str());
  }
  void ShowWindow(TKXForm* window) override { calls.push_back("show " + WindowName(window)); }
  void ShowMessageWindow(const TKXString& text) override { calls.push_back("wait " + std::string(text.c_str())); }
  void HideMessageWindow() override { calls.push_back("done"); }

  static std::string WindowName(TKXForm* window) {
    for (int i = 0; i < 16; ++i)
      if (window == FakeWindow(i)) return "w" + std::to_string(i);
    return window ? "w?" : "none";
  }

  ShellCalls calls;
  std::vector<std::unique_ptr<TKXDocument>> documents;

 private:
  TKXDocumentShell* previous_;
};

// True when another holder could open the file for writing now, that is when no document
// holds it.
inline bool IsFree(const std::string& path) {
  try {
    TFileStream probe(path, fmOpenReadWrite | fmShareDenyWrite);
    return true;
  } catch (const EFOpenError&) {
    return false;
  }
}

// Write-protects a file or a folder (no new entries) for as long as it lives: by its
// permissions and, for the superuser whom permissions do not stop, by the file system's
// immutable flag.
class WriteProtection {
 public:
  explicit WriteProtection(std::string path) : path_(std::move(path)), folder_(IsFolder(path_)) {
    ::chmod(path_.c_str(), folder_ ? 0555 : 0444);
    if (::geteuid() == 0) SetImmutable(true);
  }
  ~WriteProtection() {
    if (::geteuid() == 0) SetImmutable(false);
    ::chmod(path_.c_str(), folder_ ? 0755 : 0644);
  }
  WriteProtection(const WriteProtection&) = delete;
  WriteProtection& operator=(const WriteProtection&) = delete;

  // False when this system lets the path be written all the same.
  bool Refuses() const {
    if (!folder_) {
      const int fd = ::open(path_.c_str(), O_WRONLY);
      if (fd < 0) return true;
      ::close(fd);
      return false;
    }
    const std::string probe = path_ + "/probe";
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    if (fd < 0) return true;
    ::close(fd);
    ::unlink(probe.c_str());
    return false;
  }

 private:
  static bool IsFolder(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
  }

  void SetImmutable(bool on) {
    const int fd = ::open(path_.c_str(), O_RDONLY);
    if (fd < 0) return;
    int flags = 0;
    if (::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
      flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
      ::ioctl(fd, FS_IOC_SETFLAGS, &flags);
    }
    ::close(fd);
  }

  std::string path_;
  bool folder_;
};
