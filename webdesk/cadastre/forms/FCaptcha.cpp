/*
 * Shows the picture to be read in a fixed-size modal dialog and hands the typed text to the
 * cadastre form. The form makes the dialog on first need, gives it a picture through LoadCaptcha
 * and then runs it with exec. Button1Click writes the text into the form's CaptchaCode before it
 * closes the dialog, so the code is in place when exec returns.
 */
#include "webdesk/cadastre/forms/FCaptcha.h"

#include "platform/rtl/files/Stream.h"
#include "webdesk/WebDeskState.h"
#include "webdesk/cadastre/forms/FWebDeskKN.h"
#include "platform/vcl/LineBoxCapacity.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// A CAPTCHA picture is a small strip; anything larger is not one.
constexpr int kCaptchaLargestSide = 2000;

}  // namespace

TFCaptcha::TFCaptcha() : QDialog(nullptr) {
  setObjectName(QStringLiteral("FCaptcha"));
  setWindowTitle(QStringLiteral("CAPTCHA ověření"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  MSGPanel = new QWidget(this);
  MSGPanel->setObjectName(QStringLiteral("MSGPanel"));
  layout->addWidget(MSGPanel);
  auto* column = new QVBoxLayout(MSGPanel);
  column->setContentsMargins(17, 6, 17, 6);
  column->setSpacing(4);
  CaptchaImage = new QLabel(MSGPanel);
  CaptchaImage->setObjectName(QStringLiteral("CaptchaImage"));
  CaptchaImage->setFixedSize(360, 100);
  // The picture is stretched to the label's 360 x 100, so its own size never moves the layout.
  CaptchaImage->setScaledContents(true);
  Label1 = new QLabel(QStringLiteral("Zadejte kód z obrázku:"), MSGPanel);
  Label1->setObjectName(QStringLiteral("Label1"));
  auto* row = new QHBoxLayout;
  CaptchaEdit = new QLineEdit(MSGPanel);
  KeepWithin(CaptchaEdit);
  CaptchaEdit->setObjectName(QStringLiteral("CaptchaEdit"));
  Button1 = new QPushButton(QStringLiteral("Pokračovat"), MSGPanel);
  Button1->setObjectName(QStringLiteral("Button1"));
  Button1->setDefault(true);
  row->addWidget(CaptchaEdit, 1);
  row->addWidget(Button1);
  column->addWidget(CaptchaImage, 0, Qt::AlignHCenter);
  column->addWidget(Label1);
  column->addLayout(row);
  setFixedSize(394, 170);
  // Enter in the code box reaches the default button, which alone hands the code over.
  connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
}

TFCaptcha::~TFCaptcha() {
  // Cleared only when it still points here; the form then makes a new dialog on the next use.
  if (FCaptcha == this) FCaptcha = nullptr;
}

int TFCaptcha::LoadCaptcha(TMemoryStream* stream) {
  if (!stream) return 0;
  stream->SetPosition(0);
  // A copy of the stream's bytes; the buffer refers to it, so it must outlive the reader.
  QByteArray bytes(stream->Memory(), qsizetype(stream->GetSize()));
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::ReadOnly);
  // The content decides the format, whatever the server called it.
  QImageReader reader(&buffer);
  reader.setDecideFormatFromContent(true);
  // The announced size lets a picture 2001 wide be refused before decoding. A format that
  // announces none gives -1 x -1 and passes, so the decoded picture is measured again.
  const QSize announced = reader.size();
  if (announced.width() > kCaptchaLargestSide || announced.height() > kCaptchaLargestSide) return -1;
  const QImage picture = reader.read();
  if (picture.isNull() || picture.width() > kCaptchaLargestSide || picture.height() > kCaptchaLargestSide) return -1;
  // Reached only with an accepted picture: a refused one leaves the old picture and the typed text
  // as they were.
  CaptchaImage->setPixmap(QPixmap::fromImage(picture));
  CaptchaEdit->clear();
  CaptchaEdit->setFocus();
  return 0;
}

void TFCaptcha::Button1Click() {
  if (FWebDeskKN) FWebDeskKN->CaptchaCode = CaptchaEdit->text();
  accept();
}
