// The first page of the protocol editor, "Zpráva o stavu stavby": its panels, each a group of
// rows that the type and the methodology show, hide and stack.

#include "services/protocols/forms/ProtokolyItem.h"

#include "appraisal/sections/forms/FormRows.h"
#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/choices/KXGroupBox.h"
#include "framework/controls/choices/KXRadioButton.h"
#include "framework/controls/choices/KXSelection.h"
#include "framework/controls/edits/KXCheckBox.h"
#include "framework/controls/edits/KXDoubleEdit.h"
#include "framework/controls/edits/KXStringEdit.h"
#include "framework/controls/image/KXImage.h"
#include "framework/controls/image/PictureMatrix.h"
#include "framework/controls/labels/KXLabel.h"
#include "appraisal/document/common/EnergyCertificateChoices.h"
#include "appraisal/document/options/OptionGroups.h"
#include "framework/editor/KXRichText.h"
#include "framework/editor/StackDefaultText.h"
#include "framework/document/KXConfig.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"

#include <QFont>

#include <string>

namespace {

// Caption width of this page's rows. Fields are placed 6 pixels further in, at 336, and later
// offsets are worked out from the same sum.
constexpr int kReportCaption = 330;
// Width set aside for a price. The price fields use 30 pixels less, so they are 120 wide.
constexpr int kPriceColumn = 150;
constexpr int kDateWidth = 110;
// Room for both answers of a yes/no question; half of it, 60 pixels, goes to each button.
constexpr int kYesNoWidth = 120;

// The numbers are the stored values and the texts are what the user sees, so a text may be
// reworded but a number may not be reused. The end row closes the list and has to stay last.
const SelItem kMortgageSecurityItems[] = {PlainSelItem(1, "Ano"),
                                          PlainSelItem(2, "Ne, úvěr je zcela zajištěn jinou nemovitostí"_cp),
                                          kSelItemEndRow};

// A question answered "ano"/"ne" with its note ("Pozn.:") on the item followed by " txt".
void YesNoQuestion(TFormRows& rows, const char* name, const char* item, const char* caption) {
  TKXGroupBox* box = rows.Radio(name, item, caption, {{1, "ano"}, {0, "ne"}}, 2);
  box->IntType = itByte;
  // Has to come before the note is placed, because the note starts from the right edge of the
  // shrunken box.
  TFProtokolyItem::CompactChoices(box, kYesNoWidth / 2);
  QWidget* row = rows.CurrentRow();
  auto* note = new TKXLabel(row);
  note->SetText("Pozn.:");
  note->setGeometry(box->geometry().right() + 8, box->y(), 40, DefaultControlHeight);
  auto* text = new TKXStringEdit(row);
  text->setObjectName(QString::fromLatin1(name) + "Note");
  text->Reference = AnsiString(item) + " txt";
  // The note takes the rest of the row. With the box ending at 455, the label runs from 463 to 502
  // and the field from 506, 354 pixels wide, up to the row's last pixel at 859.
  text->setGeometry(note->geometry().right() + 4, box->y(), rows.Width() - note->geometry().right() - 4,
                    DefaultControlHeight);
}

// Starts from the label's own font and switches on bold alone, so family and size stay those of
// the other labels.
TKXLabel* BoldLabel(QWidget* parent, const char* name, AnsiText text, int x, int y, int width) {
  auto* label = new TKXLabel(parent);
  label->setObjectName(name);
  QFont bold = label->font();
  bold.setBold(true);
  label->setFont(bold);
  label->SetText(text);
  label->setGeometry(x, y, width, DefaultControlHeight);
  return label;
}

// Places the unit 4 pixels to the right of the given control and on its line, so that control
// needs its final geometry first. Callers often pass the result of Double directly, which has
// already placed the field: one covering 336 to 455 gets its unit at 459.
TKXLabel* UnitLabel(QWidget* parent, const char* text, const QWidget* beside) {
  auto* label = new TKXLabel(parent);
  label->SetText(text);
  label->setGeometry(beside->geometry().right() + 4, beside->y(), 90, DefaultControlHeight);
  return label;
}

}  // namespace

