/*
 * Builds the findings section of an appraisal as a series of blocks whose controls are bound by
 * reference to items of a data record. The constructor runs the Build methods in a fixed order,
 * which is also the order in which blocks_ and HelpIcons fill up, then loads the record and hides
 * the rows that depend on context. From then on change handlers drive the display: they show or
 * hide rows to suit the new value and have the frame laid out again. Their fromLoaded flag
 * separates a value read from the record from one the user entered. Validation handlers check the
 * completion year and the certificate date.
 */
#include "appraisal/sections/forms/NalezFrame.h"

#include "appraisal/sections/findings/FindingsChecks.h"
#include "appraisal/sections/findings/FindingsChoices.h"
#include "appraisal/sections/forms/AppraisalWindowServices.h"
#include "appraisal/sections/forms/FormRows.h"
#include "appraisal/sections/forms/PPTHEdit.h"
#include "framework/editor/StackDefaultText.h"
#include "appraisal/sections/forms/StavNemovitostiFrame.h"
#include "framework/controls/KXDocumentContext.h"
#include "framework/controls/KXWidgetHandles.h"
#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/choices/KXGroupBox.h"
#include "framework/controls/choices/KXRadioButton.h"
#include "framework/controls/choices/KXSelection.h"
#include "framework/controls/edits/KXCheckBox.h"
#include "framework/controls/edits/KXDoubleEdit.h"
#include "framework/controls/edits/KXIntEdit.h"
#include "framework/controls/edits/KXStringEdit.h"
#include "framework/controls/labels/KXLabel.h"
#include "core/data/KXDataObject.h"
#include "core/time/KXDateTime.h"
#include "framework/editor/KXRichText.h"
#include "framework/document/KXConfig.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"

#include <QFont>
#include <QFontMetrics>

namespace {

constexpr int kFindingsCaptionWidth = 270;
constexpr int kFindingsWidth = 770;
constexpr int kFindingsTextHeight = 90;
constexpr int kFindingsEditWidth = 90;
// Must stay equal to the height TFormRows gives a row of one line, because FindingsRowTop
// subtracts it to learn how far a long caption pushed the controls down.
int FindingsRowHeight() { return DefaultControlHeight + 3; }

// The top of the controls of the current row: below a caption that took its own line.
int FindingsRowTop(TFormRows& rows) { return rows.CurrentRow()->height() - FindingsRowHeight(); }
// The 6 is the left margin used by TFormRows, so with a caption column of 270 a control placed by
// hand starts at 276, level with those that Place puts there.
int FindingsEditLeft(TFormRows& rows) { return 6 + rows.CaptionWidth(); }

TKXLabel* FindingsLabel(QWidget* parent, int left, int top, int width, const char* text) {
  auto* label = new TKXLabel(parent);
  label->SetText(text);
  label->setGeometry(left, top, width, DefaultControlHeight);
  return label;
}

// Expects the row's name, not the control's, because Row names the label after itself:
// "CompletionRow" finds "CompletionRowCaption". The result is null for a row made without a
// caption.
TKXLabel* FindingsCaptionOf(TFormRows& rows, const char* name) {
  return rows.CurrentRow()->findChild<TKXLabel*>(QString::fromLatin1(name) + "Caption");
}

// TFormRows has no row for a double edit, so the edit is placed here by the same rules. The top
// has to be taken right after Row, while the row's height is still one line, or one line more
// below a long caption. A null unit leaves out the label to the right.
TKXDoubleEdit* FindingsDouble(TFormRows& rows, const char* name, const char* reference, const char* caption,
                              int decimals, const char* unit) {
  const QString rowName = QString::fromLatin1(name) + "Row";
  rows.Row(rowName.toLatin1().constData(), caption);
  auto* edit = new TKXDoubleEdit(rows.CurrentRow());
  edit->setObjectName(name);
  edit->Reference = reference;
  edit->allowedNaN = true;
  edit->MinValue = -1e9;
  edit->MaxValue = 1e9;
  edit->DecimalPlaces = decimals;
  edit->DecimalPlacesFixed = decimals > 0;
  const int top = FindingsRowTop(rows);
  edit->setGeometry(FindingsEditLeft(rows), top, kFindingsEditWidth, DefaultControlHeight);
  if (unit) FindingsLabel(rows.CurrentRow(), edit->geometry().right() + 5, top, 120, unit)->setObjectName(QString::fromLatin1(name) + "Unit");
  return edit;
}

TKXIntEdit* FindingsWord(TFormRows& rows, const char* name, const char* reference, const char* caption) {
  // Int prepares the edit for a double word; the type is narrowed here for items that hold a word.
  TKXIntEdit* edit = rows.Int(name, reference, caption, kFindingsEditWidth);
  edit->IntType = itWord;
  edit->allowedNaN = true;
  return edit;
}

// A year reads as written: "2015", never "2 015".
TKXIntEdit* FindingsYear(TFormRows& rows, const char* name, const char* reference, const char* caption) {
  TKXIntEdit* edit = FindingsWord(rows, name, reference, caption);
  edit->UseNrSeparator = false;
  return edit;
}

// A caption (with an optional note below it) over a rich text of the whole width, which starts
// from the text stack's default text of its context.
TKXRichText* FindingsRichText(TFormRows& rows, const char* name, const char* reference, const char* caption,
                              const char* note, std::uint16_t context) {
  TKXRichText* text = rows.RichText(name, reference, caption, note, kFindingsTextHeight);
  // Both handlers capture the context by value because they run long after this function has
  // returned. The same number answers the editor's question about its context and picks the
  // default text, so the two cannot drift apart.
  text->OnGetContext = [context](TKXRichText*, std::uint16_t& asked) { asked = context; };
  text->OnSetDefaultText = [context](TKXRichText* sender) { TakeStackDefaultText(*sender, context); };
  return text;
}

TKXLabel* FindingsHeading(TFormRows& rows, const char* name, const char* caption) {
  return rows.Heading(name, caption);
}

}  // namespace

