/*
 * Shows the valued objects of one approach and state in up to three lists, each bound to a section
 * code, and lets the user open, add, delete, paste, move and take over objects.
 * ObjectListPageFactory sets headings, codes and visibility first and attaches the document last,
 * because attaching skips hidden lists and looks sections up by code. The lists do their work
 * through callbacks into the frame, which rely on document_, objectList_ and futureList_. A change
 * in the size of the frame or of a list leads back to LayOutLists, and laying_ stops that from
 * repeating itself.
 */
#include "OceneniSeznamFrame.h"

#include "appraisal/sections/approach/ApproachObjects.h"
#include "appraisal/sections/approach/ObjectListRules.h"
#include "framework/controls/KXDocumentContext.h"
#include "framework/controls/KXForm.h"
#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/labels/KXLabel.h"
#include "framework/controls/lists/KXDataSeq.h"
#include "framework/controls/lists/KXListItem.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXList.h"
#include "appraisal/document/methodology/MethodologyRegistry.h"
#include "appraisal/document/methodology/PropertyTypeRules.h"
#include "framework/document/KXAppStatus.h"
#include "framework/document/KXConfig.h"
#include "appraisal/methods/cost/forms/HeaderFrame.h"
#include "appraisal/methods/cost/forms/ObjectWindowServices.h"
#include "appraisal/methods/cost/forms/Objekt.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "appraisal/review/model/Posudek.h"
#include "appraisal/review/model/PosudekObject.h"
#include "appraisal/review/model/ReviewObjects.h"

#include <QEvent>
#include <QFont>
#include <QPointer>

namespace {

constexpr int kSeznamMargin = 8;
constexpr int kSeznamMinWidth = 760;
constexpr int kSeznamButtonWidth = 230;
constexpr std::uint8_t kSeznamFutureClass = 3;
constexpr std::uint32_t kSeznamHallGroup = 12;

const char* const kSeznamOtherCodes[] = {"SG_OSTATNI", "SG_PRISLUSENSTVI"};

// Gives null for null and for anything that is not a TKXObject, so the callbacks can test for both
// at once.
TKXObject* ListObject(TKXBasic* object) { return dynamic_cast<TKXObject*>(object); }

// The line of the list that holds the object; null when it holds it no more.
TListItem* LineOfObject(TKXDataSeq& list, const TKXBasic* object) {
  for (int i = 0; i < list.Count(); ++i)
    if (TKXDataSeq::ObjectOf(list.Item(i)) == object) return list.Item(i);
  return nullptr;
}

// The texts must come in the order of SetColumns after the number: name, part, value. Both test
// HasPartDivision; if just one of them did, the value would land in the wrong column.
void AddObjectTexts(TListItem& line, TKXReview& document, TKXObject& object, const AnsiString& value) {
  line.AddSubItem(AnsiToQString(object.GetData().GetString("Name").c_str()));
  if (document.HasPartDivision())
    line.AddSubItem(AnsiToQString(document.PartName(object.GetData().GetDword("Part index")).c_str()));
  line.AddSubItem(AnsiToQString(value));
}

// For a cost variant the heading shown comes from CostListHeading, by property type, and not from
// this record.
struct ObjectListVariant {
  const char* heading;
  const char* sectionCode;
  bool future;
  bool cost;
};

const ObjectListVariant& ObjectListVariantOf(ObjectListKind kind) {
  // Indexed by the numeric value of ObjectListKind, so the rows must keep the order of that
  // enumeration.
  static const ObjectListVariant kVariants[] = {
      {"Ocenění staveb nákladovým způsobem"_cp, "SG_OBJEKTY", false, true},
      {"Ocenění staveb nákladovým způsobem"_cp, "SG_OBJEKTY", true, true},
      {"Ocenění výnosovým způsobem"_cp, "SG_VYNOSY", false, false},
      {"Ocenění výnosovým způsobem"_cp, "SG_VYNOSY", true, false},
      {"Ocenění pozemků"_cp, "SG_POZEMKY", false, false},
      {"Ocenění porovnávacím způsobem"_cp, "SG_POROVNANI", false, false},
      {"Ocenění porovnávacím způsobem"_cp, "SG_POROVNANI", true, false},
  };
  return kVariants[std::size_t(kind)];
}

// Types 83 and 85 share a heading, and a type not named here gets the general one for buildings.
const char* CostListHeading(std::uint16_t propertyType) {
  switch (propertyType) {
    case 81: return "Ocenění rodinných domů nákladovým způsobem"_cp;
    case 82: return "Ocenění ostatních nákladovým způsobem"_cp;
    case 83:
    case 85: return "Ocenění bytů a nebytových prostor nákladovým způsobem"_cp;
    default: return "Ocenění staveb nákladovým způsobem"_cp;
  }
}

}  // namespace

