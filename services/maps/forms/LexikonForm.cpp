/*
 * Shows the lexicon of regions, districts, municipalities and cadastral areas, and returns the
 * code of the chosen area as the modal result. A choice in one list refills the lists after it,
 * from KrajChosen down to KUChosen, which sets shownKU_ and calls ShowDetails. Search results
 * reach the same chain by selecting the rows in turn. All of this shares one lexikon_ object with
 * a current area and key date, so code that reads from it selects the area first. Replacing the
 * lexicon also replaces index_, into which the search results point.
 */
#include "LexikonForm.h"

#include <QDate>
#include <QDateEdit>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "appraisal/document/common/ContactFormatting.h"
#include "services/maps/LexikonLists.h"
#include "platform/lexicon/LexikonDate.h"
#include "platform/lexicon/LexikonFiles.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "platform/vcl/LineBoxCapacity.h"

namespace {

constexpr int kLexikonCodeRole = Qt::UserRole;

// Dates of the lexicon count days from here: 45292 is 1 January 2024.
const QDate kLexikonDayZero(1899, 12, 30);

// Signals stay blocked while the list changes, otherwise clearing and filling it would run the
// handlers on a half-filled list. No row is current afterwards and no handler has run, so the
// caller has to refresh the dependent lists itself.
void FillLexikonList(QListWidget* list, const std::vector<LexikonPair>& pairs) {
  list->blockSignals(true);
  list->clear();
  for (const LexikonPair& pair : pairs) {
    auto* item = new QListWidgetItem(AnsiToQString(pair.Name), list);
    item->setData(kLexikonCodeRole, qulonglong(pair.Code));
  }
  list->setCurrentRow(-1);
  list->blockSignals(false);
}

// Without a current row the result is 0, which the handlers treat as nothing chosen.
DWORD CurrentLexikonCode(const QListWidget* list) {
  const QListWidgetItem* item = list->currentItem();
  return item ? DWORD(item->data(kLexikonCodeRole).toULongLong()) : 0;
}

// "184 832": thousands apart, as Czech texts write them.
QString GroupedThousands(DWORD number) {
  QString digits = QString::number(number);
  // Works from the right so that earlier insertions do not shift later positions: 1234567 becomes
  // "1234 567" and then "1 234 567". The bound at > 0 prevents a leading space for 184832.
  for (int at = digits.size() - 3; at > 0; at -= 3) digits.insert(at, QLatin1Char(' '));
  return digits;
}

QString PostalCodeText(LONG psc) {
  if (psc <= 0) return {};
  // The number has lost any leading zeros, so it is padded to five digits before formatting: 1234
  // becomes "01234".
  AnsiString text = QString::number(psc).rightJustified(5, QLatin1Char('0')).toStdString();
  FormatPostalCode(text);
  return AnsiToQString(text);
}

QListWidget* AddLexikonList(QGridLayout* grid, int column, const QString& caption) {
  grid->addWidget(new QLabel(caption), 0, column);
  auto* list = new QListWidget;
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  grid->addWidget(list, 1, column);
  return list;
}

}  // namespace

TFLexikon::TFLexikon(std::shared_ptr<ILexikon> lexikon, QWidget* parent)
    : TKXForm(parent), lexikon_(std::move(lexikon)), index_(*lexikon_) {
  setWindowTitle(QStringLiteral("Lexikon měst a obcí ČR"));
  OnClose = [](TKXForm*, TCloseAction& action) { action = caHide; };
  // The file dialog sits behind a replaceable function, so LoadDataFile can be given a path
  // without showing it. An empty path means the user cancelled.
  ChooseDataFile = [](QWidget* owner) {
    return QFileDialog::getOpenFileName(
        owner, QStringLiteral("Načíst data lexikonu"), QString(),
        QStringLiteral("Číselníky RÚIAN a počty obyvatel ČSÚ (*.csv);;Data lexikonu (*.tsv);;Všechny soubory (*)"));
  };
  BuildLayout();
  FillKraje();
  // Zero stands for today; this also draws the details for the first time, so it follows the
  // creation of the widgets.
  SetKeyDate(0);
}

void TFLexikon::LoadDataFile() {
  const QString path = ChooseDataFile(this);
  if (path.isEmpty()) return;
  AnsiString message;
  if (!InstallLexikonDataFile(QStringToAnsi(path), message)) {
    ShowMessageBox(message, QStringToAnsi(windowTitle()), MB_OK | MB_ICONERROR);
    return;
  }
  // The lexicon is opened again only after the installation succeeded; on failure the window keeps
  // the one it has.
  SetLexikon(OpenLexikon());
  ShowMessageBox(message, "Informace"_cp, MB_OK | MB_ICONINFORMATION);
}

