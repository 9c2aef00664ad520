#pragma once

#include <QPointer>

#include <cstdint>

class TKXRichText;
class TStream;

// What the picker needs of the editor it stores texts from and inserts texts into.
class TTextStackTarget {
 public:
  virtual ~TTextStackTarget() = default;

  // The editor's text-stack context (0 for the global stack only).
  virtual std::uint16_t GetContext() = 0;
  // Writes the selected text in the stack's stream form.
  virtual void SaveSelectionToStream(TStream& stream) = 0;
  virtual void DeleteSelection() = 0;
  // Puts the stream's text at the caret, in place of the selection, in the default font.
  virtual void InsertFromStream(TStream& stream) = 0;
};

// The target over a rich-text control; once the control is gone it gives and takes nothing.
class TRichTextStackTarget : public TTextStackTarget {
 public:
  explicit TRichTextStackTarget(TKXRichText& richText);

  std::uint16_t GetContext() override;
  void SaveSelectionToStream(TStream& stream) override;
  void DeleteSelection() override;
  void InsertFromStream(TStream& stream) override;

 private:
  QPointer<TKXRichText> richText_;
};
