#pragma once

#include "services/cadastre/LvXmlDocument.h"
#include "appraisal/identification/records/TitleDeedCodeLists.h"
#include "platform/rtl/text/AnsiString.h"

#include <cstdint>
#include <set>
#include <string_view>
#include <vector>

class TKXDataClass;
class TKXDataObject;
class TLvXmlProgress;

// The parts of the extract reader shared by its sources. The extract's element names are the
// registry's; the deed's item names are the program's.
namespace lvxml {

using Node = struct _xmlNode*;

// What one reading gathers beside the deed: the identification for the numbering and the
// warnings for the message.
struct TRun {
  TKXDataObject& identification;
  TKXDataObject& lv;
  TLvXmlProgress* progress = nullptr;
  AnsiString warnings;
  std::set<AnsiString> warned;
  // The owners whose share the extract lacks, settled once all are read.
  std::vector<TKXDataObject*> unshared;
  // The relations of section A with an appurtenant co-owner the reader left out: an owner of
  // such a relation is not its only one.
  std::set<AnsiString> partlyRead;

  // The part the reader turns to, where a progress window shows it.
  void Step(const AnsiString& text);
  // An appurtenant co-owner of the relation left out, with a warning.
  void SkipAppurtenantOwner(const AnsiString& relation);
  // Each warning once, and not more of them than a message box can show.
  void Warn(const AnsiString& text);
  // The elements of the path; a list cut at the limit is warned of with its name.
  std::vector<Node> Nodes(Node node, std::string_view path, const char* what);
  // A new item of the class appended to the owner's list, numbered from "Last LV ID".
  TKXDataObject& NewItem(TKXDataObject& owner, const char* list, TKXDataClass& itemClass);
  // A new record of the class appended to the owner's list, not numbered (references, deeds).
  static TKXDataObject& NewRecord(TKXDataObject& owner, const char* list, TKXDataClass& itemClass);
};

inline AnsiString Text(Node node, std::string_view path) { return TLvXmlDocument::Text(node, path); }

std::uint32_t Dword(const AnsiString& text, std::uint32_t empty);

// The share "citatel"/"jmenovatel" of the element, the same in both layouts; false when the file
// lacks it or its denominator is 0.
bool ShareOf(Node share, std::uint64_t& numerator, std::uint64_t& denominator);
// The share into the two items; a share the file lacks leaves 0/0 and is warned of.
void ReadShare(TRun& run, Node share, TKXDataObject& item, const char* numerator, const char* denominator,
               const AnsiString& whose);

// The row of the code list whose code text (the registry's code) or, failing that, whose name
// (the registry's description, compared without regard to the case of its first letter) is the
// text; KnEmptyCodeItem when none is, which is warned of.
const KnCodeRow& Code(TRun& run, const KnCodeRow* codes, const AnsiString& code, const AnsiString& name,
                      const char* what);

// The texts of every element of the path joined by ", " ("ZP_OCHRANY/zpochr").
AnsiString Joined(Node node, std::string_view path, const char* separator = ", ");

// A proceeding ("IDENT_RIZENI", "PLOMBA") as the register writes it: "V-1234/2020-101".
AnsiString ProceedingText(Node proceeding);

// The identifying elements of the registry ("parcela", "stavba", "jednotka", "pravo_stavby")
// into the program's items and reference records.
void ReadParcelIdent(Node parcel, TKXDataObject& item);
void ReadBuildingIdent(TRun& run, Node building, TKXDataObject& item);
void ReadUnitIdent(Node unit, TKXDataObject& item);
void ReadBuildingRightIdent(Node right, TKXDataObject& item);

// A subject ("oprav_subjekt", "OPSUB_NAZEV") into an owner record: kind, names, numbers,
// address and the composed "Nazev"/"Adresa"; a subject without a name is warned of.
void ReadSubject(TRun& run, Node subject, TKXDataObject& owner);
// A person's birth number "rc6/rc7" or a company's number "ico" of a subject.
AnsiString SubjectNumber(Node subject);
// The kind of a subject by its own fields: spouses by their partners, a legal person by a name
// without a surname.
std::uint32_t SubjectKind(Node subject);

}  // namespace lvxml