// The order matters: the controls must exist before the record's values are loaded into them, and
// the rows hidden below must have been created by the Build methods. The height of 1 is a
// placeholder for the layout to replace.
TFNalezFrame::TFNalezFrame(QWidget* owner) : TKXRiiFrame(owner) {
  setObjectName("FNalezFrame");
  resize(kFindingsWidth + 12, 1);
  BuildTop();
  BuildBuilding();
  BuildTexts();
  BuildAccess();
  BuildCertificate();
  BuildEnergyPanels();
  Loaded();
  // The property state shows items of this frame's record, which it takes once this frame has it.
  PropertyState->Loaded();
  building_ = false;
  // Hidden until the appraisal's context says otherwise.
  for (QWidget* hidden : {WearRow, EnergyDemandPanel, EnergyPanels[0], EnergyPanels[1], EnergyPanels[2]}) hidden->setVisible(false);
  for (QWidget* hidden : TaxonomyRows) hidden->setVisible(false);
  for (QWidget* hidden : RemainingLifeRows) hidden->setVisible(false);
  for (QWidget* hidden : ReasonRows) hidden->setVisible(false);
  // One layout at the end covers all the rows hidden above.
  Relayout();
}

TKXRichText* TFNalezFrame::RichTextRow(TFormRows& rows, const char* name, const char* reference, const char* caption,
                                       std::uint16_t context) {
  return FindingsRichText(rows, name, reference, caption, nullptr, context);
}

// Does nothing while the frame has no appraisal around it.
void TFNalezFrame::ShowHelpText(const char* fileName, const char* caption) {
  if (TKXReview* appraisal = Appraisal()) ShowLawTextFile(appraisal, fileName, caption);
}

// Loads on demand when the frame has no record yet, and then the property state too, since it
// shows items of the same record. The answer can still be null if loading finds none, so callers
// test it before use.
TKXDataObject* TFNalezFrame::Findings() {
  if (!GetDataObject()) {
    Loaded();
    PropertyState->Loaded();
  }
  return GetDataObject();
}

// Looked up on each call rather than stored, so the answer follows the frame when it is moved to
// another parent.
TKXReview* TFNalezFrame::Appraisal() { return FindDocumentContext(this); }

