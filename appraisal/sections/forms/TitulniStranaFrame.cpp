/*
 * Builds the title page's controls and ties them to items of its record. The constructor runs the
 * Build methods in order, then binds the handlers, loads the values and finally lays the page out.
 * Each Build method stacks rows with its own TFormRows and keeps in members the widgets that other
 * methods need. The full head and the short head contain separate controls for many of the same
 * items, so a change to one item's settings usually concerns both.
 */
#include "TitulniStranaFrame.h"

#include "FormRows.h"

#include "appraisal/sections/title/TitleLayout.h"
#include "framework/controls/KXForm.h"
#include "framework/controls/KXWidgetHandles.h"
#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/choices/KXGroupBox.h"
#include "framework/controls/choices/KXSelection.h"
#include "framework/controls/edits/KXCheckBox.h"
#include "framework/controls/edits/KXIntEdit.h"
#include "framework/controls/edits/KXStringEdit.h"
#include "framework/controls/image/KXImage.h"
#include "framework/controls/labels/KXLabel.h"
#include "framework/controls/sheet/KXSheet.h"
#include "framework/controls/sheet/SheetFollowers.h"
#include "framework/document/KXConfig.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"

#include <QLabel>
#include <QMenu>

#include <algorithm>
#include <string_view>
#include <tuple>

namespace {

// Pixel positions shared by the groups. The rows end at 620 and the logo starts at 640, so it
// stands to their right without overlapping.
constexpr int kTitleCaptionWidth = 232;
constexpr int kTitleRowsWidth = 620;
constexpr int kTitleLogoLeft = 640;
constexpr int kTitleLogoWidth = 170;
constexpr int kTitleLogoHeight = 64;
constexpr int kTitleDateWidth = 100;
constexpr int kTitleShortWidth = 110;

// The fourteen fields of an address group, in their order.
constexpr std::pair<const char*, const char*> kTitleAddressFields[] = {
    {"Titul pred", "Titul před jménem:"_cp}, {"Jmeno", "Jméno:"_cp},
    {"Prijmeni", "Příjmení:"_cp},           {"Titul za", "Titul za jménem:"_cp},
    {"Spolecnost", "Společnost:"_cp},       {"ICO", "IČO:"_cp},
    {"DIC", "DIČ:"_cp},                     {"Ulice", "Ulice:"},
    {"CP", "Číslo popisné:"_cp},            {"CO", "Číslo orientační:"_cp},
    {"Mesto", "Obec:"},                     {"PSC", "PSČ:"_cp},
    {"Telefon", "Telefon:"},                {"Email", "E-mail:"},
};

// The label belongs to its Qt parent. Both logos are placed by hand at the same spot, outside the
// rows, so the page can show one or the other there.
QLabel* MakeTitleLogo(QWidget* parent, const char* name) {
  auto* logo = new QLabel(parent);
  logo->setObjectName(name);
  logo->setAlignment(Qt::AlignRight | Qt::AlignTop);
  logo->setGeometry(kTitleLogoLeft, 4, kTitleLogoWidth, kTitleLogoHeight);
  return logo;
}

// Takes no edit as argument: it goes beside the row made last, so call it straight after the date
// edit it serves.
TKXButton* TitleCalendarButton(TFormRows& rows, const char* name) {
  TKXButton* button = rows.ButtonBeside(name, "...");
  button->setToolTip(AnsiToQString("Kalendář"_cp));
  return button;
}

// A group of the ordering client's or the client's fields.
std::vector<TKXStringEdit*> TitleAddressRows(TFormRows& rows, const char* prefix, const char* namePrefix) {
  std::vector<TKXStringEdit*> edits;
  for (const auto& [item, caption] : kTitleAddressFields) {
    // For "Mesto" and the ordering client this gives the reference "Objednatel.Mesto" and the name
    // "KXStringEditObjMesto". BindEditHandlers looks up the ICO and DIC edits by such names, so
    // changing an item or a prefix affects it too.
    const AnsiString reference = AnsiString(prefix) + "." + item;
    const AnsiString name = AnsiString(namePrefix) + item;
    // The item is a plain char pointer; wrapping it in a string_view compares the characters
    // instead of the addresses.
    const int width = std::string_view(item) == "PSC" || std::string_view(item) == "CP" ||
                              std::string_view(item) == "CO" || std::string_view(item) == "ICO"
                          ? 110
                          : 0;
    edits.push_back(rows.Text(name.c_str(), reference.c_str(), caption, width));
  }
  return edits;
}

}  // namespace

