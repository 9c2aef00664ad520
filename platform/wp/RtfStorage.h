#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <utility>

class TStream;

// The rich text of a storage: RTF in code page 1250.
class TWPRtfText {
 public:
  TWPRtfText() = default;
  TWPRtfText(const TWPRtfText&) = delete;
  TWPRtfText& operator=(const TWPRtfText&) = delete;

  // Copies the rich text of another storage's text; null empties this one.
  void Assign(const TWPRtfText* source);
  const AnsiString& GetRtf() const { return rtf_; }
  // The text without formatting, as the "ANSI" save format gives it (see RtfPlainText.h).
  AnsiString GetPlainText() const;
  void SetRtf(AnsiString rtf) { rtf_ = std::move(rtf); }
  bool IsEmpty() const { return rtf_.empty(); }
  void Clear() { rtf_.clear(); }

 private:
  AnsiString rtf_;
};

// Rich text kept outside an editor (the values of rich-text items and templates). Its stream
// form delimits itself, since records embed it without a length of their own: the tag
// "WPRT", the RTF byte count (unsigned 32-bit, little-endian), then the RTF bytes.
class TWPRtfStorage {
 public:
  static constexpr char kStreamTag[4] = {'W', 'P', 'R', 'T'};

  TWPRtfStorage() = default;
  TWPRtfStorage(const TWPRtfStorage&) = delete;
  TWPRtfStorage& operator=(const TWPRtfStorage&) = delete;

  void Clear() { text_.Clear(); }
  bool IsEmpty() const { return text_.IsEmpty(); }

  void SaveToStream(TStream& stream) const;
  // Reads the stored form at the stream's position. The only form there is so far is the
  // storage's own, named by the empty format name; any other name, a wrong tag or a length
  // beyond the stream's end raises EReadError and leaves the storage as it was.
  void LoadFromStream(TStream& stream, const AnsiString& formatName);

  TWPRtfText* GetRtfText() { return &text_; }
  const TWPRtfText* GetRtfText() const { return &text_; }

 private:
  TWPRtfText text_;
};