void TFNalezFrame::BuildTop() {
  TFormRows rows(kFindingsCaptionWidth, kFindingsWidth);
  TopBlock = rows.Group(this, "TopBlock");
  blocks_.push_back(TopBlock);
  const std::vector<TKXCheckBox*> landTypes =
      rows.Bits("LandType", "Typ pozemku", "Typ pozemků:"_cp,
                {"zastavěná plocha"_cp, "ostatní plocha"_cp, "orná půda"_cp, "trvalé travní por."_cp, "zahrada", "jiný"_cp});
  // Bits sets its boxes to a double word, but the land types are kept in a byte; six boxes use
  // bits 0 to 5 and fit.
  for (TKXCheckBox* box : landTypes) box->IntType = eCheckIntType::itByte;
  LandTypesRow = rows.CurrentRow();
  // Reserves the first place for the land types' icon. It is filled through back() at the end of
  // this method, so nothing may be added to HelpIcons in between.
  HelpIcons.push_back(nullptr);  // placed below, beside the caption
  Completion = rows.Text("Completion", "Datum dokonceni", "Stavba dokončena v roce:"_cp, kFindingsEditWidth);
  CompletionRow = rows.CurrentRow();
  CompletionCaption = FindingsCaptionOf(rows, "CompletionRow");
  // group_ is read each time the check runs, not when the handler is made, so a later change of
  // group is respected.
  Completion->OnValidate = [this](TKXStringEdit*, const char* value, TKXString& message, bool& result) {
    result = CheckCompletionYear(value, group_, message);
  };
  // The year of completion is an input of the remaining life, as is the year of total
  // reconstruction below; fromLoaded is passed on so that loading can be told from editing.
  Completion->OnChangeData = [this](TKXStringEdit*, const char*, bool fromLoaded) { RemainingLifeInputChanged(fromLoaded); };
  // Standard and Group2 are two views of the same record items with the same captions. They differ
  // in their year rows: Standard has one year for partial work, while Group2 has a year for each
  // part.
  BuildReconstruction(Standard, rows, "Standard", kBuildingReconstruction,
                      {"celková"_cp, "dílčí"_cp, "střecha"_cp, "fasáda, zateplení"_cp, "okna, dveře"_cp, "interiér"_cp},
                      "Rekonstrukce:");
  // Stands right of the year edit, at 276 + 90 + 8 = 374. The top of 0 relies on the row's caption
  // fitting on one line.
  FindingsLabel(Standard.partialYearRow, FindingsEditLeft(rows) + kFindingsEditWidth + 8, 0, 300,
                "(podle poslední provedené rekonstrukce)"_cp);
  // A search by type alone is enough because the row holds a single integer edit.
  auto* total = Standard.totalYearRow->findChild<TKXIntEdit*>();
  total->OnChangeData = [this](TKXIntEdit*, std::int32_t, bool fromLoaded) { RemainingLifeInputChanged(fromLoaded); };
  BuildReconstruction(Group2, rows, "Group2", kBuildingReconstruction,
                      {"celková"_cp, "dílčí"_cp, "střecha"_cp, "fasáda, zateplení"_cp, "okna, dveře"_cp, "interiér"_cp},
                      "Rekonstrukce:");
  BuildGroup2Parts(rows);
  TKXSelection* state = rows.Choice("TechnicalState", "Technicky stav", "Stavebně technický stav:"_cp, 300);
  state->SetParams(TechnicalStateItems);
  StateNotes.push_back(FindingsLabel(rows.CurrentRow(), state->geometry().right() + 8, 0, 200, "(Hodnotit podle stávajícího stavu)"_cp));
  Taxonomy = rows.Choice("Taxonomy", "Kriterium taxonomie", "Kritérium rekonstrukce EU Taxonomie:"_cp);
  Taxonomy->IntType = TKXSelection::itDWord;
  Taxonomy->SetParams(TaxonomyCriterionItems);
  TaxonomyRows.push_back(rows.CurrentRow());
  FindingsYear(rows, "TaxonomyYear", "Rok taxonomie", "Rok rekonstrukce budovy dle EU Taxonomie:"_cp);
  TaxonomyYearRow = rows.CurrentRow();
  // The year row is in TaxonomyRows, to be hidden with the whole topic, and also has a pointer of
  // its own, because it disappears alone when no criterion is chosen.
  TaxonomyRows.push_back(TaxonomyYearRow);
  Taxonomy->OnChangeData = [this](TKXSelection*, std::int32_t value, bool fromLoaded) {
    // The selection reports a signed number while the constant is unsigned, hence the cast before
    // comparing.
    const bool none = std::uint32_t(value) == kNoTaxonomyCriterion;
    // The first taxonomy row tells whether the topic is shown at all. Without this test, loading a
    // record with a criterion would bring up the year row by itself in an appraisal that hides the
    // topic.
    if (!IsHiddenByRule(TaxonomyRows.front())) TaxonomyYearRow->setVisible(!none);
    // Only a choice made by the user may change the record; a loaded value is already in it. The
    // year edit then reads its item again, because the change of criterion may have altered it.
    if (!fromLoaded && Findings()) {
      TaxonomyCriterionChanged(*Findings(), std::uint32_t(value));
      TaxonomyYearRow->findChild<TKXIntEdit*>()->GetData();
    }
    Relayout();
  };
  FindingsHeading(rows, "StateHeading", "Stav posuzované nemovité věci"_cp);
  FindingsDouble(rows, "Wear", "Opotrebeni hlavni stavby", "Opotřebení hlavní stavby:"_cp, 2, "%");
  WearRow = rows.CurrentRow();
  TKXDoubleEdit* technical = FindingsDouble(rows, "TechnicalLife", "Zbyvajici tech zivotnost", "Zbývající technická životnost:"_cp, 1, "let");
  // The remaining lives are displayed only; the user influences them through the inputs whose
  // handlers call RemainingLifeInputChanged.
  technical->SetReadOnly(true);
  RemainingLifeRows.push_back(rows.CurrentRow());
  TKXDoubleEdit* economic = FindingsDouble(rows, "EconomicLife", "Zbyvajici ekon zivotnost",
                                           "Zbývající ekonomická životnost dle metodiky banky:"_cp, 1, "let");
  economic->SetReadOnly(true);
  RemainingLifeRows.push_back(rows.CurrentRow());
  // The economic life is also listed apart from RemainingLifeRows, so it can be treated separately
  // from the technical one.
  EconomicLifeWidgets = {rows.CurrentRow()};
  // The help icons of the land types and the remaining life.
  auto help = [this](QWidget* row, const char* file, const char* caption) {
    auto* icon = new TKXButton(row);
    icon->SetCaption("?");
    // The literal is in code page 1250 while Qt would read plain bytes as UTF-8, so without the
    // conversion the Czech letters would be garbled.
    icon->setToolTip(AnsiToQString("Podmínky platnosti tržní hodnoty"_cp));
    // Sits at the right end of the caption column, at x 270 - 22 = 248, just before the controls
    // at 276.
    icon->setGeometry(kFindingsCaptionWidth - 22, 0, DefaultControlHeight, DefaultControlHeight);
    // The handler needs its own copies, because it runs on a click, when the pointers passed to
    // this lambda are no longer guaranteed to be valid.
    const AnsiString fileName = file;
    const AnsiString text = caption;
    icon->OnClick = [this, fileName, text](TKXWinControl*) { ShowHelpText(fileName.c_str(), text.c_str()); };
    return icon;
  };
  // Fills the place reserved at the start of this method; the icon of the remaining life can be
  // appended only after it.
  HelpIcons.back() = help(LandTypesRow, "help003.rtf", "Využití pozemku"_cp);
  HelpIcons.back()->setObjectName("LandTypesHelp");
  HelpIcons.push_back(help(RemainingLifeRows.front(), "EkonomickaZivotnost.rtf", "Ekonomická životnost"_cp));
  HelpIcons.back()->setObjectName("RemainingLifeHelp");
}

