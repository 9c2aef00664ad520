#pragma once

#include "core/text/KXString.h"
#include "platform/rtl/text/AnsiString.h"

#include <memory>

class TStream;
class TMemoryStream;

// A whole file carried inside a data object: its bytes and its name without the folder.
// The content is kept at position 0 between operations. The value is empty when the
// content has no bytes, whatever the name.
class TKXFile {
 public:
  TKXFile();
  // Loads the file when it exists; otherwise the value stays empty.
  explicit TKXFile(const AnsiString& path);
  TKXFile(const TKXFile& other);
  ~TKXFile();
  TKXFile& operator=(const TKXFile& other);

  void Clear();
  void ClearContents();
  // A missing file gives an empty value; a file that exists but cannot be read raises the
  // platform's file error.
  void LoadFile(const AnsiString& path);
  // Writes the content to the path through a temporary file in the same folder, so a
  // failed save leaves any previous file intact. An empty value writes nothing.
  void SaveFile(const AnsiString& path) const;
  // The content, rewound; the value keeps it.
  TMemoryStream* GetFile();
  // Replaces the content with the whole of the stream (none when null); keeps the name.
  void SetStream(TMemoryStream* stream);
  bool IsEmpty() const;
  // The digest of the content as 40 upper-case hexadecimal digits.
  TKXString GetSHA1Hash() const;
  void ChangeName(const AnsiString& name);
  const AnsiString& FileName() const { return name_; }

  // Stream form: name length (32 bits), then, when there is a name, the name, the content
  // size (32 bits) and the content. Unnamed content is not stored.
  void Write(TStream* stream) const;
  // Raises EReadError when a length announces more bytes than the stream has left; the
  // value is then empty.
  void Read(TStream* stream);

 private:
  void CopyFrom(const TKXFile& other);

  std::unique_ptr<TMemoryStream> content_;
  AnsiString name_;
};
