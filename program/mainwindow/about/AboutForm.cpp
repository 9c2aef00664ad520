/*
 * Builds the about box and fills it from the running version and the user's options. The
 * constructor lays out the widgets and then calls FormCreate, which writes into the labels just
 * made. The component versions are not asked at that point: the check box triggers the first
 * listing, and versionsListed_ keeps later checks from repeating it. Hiding the list leaves its
 * rows in place for the next time.
 */
#include "AboutForm.h"

#include "framework/controls/MessageWindow.h"
#include "core/TaxaroVersion.h"
#include "core/data/KXDataObject.h"
#include "appraisal/document/common/ContactFormatting.h"
#include "appraisal/document/options/OptionGroups.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// The maker's details; the authors are not named.
constexpr const char* kMakerLines[] = {
    "Corvina-Ard software s.r.o.",
    "e-mail: <a href=\"mailto:podpora@corvina-ard.cz\">podpora@corvina-ard.cz</a>",
    "web: <a href=\"https://www.corvina-ard.cz\">www.corvina-ard.cz</a>",
};

// pointsMore is added to the label's default size, so the headings grow with the system font.
// QLabel recognises rich text by itself, which is why the tags in the captions work.
QLabel* AboutLabel(QWidget* owner, const char* cp1250, int pointsMore = 0, bool bold = false) {
  auto* label = new QLabel(AnsiToQString(cp1250), owner);
  QFont font = label->font();
  font.setPointSize(font.pointSize() + pointsMore);
  font.setBold(bold);
  label->setFont(font);
  return label;
}

QFrame* Line(QWidget* owner) {
  auto* line = new QFrame(owner);
  line->setFrameShape(QFrame::HLine);
  line->setFrameShadow(QFrame::Sunken);
  return line;
}

}  // namespace

TFAbout::TFAbout(QWidget* owner) : TModalForm(owner) {
  setWindowTitle(AnsiToQString("O aplikaci Taxaro"_cp));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(14, 12, 14, 12);

  auto* head = new QHBoxLayout;
  auto* picture = new QLabel(this);
  picture->setObjectName("Image1");
  // The picture follows the application's window icon; an icon with no picture set leaves the
  // label empty.
  picture->setPixmap(QApplication::windowIcon().pixmap(64, 64));
  head->addWidget(picture, 0, Qt::AlignTop);
  auto* title = new QVBoxLayout;
  title->addWidget(AboutLabel(this, "Taxaro<sup>®</sup>"_cp, 14, true));
  title->addWidget(AboutLabel(this, "Software pro oceňování nemovitostí"_cp, 1));
  auto* version = new QHBoxLayout;
  version->addWidget(AboutLabel(this, "verze:"));
  Label4 = AboutLabel(this, "", 0, true);
  version->addWidget(Label4);
  version->addStretch();
  title->addLayout(version);
  head->addLayout(title, 1);
  layout->addLayout(head);
  layout->addWidget(Line(this));

  auto* details = new QGridLayout;
  details->setColumnStretch(1, 1);
  details->addWidget(AboutLabel(this, "softwarová firma"_cp), 0, 0, Qt::AlignTop);
  auto* maker = new QVBoxLayout;
  for (const char* line : kMakerLines) {
    QLabel* label = AboutLabel(this, line);
    // Without this a click on a link would only emit a signal instead of opening the mail program
    // or the browser.
    label->setOpenExternalLinks(true);
    maker->addWidget(label);
  }
  details->addLayout(maker, 0, 1);
  details->addWidget(AboutLabel(this, "licence pro"), 1, 0, Qt::AlignTop);
  auto* appraiser = new QVBoxLayout;
  KXLabel15 = AboutLabel(this, "", 0, true);
  KXLabel16 = AboutLabel(this, "");
  KXLabel17 = AboutLabel(this, "");
  for (QLabel* label : {KXLabel15, KXLabel16, KXLabel17}) appraiser->addWidget(label);
  details->addLayout(appraiser, 1, 1);
  layout->addLayout(details);
  layout->addWidget(Line(this));

  KXCheckBox1 = new QCheckBox(AnsiToQString("Podrobnosti o verzích"_cp), this);
  layout->addWidget(KXCheckBox1);
  KXListView1 = new QTreeWidget(this);
  KXListView1->setColumnCount(2);
  KXListView1->setHeaderLabels({"modul:", "verze:"});
  KXListView1->setRootIsDecorated(false);
  KXListView1->setSelectionBehavior(QAbstractItemView::SelectRows);
  KXListView1->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
  KXListView1->setMinimumHeight(120);
  KXListView1->hide();
  layout->addWidget(KXListView1);

  KXButton1 = new QPushButton("OK", this);
  KXButton1->setDefault(true);
  layout->addWidget(KXButton1, 0, Qt::AlignRight);
  // Ties the window to its size hint: it grows when the versions list is shown, shrinks when it is
  // hidden, and cannot be resized by the user.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  connect(KXButton1, &QPushButton::clicked, this, &TFAbout::KXButton1Click);
  connect(KXCheckBox1, &QCheckBox::toggled, this, &TFAbout::KXCheckBox1ChangeData);
  // Must follow the creation of all the labels, because it writes into them.
  FormCreate();
  KXButton1->setFocus();
}