TFOceneniSeznamFrame::TFOceneniSeznamFrame(QWidget* owner) : TKXFrame(owner) {
  setObjectName("FOceneniSeznamFrame");
  const char* const headings[] = {"Ocenění staveb nákladovým způsobem"_cp,
                                  "Ocenění ostatních staveb nákladovým způsobem"_cp,
                                  "Ocenění příslušenství nákladovým způsobem"_cp};
  const char* const codes[] = {"SG_OBJEKTY", kSeznamOtherCodes[0], kSeznamOtherCodes[1]};
  for (int i = 0; i < kListCount; ++i) {
    // The second and third part keep these codes and headings for good; SetMainList replaces those
    // of the first.
    ListPart& part = parts_[std::size_t(i)];
    part.sectionCode = codes[i];
    part.heading = new TKXLabel(this);
    part.heading->setObjectName(QString("NadpisLabel%1").arg(i + 1));
    QFont bold = part.heading->font();
    bold.setBold(true);
    part.heading->setFont(bold);
    part.heading->SetText(headings[i]);
    part.takeOver = new TKXButton(this);
    part.takeOver->setObjectName(QString("PrevzitButton%1").arg(i + 1));
    part.takeOver->SetCaption("Převzít data ze stávajícího stavu"_cp);
    // The index is captured by value, since the loop variable is gone by the time the button is
    // clicked.
    part.takeOver->OnClick = [this, i](TKXWinControl*) { TakeOverClick(i); };
    TKXDataSeq* list = part.list = new TKXDataSeq(this);
    list->setObjectName(QString("ObjektySeznam%1").arg(i + 1));
    list->LastLineText = "Vložte další stavbu ..."_cp;
    list->OnSetColumns = [this](TKXDataSeq* s, void*) { SetColumns(s); };
    list->OnFillItems = [this](TKXDataSeq* s, TKXDataSeq*, TKXList*, void*) { FillItems(s); };
    list->OnCreateItem = [this](TKXDataSeq* s, TKXList*, TKXBasic* src, TKXBasic*& dest) { CreateItem(s, src, dest); };
    list->OnCreateInterface = [this](TKXDataSeq* s, TKXBasic* object) { OpenItem(s, object); };
    list->OnUpdateItem = [this](TKXDataSeq* s, TListItem* item, void*) { RefreshItem(s, item); };
    list->OnCanDeleteItem = [this](TKXDataSeq* s, TKXBasic* object, bool& can) { CanDeleteItem(s, object, can); };
    list->OnPasteItem = [this](TKXDataSeq* s, TKXBasic* object, TKXBasic* source) { PasteItem(s, object, source); };
    // The move callbacks do not hand over a TKXDataSeq, so the list is captured here to tell
    // MoveLine where the line belongs.
    list->OnMoveLineUp = [this, list](QObject*, TKXList*, TListItem* item) { MoveLine(list, item, -1); };
    list->OnMoveLineDown = [this, list](QObject*, TKXList*, TListItem* item) { MoveLine(list, item, 1); };
    // A list may change its height by itself; the filter notices that and moves what lies below
    // it.
    list->installEventFilter(this);
  }
  resize(kSeznamMinWidth, 300);
  Loaded();
}

// Has to be called before the objects are attached: the code selects both the section for the list
// and the objects FillItems takes in.
void TFOceneniSeznamFrame::SetMainList(const AnsiString& heading, const char* sectionCode) {
  parts_[0].heading->SetText(heading);
  parts_[0].sectionCode = sectionCode;
}