// Sets the radio buttons side by side at a fixed step and shrinks the box to fit. Two buttons at a
// step of 60 stand at 0 and 60, are 56 wide each and leave a box of 120. Whatever is positioned
// from the box's right edge has to be placed after this call.
void TFProtokolyItem::CompactChoices(TKXGroupBox* box, int buttonWidth) {
  int x = 0;
  for (auto* button : box->findChildren<TKXRadioButton*>()) {
    button->setGeometry(x, button->y(), buttonWidth - 4, button->height());
    x += buttonWidth;
  }
  box->resize(x, box->height());
}

// Creates a number field bound to an item of the protocol and places it straight away, so
// UnitLabel can use its geometry. The number of decimals is fixed when it is above zero; price
// fields pass 0 and have no fixed places.
TKXDoubleEdit* TFProtokolyItem::Double(QWidget* parent, const char* name, const char* reference, int decimals, int x,
                                       int y, int width) {
  auto* edit = new TKXDoubleEdit(parent);
  edit->setObjectName(name);
  edit->Reference = reference;
  edit->DecimalPlaces = decimals;
  edit->DecimalPlacesFixed = decimals > 0;
  // Lets the field hold NaN, so that a missing figure can be told apart from zero.
  edit->allowedNaN = true;
  edit->setGeometry(x, y, width, DefaultControlHeight);
  return edit;
}

TKXRichText* TFProtokolyItem::Text(TFormRows& rows, const char* name, const char* reference, const char* caption,
                                   int height) {
  TKXRichText* text = rows.RichText(name, reference, caption, nullptr, height);
  // The default text is looked up by the context the control has when it is asked, not when it is
  // built. A context of 0 means there is no default, and the text is left alone. The handler works
  // on its sender and captures nothing, so all the texts can share it.
  text->OnSetDefaultText = [](TKXRichText* sender) {
    if (const std::uint16_t context = sender->GetContext()) TakeStackDefaultText(*sender, context);
  };
  return text;
}

// Builds the page's panels one after another through a single row builder. That builder remembers
// the current group and row, so each step opens its own group before adding rows and stacks the
// group once its rows are complete.
void TFProtokolyItem::BuildReportPage() {
  TFormRows rows(kReportCaption, 860);
  // A child of the window while it is built, so that its controls are found by name.
  reportColumn_ = new QWidget(this);
  reportColumn_->setObjectName("ReportColumn");
  // The width leaves 12 pixels beside the rows, 872 in all; the height is a starting value.
  reportColumn_->resize(rows.Width() + 12, 100);
  BuildBankPanels(rows, reportColumn_);
  BuildHeaderPanels(rows, reportColumn_);
  BuildStatePanel(rows, reportColumn_);
  BuildBudgetPanel(rows, reportColumn_);
  BuildEnergyPanel(rows, reportColumn_);
  BuildPricePanels(rows, reportColumn_);

  // The closing assessment is a panel of its own, so it can be shown or hidden apart from the
  // others.
  rows.Group(reportColumn_, "KXPanel71");
  Text(rows, "KXRichText71", "Zhodnoceni", "Celkové zhodnocení stavby a závěrečné stanovisko"_cp, 110);
  StackRows(rows.CurrentGroup());

  QWidget* buttons = rows.Group(reportColumn_, "KXPanel22");
  rows.Row("KXPanel22Row");
  const struct {
    const char* name;
    const char* caption;
    int width;
  } commands[] = {{"KXButton1", "Prohlédnout/Upravit dohlídku"_cp, 230},
                  {"KXButton2", "Ok", 90},
                  {"KXButton4", "Odeslat dohlídku e-mailem"_cp, 260}};
  // Each button starts 10 pixels after the one before: at 6, then 246, then 346, and the last ends
  // just before 606.
  int x = 6;
  for (const auto& command : commands) {
    auto* button = new TKXButton(rows.CurrentRow());
    button->setObjectName(command.name);
    button->SetCaption(command.caption);
    button->setGeometry(x, 4, command.width, 28);
    x += command.width + 10;
  }
  // The buttons are 28 high and start at 4, which leaves 4 pixels free below them as well.
  rows.CurrentRow()->resize(rows.CurrentRow()->width(), 36);
  StackRows(buttons);
}

