/*
 * Builds, copies, names and captions the appraisal document. A new document takes its records and
 * pages from the methodology's prototypes and opens its lexicon through a replaceable factory,
 * while a copy shares methodology and lexicon and makes itself the document of its objects and
 * parts. The window and the report data come from the methodology's routines, with null as the
 * answer where there is no routine.
 */
#include "appraisal/review/model/Posudek.h"

#include "core/errors/KXException.h"
#include "core/system/KXFiles.h"
#include "core/system/KXPath.h"
#include "core/text/IntToAnsi.h"
#include "core/time/KXDateTime.h"
#include "appraisal/document/methodology/MethodologyRegistry.h"
#include "platform/lexicon/LexikonFiles.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "appraisal/review/model/PosudekObject.h"
#include "appraisal/review/model/PosudekPart.h"
#include "framework/document/DocumentContent.h"
#include "framework/document/KXAppStatus.h"

_class_description* TKXReview::class_desc = nullptr;

namespace {

std::shared_ptr<ILexikon> OpenProgramLexikon() { return OpenLexikon(); }

TKXLexikonFactory lexikonFactory = OpenProgramLexikon;

// Captions of documents never saved are numbered through the whole run.
int unnamedCaptions = 0;

// Window captions that would not fit show the bare file name.
constexpr std::size_t kLongestCaptionPath = 110;

}  // namespace

void TKXReview::RegisterClass() {
  class_desc = TKXClass::RegistryClass("TKXReview", "TKXDocument", CreateObj, CopyObj);
  RecogniseDocumentsBy(dkReview, &TKXReview::HeadsAnAppraisal);
}

TKXBasic* TKXReview::CreateObj() { return new TKXReview; }

TKXBasic* TKXReview::CopyObj(const TKXBasic* source) {
  const auto* review = dynamic_cast<const TKXReview*>(source);
  return review ? new TKXReview(*review) : nullptr;
}

TKXLexikonFactory TKXReview::SetLexikonFactory(TKXLexikonFactory factory) {
  const TKXLexikonFactory previous = lexikonFactory;
  lexikonFactory = factory ? factory : OpenProgramLexikon;
  // The built-in maker is reported as null, so passing the returned value back in restores exactly
  // what was set before.
  return previous == OpenProgramLexikon ? nullptr : previous;
}

TKXReview::TKXReview() {
  SetKeepBackup(true);
  // Throws when no lexicon can be had, so no document comes into being without one.
  CreateLexikon();
}

TKXReview::TKXReview(TKXMReview* methodology)
    : methodology_(methodology),
      rootData_(methodology ? methodology->rootPrototype.get() : nullptr),
      staticData_(methodology ? methodology->staticPrototype.get() : nullptr) {
  if (methodology) CopyInterfaceItems(methodology->interfaceItems);
  SetKeepBackup(true);
  CreateLexikon();
}

// The copy holds no file (see TKXDocument's copy): two documents never share one.
TKXReview::TKXReview(const TKXReview& other)
    : TKXDocument(other),
      disabledVariants_(other.disabledVariants_),
      methodology_(other.methodology_),
      lexikon_(other.lexikon_),
      rootData_(other.rootData_),
      staticData_(other.staticData_),
      nextPartId_(other.nextPartId_) {
  CopyInterfaceItems(other.interfaceItems_);
  // Both states need this, since each object must name the document that now owns it; a state
  // without bundle gives null and is passed over.
  for (TKXList* objects : {Objects(false), Objects(true)})
    for (std::uint16_t i = 0; objects && i < objects->GetCount(); ++i)
      if (auto* object = dynamic_cast<TKXObject*>(objects->GetItem(i))) object->SetDocument(this);
  CopyParts(other.parts_);
}

