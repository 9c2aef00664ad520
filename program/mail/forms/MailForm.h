#pragma once

#include "framework/controls/KXForm.h"
#include "platform/rtl/text/AnsiString.h"

#include <QStringList>

#include <functional>
#include <vector>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

// The program's e-mail composer ("Elektronická pošta"): the sender line, the recipient, the
// copy, the attachments, the subject and the text of one message; "Odeslat e-mail" checks the
// addresses and hands the message to the sending window.
class TFMail : public TKXForm {
  Q_OBJECT

 public:
  enum SendingState { msComposing = 0, msFailed = 2, msSent = 3 };

  explicit TFMail(QWidget* owner = nullptr);
  ~TFMail() override;

  void InitMessage(const AnsiString& recipient, const AnsiString& copy, const AnsiString& body,
                   const AnsiString& attachments, const AnsiString& subject);
  // 1 when the path was listed already (it is not added again), else 0.
  int AddAttachment(const AnsiString& path);

  void SendEmailClick();
  void AddButtonClick();
  void DelButtonClick();
  void KXListView1SelectItem();
  void CancelEmailClick();

  SendingState State() const { return state_; }
  AnsiString SenderText() const;
  AnsiString RecipientText() const;
  AnsiString CopyText() const;
  AnsiString SubjectText() const;
  AnsiString BodyText() const;
  std::vector<AnsiString> AttachmentPaths() const;

  QLineEdit* KXStringEdit1;  // "Od:"
  QLineEdit* KXStringEdit2;  // "Komu:"
  QLineEdit* KXStringEdit3;  // "Kopie:"
  QTreeWidget* KXListView1;  // "Přílohy"
  QPushButton* AddButton;
  QPushButton* DelButton;
  QLineEdit* KXStringEdit4;  // "Předmět:"
  QPlainTextEdit* KXRichText1;
  QPushButton* SendEmail;
  QPushButton* CancelEmail;

 private:
  void FormCloseQuery(bool& canClose);
  void BuildLayout();

  SendingState state_ = msComposing;
};

// The composer on screen while it is open; null otherwise.
extern TFMail* WMail;

// Chooses files to attach (the dialog "Otevřít soubor" in the folder given); tests install
// their own. An empty chooser restores the dialog.
using AttachmentChooser = std::function<QStringList(QWidget* parent, const QString& folder)>;
AttachmentChooser SetAttachmentChooser(AttachmentChooser chooser);

// Creates the composer for the request, shows it modally and returns its modal result.
struct TMailRequest;
int RunMailComposer(const TMailRequest& request);

// Makes the program's e-mail dispatcher open this composer.
void InstallMailComposer();