// Builds three panels: the data for sending the valuation, the choice of protocol type and the
// supervision figures. They are separate groups so that they can be shown or hidden independently.
void TFProtokolyItem::BuildBankPanels(TFormRows& rows, QWidget* column) {
  rows.Group(column, "KXPanel55");
  rows.Heading("KXPanel55Heading", "Údaje pro odeslání ocenění"_cp);
  rows.Text("KXStringEdit34", "HB ID Workflow", "Identifikátor zakázky:"_cp, 300);
  // Gives the row itself a name, so that it can be hidden with its caption and field. This has to
  // follow the call that made the row, because the next row becomes the current one.
  rows.CurrentRow()->setObjectName("KXPanel58");
  rows.Text("KXStringEdit38", "HB Klientske cislo", "Klientské číslo:"_cp, 200);
  rows.Text("KXStringEdit39", "HB Email", "E-mail pro příjem kopie ocenění:"_cp, 400);
  rows.Row("KXPanel55Note");
  auto* note = new TKXLabel(rows.CurrentRow());
  note->SetText("(pokud je zapotřebí zadat více emailových adres oddělte je středníkem)"_cp);
  note->setGeometry(6 + kReportCaption, 0, 500, DefaultControlHeight);
  StackRows(rows.CurrentGroup());

  rows.Group(column, "KXPanel1");
  rows.Choice("TypProtokolu", "Typ protokolu", "Typ protokolu:"_cp, 420);
  StackRows(rows.CurrentGroup());

  rows.Group(column, "KXPanel52");
  rows.Heading("KXPanel52Heading", "Supervize");
  // Drives the loop below: a new figure with a caption, one field and a unit needs nothing more
  // than another entry here.
  const struct {
    const char* name;
    const char* item;
    const char* caption;
    const char* unit;
  } supervision[] = {{"KXDoubleEdit11", "Rozestavenost SP", "Rozestavěnost objektu:"_cp, "%"},
                     {"KXDoubleEdit15", "Poplatek SP", "Poplatek za vyhotovení zprávy:"_cp, "Kč"_cp},
                     {"KXDoubleEdit13", "Hodnota SP", "Zástavní hodnota současná aktuální:"_cp, "Kč"_cp},
                     {"KXDoubleEdit14", "Procento SP", "Nemovitá věc je určena k zajištění do výše:"_cp, "%"}};
  for (const auto& row : supervision) {
    // The row's name is derived from the field's name, as in "KXDoubleEdit11Row", so the two stay
    // distinct when controls are searched by name.
    rows.Row((AnsiString(row.name) + "Row").c_str(), row.caption);
    TKXDoubleEdit* edit = Double(rows.CurrentRow(), row.name, row.item, 2, 6 + kReportCaption, 0);
    TKXLabel* unit = UnitLabel(rows.CurrentRow(), row.unit, edit);
    // Compares the text, not the pointers. This row alone carries a second figure, the amount that
    // goes with the percentage, so its unit becomes the link between the two fields.
    if (std::string(row.name) == "KXDoubleEdit14") {
      unit->SetText("%   tj.");
      // Placed 60 pixels from the start of the unit label, whose text is short, not from the
      // label's right edge.
      TKXDoubleEdit* pledge = Double(rows.CurrentRow(), "KXDoubleEdit16", "Zastava SP", 2, unit->x() + 60, 0);
      // The amount is displayed beside the percentage and cannot be typed in.
      pledge->SetReadOnly(true);
      UnitLabel(rows.CurrentRow(), "Kč"_cp, pledge);
    }
  }
  rows.Text("KXStringEdit52", "Poznamka SP", "Poznámky úseku CTP:"_cp);
  rows.Text("KXStringEdit53", "Datum SP", "Datum supervize:", kDateWidth);
  rows.Text("KXStringEdit54", "Cislo karty", "Číslo nemovitostní karty:"_cp, 200);
  rows.Text("KXStringEdit55", "BH Cislo smlouvy P", "Číslo úvěrové smlouvy / žádosti:"_cp, 200);
  StackRows(rows.CurrentGroup());
}