// The copied parts keep their ids, which the objects' "Part index" name; a part's own copy
// would draw a new id from the other document.
void TKXReview::CopyParts(const TKXList& parts) {
  for (std::uint16_t i = 0; i < parts.GetCount(); ++i) {
    auto copy = std::make_unique<TKXPart>();
    copy->GetData().Assign(&static_cast<TKXPart*>(parts.GetItem(i))->GetData());
    copy->SetDocument(this);
    parts_.Insert(copy.get());
    // Released only after Insert has returned: if Insert throws, the copy is still freed here.
    copy.release();
  }
}

TKXReview::~TKXReview() = default;

_class_description* TKXReview::_get_class_desc() const { return class_desc; }

TKXString TKXReview::GetFileName() {
  if (!TKXDocument::GetFileName().IsEmpty()) return TKXDocument::GetFileName();
  TKXDateTime date;
  // Without a readable date on the title page today supplies the year. Number 12 dated in 2015
  // goes to CorrectFileName as "Pos_12_2015".
  if (!date.DateFromString(rootData_.GetString("Titulni strana.Datum vyhotoveni"), edfAny)) date = Today();
  return CorrectFileName(TKXString("Pos_") + rootData_.GetString("Titulni strana.Cislo odhadu") + "_" +
                         TKXString(IntToAnsi(date.DecodeDate().year)));
}

TKXString TKXReview::GetExtension() { return "*.pos"; }

TKXString TKXReview::GetFilter() { return "Posudky a odhady programu Taxaro (*.pos)|*.pos|Všechny soubory (*.*)|*.*"_cp; }

TKXString TKXReview::GetTitle() { return "posudek"; }

TKXString TKXReview::GetWindowCaption() {
  // Asks the base class, because this class's own GetFileName answers with a proposed name and
  // would hide that the document was never saved.
  const TKXString& fileName = TKXDocument::GetFileName();
  // The number goes up with each call, also when the same document is asked again.
  if (fileName.IsEmpty())
    return TKXString("Posudek - Nepojmenovaný "_cp) + TKXString(IntToAnsi(++unnamedCaptions));
  TKXString shown = TrimDir(fileName, GetExeDir());
  // The length is measured after the program's directory was trimmed: 110 characters still show
  // whole, 111 give way to the bare name.
  if (shown.Length() > kLongestCaptionPath) shown = ::GetName(fileName);
  return TKXString("Posudek - ") + shown;
}

TKXForm* TKXReview::CreateDocumentWindow() {
  return methodology_ && methodology_->windowBuilder ? methodology_->windowBuilder(this) : nullptr;
}

TKXBasic* TKXReview::PrepareReportData() {
  if (!methodology_ || !methodology_->prepareData) return nullptr;
  // Starts as null, which is what the caller gets when the routine makes no record.
  TKXDataObject* data = nullptr;
  methodology_->prepareData(this, data);
  return data;
}

TKXList* TKXReview::Objects(bool future) {
  // The item's type is tested first, so callers must be ready for null, as with a root record that
  // has no class.
  if (rootData_.TestData(future ? "ObjectsF" : "Objects") != dtBundle) return nullptr;
  return rootData_.GetBundle(future ? "ObjectsF" : "Objects");
}

void TKXReview::CopyInterfaceItems(const std::vector<std::unique_ptr<TKXReviewInterfaceItem>>& items) {
  // The source must not be this document's own list, which would be emptied here before anything
  // was copied.
  interfaceItems_.clear();
  for (const auto& item : items) interfaceItems_.push_back(std::make_unique<TKXReviewInterfaceItem>(*item));
}

void TKXReview::CreateLexikon() {
  std::shared_ptr<ILexikon> lexikon = lexikonFactory();
  if (!lexikon) {
    ShowMessageBox("Nelze nalézt lexikon měst a obcí. Program nebyl asi správně nainstalován."_cp, "Chyba",
                   MB_ICONWARNING);
    // The message box has already told the user; the exception only stops the construction.
    throw EKXException("");
  }
  lexikon_ = TCOMILexikonT(std::move(lexikon));
}