// Without an appraiser in the options the three licence labels keep their empty text and only the
// version is filled in.
void TFAbout::FormCreate() {
  Label4->setText(AnsiToQString(RunningVersion().ToString()));
  TKXDataObject* appraiser = OptionGroup(ogUser)->GetDataObject("Znalec");
  if (!appraiser) return;
  KXLabel15->setText(AnsiToQString(FormatClientName(appraiser)));
  KXLabel16->setText(AnsiToQString(FormatStreetLine(appraiser)));
  KXLabel17->setText(AnsiToQString(FormatPostalTownLine(appraiser)));
}

void TFAbout::KXButton1Click() { EndWith(1); }

// The item joins the list through its parent. A missing component keeps its row, marked with a
// warning icon beside the text that stands in for its version.
void TFAbout::AddRow(const ComponentVersionRow& row) {
  auto* item = new QTreeWidgetItem(KXListView1, {AnsiToQString(row.Caption), AnsiToQString(row.Version)});
  if (row.Missing) item->setIcon(0, style()->standardIcon(QStyle::SP_MessageBoxWarning));
}

void TFAbout::KXCheckBox1ChangeData() {
  if (!KXCheckBox1->isChecked()) {
    HideVersions();
    return;
  }
  // Stored before the listing, so the choice is kept even if asking for the versions fails.
  OptionGroup(ogProgram)->SetBool("Show version", true);
  // If the listing throws, versionsListed_ stays false, so checking the box again makes another
  // attempt. The list is shown in either case, with the rows added before the failure.
  if (!versionsListed_) {
    try {
      ListComponents();
    } catch (const std::exception&) {
      ShowMessageBox("Nastala chyba při zjišťování verzí jednotlivých komponent!"_cp, "Upozornění"_cp, MB_ICONWARNING);
    }
  }
  KXListView1->show();
}

// The message window is a local object, so it goes away on return and also when an exception
// leaves the method.
void TFAbout::ListComponents() {
  MessageWindow asking("Zjišťují se verze jednotlivých komponent ..."_cp);
  asking.Show();
  // Removes what a failed attempt left behind; otherwise the package row, added before the
  // components are asked, would appear twice.
  KXListView1->clear();
  AddRow(PackageVersionRow());
  for (const ComponentVersionRow& row : ComponentVersionRows(Sources)) AddRow(row);
  // Set last, so that only a complete listing counts as done.
  versionsListed_ = true;
}

void TFAbout::HideVersions() {
  KXListView1->hide();
  OptionGroup(ogProgram)->SetBool("Show version", false);
}