// Serves both photographs. The resolution is read from the program options each time a picture
// asks for it, so a changed setting applies from the next request; the rest of the matrix is left
// as it came in.
void TFProtokolyItem::KXImage1GetPictureMatrix(TKXImage*, TPictureMatrix& matrix) {
  matrix.Resolution = OptionGroup(ogProgram)->GetWord("DPI");
}

// Builds the photographs, the basic data of the report and the descriptive texts as three panels.
// Many rows of the middle panel get names of their own, because they are shown or hidden singly
// and not with the whole panel.
void TFProtokolyItem::BuildHeaderPanels(TFormRows& rows, QWidget* column) {
  rows.Group(column, "KXPanel16");
  rows.Row("KXPanel16Row");
  int left = 6;
  // The number ties caption, control and data together: 1 gives KXImage1 on the item "Foto 1". The
  // pictures stand at 6 and 326, and being 300 wide they have 20 pixels between them.
  for (int i = 1; i <= 2; ++i) {
    auto* caption = new TKXLabel(rows.CurrentRow());
    caption->SetText(AnsiString("Foto č. "_cp) + std::to_string(i));
    caption->setGeometry(left, 0, 200, DefaultControlHeight);
    auto* image = new TKXImage(rows.CurrentRow());
    image->setObjectName(QStringLiteral("KXImage%1").arg(i));
    image->Reference = AnsiString("Foto ") + std::to_string(i);
    image->setGeometry(left, DefaultControlHeight + 2, 300, 190);
    image->OnGetPictureMatrix = [this](TKXImage* sender, TPictureMatrix& matrix) {
      KXImage1GetPictureMatrix(sender, matrix);
    };
    left += 320;
  }
  // The picture ends 192 pixels below the caption's height, so this leaves a margin of 4.
  rows.CurrentRow()->resize(rows.CurrentRow()->width(), DefaultControlHeight + 196);
  StackRows(rows.CurrentGroup());

  rows.Group(column, "KXPanel20");
  rows.Text("KXStringEdit001", "Cislo protokolu", "Pořadové číslo zprávy:"_cp, 80);
  rows.Text("KXStringEdit002", "Datum prohlidky P", "Datum místního šetření:"_cp, kDateWidth);
  // The button goes beside the field just made, so the call has to follow that field before
  // another row is started.
  rows.ButtonBeside("KXButton7", "...")->setToolTip(AnsiToQString("Kalendář"_cp));
  rows.Text("KXStringEdit004", "Datum vyhotoveni P", "Datum vyhotovení:"_cp, kDateWidth);
  rows.ButtonBeside("KXButton8", "...")->setToolTip(AnsiToQString("Kalendář"_cp));
  rows.Text("KXStringEdit003", "Za pritomnosti P", "Místní šetření provedeno za přítomnosti:"_cp);
  TKXStringEdit* note = rows.Text("KXStringEdit2", "Poznamka", "Poznámka:"_cp, 300);
  auto* noteHint = new TKXLabel(rows.CurrentRow());
  noteHint->SetText("(pro potřeby odhadce, netiskne se)"_cp);
  // Placed from the field's right edge, which is why the note has a set width and does not fill
  // the row.
  noteHint->setGeometry(note->geometry().right() + 8, 0, 260, DefaultControlHeight);
  rows.Row("KXPanel20Copy");
  auto* copy = new TKXButton(rows.CurrentRow());
  copy->setObjectName("KXButton3");
  copy->SetCaption("Převzít data z předcházející dohlídky"_cp);
  copy->setGeometry(6 + kReportCaption, 0, 300, DefaultControlHeight + 2);
  rows.Text("KXStringEdit41", "Cislo smlouvy SAO", "Číslo smlouvy o stavebním monitoringu:"_cp, 200);
  rows.CurrentRow()->setObjectName("KXPanel41");
  rows.Text("KXStringEdit5", "Cislo uverove smlouvy", "Číslo pojistné události:"_cp, 200);
  rows.CurrentRow()->setObjectName("KXPanel5");
  rows.Choice("KXSelection15", "HUver", "Zajištění hypotečního úvěru:"_cp, 420);
  rows.CurrentRow()->setObjectName("KXPanel15");
  // The lookup by name works already at this stage because the column is a child of the window
  // while it is being built.
  Find<TKXSelection>("KXSelection15")->SetParams(kMortgageSecurityItems);
  rows.Row("KXPanel76", "Cena za vyhotovení:"_cp);
  // The field is created as an argument of the unit label, so it has its place before the label is
  // set next to it.
  UnitLabel(rows.CurrentRow(), "Kč"_cp, Double(rows.CurrentRow(), "KXDoubleEdit014", "Cena vyhotoveni", 2,
                                             6 + kReportCaption, 0));
  TKXSelection* building = rows.Choice("KXSelection1", "IdxStavbaProtokolLV", "Hlavní stavba:"_cp, 420);
  // The chosen building is kept as a 32-bit number under this item, so the type has to suit the
  // index stored there.
  building->IntType = TKXSelection::itDWord;
  rows.CurrentRow()->setObjectName("KXPanel51");
  // The switch behind the identification pages: ShowIdentificationPages writes the same item, and
  // KXCheckBox4ChangeData reads it.
  rows.Check("KXCheckBox6", "Prot Identifikace", "Umožnit zadat změnu do identifikace nemovité věci"_cp);
  rows.CurrentRow()->setObjectName("KXPanel78");
  rows.Text("KXStringEdit6", "Cislo objednavky P", "Číslo objednávky (ID):"_cp, 200);
  // The order number and the order date have separate row names, so one can be shown without the
  // other.
  rows.CurrentRow()->setObjectName("PanelObjednavka");
  rows.Text("KXStringEdit7", "Datum objednavky P", "Datum objednávky ZoV:"_cp, kDateWidth);
  rows.ButtonBeside("KXButton12", "...")->setToolTip(AnsiToQString("Kalendář"_cp));
  rows.CurrentRow()->setObjectName("PanelObjednavka2");
  StackRows(rows.CurrentGroup());

  // Three texts share this panel, and which of them applies depends on the kind of protocol.
  rows.Group(column, "KXPanel24");
  Text(rows, "KXRichText24", "Popis zaver", "Závěr"_cp, 90);
  Text(rows, "KXRichText25", "Popis udalost", "Popis pojistné události"_cp, 90);
  Text(rows, "KXRichText26", "Popis nemovitosti", "Popis nemovité věci"_cp, 90);
  StackRows(rows.CurrentGroup());
}