// The handlers keep a reference to the panel, so it must live as long as the boxes do; the frame's
// own members Standard, Group2 and Unit meet this. The items are copied into the handlers instead,
// and need not outlive the call.
void TFNalezFrame::BuildReconstruction(ReconstructionPanel& panel, TFormRows& rows, const char* prefix,
                                       const TReconstructionItems& items, std::initializer_list<const char*> captions,
                                       const char* caption) {
  const AnsiString name = AnsiString(prefix) + "Reconstruction";
  panel.boxes = rows.Bits(name.c_str(), items.bits, caption, captions);
  panel.rows.push_back(rows.CurrentRow());
  for (TKXCheckBox* box : panel.boxes) {
    const int bit = box->BitNr;
    // Only bit 0, total, and bit 1, partial, go to ReconstructionChanged. The higher bits name
    // single parts; for Group2 they get their handlers in BuildGroup2Parts.
    if (bit > 1) continue;
    box->OnChangeData = [this, &panel, items, bit](TKXCheckBox*, bool checked, bool fromLoaded) {
      ReconstructionChanged(panel, items, bit, checked, fromLoaded);
    };
  }
  FindingsYear(rows, (AnsiString(prefix) + "TotalYear").c_str(), items.totalYear, "Rok celkové rekonstrukce:"_cp);
  panel.totalYearRow = rows.CurrentRow();
  panel.rows.push_back(panel.totalYearRow);
  // Group2 stops here because each of its parts has its own year. Its partialYearRow is therefore
  // not set by this method and must not be used as if it were.
  if (std::string_view(prefix) == "Group2") return;
  FindingsYear(rows, (AnsiString(prefix) + "PartialYear").c_str(), items.partialYear, "Rok dílčí rekonstrukce:"_cp);
  panel.partialYearRow = rows.CurrentRow();
  panel.rows.push_back(panel.partialYearRow);
}

