/*
 * Keeps a part as a DC_PART record, stored behind one version byte, and gives each copy made
 * within a document an id of its own.
 */
#include "appraisal/review/model/PosudekPart.h"

#include "core/data/KXStreamIO.h"
#include "core/errors/KXException.h"
#include "appraisal/document/records/ObjectPartRecords.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "appraisal/review/model/Posudek.h"

_class_description* TKXPart::class_desc = nullptr;

void TKXPart::RegisterClass() { class_desc = TKXClass::RegistryClass("TKXPart", "TKXBasic", CreateObj, CopyObj); }

TKXBasic* TKXPart::CreateObj() { return new TKXPart; }

TKXBasic* TKXPart::CopyObj(const TKXBasic* source) {
  const auto* part = dynamic_cast<const TKXPart*>(source);
  return part ? new TKXPart(*part) : nullptr;
}

TKXPart::TKXPart() : data_(&DC_PART) {}

// Identifiers are never given twice, so a copy never takes the place of a deleted part.
TKXPart::TKXPart(const TKXPart& other) : TKXBasic(other), document_(other.document_), data_(other.data_) {
  // Without a document there is no counter to draw from, so the copy keeps the source's "Id".
  if (document_) data_.SetDword("Id", document_->TakeNextPartId());
}

TKXPart::~TKXPart() = default;

_class_description* TKXPart::_get_class_desc() const { return class_desc; }

void TKXPart::Write(TStream* stream) {
  ::Write(stream, std::uint8_t(0));
  data_.Write(stream);
}

void TKXPart::Read(TStream* stream) {
  std::uint8_t version = 0;
  ::Read(stream, version);
  if (version != 0) throw EKXException("chybná verze třídy TKXPart"_cp);
  data_.Read(stream);
  if (data_.GetDataClass() != &DC_PART) {
    // The record's class comes from the stream; it goes back to DC_PART before the raise, so a
    // part that outlives the exception still has the record class GetId expects.
    data_.SetDataClass(&DC_PART);
    throw EKXException("chybná verze třídy TKXPart"_cp);
  }
}

// The 1 is the version byte that Write puts before the record.
std::uint32_t TKXPart::WriteGetSize() { return data_.WriteGetSize() + 1; }

std::uint32_t TKXPart::GetId() { return data_.GetDword("Id"); }