// Builds the description of the construction's progress: two dates, six yes/no questions with
// notes, and the confirmation for roads and utilities. The dates here are plain texts without a
// calendar button, wide enough for a wording instead of an exact day.
void TFProtokolyItem::BuildStatePanel(TFormRows& rows, QWidget* column) {
  rows.Group(column, "KXPanel45");
  rows.Heading("KXPanel45Heading", "Popis stavu výstavby"_cp);
  rows.Text("KXStringEdit45", "Zahajeni stavby", "Termín zahájení stavby:"_cp, 200);
  rows.Text("KXStringEdit46", "Dokonceni stavby", "Termín plánovaného dokončení stavby:"_cp, 200);
  YesNoQuestion(rows, "KXGroupBox2", "Stavebni povoleni", "Povolení stavby (stavební povolení, ...):"_cp);
  YesNoQuestion(rows, "KXGroupBox3", "Jednotka vznikla", "Stav jednotky umožňuje podpis zástavní smlouvy:"_cp);
  // This question concerns units alone, so its row is named for hiding by itself.
  rows.CurrentRow()->setObjectName("KXPanel62");
  YesNoQuestion(rows, "KXGroupBox4", "Stavba plynule pokracuje", "Stavba plynule pokračuje:"_cp);
  YesNoQuestion(rows, "KXGroupBox7", "Stavba odpovida nakladum", "Stav výstavby odpovídá vynaloženým nákladům:"_cp);
  YesNoQuestion(rows, "KXGroupBox8", "Stavba odpovida dokumentaci", "Stavba odpovídá projektové dokumentaci:"_cp);
  YesNoQuestion(rows, "KXGroupBox10", "Souhlas s uzivanim", "Souhlas s užíváním (kolaudace):"_cp);
  rows.Check("KXCheckBox4", "Kolaudace inzenyrskych siti", "ano");
  rows.CurrentRow()->setObjectName("KXPanel92");
  // The question takes the line above its answer.
  auto* utilities = new TKXLabel(rows.CurrentRow());
  utilities->SetText(
      "Pokud protokol slouží k potvrzení dokončení komunikace a inženýrských sítí k pozemku potvrďte jejich kolaudaci:"_cp);
  // The long question runs over the full width of the row, not just the caption column.
  utilities->setGeometry(6, 0, rows.Width(), DefaultControlHeight);
  // Moves the check box from the first line to the second, in line with the other fields at 336.
  Find<TKXCheckBox>("KXCheckBox4")->move(6 + kReportCaption, DefaultControlHeight + 2);
  // Two controls high plus 4: the check box starts 2 pixels below the first line, and 2 pixels
  // remain under it.
  rows.CurrentRow()->resize(rows.CurrentRow()->width(), 2 * DefaultControlHeight + 4);
  StackRows(rows.CurrentGroup());
}

