/*
 * Builds the automation dialog, fills its two seconds fields from the stored settings each time
 * the program shows it, and starts the automatic draw only when both fields pass. The dialog
 * filters its fields' events: Return or Enter moves the focus on, and leaving a field checks that
 * it holds a number. Starting trims and checks each field again against the full range, stores it,
 * accepts the dialog and only then hands both times in milliseconds to the controller, the return
 * delay first and the display time second.
 */
#include "draw/windows/Autom.h"

#include "draw/TirageController.h"
#include "platform/Notices.h"
#include "shell/MsgLang.h"
#include "shell/Services.h"
#include "shell/Settings.h"
#include "shell/windows/Captions.h"
#include "texts/Autom.h"
#include "texts/Common.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

TfrmAutom::TfrmAutom(ShellServices& services, draw::TirageController& controller, QWidget* parent)
    : QDialog(parent), services_(services), controller_(controller) {
  setObjectName(QStringLiteral("frmAutom"));
  setWindowFlag(Qt::WindowStaysOnTopHint);
  Label1 = new QLabel(this);
  Label2 = new QLabel(this);
  Label3 = new QLabel(this);
  Label4 = new QLabel(this);
  Label5 = new QLabel(this);
  EdtTpsAffichage = new QLineEdit(this);
  EdtTpsAffichRetour = new QLineEdit(this);
  btn1 = new QPushButton(this);
  btn2 = new QPushButton(this);

  // Whole or decimal seconds: digits, "," and "." only, three characters at most.
  const QRegularExpression seconds(QStringLiteral("[0-9.,]*"));
  // With the dialog as their event filter, it sees each key and each focus loss before the field
  // does; the validator lets only digits, points and commas in.
  for (QLineEdit* field : {EdtTpsAffichage, EdtTpsAffichRetour}) {
    field->setMaxLength(3);
    field->setFixedWidth(48);
    field->setValidator(new QRegularExpressionValidator(seconds, field));
    field->installEventFilter(this);
  }
  for (QLabel* label : {Label2, Label4, Label5})
    label->setWordWrap(true);

  auto* times = new QGridLayout;
  times->addWidget(Label1, 0, 0);
  times->addWidget(EdtTpsAffichage, 0, 1);
  times->addWidget(Label2, 1, 0, 1, 2);
  times->addWidget(Label3, 2, 0);
  times->addWidget(EdtTpsAffichRetour, 2, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(btn1, 1);
  buttons->addWidget(btn2);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(times);
  layout->addWidget(Label4);
  layout->addWidget(Label5);
  layout->addLayout(buttons);
  // SetFixedSize makes the dialog take the size its layout asks for, so the organiser cannot
  // resize it.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  connect(btn1, &QPushButton::clicked, this, &TfrmAutom::btn1Click);
  connect(btn2, &QPushButton::clicked, this, &QDialog::reject);
  MajCaptionNv();
}

void TfrmAutom::MajCaptionNv() {
  setWindowTitle(services_.text(texts::AutoDrawTitle));
  const Caption captions[] = {
      {Label1, texts::FullScreenNumberDuration},
      {Label2, texts::OnlyWithFullScreenDisplay},
      {Label3, texts::ReturnToDrawScreenDelay},
      {Label4, texts::AnimationOffInAutoMode},
      {Label5, texts::AutoDrawCanBeSuspended},
      {btn1, texts::StartResumeAutomation},
      {btn2, texts::AutoDrawExit},
  };
  applyCaptions(services_, captions);
}

void TfrmAutom::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Only a show the program asks for reloads the captions and the stored times; a spontaneous show
  // from the window system keeps what was typed.
  if (!event->spontaneous()) FormShow();
}

void TfrmAutom::FormShow() {
  MajCaptionNv();
  EdtTpsAffichage->setText(shell::settings::AutoDisplaySeconds.read());
  EdtTpsAffichRetour->setText(shell::settings::AutoReturnSeconds.read());
}

bool TfrmAutom::eventFilter(QObject* watched, QEvent* event) {
  auto* field = qobject_cast<QLineEdit*>(watched);
  if (field && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    // Returning true stops Return or Enter here, so it moves to the next control instead of
    // reaching the dialog.
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      focusNextChild();
      return true;
    }
  } else if (field && event->type() == QEvent::FocusOut) {
    // The check's result is not used here, and the focus loss still goes on to the base filter and
    // the field.
    VerifChamp(field);
  }
  return QDialog::eventFilter(watched, event);
}

bool TfrmAutom::VerifChamp(QLineEdit* field) {
  // An empty field passes, and so does any text checkAutoSeconds reads as a number; the range is
  // enforced only by storedSeconds when starting.
  if (field->text().isEmpty() || draw::checkAutoSeconds(field->text()) != draw::SecondsCheck::NotNumber)
    return true;
  MsgDlgLng(services_.text(texts::ProgramTitle), services_.text(texts::ValidationFailedCheckEntries),
            platform::mtError, {platform::mbOK});
  // The refused text is cleared and the focus put back, so the organiser types again in the same
  // field.
  field->clear();
  field->setFocus();
  return false;
}

bool TfrmAutom::storedSeconds(QLineEdit* field, const shell::settings::Text& setting, int* milliseconds) {
  // The trimmed text goes back into the field, so what is checked, shown and stored is the same
  // text.
  field->setText(field->text().trimmed());
  // Only Ok passes; the pointer tells checkAutoSeconds where to put the milliseconds.
  if (draw::checkAutoSeconds(field->text(), milliseconds) != draw::SecondsCheck::Ok) {
    // This message is French in both interfaces.
    platform::notices().showMessage(QStringLiteral("Le nombre doit être compris entre 1 et 200 (secondes)."));
    field->setFocus();
    return false;
  }
  // The setting keeps the trimmed text, not the milliseconds.
  setting.write(field->text());
  return true;
}

void TfrmAutom::btn1Click() {
  int displayMs = 0;
  int intervalMs = 0;
  // Short-circuit order: a refused display field stops before the return field is looked at, while
  // a refused return field leaves the display field already stored.
  if (!storedSeconds(EdtTpsAffichage, shell::settings::AutoDisplaySeconds, &displayMs) ||
      !storedSeconds(EdtTpsAffichRetour, shell::settings::AutoReturnSeconds, &intervalMs))
    return;
  // The dialog is accepted before the controller starts; a refused field returned earlier and left
  // it open.
  accept();
  controller_.startAutomatic(intervalMs, displayMs);
}
