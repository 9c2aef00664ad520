#include "services/xmlexport/protocol/ProtocolRecordCopy.h"

#include "core/data/KXDataClassObject.h"
#include "core/data/KXFile.h"
#include "services/xmlexport/protocol/ProtocolExportContext.h"

#include <cmath>
#include <cstdint>
#include <utility>

namespace {

constexpr std::int16_t kProtocolUnitSubject = 2003;
constexpr std::uint8_t kProtocolNoByte = 255;
constexpr std::uint8_t kBudgetChangeUndecided = 2;

// The questions whose note explains a "no": an answered question (not 0) writes no note.
constexpr const char* kProtocolAnswerNotes[][2] = {
    {"Stavebni povoleni", "Stavebni povoleni txt"},
    {"Stavba plynule pokracuje", "Stavba plynule pokracuje txt"},
    {"Stavba odpovida nakladum", "Stavba odpovida nakladum txt"},
    {"Stavba odpovida dokumentaci", "Stavba odpovida dokumentaci txt"},
    {"Souhlas s uzivanim", "Souhlas s uzivanim txt"},
};

constexpr const char* kProtocolPrices[] = {
    "Obvykla cena",         "Obvykla cena B",         "Obvykla cena stavby",
    "Obvykla cena stavby B", "Obvykla cena pozemku", "Obvykla cena pozemku B",
};

void DropAnsweredNotes(TKXDataObject& copy) {
  for (const auto& [answer, note] : kProtocolAnswerNotes)
    if (copy.GetByte(answer) != 0) copy.SetString(note, TKXString());
}

// Whether the unit can be registered is asked of a unit alone.
void KeepUnitQuestionForUnits(const ProtocolExportContext& context, TKXDataObject& copy) {
  if (context.subjectCode != kProtocolUnitSubject) {
    copy.SetByte("Jednotka vznikla", kProtocolNoByte);
    copy.SetString("Jednotka vznikla txt", TKXString());
  } else if (copy.GetByte("Jednotka vznikla") != 0) {
    copy.SetString("Jednotka vznikla txt", TKXString());
  }
}

// A negative price is written as 0. A price without value stays without: the required prices
// then report it instead of passing with a zero that nobody stated.
void ClampNegativeProtocolPrices(TKXDataObject& copy) {
  for (const char* price : kProtocolPrices)
    if (copy.GetDouble(price) < 0) copy.SetDouble(price, 0);
}

}  // namespace

void CopyProtocolForExport(const ProtocolExportContext& context) {
  TKXDataObject& copy = *context.copy;
  copy.Assign(context.protocol);
  DropAnsweredNotes(copy);
  KeepUnitQuestionForUnits(context, copy);
  if (copy.GetByte("Rozpocet zmenen") == kBudgetChangeUndecided) copy.SetByte("Rozpocet zmenen", 0);
  ClampNegativeProtocolPrices(copy);
  copy.SetDouble("Kupni cena", context.data->GetDouble("Rekapitulace.Kupni cena"));
}

void ExportProtocolPhotos(const ProtocolExportContext& context) {
  for (const auto& [from, to] : {std::pair{"Foto 1", "Foto1"}, std::pair{"Foto 2", "Foto2"}}) {
    TKXFile* source = context.protocol->GetFile(from);
    if (!source) continue;
    TKXFile*& photo = context.target->GetFile(to);
    if (!photo) photo = new TKXFile();
    *photo = *source;
  }
}
