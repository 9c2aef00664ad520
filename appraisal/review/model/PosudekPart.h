#pragma once

#include "core/data/KXDataClassObject.h"

#include <cstdint>

class TKXReview;

// A separately valued part of the appraised property: its record (DC_PART). The document is
// only referenced.
class TKXPart : public TKXBasic {
 public:
  static _class_description* class_desc;
  // Registers "TKXPart" under "TKXBasic".
  static void RegisterClass();
  static TKXBasic* CreateObj();
  static TKXBasic* CopyObj(const TKXBasic* source);

  // Without document, a new DC_PART record.
  TKXPart();
  // Copies the record and the document; the copy takes the document's next part id as its
  // "Id" (it keeps the source's "Id" when there is no document).
  TKXPart(const TKXPart& other);
  TKXPart& operator=(const TKXPart&) = delete;
  ~TKXPart() override;

  _class_description* _get_class_desc() const override;
  // Class version 0, then the record.
  void Write(TStream* stream) override;
  // EKXException for another class version.
  void Read(TStream* stream) override;
  std::uint32_t WriteGetSize() override;

  // The part's "Id".
  std::uint32_t GetId();
  TKXDataClassObject& GetData() { return data_; }
  TKXReview* GetDocument() const { return document_; }
  void SetDocument(TKXReview* document) { document_ = document; }

 private:
  TKXReview* document_ = nullptr;
  TKXDataClassObject data_;
};