// Hides or shows each extra list with its heading and button. Hidden lists are not attached
// either, so call this before attaching; a list shown later stays empty until the next attachment.
void TFOceneniSeznamFrame::ShowOtherLists(bool shown) {
  for (int i = 1; i < kListCount; ++i) {
    parts_[std::size_t(i)].heading->setVisible(shown);
    parts_[std::size_t(i)].list->setVisible(shown);
    parts_[std::size_t(i)].takeOver->setVisible(shown);
  }
  LayOutLists();
}

void TFOceneniSeznamFrame::AttachCurrentObjects(TKXReview* document) {
  // On the list of the current state the button is offered just when the building type belongs to
  // this class. Without a document it is not.
  const bool future = document && BuildingStateClass(document->GetRootData().GetDword("Titulni strana.Typ stavby")) ==
                                      kSeznamFutureClass;
  for (ListPart& part : parts_) {
    part.takeOver->SetCaption("Převzít data z budoucího stavu"_cp);
    // isHidden tells whether the list itself was hidden. isVisible would also be false while the
    // page has not been shown yet, and the button would be lost.
    part.takeOver->setVisible(future && !part.list->isHidden());
  }
  AttachObjects(document, false);
}

void TFOceneniSeznamFrame::AttachFutureObjects(TKXReview* document) {
  // Set before attaching, because FillItems reads it to choose the state whose objects it lists,
  // and the take-over and the object window use it too.
  futureList_ = true;
  for (ListPart& part : parts_) {
    part.takeOver->SetCaption("Převzít data ze stávajícího stavu"_cp);
    part.takeOver->setVisible(!part.list->isHidden());
  }
  AttachObjects(document, true);
}

void TFOceneniSeznamFrame::AttachObjects(TKXReview* document, bool future) {
  // The members are set before any list is attached, as the callbacks for columns and lines read
  // document_. With a null document the lists are attached with null data.
  document_ = document;
  objectList_ = document ? document->Objects(future) : nullptr;
  for (int i = 0; i < kListCount; ++i)
    if (!parts_[std::size_t(i)].list->isHidden()) AttachList(i);
  LayOutLists();
}

void TFOceneniSeznamFrame::AttachList(int index) {
  ListPart& part = parts_[std::size_t(index)];
  TKXMSection* section = document_ ? FindMethodologySection(document_->GetMethodology(), part.sectionCode) : nullptr;
  part.list->AttachedData(objectList_, section, document_);
}

const TFOceneniSeznamFrame::ListPart* TFOceneniSeznamFrame::PartOf(const TKXDataSeq* list) const {
  // Callbacks receive the list and not its index; this search finds the section code that goes
  // with it. Null means a list that is not one of the three.
  for (const ListPart& part : parts_)
    if (part.list == list) return &part;
  return nullptr;
}

void TFOceneniSeznamFrame::SetColumns(TKXDataSeq* sender) {
  sender->AddColumn("Číslo"_cp, 50, false);
  sender->AddColumn("Název"_cp, 340, true);
  if (document_ && document_->HasPartDivision()) sender->AddColumn("Část"_cp, 160, false);
  sender->AddColumn("Cena          ", "", true, nullptr);
}

void TFOceneniSeznamFrame::FillItems(TKXDataSeq* sender) {
  const ListPart* part = PartOf(sender);
  if (!part || !document_) return;
  // Every object of the state passes through here and those of other sections are skipped, so
  // three lists can share one set of objects without showing anything twice, given that their
  // codes differ.
  ForEachObject(*document_, futureList_, [&](TKXObject& object) {
    if (SectionCodeOf(object) != part->sectionCode) return;
    TListItem* line = sender->AddLine();
    // The line keeps the object as its data, which is how refreshing, moving and LineOfObject find
    // it again.
    TKXDataSeq::SetObject(line, &object);
    // The line is already counted, so the first one is numbered "1.".
    line->SetCaption(QString::number(sender->Count()) + '.');
    line->ImageIndex = -1;
    AddObjectTexts(*line, *document_, object, ObjectListValue(object));
  });
}