// Has to run after BuildReconstruction for Group2, since it attaches handlers to the boxes made
// there.
void TFNalezFrame::BuildGroup2Parts(TFormRows& rows) {
  struct PartDesign {
    const char* name;
    const char* year;
  };
  // The order is that of the captions from bit 2 on: roof, facade, windows, interior. Moving an
  // entry here without moving its caption would tie the rows to the wrong box.
  const PartDesign parts[] = {{"Roof", "Rok rek strecha"}, {"Facade", "Rok rek fasada"}, {"Windows", "Rok rek okna"},
                              {"Interior", "Rok rek interier"}};
  for (const PartDesign& part : parts) {
    // Collects what belongs to one part, so that its year and its extra row, insulation or
    // glazing, appear and vanish together.
    std::vector<QWidget*> partRows;
    FindingsYear(rows, (AnsiString(part.name) + "Year").c_str(), part.year, "Rok rekonstrukce:"_cp);
    partRows.push_back(rows.CurrentRow());
    if (std::string_view(part.name) == "Facade") {
      TKXIntEdit* insulation = rows.Int("Insulation", "Zatepleni", "Tloušťka zateplení:"_cp, kFindingsEditWidth);
      insulation->allowedNaN = true;
      FindingsLabel(rows.CurrentRow(), insulation->geometry().right() + 5, 0, 40, "cm");
      partRows.push_back(rows.CurrentRow());
    }
    if (std::string_view(part.name) == "Windows") {
      TKXSelection* glazing = rows.Choice("Glazing", "Zaskleni", "Zasklení oken:"_cp, 150);
      glazing->IntType = TKXSelection::itDWord;
      glazing->SetParams(GlazingItems);
      partRows.push_back(rows.CurrentRow());
    }
    // The indent of 20 pixels marks the rows as details of a part; it lasts because StackRows
    // changes only the y.
    for (QWidget* row : partRows) row->move(row->x() + 20, row->y());
    Group2.partRows.push_back(partRows);
  }
  for (std::size_t part = 0; part < 4; ++part) {
    // Part 1, the facade, belongs to box 3 and so to bit 3, with the value 8 in the mask.
    TKXCheckBox* box = Group2.boxes[part + 2];
    box->OnChangeData = [this, part](TKXCheckBox*, bool, bool) {
      TKXDataObject* data = Findings();
      // The decision is made on the whole mask in the record and not on this box's state alone, so
      // the rule can weigh the other bits too. Without a record the mask counts as 0.
      const std::uint32_t bits = data ? data->GetDword("Rekonstrukce") : 0;
      for (QWidget* row : Group2.partRows[part]) row->setVisible(Group2PartRowShown(bits, int(part) + 2));
      Relayout();
    };
  }
}