// Builds the budget panel from the original and present costs down to the cost of completion. The
// two figures that can be calculated are arranged alike: the switch for automatic calculation, the
// amount, then the text that gives the reasons.
void TFProtokolyItem::BuildBudgetPanel(TFormRows& rows, QWidget* column) {
  rows.Group(column, "KXPanel42");
  rows.Heading("KXPanel42Heading", "Zhodnocení rozpočtu a prostavěnosti"_cp);
  // Here "ne" is 2 and not 0 as in the other questions, which keeps it distinct from an unset
  // byte. Because the choice can also be cleared, the question can stay unanswered.
  TKXGroupBox* changed = rows.Radio("KXGroupBox5", "Rozpocet zmenen", "Původní rozpočet změněn:"_cp,
                                    {{1, "ano"}, {2, "ne"}}, 2);
  changed->IntType = itByte;
  changed->AllowUncheck = true;
  CompactChoices(changed, kYesNoWidth / 2);
  rows.Row("KXPanel43", "Rozpočtové náklady celkem:"_cp);
  // Has to run before the unit is added: the row then holds a single label, its caption, and the
  // search cannot find the wrong one. The name allows the caption to be changed later.
  rows.CurrentRow()->findChild<TKXLabel*>()->setObjectName("KXLabel001");
  UnitLabel(rows.CurrentRow(), "Kč"_cp, Double(rows.CurrentRow(), "KXDoubleEdit001", "Naklady", 2, 6 + kReportCaption, 0));
  rows.Row("KXPanel44", "Původní rozpočtové náklady celkem:"_cp);
  UnitLabel(rows.CurrentRow(), "Kč"_cp,
            Double(rows.CurrentRow(), "KXDoubleEdit002", "NakladyPH", 2, 6 + kReportCaption, 0));
  Text(rows, "KXRichText42", "Zmena rozpoctu", "Komentář ke změně rozpočtu"_cp, 60);
  rows.Row("KXPanel46");
  auto* hint = new TKXLabel(rows.CurrentRow());
  hint->setObjectName("KXLabelHint");
  hint->SetText("(rozpočtové náklady lze upravit na záložce Rozestavěnost a popis konstrukcí)"_cp);
  hint->setGeometry(6 + kReportCaption, 0, 520, DefaultControlHeight);
  rows.Check("KXCheckBox1", "IsAutoProstaveno", "Automaticky počítat prostavěnost na základě výpočtu rozestavěnosti"_cp);
  rows.Row("KXPanel47", "Prostavěno:"_cp);
  UnitLabel(rows.CurrentRow(), "Kč"_cp, Double(rows.CurrentRow(), "KXDoubleEdit003", "Prostaveno", 2, 6 + kReportCaption, 0));
  Text(rows, "KXRichText43", "AutoProstavenoPopis", "Zdůvodnění"_cp, 60);
  rows.Check("KXCheckBox2", "IsAutoNakladyND", "Automaticky počítat náklady na dokončení na základě výpočtu prostavěnosti"_cp);
  rows.Row("KXPanel48", "Náklady na dokončení:"_cp);
  UnitLabel(rows.CurrentRow(), "Kč"_cp, Double(rows.CurrentRow(), "KXDoubleEdit004", "NakladyND", 2, 6 + kReportCaption, 0));
  Text(rows, "KXRichText44", "AutoNakladyNDPopis", "Zdůvodnění"_cp, 60);
  StackRows(rows.CurrentGroup());
}