// Swaps the data under the open window, keeping the key date and the search text. A null lexicon
// or the one already shown changes nothing.
void TFLexikon::SetLexikon(std::shared_ptr<ILexikon> lexikon) {
  if (!lexikon || lexikon == lexikon_) return;
  LONG datum = 0;
  // The date is read before the swap because the new object does not know it; SetKeyDate passes it
  // on below.
  lexikon_->get_Datum(&datum);
  lexikon_ = std::move(lexikon);
  index_ = LexikonNameIndex(*lexikon_);
  shownKU_ = 0;
  // The found items hold positions in the old index, so they are removed before anyone can choose
  // one; the search at the end fills the list anew.
  ListNalezene->clear();
  FillKraje();
  // FillKraje blocks the signals, so the dependent lists are emptied by this direct call.
  KrajChosen();
  SetKeyDate(datum);
  Search(EditHledat->text());
}

TFLexikon::~TFLexikon() = default;

// Escape closes the window as "Zavřít" does.
void TFLexikon::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) return EndModal(0);
  TKXForm::keyPressEvent(event);
}

void TFLexikon::BuildLayout() {
  auto* search = new QHBoxLayout;
  search->addWidget(new QLabel(QStringLiteral("Hledat:")));
  EditHledat = new QLineEdit;
  KeepWithin(EditHledat);
  search->addWidget(EditHledat, 1);
  search->addWidget(new QLabel(QStringLiteral("Datum:")));
  EditDatum = new QDateEdit;
  EditDatum->setDisplayFormat(QStringLiteral("d.M.yyyy"));
  EditDatum->setCalendarPopup(true);
  search->addWidget(EditDatum);

  ListNalezene = new QListWidget;
  ListNalezene->setMaximumHeight(120);

  auto* grid = new QGridLayout;
  ListKraje = AddLexikonList(grid, 0, QStringLiteral("Kraj"));
  ListOkresy = AddLexikonList(grid, 1, QStringLiteral("Okres"));
  ListObce = AddLexikonList(grid, 2, QStringLiteral("Obec"));
  ListKU = AddLexikonList(grid, 3, QStringLiteral("Katastrální území"));
  ListCastiObce = AddLexikonList(grid, 4, QStringLiteral("Části obce"));

  LabelUdaje = new QLabel;
  LabelUdaje->setTextInteractionFlags(Qt::TextSelectableByMouse);
  LabelUdaje->setMinimumHeight(130);
  LabelUdaje->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  LabelZdroj = new QLabel(QStringLiteral(
      "Úplná data: číselníky RÚIAN ve formátu CSV (UI_VUSC, UI_OKRES, UI_OBEC, UI_CAST_OBCE, "
      "UI_KATASTRALNI_UZEMI), které ČÚZK zveřejňuje jako otevřená data. Rozbalte je do jedné složky, "
      "přidejte k nim soubor CSV s počty obyvatel obcí od ČSÚ (datová sada 130149 „Obyvatelstvo k 31.12. "
      "podle pohlaví v obcích“) a vyberte kterýkoli z číselníků. Samotný soubor s počty obyvatel doplní "
      "načtená data. PSČ a cenu zemědělské půdy číselníky neuvádějí."));
  LabelZdroj->setWordWrap(true);

  auto* buttons = new QHBoxLayout;
  ButtonNacist = new QPushButton(QStringLiteral("Načíst data lexikonu ..."));
  ButtonVybrat = new QPushButton(QStringLiteral("Vybrat"));
  ButtonZavrit = new QPushButton(QStringLiteral("Zavřít"));
  buttons->addWidget(ButtonNacist);
  buttons->addStretch(1);
  buttons->addWidget(ButtonVybrat);
  buttons->addWidget(ButtonZavrit);

  // The widgets were created without a parent. Installing the layout on the window makes the
  // window their parent, and it deletes them with itself.
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(search);
  layout->addWidget(ListNalezene);
  layout->addLayout(grid, 1);
  layout->addWidget(LabelUdaje);
  layout->addWidget(LabelZdroj);
  layout->addLayout(buttons);
  resize(980, 620);

  connect(EditHledat, &QLineEdit::textChanged, this, &TFLexikon::Search);
  connect(ListNalezene, &QListWidget::itemActivated, this, &TFLexikon::FoundChosen);
  // A click may raise both signals where the platform activates items on a single click; the
  // second call then finds the same rows already current.
  connect(ListNalezene, &QListWidget::itemClicked, this, &TFLexikon::FoundChosen);
  connect(ListKraje, &QListWidget::currentRowChanged, this, &TFLexikon::KrajChosen);
  connect(ListOkresy, &QListWidget::currentRowChanged, this, &TFLexikon::OkresChosen);
  connect(ListObce, &QListWidget::currentRowChanged, this, &TFLexikon::ObecChosen);
  connect(ListKU, &QListWidget::currentRowChanged, this, &TFLexikon::KUChosen);
  connect(EditDatum, &QDateEdit::dateChanged, this, &TFLexikon::DateChanged);
  connect(ButtonNacist, &QPushButton::clicked, this, &TFLexikon::LoadDataFile);
  // The modal result is the code of the area. Zero means that nothing was chosen, as for "Zavřít"
  // and Escape, and ShowDetails disables this button while there is no area.
  connect(ButtonVybrat, &QPushButton::clicked, this, [this] { EndModal(int(shownKU_)); });
  connect(ButtonZavrit, &QPushButton::clicked, this, [this] { EndModal(0); });
}

