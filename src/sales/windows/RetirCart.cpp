/*
 * Runs the withdrawal dialog: a game is chosen, its cards in play are listed, and the ones picked
 * by clicking, by range or by series are taken back out of play after a confirmation. ITG holds
 * the card entries behind ListBox1's rows; ChargtLB fills both, and after a release the cards
 * written leave both, so the list is not reread. FormShow runs on the first show only, applying
 * the captions and loading the first game.
 */
#include "sales/windows/RetirCart.h"

#include "platform/Notices.h"
#include "platform/windows/ChoiceOnly.h"
#include "platform/windows/ListRows.h"
#include "platform/windows/MainButton.h"
#include "printing/windows/CardSelectionInputs.h"
#include "sales/GameCards.h"
#include "sales/windows/SalesWindow.h"
#include "shell/MsgLang.h"
#include "shell/Services.h"
#include "shell/windows/Captions.h"
#include "texts/Common.h"
#include "texts/Echange.h"
#include "texts/Principal.h"
#include "texts/RetirCart.h"

#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSet>
#include <QVBoxLayout>

using sales::windows::infoBox;

TfrmRetir::TfrmRetir(ShellServices& services, QWidget* parent) : QDialog(parent), services_(services) {
  setObjectName("frmRetir");
  GroupBox1 = new QGroupBox;
  ComboBox1 = new QComboBox;
  refuseTyping(ComboBox1);
  (new QVBoxLayout(GroupBox1))->addWidget(ComboBox1);

  GroupBox2 = new QGroupBox;
  gbl = new QGroupBox;
  ListBox1 = new QListWidget;
  // Each click toggles one card without Ctrl, so several can be withdrawn together.
  ListBox1->setSelectionMode(QAbstractItemView::MultiSelection);
  ListBox1->setUniformItemSizes(true);
  (new QVBoxLayout(gbl))->addWidget(ListBox1);
  (new QVBoxLayout(GroupBox2))->addWidget(gbl);

  GroupBox3 = new QGroupBox;
  Label1 = new QLabel;
  Label2 = new QLabel;
  Label3 = new QLabel;
  Edit1 = new QLineEdit;
  Edit2 = new QLineEdit;
  Edit11 = new QLineEdit;
  Edit1->setMaxLength(10);
  Edit2->setMaxLength(10);
  Edit11->setMaxLength(5000);
  Button4 = new QPushButton;
  auto* fields = new QGridLayout(GroupBox3);
  fields->addWidget(Label1, 0, 0);
  fields->addWidget(Edit1, 0, 1);
  fields->addWidget(Label2, 1, 0);
  fields->addWidget(Edit2, 1, 1);
  fields->addWidget(Label3, 2, 0);
  fields->addWidget(Edit11, 2, 1);
  fields->addWidget(Button4, 3, 1, Qt::AlignRight);
  fields->setRowStretch(4, 1);
  Button1 = platform::mainButton(44);

  auto* right = new QVBoxLayout;
  right->addWidget(GroupBox1);
  right->addWidget(GroupBox3, 1);
  right->addWidget(Button1);
  auto* layout = new QHBoxLayout(this);
  layout->addWidget(GroupBox2, 1);
  layout->addLayout(right, 1);
  resize(760, 560);

  // Ties the range and series fields to the list's selection; its callback refreshes the count.
  inputs_ = new CardSelectionInputs(Edit1, Edit2, Edit11, ListBox1, [this] { showCount(); });
  connect(ComboBox1, &QComboBox::activated, this, [this] { ComboBox1Change(); });
  // The count follows the selection whatever changed it, a click or the inputs.
  platform::followRows(ListBox1, platform::ListFollows::Selection, [this] { showCount(); });
  connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
  connect(Button4, &QPushButton::clicked, this,
          [this] { platform::notices().showMessage(services_.text(texts::CardSelectionExamples)); });
}

void TfrmRetir::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // FormShow sets opened_, so later shows keep the window as it was.
  if (!opened_) FormShow();
}

// The game file path: the games folder string followed directly by the combo's text.
QString TfrmRetir::nomf() const { return services_.gamesFolder() + ComboBox1->currentText(); }

