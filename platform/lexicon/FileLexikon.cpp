/*
 * Answers lexicon queries from a snapshot of loaded data that the object shares with its source.
 * Calls that hand out lexicon data check their out pointer, then let Follow take over newer
 * contents, and only then read the current record (through Give) or a list (through List). The
 * current record consists of pointers into the snapshot, so contents_ and current_ have to change
 * together. A refused call leaves its reason in errorMessage_, where get_ErrorMessage finds it.
 */
#include "FileLexikon.h"

#include <algorithm>
#include <string>
#include <utility>

#include "LexikonDate.h"
#include "platform/rtl/text/Cp1250Literal.h"

namespace {

constexpr const char* kNoPlace = "Chybí místo pro výsledek."_cp;
// Texts of the list template are made here: clang 14 leaves a literal of the code page inside a
// template as a call that no object file defines.
constexpr const char* kNoCount = "Chybí místo pro počet položek seznamu."_cp;
constexpr const char* kListTooLong = "Seznam z číselníku obcí se nevešel do připraveného místa."_cp;

}  // namespace

FileLexikon::FileLexikon() : FileLexikon(std::make_shared<const LexikonSource>()) {}

// source_ is declared before contents_, so it is already set when contents_ is read from it; the
// parameter has been moved from by then. Today's date is taken once, so a lexicon kept past
// midnight stays at it until SelectDate.
FileLexikon::FileLexikon(std::shared_ptr<const LexikonSource> source)
    : source_(std::move(source)), contents_(source_->Current()), datum_(LexikonToday()) {}

bool FileLexikon::Load(const AnsiString& path) {
  // A new source detaches the lexicon from the one it was given, whose later loads no longer reach
  // it.
  auto own = std::make_shared<LexikonSource>();
  own->Load(path);
  source_ = own;
  contents_ = own->Current();
  current_ = {};
  return Data() != nullptr;
}

void FileLexikon::Follow() {
  if (source_->Current() == contents_) return;
  // The code is copied out first: current_.ku points into the old contents, which the next
  // assignment may free.
  const DWORD kodKU = current_.ku ? current_.ku->Kod : 0;
  contents_ = source_->Current();
  current_ = {};
  // SelectKU calls Follow again, which normally returns at once because contents_ now matches the
  // source. If the new data lack the area, no record stays current and the error message says why.
  if (kodKU != 0) SelectKU(kodKU);
}

HRESULT FileLexikon::Refuse(HRESULT result, AnsiString message) {
  errorMessage_ = std::move(message);
  return result;
}

AnsiString FileLexikon::NotAvailableMessage() const {
  return "Číselník obcí není k dispozici: "_cp + LoadError();
}

HRESULT FileLexikon::SelectKU(DWORD kodKU) {
  Follow();
  current_ = {};
  const LexikonData* data = Data();
  if (!data) {
    errorMessage_ = NotAvailableMessage();
    return S_FALSE;
  }
  const LexikonKU* ku = data->FindKU(kodKU);
  if (!ku) {
    errorMessage_ = "Katastrální území s kódem "_cp + std::to_string(kodKU) + " není v číselníku obcí."_cp;
    return S_FALSE;
  }
  // The file's references were checked when it was read, so the record is complete.
  const LexikonObec* obec = data->FindObec(ku->Obec);
  // The getters test only ku and then dereference the other three, so all four are set in one
  // step.
  current_ = {ku, obec, data->FindKraj(obec->Kraj), data->FindOkres(obec->Kraj, obec->Okres)};
  return S_OK;
}

HRESULT FileLexikon::get_ValidData(BOOL* valid) {
  if (!valid) return Refuse(E_POINTER, kNoPlace);
  Follow();
  *valid = current_.ku != nullptr;
  return S_OK;
}

// Follow is not called here, since its reselection could replace the very message being asked for.
HRESULT FileLexikon::get_ErrorMessage(AnsiString* message) {
  if (!message) return Refuse(E_POINTER, kNoPlace);
  *message = errorMessage_;
  return S_OK;
}