void TFLexikon::SetKeyDate(LONG datum) {
  if (datum == 0) datum = LexikonToday();
  lexikon_->SelectDate(datum);
  // Blocked so that setting the field does not run DateChanged, which would select the same date
  // again.
  EditDatum->blockSignals(true);
  EditDatum->setDate(kLexikonDayZero.addDays(datum));
  EditDatum->blockSignals(false);
  ShowDetails();
}

void TFLexikon::DateChanged() {
  lexikon_->SelectDate(LONG(kLexikonDayZero.daysTo(EditDatum->date())));
  ShowDetails();
}

void TFLexikon::Search(const QString& text) {
  ListNalezene->clear();
  for (const LexikonNameEntry* entry : index_.Find(QStringToAnsi(text))) {
    const bool obec = entry->Kind == LexikonNameKind::Obec;
    const QString kind = obec ? QStringLiteral("obec") : QStringLiteral("katastrální území");
    auto* item = new QListWidgetItem(
        QStringLiteral("%1 (%2, %3)").arg(AnsiToQString(entry->Nazev), kind, QString::number(entry->Kod)),
        ListNalezene);
    // Stores the position of the entry in the index, not its code, because a municipality and a
    // cadastral area may share a number. This relies on Find returning pointers into Entries().
    item->setData(kLexikonCodeRole, qulonglong(entry - index_.Entries().data()));
  }
}

void TFLexikon::FoundChosen(QListWidgetItem* item) {
  if (!item) return;
  const LexikonNameEntry& entry = index_.Entries().at(item->data(kLexikonCodeRole).toULongLong());
  if (entry.Kind == LexikonNameKind::KatastralniUzemi) {
    ShowKU(entry.Kod);
    return;
  }
  // The order matters: each selection runs the handler that fills the next list, so a district can
  // be found only once its region is current.
  SelectCode(ListKraje, entry.KodKraje);
  SelectCode(ListOkresy, entry.KodOkresu);
  SelectCode(ListObce, entry.KodObce);
  // A municipality has no details of its own, so its first cadastral area is shown.
  if (ListKU->count() > 0) ListKU->setCurrentRow(0);
}

void TFLexikon::ShowKU(DWORD kodKU) {
  lexikon_->SelectKU(kodKU);
  BOOL valid = 0;
  lexikon_->get_ValidData(&valid);
  // An unknown code leaves the lists as they are.
  if (!valid) return;
  BYTE kraj = 0, okres = 0;
  DWORD obec = 0;
  lexikon_->get_KodKraje(&kraj);
  lexikon_->get_KodOkresu(&okres);
  lexikon_->get_KodObce(&obec);
  // The codes were copied out first because each selection runs handlers that use the same
  // lexikon_ object. The area itself comes last, when its municipality has filled ListKU.
  SelectCode(ListKraje, kraj);
  SelectCode(ListOkresy, okres);
  SelectCode(ListObce, obec);
  SelectCode(ListKU, kodKU);
}

// Selects the row that carries the code, which raises the change signal only if another row was
// current. A code that is not in the list leaves the selection alone and returns false.
bool TFLexikon::SelectCode(QListWidget* list, DWORD code) {
  for (int row = 0; row < list->count(); ++row) {
    if (DWORD(list->item(row)->data(kLexikonCodeRole).toULongLong()) != code) continue;
    list->setCurrentRow(row);
    list->scrollToItem(list->item(row));
    return true;
  }
  return false;
}