void TFNalezFrame::BuildBuilding() {
  TFormRows rows(kFindingsCaptionWidth, kFindingsWidth);
  BuildingBlock = rows.Group(this, "BuildingBlock");
  blocks_.push_back(BuildingBlock);
  FindingsHeading(rows, "BuildingHeading", "Budova");
  FindingsWord(rows, "Basements", "Pocet PP", "Počet PP:"_cp);
  FindingsWord(rows, "Floors", "Pocet NP", "Počet NP:"_cp);
  FindingsWord(rows, "Flats", "Pocet bytu", "Počet bytů:"_cp);
  FindingsWord(rows, "NonResidential", "Pocet nebytu", "Počet nebytových jednotek:"_cp);
  FindingsHeading(rows, "UnitHeading", "Jednotka");
  // The unit has its own record items, separate from the building's. Its seven boxes take (7 + 1)
  // / 2 = 4 lines.
  BuildReconstruction(Unit, rows, "Unit", kUnitReconstruction,
                      {"celková"_cp, "dílčí"_cp, "hygienická zařízení"_cp, "kuchyňská linka"_cp, "podlahy", "okna", "dveře"_cp},
                      "Rekonstrukce jednotky:");
  TKXSelection* state = rows.Choice("UnitTechnicalState", "Technicky stav J", "Stavebně technický stav jednotky:"_cp, 300);
  state->SetParams(TechnicalStateItems);
  StateNotes.push_back(FindingsLabel(rows.CurrentRow(), state->geometry().right() + 8, 0, 200, "(Hodnotit podle stávajícího stavu)"_cp));

  // A second builder starts a block of its own, so the right of building can be shown or hidden
  // apart from the building's data.
  TFormRows right(kFindingsCaptionWidth, kFindingsWidth);
  BuildingRightBlock = right.Group(this, "BuildingRightBlock");
  blocks_.push_back(BuildingRightBlock);
  TKXIntEdit* length = right.Int("RightLength", "Pravo stavby delka", "Délka trvání práva stavby:"_cp, kFindingsEditWidth);
  length->allowedNaN = true;
  right.Text("RightSettlement", "Pravo stavby vyporadani", "Způsob vypořádání po skončení platnosti práva:"_cp);
  FindingsHeading(right, "RightHeading", "Rozsah práva stavby"_cp);
  FindingsRichText(right, "RightText", "Pravo stavby popis", "Podrobný popis práva stavby"_cp, nullptr, 705);
}