TFTitulniStranaFrame::TFTitulniStranaFrame(QWidget* owner) : TKXRiiFrame(owner) {
  setObjectName("FTitulniStranaFrame");
  // 640 + 170 + 10 makes the frame 820 wide, which leaves a margin of 10 to the right of the logo.
  resize(kTitleLogoLeft + kTitleLogoWidth + 10, 400);
  BuildHead();
  BuildShortHead();
  BuildAddressAndPhotos();
  BuildOrderingClient();
  BuildBankGroups();
  BuildParts();
  // Binding has to follow the Build methods, since the handlers are attached to finished controls,
  // and has to precede Loaded, so that the handlers are in place when the values arrive.
  BindHandlers();
  Loaded();
  // Cleared after loading and before the closing Relayout, so the flag covers the whole of
  // building and loading but not that layout pass.
  building_ = false;
  Relayout();
}

void TFTitulniStranaFrame::BuildHead() {
  TFormRows rows(kTitleCaptionWidth, kTitleRowsWidth);
  head_ = rows.Group(this, "HeadGroup");
  logo_ = MakeTitleLogo(this, "KXImageLogo");
  metodika_ = rows.Choice("MetodikaSelection", "Metodika", "Metodika:", 330);
  // The short head has a selection on the same item, so both must use the same integer type; the
  // same holds for the property and valuation types below.
  metodika_->IntType = TKXSelection::itDWord;
  cisloOdhadu_ = rows.Text("KXStringEdit1", "Cislo odhadu", "Odhad č.:"_cp, 200);
  predmet_ = rows.Choice("PredmetOceneniSelection", "Typ nemovitosti", "Předmět ocenění:"_cp);
  predmet_->IntType = TKXSelection::itWord;
  // The item names mislead here: the valuation type is kept in "Typ stavby", while the building
  // type in the short head is kept in "Typ".
  typOceneni_ = rows.Choice("TypOceneniSelection", "Typ stavby", "Typ ocenění:"_cp, 250);
  typOceneni_->IntType = TKXSelection::itDWord;
  ucel_ = rows.Text("KXStringEdit2", "Ucel oceneni", "Účel ocenění:"_cp, 362);
  rows.ButtonBeside("KXButton7", "...");
  rows.Text("KXStringEdit4", "Cislo odhadu odhadce", "Číslo odhadu v evidenci odhadce:"_cp, 200);
  // CurrentRow refers to the row made last, so a row must be saved before the next one is started.
  cisloOdhadceRow_ = rows.CurrentRow();
  rows.Check("KXCheckBoxPravoStavby", "Is pravo stavby", "Právo stavby"_cp);
  pravoStavbyRow_ = rows.CurrentRow();
  typDokumentu_ = rows.Choice("KXSelection1", "Typ dokumentu", "Vypracovat odhad jako:", 250);
  // The number chosen here is stored in "MetodikaDetail", which the bank button later reads to
  // pick its preset.
  detail_ = rows.Radio("KXGroupBox6", "MetodikaDetail", nullptr,
                       {{1, "ČSOB Hypoteční banka"_cp}, {2, "ČSOB stavební spořitelna"_cp}});
  detailRow_ = rows.CurrentRow();
  rows.Text("KXStringEditZaPritomnosti", "Za pritomnosti", "Za přítomnosti:"_cp);
  zaPritomnostiRow_ = rows.CurrentRow();
  rows.Text("KXStringEditNazev", "Nemovitost.Nazev", "Název nemovité věci:"_cp);
  nazevRow_ = rows.CurrentRow();
  rows.Int("KXIntEditPocet", "Pocet vyhotoveni", "Počet vyhotovení:"_cp);
  pocetRow_ = rows.CurrentRow();
  // The source date for the three "dtto" boxes below: a ticked box makes its own date follow this
  // one.
  datumProhlidky_ = rows.Text("KXStringEdit3", "Datum prohlidky", "Datum místního šetření:"_cp, kTitleDateWidth);
  TitleCalendarButton(rows, "KXButton6");
  // The same item appears in the short head as KXStringEdit12; ReloadEdit and CopyInspectionDate
  // keep the two edits in step.
  datumVyhotoveni_ = rows.Text("KXStringEdit7", "Datum vyhotoveni", "Datum vyhotovení:"_cp, kTitleDateWidth);
  TitleCalendarButton(rows, "KXButton4");
  vyhotoveniDtto_ = rows.CheckBeside("KXCheckBox2", "Datum vyhotoveni dtto", "dtto");
  datumZapocteni_ = rows.Text("KXStringEdit5", "Datum zapocteni", "Podle stavu ke dni:", kTitleDateWidth);
  TitleCalendarButton(rows, "KXButton5");
  zapocteniDtto_ = rows.CheckBeside("KXCheckBox3", "Datum zapocteni dtto", "dtto");
  datumPrevzeti_ = rows.Text("KXStringEdit6", "Datum prevzeti", "Datum převzetí podkladů:"_cp, kTitleDateWidth);
  TitleCalendarButton(rows, "KXButton3");
  prevzetiDtto_ = rows.CheckBeside("KXCheckBox1", "Datum prevzeti dtto", "dtto");
  prevzetiRow_ = rows.CurrentRow();
}