// Without a document or a known list dest stays as the caller set it. A source that is not a
// TKXObject is passed on as null.
void TFOceneniSeznamFrame::CreateItem(TKXDataSeq* sender, TKXBasic* source, TKXBasic*& dest) {
  TKXReview* document = FindDocumentContext(this);
  const ListPart* part = PartOf(sender);
  if (!document || !part) return;
  dest = CreateListObject(*document, FindMethodologySection(document->GetMethodology(), part->sectionCode),
                          ListObject(source));
}

void TFOceneniSeznamFrame::RefreshItem(TKXDataSeq*, TListItem* item) {
  TKXObject* object = ListObject(TKXDataSeq::ObjectOf(item));
  if (!object || !document_) return;
  item->ImageIndex = -1;
  // Without clearing, the new texts would be appended after the old ones and the columns would
  // keep showing the old values. The number is the line's caption and is not touched.
  item->ClearSubItems();
  AddObjectTexts(*item, *document_, *object, ObjectListRefreshedValue(*object));
}

void TFOceneniSeznamFrame::OpenItem(TKXDataSeq* sender, TKXBasic* item) {
  TKXObject* object = ListObject(item);
  if (!object) return;
  // Done before the window opens, so the method already carries the state, current or future, of
  // this list.
  MarkMethodState(SelectedMethod(*object), futureList_);
  TKXMSection* section = object->GetSection();
  const char* caption = section ? section->caption : "";
  // The window can outlive the list. The guarded pointer becomes null when the list is deleted,
  // and the callback then does nothing.
  QPointer<TKXDataSeq> list(sender);
  TFObjekt* window = OpenObjectWindow(object, FirstMethodOf(*object), [list, item] {
    if (!list) return;
    // The line is looked up anew, since lines may have been moved or removed while the window was
    // open. The captured object pointer is merely compared with those in the list, not followed,
    // so a deleted object does no harm here.
    if (TListItem* line = LineOfObject(*list, item)) list->UpdateLine(line);
  });
  window->Header()->SetCaption(caption, futureList_, true);
  window->setWindowTitle(AnsiToQString(caption));
  // Without the application object the window is neither registered as a child nor made active.
  if (KXLBasedApplication) {
    KXLBasedApplication->InsertChildWnd(window, dynamic_cast<TKXForm*>(GetOwner()));
    KXLBasedApplication->ChangeActiveWnd(window);
  }
}

void TFOceneniSeznamFrame::CanDeleteItem(TKXDataSeq*, TKXBasic* item, bool& canDelete) {
  TKXObject* object = ListObject(item);
  if (!object) return;
  // Only the answer Yes allows the deletion. For an item that is not a TKXObject the method
  // returns earlier and leaves the caller's value.
  canDelete = ShowMessageBox(DeleteObjectQuestion(*object), "Dotaz", MB_YESNO | MB_ICONQUESTION) == IDYES;
}

void TFOceneniSeznamFrame::PasteItem(TKXDataSeq*, TKXBasic* item, TKXBasic* source) {
  TKXObject* object = ListObject(item);
  TKXObject* pasted = ListObject(source);
  // The content is copied into the object already in the list, so its line and its place in the
  // order stay.
  if (object && pasted) object->CopyContentFrom(pasted);
}

// An object that is not where the list says is not moved at all.
void TFOceneniSeznamFrame::MoveLine(TKXDataSeq* sender, TListItem* item, int step) {
  const int position = sender->IndexOf(item);
  // The step is -1 for up and 1 for down. At the end of the list, where no neighbour is returned,
  // or next to a line without an object, nothing moves.
  TListItem* neighbour = sender->Item(position + step);
  if (!objectList_ || !neighbour || !TKXDataSeq::ObjectOf(neighbour)) return;
  // The stored order is changed first; if that is refused, the lines are left alone, so page and
  // document do not drift apart.
  if (!SwapBundleObjects(*objectList_, TKXDataSeq::ObjectOf(item), TKXDataSeq::ObjectOf(neighbour))) return;
  // Each line carries the other's Data during SwapLines, and the second exchange cancels the
  // first. What the lines hold in the end is therefore decided by SwapLines itself, so the two
  // exchanges must stay a pair.
  std::swap(item->Data, neighbour->Data);
  sender->SwapLines(item, neighbour);
  std::swap(item->Data, neighbour->Data);
  sender->UpdateNumbering(0);
  // The focus goes to the line at the place moved to, so repeated moves carry the same object on.
  sender->SetItemFocused(neighbour);
}