void TFNalezFrame::BuildTexts() {
  TFormRows cadastral(kFindingsCaptionWidth, kFindingsWidth);
  CadastralBlock = cadastral.Group(this, "CadastralBlock");
  blocks_.push_back(CadastralBlock);
  TKXCheckBox* box = cadastral.Check("CadastralBox", "Is Majetkopravni vztah", "Přesná katastrální specifikace předmětu zástavy"_cp);
  // Check puts the box beside the caption column, which is empty here; moving it to the margin
  // gives the long text the whole width.
  box->setGeometry(6, 0, kFindingsWidth, DefaultControlHeight);
  cadastral.Row("CadastralNoteRow");
  // Indented by 20 from the box's margin of 6, so the note reads as belonging to the box above.
  FindingsLabel(cadastral.CurrentRow(), 26, 0, kFindingsWidth - 20,
                "(vyplňuje se pouze v případě, pokud předmět ocenění není dostatečně popsán na titulní straně)"_cp);
  // The caption is empty rather than null because RichText always makes the label; being empty, it
  // takes no height.
  CadastralText = FindingsRichText(cadastral, "CadastralText", "Majetkopravni vztah TXT", "", nullptr, 703);
  box->OnChangeData = [this](TKXCheckBox*, bool checked, bool) {
    // The parent is the whole row, so hiding it leaves no blank strip behind as hiding the text
    // alone would.
    CadastralText->parentWidget()->setVisible(checked);
    Relayout();
  };

  TFormRows lease(kFindingsCaptionWidth, kFindingsWidth);
  LeaseBlock = lease.Group(this, "LeaseBlock");
  blocks_.push_back(LeaseBlock);
  FindingsHeading(lease, "LeaseHeading", "Pronájem nemovité věci"_cp);
  // Remembered now because CurrentRow moves on with each new row, while the help icon made further
  // down belongs in this heading.
  QWidget* leaseHeading = lease.CurrentRow();
  lease.Row("LeaseChoiceRow");
  // Built by hand instead of with Radio, which gives every button the same height and could not
  // fit a choice of two lines.
  Lease = new TKXGroupBox(lease.CurrentRow());
  Lease->setObjectName("Lease");
  Lease->Reference = "Nemovitost pronajata";
  Lease->SetHideBorder(true);
  Lease->IntType = itByte;
  // The values are single bits that fit the byte item. They also name the buttons, Lease1, Lease2,
  // Lease4 and Lease8, so the names do not count up by one.
  const std::pair<int, const char*> leaseChoices[] = {
      {1, "Nemovitá věc není pronajímána / propachtována"_cp},
      {2, "Nájemní / pachtovní smlouvy uzavřené na dobu určitou za tržních podmínek"_cp},
      {4, "Nájemní / pachtovní smlouvy uzavřené na dobu neurčitou za tržních podmínek"_cp},
      {8, "Nájemní / pachtovní smlouvy uzavřené na dobu určitou nebo neurčitou za nevýhodných podmínek pro pronajímatele"_cp}};
  int top = 0;
  for (const auto& [value, text] : leaseChoices) {
    auto* button = new TKXRadioButton(Lease);
    button->setObjectName(QString("Lease%1").arg(value));
    button->Index = value;
    button->SetText(text);
    // The longest choice needs two lines.
    const bool twoLines = QFontMetrics(button->font()).horizontalAdvance(AnsiToQString(text)) > kFindingsWidth - 40;
    const int height = twoLines ? 2 * DefaultControlHeight : DefaultControlHeight;
    // The button is 770 - 10 = 760 wide, but a text counts as too long above 730; the 30 pixels
    // between leave room for the radio mark.
    button->setGeometry(0, top, kFindingsWidth - 10, height);
    top += height + 3;
  }
  Lease->setGeometry(6, 0, kFindingsWidth, top);
  // The row is sized by hand as well, since its height depends on how many choices needed a second
  // line.
  lease.CurrentRow()->resize(lease.CurrentRow()->width(), top + 2);
  FindingsHeading(lease, "LeaseEvaluationHeading", "Zhodnocení nájemního vztahu"_cp);
  // The heading belongs to the rows it introduces, so it is hidden with them and does not stand
  // over nothing.
  LeaseEvaluationRows.push_back(lease.CurrentRow());
  for (const auto& [name, item, caption] : {std::tuple{"ContractType", "Typ smlouvy", "Typ smlouvy:"},
                                            std::tuple{"LeaseTerm", "Doba najmu", "Doba nájmu:"_cp},
                                            std::tuple{"Rent", "Vyse najmu", "Výše nájmu:"_cp}}) {
    lease.Text(name, item, caption);
    LeaseEvaluationRows.push_back(lease.CurrentRow());
  }
  FindingsRichText(lease, "LeaseComment", "Nemovitost pronajata popis", "Další komentář k zhodnocení nájemního vztahu"_cp,
                   nullptr, 700);
  LeaseCommentRow = lease.CurrentRow();
  // The value is narrowed to the byte in which the item is kept. The evaluation rows and the
  // comment follow separate rules, so one may be visible without the other.
  Lease->OnChangeData = [this](TKXGroupBox*, std::int32_t value, bool) {
    for (QWidget* row : LeaseEvaluationRows) row->setVisible(LeaseEvaluationShown(std::uint8_t(value)));
    LeaseCommentRow->setVisible(LeaseCommentShown(std::uint8_t(value)));
    Relayout();
  };
  auto* leaseHelp = new TKXButton(leaseHeading);
  leaseHelp->setObjectName("LeaseHelp");
  leaseHelp->SetCaption("?");
  leaseHelp->setToolTip(AnsiToQString("Podmínky platnosti tržní hodnoty"_cp));
  leaseHelp->setGeometry(kFindingsCaptionWidth - 22, 0, DefaultControlHeight, DefaultControlHeight);
  leaseHelp->OnClick = [this](TKXWinControl*) { ShowHelpText("help002.rtf", "Pronájem nemovité věci"_cp); };
  // Comes third, after the two icons from BuildTop, because the constructor runs BuildTop first.
  HelpIcons.push_back(leaseHelp);

  // Gives each text a block of its own with its own builder, so one can be hidden without touching
  // the others. The block is named after the text, "LocalityBlock" for "Locality".
  auto textBlock = [this](const char* name, const char* reference, const char* caption, const char* note,
                          std::uint16_t context) {
    TFormRows rows(kFindingsCaptionWidth, kFindingsWidth);
    QWidget* block = rows.Group(this, (QString::fromLatin1(name) + "Block").toLatin1().constData());
    blocks_.push_back(block);
    FindingsRichText(rows, name, reference, caption, note, context);
    return block;
  };
  LocalityBlock = textBlock("Locality", "Mistopis TXT", "Místopis:"_cp, "charakteristika obce, poloha nemovité věci v obci"_cp, 700);
  DescriptionBlock = textBlock("Description", "Celkovy popis TXT", "Celkový popis"_cp,
                               "základní popis, druh stavby, účel využití, dispoziční řešení, provedené rekonstrukce, "
                               "příslušenství stavby"_cp,
                               704);
  ValuationBlock = textBlock("Valuation", "Analyza oceneni TXT", "Analýza způsobu ocenění"_cp, nullptr, 702);
  CoOwnershipBlock = textBlock("CoOwnership", "Pridatne spoluvlastnictvi", "Popis přídatného spoluvlastnictví"_cp, nullptr, 701);
  // A complete frame used as one more block. It is only created here; the constructor loads it
  // once this frame has its record.
  PropertyState = new TFStavNemovitostiFrame(this);
  PropertyState->show();
  blocks_.push_back(PropertyState);
}