// The read function runs only while a record is current; otherwise T{} gives 0 or an empty text.
// Both cases return S_OK, so a caller tells a real zero from a missing record through
// get_ValidData.
template <typename T, typename Read>
HRESULT FileLexikon::Give(T* out, Read read) {
  if (!out) return Refuse(E_POINTER, kNoPlace);
  Follow();
  *out = current_.ku ? read(current_) : T{};
  return S_OK;
}

HRESULT FileLexikon::get_KodKraje(BYTE* kod) {
  return Give(kod, [](const Record& r) { return r.obec->Kraj; });
}

HRESULT FileLexikon::get_KodOkresu(BYTE* kod) {
  return Give(kod, [](const Record& r) { return r.obec->Okres; });
}

HRESULT FileLexikon::get_KodObce(DWORD* kod) {
  return Give(kod, [](const Record& r) { return r.obec->Kod; });
}

HRESULT FileLexikon::get_KodKU(DWORD* kod) {
  return Give(kod, [](const Record& r) { return r.ku->Kod; });
}

HRESULT FileLexikon::get_PSC(LONG* psc) {
  return Give(psc, [](const Record& r) { return r.obec->PSC; });
}

HRESULT FileLexikon::get_NazevKU(AnsiString* nazev) {
  return Give(nazev, [](const Record& r) { return r.ku->Nazev; });
}

HRESULT FileLexikon::get_NazevKraje(AnsiString* nazev) {
  return Give(nazev, [](const Record& r) { return *r.kraj; });
}

HRESULT FileLexikon::get_NazevOkresu(AnsiString* nazev) {
  return Give(nazev, [](const Record& r) { return *r.okres; });
}

HRESULT FileLexikon::get_NazevObce(AnsiString* nazev) {
  return Give(nazev, [](const Record& r) { return r.obec->Nazev; });
}

HRESULT FileLexikon::get_PocetObyvatel(DWORD* pocet) {
  return Give(pocet, [this](const Record& r) { return PopulationAt(*r.obec, datum_); });
}

HRESULT FileLexikon::get_DatumPoctuObyvatel(LONG* datum) {
  return Give(datum, [this](const Record& r) {
    const LexikonPopulation* row = PopulationRowAt(*r.obec, datum_);
    return row ? row->Datum : LONG{0};
  });
}

HRESULT FileLexikon::get_KodCenySP(signed char* kod) {
  return Give(kod, [](const Record&) { return kPriceClassUnknown; });
}

HRESULT FileLexikon::get_PrumCenaZem(double* cena) {
  return Give(cena, [](const Record& r) { return r.ku->PrumCenaZem; });
}

HRESULT FileLexikon::get_KPID(WORD* id) {
  return Give(id, [](const Record& r) { return r.ku->KPID; });
}

HRESULT FileLexikon::get_Datum(LONG* datum) {
  if (!datum) return Refuse(E_POINTER, kNoPlace);
  *datum = datum_;
  return S_OK;
}

HRESULT FileLexikon::SelectDate(LONG datum) {
  datum_ = datum;
  return S_OK;
}

template <typename Select>
HRESULT FileLexikon::List(Select select, LexikonPair* buffer, DWORD* count) {
  if (!count) return Refuse(E_POINTER, kNoCount);
  constexpr LexikonPair kClosing{nullptr, 0};
  // Without a buffer *count is output only, so its incoming value is not read; room 0 also keeps
  // the write below away from a null buffer.
  const DWORD room = buffer ? *count : 0;
  // Whatever follows, a buffer that has room reads as a list.
  if (room > 0) buffer[0] = kClosing;
  Follow();
  if (!Data()) {
    *count = 0;
    return Refuse(E_FAIL, NotAvailableMessage());
  }
  const LexikonData::List& list = select(*Data());
  // Three names need four pairs. Given room for two, the caller gets the closing pair in
  // buffer[0], 4 in *count and E_NOT_SUFFICIENT_BUFFER.
  const auto needed = static_cast<DWORD>(list.size() + 1);
  *count = needed;
  if (!buffer) return S_OK;
  if (room < needed)
    return Refuse(E_NOT_SUFFICIENT_BUFFER, kListTooLong);
  // Only pointers are copied; the texts stay in contents_ and live no longer than it does.
  std::copy(list.begin(), list.end(), buffer);
  buffer[list.size()] = kClosing;
  return S_OK;
}