// Repeats a selection of the head's fields under other object names. The names must differ because
// the handlers are attached through findChild, which returns a single match.
void TFTitulniStranaFrame::BuildShortHead() {
  TFormRows rows(kTitleCaptionWidth, kTitleRowsWidth);
  shortHead_ = rows.Group(this, "ShortHeadGroup");
  shortLogo_ = MakeTitleLogo(this, "KXImageShortLogo");
  shortMetodika_ = rows.Choice("MetodikaSelection2", "Metodika", "Metodika:", 330);
  shortMetodika_->IntType = TKXSelection::itDWord;
  shortPredmet_ = rows.Choice("KXSelection2", "Typ nemovitosti", "Předmět ocenění:"_cp);
  shortPredmet_->IntType = TKXSelection::itWord;
  // WritePurpose enters the menu's text here instead of in ucel_ when the appraisal is a
  // stand-alone protocol.
  shortUcel_ = rows.Text("KXStringEdit8", "Ucel oceneni", "Účel ocenění:"_cp, 362);
  rows.ButtonBeside("KXButton8", "...");
  shortTypStavby_ = rows.Choice("TypStavbySelection1", "Typ", "Typ stavby:", 330);
  shortTypStavby_->IntType = TKXSelection::itDWord;
  rows.Text("KXStringEdit9", "Cislo odhadu", "Číslo odhadu pův. ocenění:"_cp, 200);
  shortTypOceneni_ = rows.Choice("KXSelection5", "Typ stavby", "Typ ocenění:"_cp, 250);
  shortTypOceneni_->IntType = TKXSelection::itDWord;
  shortDetail_ = rows.Radio("KXGroupBox7", "MetodikaDetail", nullptr,
                            {{1, "ČSOB Hypoteční banka"_cp}, {2, "ČSOB stavební spořitelna"_cp}});
  shortDetailRow_ = rows.CurrentRow();
  rows.Text("KXStringEdit10", "Za pritomnosti", "Za přítomnosti:"_cp);
  rows.Text("KXStringEdit11", "Nemovitost.Nazev", "Název nemovité věci:"_cp);
  rows.Int("KXIntEdit2", "Pocet vyhotoveni", "Počet vyhotovení:"_cp);
  // Has no "dtto" box of its own, yet it is locked and unlocked together with datumVyhotoveni_ by
  // the box in the full head.
  shortDatumVyhotoveni_ = rows.Text("KXStringEdit12", "Datum vyhotoveni", "Datum vyhotovení:"_cp, kTitleDateWidth);
  TitleCalendarButton(rows, "KXButton14");
}

void TFTitulniStranaFrame::BuildAddressAndPhotos() {
  TFormRows rows(kTitleCaptionWidth, kTitleRowsWidth);
  photos_ = rows.Group(this, "PhotosGroup");
  rows.Row("PhotosRow");
  QWidget* row = rows.CurrentRow();
  // The photos stand side by side: the first starts at 6 and the second at 316. With the requested
  // width of 300 that leaves a gap of 10 and ends at 616, inside the 620 of the rows.
  int left = 6;
  int photoHeight = 0;
  for (int i = 1; i <= 2; ++i) {
    auto* caption = new TKXLabel(row);
    caption->SetText(AnsiString("Fotografie ") + std::to_string(i));
    caption->setGeometry(left, 0, 200, DefaultControlHeight);
    auto* image = new TKXImage(row);
    image->setObjectName(QStringLiteral("KXImage%1").arg(i));
    image->Reference = AnsiString("Titulni obrazek ") + std::to_string(i);
    image->move(left, DefaultControlHeight + 2);
    image->ResizeShowingEveryButton(300, 170);
    // Read after resizing, because the image may settle on a height other than the 170 asked for;
    // the taller photo decides the row's height.
    photoHeight = std::max(photoHeight, image->height());
    left += 310;
  }
  // The 6 covers the gap of 2 between caption and photo and 4 spare pixels underneath.
  row->resize(row->width(), DefaultControlHeight + 6 + photoHeight);

  address_ = rows.Group(this, "AddressGroup");
  rows.Heading("AddressHeading", "Adresa nemovité věci"_cp);
  // The name is also edited in both heads, through other controls on the same item.
  rows.Text("KXStringEditAdrNazev", "Nemovitost.Nazev", "Název nemovité věci:"_cp);
  rows.Text("KXStringEditAdrUlice", "Nemovitost.Ulice", "Ulice:");
  rows.Text("KXStringEditAdrCP", "Nemovitost.CP", "Číslo popisné:"_cp, 110);
  rows.Text("KXStringEditAdrCO", "Nemovitost.CO", "Číslo orientační:"_cp, 110);
  rows.Text("KXStringEditAdrMesto", "Nemovitost.Mesto", "Obec:");
  rows.Text("KXStringEditAdrPSC", "Nemovitost.PSC", "PSČ:"_cp, 110);
}