void TfrmRetir::FormShow() {
  opened_ = true;
  const Caption captions[] = {
      {this, texts::WithdrawalTitle},
      {GroupBox1, texts::WithdrawalGameConcerned},
      {GroupBox2, texts::WithdrawalInGameCards},
      {gbl, texts::WithdrawalCards},
      {GroupBox3, texts::WithdrawalInterval},
      {Label1, texts::WithdrawalFromNumber},
      {Label2, texts::WithdrawalToNumber},
      {Label3, texts::WithdrawalSeries},
      {Button4, texts::WithdrawalHelp},
      {Button1, texts::WithdrawalRemoveSelected},
  };
  applyCaptions(services_, captions);
  if (sales::windows::fillGames(services_, ComboBox1)) ComboBox1Change();
}

// Enabling or disabling always clears the three fields as well.
void TfrmRetir::enableFields(bool enabled) {
  for (QLineEdit* edit : {Edit1, Edit2, Edit11}) {
    edit->setEnabled(enabled);
    edit->clear();
  }
}

void TfrmRetir::ComboBox1Change() {
  // A game change clears the list, ITG and the fields before anything is read.
  ListBox1->clear();
  ITG.clear();
  enableFields(true);
  // With no file for the chosen game, the combo returns to its first entry and the list stays
  // empty; that entry's cards are not loaded here.
  if (!QFileInfo::exists(nomf())) {
    if (ComboBox1->count() > 0) ComboBox1->setCurrentIndex(0);
    platform::notices().showMessage(services_.text(texts::WithdrawalCheckGameCreated));
    return;
  }
  ChargtLB();
  // When the game has no card in play, two warnings are shown and the fields stay disabled until
  // another game is chosen.
  if (ITG.isEmpty()) {
    platform::notices().showMessage(services_.text(texts::WithdrawalNoCardForGame) +
                                    ComboBox1->currentText() +
                                    services_.text(texts::StartByCreatingCardsSuffix));
    platform::notices().messageBox(services_.text(texts::WithdrawalCheckAvailableCards) + u'\n' +
                                       services_.text(texts::WithdrawalClickCreatePrint),
                                   services_.text(texts::NoteTitle), platform::NoticeIcon::Warning);
    enableFields(false);
  }
}

void TfrmRetir::ChargtLB() {
  // ComboBox1Change clears ITG before this call; ITG and the list rows must match, as
  // selectedEntries and updateRows take both.
  sales::ChargtLB(nomf(), games::CardState::InPlay, ITG);
  sales::windows::showCards(ListBox1, ITG);
}

void TfrmRetir::VerActSL() { inputs_->VerActSL(); }

QStringList TfrmRetir::selectedCards() const { return sales::windows::selectedEntries(ListBox1, ITG); }

void TfrmRetir::showCount() { sales::windows::showSelectionCount(services_, gbl, ListBox1); }

void TfrmRetir::Button1Click() {
  // Checks stop at the first failure: the game file, then at least one selected card.
  if (!QFileInfo::exists(nomf()))
    return infoBox(services_, {texts::GameDatabaseFileMissing, texts::RestartOrReinstallProgram});
  const QStringList cards = selectedCards();
  if (cards.isEmpty()) return infoBox(services_, {texts::NoCardSelected, texts::SelectOneOrMoreCards});
  // The question gives the count of selected cards: four selected cards put 4 between its two
  // texts.
  if (MsgDlgLng(services_.text(texts::ProgramTitle),
                services_.text(texts::WithdrawalQuestionStart) + QString::number(cards.size()) +
                    services_.text(texts::WithdrawalQuestionEnd),
                platform::mtCustom, {platform::mbYes, platform::mbNo}) == platform::mrYes) {
    const sales::CardWrite result = sales::releaseCards(nomf(), cards);
    if (!result.ok())
      sales::windows::infoBoxText(services_, sales::windows::cardWriteFailure(services_, result));
    // The cards taken out of play leave the list row by row, the others stay as they are.
    const QSet<QString> gone(result.written.begin(), result.written.end());
    ITG.removeIf([&gone](const QString& card) { return gone.contains(card); });
    platform::updateRows(ListBox1, ITG);
  }
  // The selection is cleared after the question whatever the answer, so a No also drops it.
  ListBox1->clearSelection();
  showCount();
}
