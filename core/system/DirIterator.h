#pragma once

#include "core/text/KXString.h"

#include <cstdint>
#include <functional>

// Walks a folder and reports its files and subfolders to callbacks: plain functions, or
// methods bound to their objects. The mask ("*.*", "*.pos") applies in every folder searched,
// subfolders included, so a recursive walk with "*.pos" enters only subfolders whose own names
// match it; walks over whole trees use "*.*". A walk whose first search step in a folder finds
// nothing, a missing folder included, raises EKXException with the system's text; "*.*" always
// finds the folder's "." and "..", so an empty folder reports nothing and raises nothing.
// Links to folders are reported as folders but not entered, so a walk stays inside its tree.
class DirIterator {
 public:
  using Function = void (*)(const TKXString& path);

  // An object's method together with the object, or empty.
  class Method {
   public:
    Method() = default;
    template <class Object>
    Method(Object* object, void (Object::*method)(const TKXString&))
        : call_([object, method](const TKXString& path) { (object->*method)(path); }) {}

    explicit operator bool() const { return bool(call_); }
    void operator()(const TKXString& path) const { call_(path); }

   private:
    std::function<void(const TKXString&)> call_;
  };

  // attributes: 0 reports every file; otherwise a file is reported when it has one of the
  // attributes read-only (0x1), hidden (0x2), system (0x4) or archive (0x20) that the filter
  // holds (see platform/rtl/FileSearch.h for how Linux files get them).
  DirIterator(const TKXString& folder, const TKXString& mask, bool recursive, Function fileFunction,
              Function folderFunction, std::int32_t attributes = 0);
  DirIterator(const TKXString& folder, const TKXString& mask, bool recursive, Method fileMethod,
              Method folderMethod, std::int32_t attributes = 0);

  // Walks the folder.
  void Run();
  // Walks one folder: a subfolder's content (when recursive) comes before the subfolder
  // itself; functions are called before methods.
  void Find(const TKXString& folder);

 private:
  void ReportFolder(const TKXString& path, std::uint32_t attributes);
  void ReportFile(const TKXString& path, std::uint32_t attributes);

  TKXString folder_;
  TKXString mask_;
  std::int32_t attributes_;
  bool recursive_;
  Function fileFunction_ = nullptr;
  Function folderFunction_ = nullptr;
  Method fileMethod_;
  Method folderMethod_;
};