void TFLexikon::FillKraje() { FillLexikonList(ListKraje, KrajeOf(*lexikon_)); }

void TFLexikon::KrajChosen() {
  FillLexikonList(ListOkresy, OkresyOf(*lexikon_, BYTE(CurrentLexikonCode(ListKraje))));
  // FillLexikonList raised no signal, so the chain is continued by hand. With no district current
  // it goes on to empty the remaining lists and the details.
  OkresChosen();
}

void TFLexikon::OkresChosen() {
  FillLexikonList(ListObce,
                  ObceOf(*lexikon_, BYTE(CurrentLexikonCode(ListKraje)), BYTE(CurrentLexikonCode(ListOkresy))));
  ObecChosen();
}

void TFLexikon::ObecChosen() {
  const DWORD obec = CurrentLexikonCode(ListObce);
  // Without a municipality the lists are emptied and the lexicon is not asked.
  FillLexikonList(ListKU, obec ? KatastralniUzemiOf(*lexikon_, obec) : std::vector<LexikonPair>{});
  FillLexikonList(ListCastiObce, obec ? CastiObceOf(*lexikon_, obec) : std::vector<LexikonPair>{});
  KUChosen();
}

void TFLexikon::KUChosen() {
  shownKU_ = CurrentLexikonCode(ListKU);
  ShowDetails();
}

void TFLexikon::ShowDetails() {
  ButtonVybrat->setEnabled(shownKU_ != 0);
  if (shownKU_ == 0) {
    LabelUdaje->clear();
    return;
  }
  // Selected anew on each call, since other methods may have moved the shared object to another
  // area or date.
  lexikon_->SelectKU(shownKU_);
  BYTE kraj = 0, okres = 0;
  DWORD obec = 0, pocet = 0;
  LONG psc = 0;
  double cena = 0;
  AnsiString nazevKraje, nazevOkresu, nazevObce, nazevKU;
  lexikon_->get_KodKraje(&kraj);
  lexikon_->get_KodOkresu(&okres);
  lexikon_->get_KodObce(&obec);
  lexikon_->get_PSC(&psc);
  lexikon_->get_PocetObyvatel(&pocet);
  LONG counted = 0;
  lexikon_->get_DatumPoctuObyvatel(&counted);
  lexikon_->get_PrumCenaZem(&cena);
  lexikon_->get_NazevKraje(&nazevKraje);
  lexikon_->get_NazevOkresu(&nazevOkresu);
  lexikon_->get_NazevObce(&nazevObce);
  lexikon_->get_NazevKU(&nazevKU);
  // All three places are filled by one arg call, so a "%1" inside a name would not be taken for a
  // place. The names are escaped because the label reads the text as HTML.
  const QString row = QStringLiteral("<tr><td>%1</td><td><b>%2</b></td><td>%3</td></tr>");
  QString text = QStringLiteral("<table cellspacing=\"2\">");
  text += row.arg(QStringLiteral("Kraj:"), AnsiToQString(nazevKraje).toHtmlEscaped(),
                  QStringLiteral("kód %1").arg(kraj));
  text += row.arg(QStringLiteral("Okres:"), AnsiToQString(nazevOkresu).toHtmlEscaped(),
                  QStringLiteral("kód %1").arg(okres));
  text += row.arg(QStringLiteral("Obec:"), AnsiToQString(nazevObce).toHtmlEscaped(),
                  QStringLiteral("kód %1").arg(obec));
  text += row.arg(QStringLiteral("Katastrální území:"), AnsiToQString(nazevKU).toHtmlEscaped(),
                  QStringLiteral("kód %1").arg(shownKU_));
  text += row.arg(QStringLiteral("PSČ:"), PostalCodeText(psc), QString());
  // What the data do not give stays empty rather than reading as a zero. A figure is that of the
  // day it was counted for (31 December of its year), not of the day the window shows.
  const bool populationKnown = pocet != 0 && counted != 0;
  text += row.arg(QStringLiteral("Počet obyvatel:"), populationKnown ? GroupedThousands(pocet) : QString(),
                  populationKnown
                      ? QStringLiteral("k %1").arg(kLexikonDayZero.addDays(counted).toString(QStringLiteral("d.M.yyyy")))
                      : QString());
  text += row.arg(QStringLiteral("Průměrná cena zemědělské půdy:"),
                  cena > 0 ? QString::number(cena, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(',')) : QString(),
                  cena > 0 ? QStringLiteral("Kč/m²") : QString());
  text += QStringLiteral("</table>");
  LabelUdaje->setText(text);
}
