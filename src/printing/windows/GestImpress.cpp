/*
 * Lets the organiser pick a game and a list kind, either cards out of play or cards in play with
 * their holder. It then shows that list in a TMainForm print window. Each program-initiated show
 * refills the game list and restores the saved game position. Button1Click loads the lines under
 * the code "Editee" or "Jeu" and passes them to EnvoiTab. It closes this dialog before showing the
 * print window.
 */
#include "printing/windows/GestImpress.h"

#include "platform/Paths.h"
#include "platform/windows/ChoiceOnly.h"
#include "printing/CardLists.h"
#include "printing/windows/ImpMain.h"
#include "shell/Services.h"
#include "shell/Settings.h"
#include "shell/windows/Captions.h"
#include "texts/GestImpress.h"
#include "texts/ReeditCart.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include <memory>

TfrmImpress::TfrmImpress(ShellServices& services, QWidget* parent)
    : QDialog(parent), showPrintWindow([](TMainForm& form) { form.exec(); }), services_(services) {
  setObjectName(QStringLiteral("frmImpress"));
  ComboBox1 = new QComboBox;
  GroupBox1 = new QGroupBox;
  RadioButton1 = new QRadioButton;
  RadioButton2 = new QRadioButton;
  Button1 = new QPushButton;
  Button2 = new QPushButton;
  StatusBar1 = new QLabel;
  StatusBar1->setFrameShape(QFrame::StyledPanel);
  auto* choices = new QVBoxLayout(GroupBox1);
  choices->addWidget(RadioButton1);
  choices->addWidget(RadioButton2);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(Button1);
  buttons->addWidget(Button2);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(ComboBox1);
  layout->addWidget(GroupBox1);
  layout->addStretch();
  layout->addLayout(buttons);
  layout->addWidget(StatusBar1);
  resize(440, 260);
  refuseTyping(ComboBox1);
  connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
  connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
  MajCaptionNv();
}

void TfrmImpress::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!event->spontaneous()) FormShow();
}

void TfrmImpress::MajCaptionNv() {
  setWindowTitle(services_.text(texts::ListsPrintTitle));
  const Caption captions[] = {
      {GroupBox1, texts::ListsPrintChoices},
      {RadioButton1, texts::ListsOutOfPlayCards},
      {RadioButton2, texts::ListsInPlayCardsWithPlayer},
      {Button1, texts::ListsPreview},
      {Button2, texts::ListsQuit},
  };
  applyCaptions(services_, captions);
}

// With no games folder set, two fixed placeholder entries are listed instead of games.
void TfrmImpress::FormShow() {
  MajCaptionNv();
  ComboBox1->clear();
  if (shell::settings::GamesFolder.read().trimmed().isEmpty())
    ComboBox1->addItems({QStringLiteral("Images indisponibles"), QStringLiteral("Créez un répertoire ...")});
  else
    ComboBox1->addItems(printing::cardListGames(services_.gamesFolder()));
  // The saved position is clamped at 0 from below. With 3 games, position -1 selects the first,
  // and position 5 selects none and shows the status message.
  const int position = shell::settings::CurrentGame.read();
  // A position past the end of the list selects nothing, and the status bar says so.
  ComboBox1->setCurrentIndex(position < ComboBox1->count() ? std::max(0, position) : -1);
  StatusBar1->setText(ComboBox1->currentIndex() < 0 ? services_.text(texts::ReprintCreateGameFirst)
                                                    : QString());
  // Out-of-play cards are the default choice.
  if (!RadioButton1->isChecked() && !RadioButton2->isChecked()) RadioButton1->setChecked(true);
}

// The form is parented to this dialog's parent because this dialog closes before the print window
// shows. The form lives only until this method returns, so showPrintWindow must be done with it by
// then.
void TfrmImpress::Button1Click() {
  if (!RadioButton1->isChecked() && !RadioButton2->isChecked()) return;
  const bool inPlay = RadioButton2->isChecked();
  const QString path = services_.gamesFolder() + ComboBox1->currentText();
  const QString code = inPlay ? QStringLiteral("Jeu") : QStringLiteral("Editee");
  // An unreadable game ends the preview silently.
  const auto lines = ComboBox1->currentIndex() < 0 ? std::optional<QStringList>(QStringList())
                                                   : printing::ChargtTSL(path, code);
  if (!lines) return;
  auto form = std::make_unique<TMainForm>(services_, parentWidget());
  // The list code picks which cards the layout prints, and the heading joins the list's title text
  // to the game path.
  form->EnvoiTab(nullptr, *lines, code,
                 services_.text(inPlay ? texts::ListsCardsInPlayFor : texts::ListsCardsPrintedFor) + path);
  close();
  showPrintWindow(*form);
}