// Copies the objects of this list's section from the other state. The question appears just when
// the target already holds such objects. No does not cancel: the copy still takes place, with
// clear left false.
void TFOceneniSeznamFrame::TakeOverClick(int index) {
  TKXReview* document = FindDocumentContext(this);
  if (!document) return;
  const char* code = parts_[std::size_t(index)].sectionCode.c_str();
  bool clear = false;
  if (StateHoldsSection(*document, futureList_, code))
    clear = ShowMessageBox("V seznamu nemovitostí již existují nějaké nemovitosti. Přejete si cílový seznam před "
                           "kopírováním vymazat. Smazané nemovitosti budou nenávratně odstraněny!"_cp,
                           "Upozornění"_cp, MB_YESNO | MB_ICONQUESTION) == IDYES;
  TakeOverOtherState(*document, futureList_, code, clear);
  document_ = document;
  // The list of objects is fetched again after the copying and the one affected list is attached
  // anew, which fills it with the objects now present.
  objectList_ = document->Objects(futureList_);
  AttachList(index);
  LayOutLists();
}

bool TFOceneniSeznamFrame::eventFilter(QObject* watched, QEvent* event) {
  // LayOutLists sets the geometry of the lists itself, which raises Resize events here; without
  // the flag each of them would start another layout.
  if (event->type() == QEvent::Resize && !laying_) LayOutLists();
  return TKXFrame::eventFilter(watched, event);
}

void TFOceneniSeznamFrame::resizeEvent(QResizeEvent* event) {
  TKXFrame::resizeEvent(event);
  if (!laying_) LayOutLists();
}

void TFOceneniSeznamFrame::LayOutLists() {
  laying_ = true;
  // At the minimum width of 760 the content is 744 wide: the heading takes 506 from position 8,
  // and the button runs from 522 to 752.
  const int width = std::max(this->width(), kSeznamMinWidth) - 2 * kSeznamMargin;
  int y = kSeznamMargin;
  for (ListPart& part : parts_) {
    // A hidden list takes no room, and its heading and button are not placed.
    if (part.list->isHidden()) continue;
    part.heading->setGeometry(kSeznamMargin, y + 4, width - kSeznamButtonWidth - 8, DefaultControlHeight);
    part.takeOver->setGeometry(kSeznamMargin + width - kSeznamButtonWidth, y, kSeznamButtonWidth,
                               DefaultControlHeight + 6);
    y += DefaultControlHeight + 12;
    // The height is the list's own and is left as it is; the next heading starts two margins below
    // it.
    part.list->setGeometry(kSeznamMargin, y, width, part.list->height());
    y += part.list->height() + 2 * kSeznamMargin;
  }
  // The frame grows or shrinks to its content. The flag is still set here, so the resizeEvent this
  // raises does not start the layout again.
  resize(std::max(this->width(), kSeznamMinWidth), y);
  laying_ = false;
}

TFOceneniSeznamFrame* ObjectListPageFactory(QWidget* owner, QWidget* parent, ObjectListKind kind,
                                            std::uint16_t propertyType) {
  const ObjectListVariant& variant = ObjectListVariantOf(kind);
  auto* frame = new TFOceneniSeznamFrame(owner);
  frame->SetMainList(variant.cost ? CostListHeading(propertyType) : variant.heading, variant.sectionCode);
  // The two extra lists belong to cost valuations of this property type group; in the other cases
  // the main list stands alone.
  frame->ShowOtherLists(variant.cost && PropertyTypeGroup(std::int16_t(propertyType)) == kSeznamHallGroup);
  frame->setParent(parent);
  // Takes the parent's width but not less than 760, so a narrow parent does not squeeze the
  // columns. The height is left to LayOutLists.
  if (parent) frame->resize(std::max(parent->width(), kSeznamMinWidth), frame->height());
  TKXReview* document = FindDocumentContext(frame);
  // Comes last, when codes, visibility and width are settled, since attaching fills the lists and
  // lays them out.
  if (variant.future)
    frame->AttachFutureObjects(document);
  else
    frame->AttachCurrentObjects(document);
  return frame;
}