void TFTitulniStranaFrame::BuildOrderingClient() {
  TFormRows rows(kTitleCaptionWidth, kTitleRowsWidth);
  ordering_ = rows.Group(this, "OrderingGroup");
  rows.Text("KXStringEdit15", "Datum objednavky", "Datum objednávky:"_cp, kTitleDateWidth);
  TitleCalendarButton(rows, "KXButton13");
  rows.Check("KXCheckBox23", "KlientChck", "Klient různý od objednatele"_cp);
  klientChckRow_ = rows.CurrentRow();
  rows.Text("KXStringEdit16", "Cislo objednavky", "Číslo objednávky:"_cp, 200);
  orderingCaption_ = rows.Heading("ObjednatelHeading", kTitleOrderingCaption);
  // CurrentRow is still the heading's row at this point, so the button lands beside the caption
  // and not in the first address row.
  bankButton_ = new TKXButton(rows.CurrentRow());
  bankButton_->setObjectName("KXButton2");
  bankButton_->SetCaption("Banka");
  bankButton_->setGeometry(kTitleCaptionWidth + 6, 1, 90, DefaultControlHeight);
  // Kept as a member because KXButton2Click rereads these edits after the bank's preset has been
  // written.
  orderingEdits_ = TitleAddressRows(rows, "Objednatel", "KXStringEditObj");

  client_ = rows.Group(this, "ClientGroup");
  clientCaption_ = rows.Heading("KlientHeading", kTitleClientCaption);
  const std::vector<TKXStringEdit*> clientEdits = TitleAddressRows(rows, "Klient", "KXStringEditKli");
  // Positions 10 and 11 are "Mesto" and "PSC" in kTitleAddressFields, counted from 0. Adding or
  // moving a field before them means adjusting these numbers, or the postal code would be written
  // into a different field.
  townEdits_ = {{orderingEdits_[10], orderingEdits_[11]}, {clientEdits[10], clientEdits[11]}};
}

void TFTitulniStranaFrame::BuildParts() {
  TFormRows rows(kTitleCaptionWidth, kTitleRowsWidth);
  parts_ = rows.Group(this, "PartsGroup");
  druhCasti_ = rows.Radio("KXGroupBox1", "Druh casti", "Části odhadu:"_cp,
                          {{1, "Odhad má části"_cp}, {0, "Odhad nemá části"_cp}});
  // The answer is just 1 or 0, and the item is handled as a byte, unlike the word and double-word
  // choices in the heads.
  druhCasti_->IntType = itByte;
  rows.Row("CastiRow");
  casti_ = new TKXSheet(rows.CurrentRow());
  casti_->setObjectName("KXSheet1");
  casti_->Reference = "Casti";
  casti_->setGeometry(6, 0, kTitleRowsWidth, 130);
  // Each column uses its item both as reference and as name. The widths 220 and 380 add up to 600
  // of the sheet's 620.
  for (const auto& [item, caption, width] :
       {std::tuple{"Nazev casti", "Název části"_cp, 220}, std::tuple{"Popis casti", "Popis části"_cp, 380}}) {
    TGridColumn* column = casti_->Columns.Add();
    column->SetReference(item);
    column->SetColumnType(gctAuto);
    column->SetWidth(width);
    column->Name = item;
    column->SetCaption(caption);
  }
  // A starting height of 134 for a sheet of 130. FollowSheetHeight then links the row to the sheet
  // and receives Relayout, so that the rest of the page can adjust when the sheet's height
  // changes.
  rows.CurrentRow()->resize(rows.CurrentRow()->width(), 134);
  FollowSheetHeight(rows.CurrentRow(), casti_, [this] { Relayout(); });
}

TWinControl* CreateTitlePageFrame(TForm* window, TWinControl* parent) {
  // The constructor builds and loads the page while the window is its parent; setParent then moves
  // it to its place. From then on the new Qt parent owns the frame, and the handle returned does
  // not.
  auto* frame = new TFTitulniStranaFrame(FormOf(window));
  frame->setParent(WidgetOf(parent));
  return WinControlHandle(frame);
}