// Builds the energy certificate panel. Nearly all its rows are named, because which of them make
// sense depends on the certificate's category: its date and figures when there is one, the reason
// and comment when there is not.
void TFProtokolyItem::BuildEnergyPanel(TFormRows& rows, QWidget* column) {
  rows.Group(column, "KXPanelPENB");
  TKXSelection* category = rows.Choice("KXSelection2", "Energeticky prukaz", "Průkaz energetické náročnosti budovy:"_cp, 160);
  category->IntType = TKXSelection::itDWord;
  // The categories come from the appraisal's shared list, so the protocol offers the same choices
  // under the same numbers.
  category->SetParams(CertificateCategoryItems);
  rows.CurrentRow()->setObjectName("KXPanel96");
  rows.Text("KXStringEdit8", "Energeticky prukaz ze dne", "ze dne:", kDateWidth);
  rows.ButtonBeside("KXButton11", "...")->setToolTip(AnsiToQString("Kalendář"_cp));
  // The button shares the row of the date, so the current row is still the one to name, and hiding
  // it takes the button along.
  rows.CurrentRow()->setObjectName("KXPanel95");
  TKXSelection* reason = rows.Choice("KXSelection11", "Duvod nezajisteni", "Důvod nezajištění PENB:"_cp, 500);
  reason->IntType = TKXSelection::itDWord;
  rows.CurrentRow()->setObjectName("KXPanel97");
  rows.Text("KXStringEdit9", "Duvod komentar", "Komentář:"_cp);
  rows.CurrentRow()->setObjectName("KXPanel98");
  // Three figures built alike, with one decimal place each. The row name comes first in an entry,
  // so that a row can be hidden without knowing which field it holds.
  const struct {
    const char* row;
    const char* name;
    const char* item;
    const char* caption;
    const char* unit;
  } figures[] = {
      {"PENBPanel1", "KXDoubleEdit8", "Merna spotreba energie", "Celková dodaná energie:"_cp, "kWh/(m2*rok)"},
      {"PENBPanel2", "KXDoubleEdit9", "Energeticky vztazna plocha", "Celková energeticky vztažná plocha:"_cp, "m2"},
      {"PENBPanel3", "KXDoubleEdit10", "Primarni energie", "Primární energie z neobnovitelných zdrojů:"_cp,
       "kWh/(m2*rok)"},
  };
  for (const auto& figure : figures) {
    rows.Row(figure.row, figure.caption);
    UnitLabel(rows.CurrentRow(), figure.unit,
              Double(rows.CurrentRow(), figure.name, figure.item, 1, 6 + kReportCaption, 0));
  }
  rows.Text("KXStringEdit10", "Zpracovatel PENB", "Zpracovatel průkazu energetické náročnosti budovy:"_cp);
  rows.CurrentRow()->setObjectName("PENBPanel4");
  TKXSelection* decree = rows.Choice("KXSelection6", "Vyhlaska PENB", "PENB byl zpracován podle vyhlášky:"_cp, 200);
  decree->IntType = TKXSelection::itDWord;
  // The list of decrees is likewise shared with the appraisal.
  decree->SetParams(CertificateDecreeItems);
  rows.CurrentRow()->setObjectName("PENBPanel5");
  // Row takes the name directly, so this row and the next need no renaming, unlike those made by
  // Text or Choice.
  rows.Row("KXPanel17", "Výkon kombinovaných zdrojů pro vytápění/chlazení:"_cp);
  UnitLabel(rows.CurrentRow(), "kW", Double(rows.CurrentRow(), "KXDoubleEdit17", "Vykon zdroju", 1, 6 + kReportCaption, 0));
  rows.Row("KXPanel18", "Referenční primární energie z neobnovitelných zdrojů:"_cp);
  UnitLabel(rows.CurrentRow(), "kWh/(m2*rok)",
            Double(rows.CurrentRow(), "KXDoubleEdit18", "Referencni energie", 1, 6 + kReportCaption, 0));
  StackRows(rows.CurrentGroup());
}