void TFNalezFrame::BuildCertificate() {
  TFormRows rows(kFindingsCaptionWidth, kFindingsWidth);
  CertificateBlock = rows.Group(this, "CertificateBlock");
  blocks_.push_back(CertificateBlock);
  FindingsHeading(rows, "CertificateHeading", "Průkaz energetické náročnosti budovy (PENB)"_cp);
  Certificate = rows.Choice("Certificate", "Energeticky prukaz", "Průkaz energetické náročnosti budovy:"_cp, 130);
  Certificate->IntType = TKXSelection::itDWord;
  Certificate->SetParams(CertificateCategoryItems);
  QWidget* row = rows.CurrentRow();
  // The choice ends at 276 + 130 - 1 = 405, so the label starts at 417, the date edit at 469 and
  // the calendar button at 573.
  const int left = Certificate->geometry().right() + 12;
  CertificateDate.push_back(FindingsLabel(row, left, 0, 50, "ze dne:"));
  // Made by hand because Text would begin a new row, and the date has to stand on the line of the
  // certificate choice.
  CertificateDateEdit = new TKXStringEdit(row);
  CertificateDateEdit->setObjectName("CertificateDate");
  CertificateDateEdit->Reference = "Energeticky prukaz ze dne";
  CertificateDateEdit->setGeometry(left + 52, 0, 100, DefaultControlHeight);
  // The label, the edit and the button are gathered in CertificateDate so that they can be
  // switched as one.
  CertificateDate.push_back(CertificateDateEdit);
  CalendarButton = new TKXButton(row);
  CalendarButton->setObjectName("CalendarButton");
  CalendarButton->SetCaption("...");
  CalendarButton->setToolTip(AnsiToQString("Kalendář"_cp));
  CalendarButton->setGeometry(left + 156, 0, 24, DefaultControlHeight);
  CalendarButton->OnClick = [this](TKXWinControl*) { AppraisalWindowServices().ShowCalendar(CertificateDateEdit); };
  CertificateDate.push_back(CalendarButton);
  CertificateDateEdit->OnValidate = [this](TKXStringEdit*, const char* value, TKXString& message, bool& result) {
    // Today() is asked at every check, so a window left open past midnight compares with the new
    // day.
    result = CheckCertificateDate(value, group_, Today(), message);
  };
  Reason = rows.Choice("Reason", "Duvod nezajisteni", "Důvod nezajištění PENB:"_cp, 420);
  Reason->IntType = TKXSelection::itDWord;
  Reason->SetParams(NoMissingCertificateItems);
  // The reason and its comment form one set; the constructor hides both until the context calls
  // for them.
  ReasonRows.push_back(rows.CurrentRow());
  rows.Text("ReasonComment", "Duvod komentar", "Komentář:"_cp);
  ReasonRows.push_back(rows.CurrentRow());
  Certificate->OnChangeData = [this](TKXSelection*, std::int32_t value, bool fromLoaded) {
    // The value is narrowed to a signed byte, so a stored 255 arrives as -1.
    CertificateChanged(std::int8_t(value), fromLoaded);
  };
}

// The frame is built with the window's form as its parent and only then moved into its place. Qt
// hides a widget whose parent changes, so it has to be shown afterwards. The height goes back to 1
// so that the new layout does not start from the old one; the result is a handle, not the frame
// itself.
TWinControl* CreateFindingsFrame(TForm* window, TWinControl* parent) {
  auto* frame = new TFNalezFrame(FormOf(window));
  frame->setParent(WidgetOf(parent));
  frame->resize(frame->width(), 1);
  frame->Relayout();
  return WinControlHandle(frame);
}