HRESULT FileLexikon::LexikonListKraje(LexikonPair* buffer, DWORD* count) {
  return List(
      [](const LexikonData& data) -> const auto& { return data.Kraje(); }, buffer, count);
}

HRESULT FileLexikon::LexikonListOkresy(BYTE kodKraje, LexikonPair* buffer, DWORD* count) {
  return List(
      [=](const LexikonData& data) -> const auto& { return data.Okresy(kodKraje); }, buffer, count);
}

HRESULT FileLexikon::LexikonListObce(BYTE kodKraje, BYTE kodOkresu, LexikonPair* buffer, DWORD* count) {
  return List(
      [=](const LexikonData& data) -> const auto& { return data.Obce(kodKraje, kodOkresu); }, buffer, count);
}

HRESULT FileLexikon::LexikonListKU(DWORD kodObce, LexikonPair* buffer, DWORD* count) {
  return List(
      [=](const LexikonData& data) -> const auto& { return data.KatastralniUzemi(kodObce); }, buffer, count);
}

HRESULT FileLexikon::LexikonListCastiObce(DWORD kodObce, LexikonPair* buffer, DWORD* count) {
  return List(
      [=](const LexikonData& data) -> const auto& { return data.CastiObce(kodObce); }, buffer, count);
}

HRESULT FileLexikon::LexikonFindObce(const char* nazev, LexikonObecRecord* buffer, DWORD* count) {
  if (!count) return Refuse(E_POINTER, kNoCount);
  constexpr LexikonObecRecord kClosing{nullptr, nullptr, nullptr, 0, nullptr};
  const DWORD room = buffer ? *count : 0;
  if (room > 0) buffer[0] = kClosing;
  Follow();
  const LexikonData* data = Data();
  if (!data) {
    *count = 0;
    return Refuse(E_FAIL, NotAvailableMessage());
  }
  // Several municipalities may share a name. The buffer protocol is that of List, but the records
  // are put together here instead of copied.
  const std::vector<const LexikonObec*> found = data->FindObceByName(nazev ? nazev : "");
  const auto needed = static_cast<DWORD>(found.size() + 1);
  *count = needed;
  if (!buffer) return S_OK;
  if (room < needed) return Refuse(E_NOT_SUFFICIENT_BUFFER, kListTooLong);
  for (std::size_t i = 0; i < found.size(); ++i) {
    const LexikonObec& obec = *found[i];
    const LexikonData::List& areas = data->KatastralniUzemi(obec.Kod);
    // FindOkres and FindKraj are dereferenced untested, which relies on each municipality's
    // district and region having been added. A municipality without cadastral areas gets an empty
    // area name, not a null one.
    buffer[i] = {obec.Nazev.c_str(), data->FindOkres(obec.Kraj, obec.Okres)->c_str(), data->FindKraj(obec.Kraj)->c_str(),
                 obec.Kod, areas.empty() ? "" : areas.front().Name};
  }
  buffer[found.size()] = kClosing;
  return S_OK;
}

HRESULT FileLexikon::LexikonKUOfObce(DWORD kodObce, DWORD* kodKU) {
  if (!kodKU) return Refuse(E_POINTER, kNoPlace);
  *kodKU = 0;
  Follow();
  if (!Data()) return Refuse(E_FAIL, NotAvailableMessage());
  const LexikonData::List& areas = Data()->KatastralniUzemi(kodObce);
  // An unknown code gives the same empty list as a municipality without areas, so both end here
  // with 0.
  if (areas.empty()) return S_FALSE;
  *kodKU = areas.front().Code;
  return S_OK;
}