// Builds a table of prices with two columns, the state on the day of the inspection and the state
// after completion, followed by the switches for the land and building prices and by the insurance
// payment.
void TFProtokolyItem::BuildPricePanels(TFormRows& rows, QWidget* column) {
  rows.Group(column, "KXPanel26");
  rows.Row("KXPanel26Heading");
  BoldLabel(rows.CurrentRow(), "KXLabel26", "Aktualizace", 6, 0, 600);
  rows.Row("KXPanel67");
  BoldLabel(rows.CurrentRow(), "KXLabel67", "Stav ke dni dohlídky"_cp, 6 + kReportCaption, 0, kPriceColumn);
  // Both headings use the same offsets as the fields below, 336 and 516; a change to one has to be
  // made to the other.
  BoldLabel(rows.CurrentRow(), "KXLabel68", "Budoucí stav po dokončení"_cp, 6 + kReportCaption + kPriceColumn + 30, 0,
            220);
  // Each entry is one line of the table, pairing the present price with the future one. The items
  // of the future prices carry a "B" in their names.
  const struct {
    const char* row;
    const char* label;
    const char* now;
    const char* nowItem;
    const char* future;
    const char* futureItem;
  } prices[] = {
      {"KXPanel64", "KXLabel64", "KXDoubleEdit009", "Obvykla cena", "KXDoubleEdit010", "Obvykla cena B"},
      {"KXPanel65", "KXLabel65", "KXDoubleEdit007", "Obvykla cena pozemku", "KXDoubleEdit008", "Obvykla cena pozemku B"},
      {"KXPanel66", "KXLabel66", "KXDoubleEdit005", "Obvykla cena stavby", "KXDoubleEdit006", "Obvykla cena stavby B"},
      {"KXPanel59", "KXLabel59", "KXDoubleEdit012", "Obvykla cena bez DPH", "KXDoubleEdit013",
       "Obvykla cena B bez DPH"},
  };
  for (const auto& price : prices) {
    // The dash makes the row create a caption label, which the next line needs in order to name
    // it. The wording can then be set through that name.
    rows.Row(price.row, "-");
    rows.CurrentRow()->findChild<TKXLabel*>()->setObjectName(price.label);
    // Whole amounts without decimals: the present price fills 336 to 455, and the future price
    // starts at 516.
    TKXDoubleEdit* now = Double(rows.CurrentRow(), price.now, price.nowItem, 0, 6 + kReportCaption, 0, kPriceColumn - 30);
    UnitLabel(rows.CurrentRow(), "Kč"_cp, now);
    TKXDoubleEdit* future = Double(rows.CurrentRow(), price.future, price.futureItem, 0,
                                   6 + kReportCaption + kPriceColumn + 30, 0, kPriceColumn - 30);
    UnitLabel(rows.CurrentRow(), "Kč"_cp, future);
    // Neither price can be typed in on this page, whichever of the switches below is set.
    now->SetReadOnly(true);
    future->SetReadOnly(true);
  }
  // Each switch goes with its price row.
  rows.Check("KXCheckBox5", "IsManualCenaPozemku", "Stanovit aktuální cenu pozemku manuálně"_cp);
  // The row is named after the price it belongs to, KXPanel65 for the land, so that the two can be
  // shown and hidden together; the building's switch follows KXPanel66 in the same way.
  rows.CurrentRow()->setObjectName("KXPanel65Check");
  rows.Check("KXCheckBox3", "IsAutoCenaStavby", "Stanovit aktuální cenu hlavní stavby na základě rozestavěnosti"_cp);
  rows.CurrentRow()->setObjectName("KXPanel66Check");
  // The insurance payment has a single column and, unlike the prices above, stays editable.
  rows.Row("KXPanel70", "Pojistné plnění:"_cp);
  UnitLabel(rows.CurrentRow(), "Kč"_cp,
            Double(rows.CurrentRow(), "KXDoubleEdit011", "Pojistne plneni", 0, 6 + kReportCaption, 0, kPriceColumn - 30));
  StackRows(rows.CurrentGroup());
}
