/*
 * Runs the sheets window of one game. The combo picks the game file, and ChargtLB reads that
 * file's sheets into sheets_ and fills the available and distributed lists. The two status radios
 * switch which list and which buttons are shown. Distributing (Button1) and excluding (Button3)
 * turn the selected sheets into cards with sales::sheetCards, write them to the game file and
 * reload the lists. Both print buttons, and a distribution answered Yes, lay the cards out in a
 * TMainForm that is handed to presentPrint. Captions and the first state are set once, on the
 * first show.
 */
#include "sales/windows/frmGestPlc.h"

#include "platform/Notices.h"
#include "platform/windows/ListRows.h"
#include "printing/CardPrintLines.h"
#include "printing/windows/ImpMain.h"
#include "sales/windows/SalesWindow.h"
#include "shell/MsgLang.h"
#include "shell/Services.h"
#include "shell/windows/Captions.h"
#include "texts/Common.h"
#include "texts/ZFrmVisual.h"
#include "texts/frmGestPlc.h"

#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

using sales::windows::infoBox;

TfrmGstPlc::TfrmGstPlc(ShellServices& services, QWidget* parent) : QDialog(parent), services_(services) {
  setObjectName("frmGstPlc");
  // By default the print window is run modally and returns when it closes; the window passed in
  // lives only for that call.
  presentPrint = [](TMainForm& window) { window.exec(); };
  QHBoxLayout* top = sales::windows::gameRow(Lbl1, ComboBox1);

  GroupBox1 = new QGroupBox;
  RadioButton1 = new QRadioButton;
  RadioButton2 = new QRadioButton;
  auto* status = new QHBoxLayout(GroupBox1);
  status->addWidget(RadioButton1);
  status->addWidget(RadioButton2);
  GroupBox2 = new QGroupBox;
  ListBox1 = new QListWidget;
  ListBox2 = new QListWidget;
  for (QListWidget* list : {ListBox1, ListBox2}) {
    // Several sheets can be picked at once; selectedSheets takes the text of every selected row.
    list->setSelectionMode(QAbstractItemView::MultiSelection);
    list->setUniformItemSizes(true);
  }
  Button1 = new QPushButton;
  Button2 = new QPushButton;
  Button3 = new QPushButton;
  Button4 = new QPushButton;
  auto* listButtons = new QHBoxLayout;
  for (QPushButton* button : {Button1, Button2, Button3, Button4})
    listButtons->addWidget(button);
  auto* boards = new QVBoxLayout(GroupBox2);
  boards->addWidget(ListBox1, 1);
  boards->addWidget(ListBox2, 1);
  boards->addLayout(listButtons);
  auto* left = new QVBoxLayout;
  left->addWidget(GroupBox1);
  left->addWidget(GroupBox2, 1);

  GroupBox3 = new QGroupBox;
  holderPanel = sales::windows::buildHolderPanel(GroupBox3, sales::windows::HolderWindow::Sheets);
  GroupBox4 = new QGroupBox;
  RbtnInfoCarteOUI = new QRadioButton;
  RbtnInfoCarteNON = new QRadioButton;
  Memo1 = new QLineEdit;
  Memo2 = new QLineEdit;
  // Each card text line is cut at 65 characters as it is typed.
  Memo1->setMaxLength(65);
  Memo2->setMaxLength(65);
  BtnEffacer = new QPushButton;
  auto* texts = new QGridLayout(GroupBox4);
  texts->addWidget(RbtnInfoCarteOUI, 0, 0);
  texts->addWidget(RbtnInfoCarteNON, 0, 1);
  texts->addWidget(BtnEffacer, 0, 2);
  texts->addWidget(Memo1, 1, 0, 1, 3);
  texts->addWidget(Memo2, 2, 0, 1, 3);

  Label1 = new QLabel;
  Label2 = new QLabel;
  Label10 = new QLabel;
  Label12 = new QLabel;
  Label14 = new QLabel;
  Label16 = new QLabel;
  Label15 = new QLabel;
  auto* help = new QVBoxLayout;
  for (QLabel* label : {Label1, Label2, Label10, Label12, Label14, Label16, Label15}) {
    label->setWordWrap(true);
    help->addWidget(label);
  }
  auto* right = new QVBoxLayout;
  right->addWidget(GroupBox3);
  right->addWidget(GroupBox4);
  right->addLayout(help);
  right->addStretch();

  auto* columns = new QHBoxLayout;
  columns->addLayout(left, 1);
  columns->addLayout(right, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addLayout(columns, 1);
  resize(980, 620);

  // Qt emits activated only on a user choice, so filling the combo in FormShow does not reload the
  // game through ComboBox1Change.
  connect(ComboBox1, &QComboBox::activated, this, [this] { ComboBox1Change(); });
  // Each status radio calls showMode with the state it stands for, which also sets the other radio
  // and swaps the visible list and buttons.
  connect(RadioButton1, &QRadioButton::clicked, this, [this] { showMode(true); });
  connect(RadioButton2, &QRadioButton::clicked, this, [this] { showMode(false); });
  connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
  connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
  connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
  connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
  // Clearing the texts leaves the yes/no choice as it is; distribution and Impression read the
  // radio, so Yes with empty memos still sends empty texts.
  connect(BtnEffacer, &QPushButton::clicked, this, [this] {
    Memo1->clear();
    Memo2->clear();
  });
}

void TfrmGstPlc::applyTexts() {
  // The window's title has its own text: the number it had in the older table is the main
  // window's home note.
  const Caption captions[] = {
      {this, texts::UniqueNumberSheetsTitle},
      {Label1, texts::ChooseSheetsHint},
      {Label2, texts::SheetHoldsSixCardsNote},
      {Label10, texts::SheetsPerGameNote},
      {Label12, texts::SheetInPlayIsDistributedNote},
      {Label14, texts::ExcludingSheetsNote},
      {Label16, texts::ExcludeTakesCardsOutNote},
      {Label15, texts::SheetTextsPrintOnCardsNote},
      {Lbl1, texts::SheetsGameConcerned},
      {GroupBox1, texts::SheetStatusGroup},
      {RadioButton1, texts::SheetsAvailable},
      {RadioButton2, texts::SheetsDistributedInPlay},
      {GroupBox2, texts::SheetListGroup},
      {Button1, texts::SheetsDistributeAssign},
      {Button2, texts::SheetsPrintOnly},
      {Button3, texts::SheetsExclude},
      {Button4, texts::SheetsPrint},
      {GroupBox3, texts::SheetsOptionalInfoGroup},
      {GroupBox4, texts::SheetsTextOnCardsGroup},
      {RbtnInfoCarteOUI, texts::SheetsYes},
      {RbtnInfoCarteNON, texts::SheetsNo},
      {BtnEffacer, texts::SheetsDelete},
  };
  // The holder panel's captions come from the table buildHolderPanel returned and are applied
  // after the window's own.
  applyCaptions(services_, captions);
  applyCaptions(services_, holderPanel.captions);
}

void TfrmGstPlc::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // FormShow runs on the first show only; a later show keeps the chosen game, the lists and the
  // typed fields.
  if (!opened_) FormShow();
}

QString TfrmGstPlc::nomf() const { return services_.gamesFolder() + ComboBox1->currentText(); }

// Passing true shows the available list with distribute and print-only; false shows the
// distributed list with exclude and print. A hidden list keeps its selection.
void TfrmGstPlc::showMode(bool available) {
  RadioButton1->setChecked(available);
  RadioButton2->setChecked(!available);
  for (QWidget* w : std::initializer_list<QWidget*>{ListBox1, Button1, Button2})
    w->setVisible(available);
  for (QWidget* w : std::initializer_list<QWidget*>{ListBox2, Button3, Button4})
    w->setVisible(!available);
}

void TfrmGstPlc::FormShow() {
  // The flag is set at once, so showEvent never calls this again, even when FormShow ends early.
  opened_ = true;
  applyTexts();
  showMode(true);
  RbtnInfoCarteNON->setChecked(true);
  Memo1->clear();
  Memo2->clear();
  // When fillGames answers false, nothing is loaded and the lists keep their content.
  if (!sales::windows::fillGames(services_, ComboBox1)) return;
  // An existing game whose ITG is empty cannot be used here: after the message, singleShot(0)
  // rejects the window once control is back in the event loop, after the current show.
  if (loadGame() && sheets_.ITG.isEmpty()) {
    platform::notices().showMessage(services_.text(texts::OldFileHasNoSheets));
    QTimer::singleShot(0, this, &QDialog::reject);
  }
}

// Re-reads the chosen file into sheets_ on each call, replaces the rows of both lists and drops
// their selections. Both lists are disabled when ITG is empty. The answer is whether the read
// status was Ok, but the lists are refilled either way.
bool TfrmGstPlc::ChargtLB() {
  const sales::GameStatus status = sales::readSheets(nomf(), sheets_);
  for (auto [list, items] :
       {std::pair{ListBox1, &sheets_.available}, std::pair{ListBox2, &sheets_.distributed}}) {
    platform::updateRows(list, *items);
    list->clearSelection();
    list->setEnabled(!sheets_.ITG.isEmpty());
  }
  return status == sales::GameStatus::Ok;
}

bool TfrmGstPlc::loadGame() {
  clearFields();
  // For a missing file the combo goes back to its first game before ChargtLB, so the lists are
  // loaded from that first game's file while false is still answered.
  if (!QFileInfo::exists(nomf())) {
    if (ComboBox1->count() > 0) ComboBox1->setCurrentIndex(0);
    platform::notices().showMessage(services_.text(texts::ViewerCreateGameAndPrintFirst));
    ChargtLB();
    return false;
  }
  ChargtLB();
  return true;
}

void TfrmGstPlc::ComboBox1Change() {
  // Only a game that exists with an empty ITG gets this message; loadGame has already reported a
  // missing file.
  if (loadGame() && sheets_.ITG.isEmpty())
    platform::notices().showMessage(services_.text(texts::GameTooOldOrManual));
}

// Re-enables and empties every holder input. It runs on each game load, after a distribution that
// succeeds and after any exclusion.
void TfrmGstPlc::clearFields() {
  for (QLineEdit* edit : holderPanel.edits) {
    edit->setEnabled(true);
    edit->clear();
  }
}

// Answers the text of each selected row, or an empty list when nothing is selected.
QStringList TfrmGstPlc::selectedSheets(const QListWidget* list) const {
  QStringList sheets;
  for (const QListWidgetItem* item : list->selectedItems())
    sheets << item->text();
  return sheets;
}

// The cards come from sheets_ as last loaded. Yes distributes then prints, No only distributes,
// and Cancel or closing the box writes nothing. Once both checks pass, the lists are reloaded in
// every case; an early return skips the reload.
void TfrmGstPlc::Button1Click() {
  const QStringList cards = sales::sheetCards(sheets_, selectedSheets(ListBox1));
  if (!QFileInfo::exists(nomf()))
    return infoBox(services_, {texts::CardsFileMissing, texts::RestartOrReinstallProgram});
  if (cards.isEmpty()) return infoBox(services_, {texts::NoCardSelected, texts::SelectOneOrMoreCards});
  const int answer =
      MsgDlgLng(services_.text(texts::ProgramTitle), services_.text(texts::AlsoPrintCardsQuestion),
                platform::mtCustom, {platform::mbYes, platform::mbNo, platform::mbCancel});
  if (answer == platform::mrYes || answer == platform::mrNo) {
    // The card texts go with the distribution only when Yes is checked; nullopt passes none.
    const std::optional<std::pair<QString, QString>> texts =
        RbtnInfoCarteOUI->isChecked() ? std::optional(std::pair{Memo1->text(), Memo2->text()}) : std::nullopt;
    const sales::CardWrite result =
        sales::distributeSheets(nomf(), cards, sales::windows::typedHolder(holderPanel.edits), texts);
    if (result.ok()) {
      // Printing comes only after a successful write, so a failed distribution prints nothing and
      // keeps the typed holder fields.
      if (answer == platform::mrYes) Impression(cards);
      platform::notices().showMessage(services_.text(texts::SheetRecordsSaved));
      clearFields();
    } else {
      sales::windows::infoBoxText(services_, sales::windows::cardWriteFailure(services_, result));
    }
  } else {
    platform::notices().showMessage(services_.text(texts::SheetsOperationCancelled));
  }
  ChargtLB();
}

// Exclusion asks Yes or No. The change notice appears only when the write succeeded and reported
// written cards; a success with nothing written shows nothing. The holder fields are cleared and
// the lists reloaded even after No.
void TfrmGstPlc::Button3Click() {
  const QStringList cards = sales::sheetCards(sheets_, selectedSheets(ListBox2));
  if (!QFileInfo::exists(nomf()))
    return infoBox(services_, {texts::CardsFileMissing, texts::RestartOrReinstallProgram});
  if (cards.isEmpty()) return infoBox(services_, {texts::NoCardSelected, texts::SelectOneOrMoreCards});
  if (MsgDlgLng({}, services_.text(texts::ExcludeCardsQuestion), platform::mtCustom,
                {platform::mbYes, platform::mbNo}) == platform::mrYes) {
    const sales::CardWrite result = sales::excludeSheets(nomf(), cards);
    if (result.ok() && !result.written.isEmpty())
      MsgDlgLng(services_.text(texts::ProgramTitle), services_.text(texts::ChangeDone),
                platform::mtInformation, {platform::mbOK});
    else if (!result.ok())
      sales::windows::infoBoxText(services_, sales::windows::cardWriteFailure(services_, result));
  }
  clearFields();
  ChargtLB();
}

void TfrmGstPlc::Button2Click() {
  // Print-only checks the visible list's selection, not the card list it yields; Impression checks
  // the file.
  if (ListBox1->selectedItems().isEmpty())
    return infoBox(services_, {texts::SelectionEmpty, texts::SelectBeforePrinting});
  Impression(sales::sheetCards(sheets_, selectedSheets(ListBox1)));
}

void TfrmGstPlc::Button4Click() {
  if (ListBox2->selectedItems().isEmpty())
    return infoBox(services_, {texts::SelectionEmpty, texts::SelectBeforePrinting});
  Impression(sales::sheetCards(sheets_, selectedSheets(ListBox2)));
}

// The window lives on this stack frame only while presentPrint runs, so presentPrint must not keep
// it. When printLinesOf gives no value, an empty page list is laid out instead. The texts are
// trimmed and passed only while Yes is checked.
void TfrmGstPlc::Impression(const QStringList& cards) {
  if (!QFileInfo::exists(nomf()))
    return platform::notices().showMessage(services_.text(texts::CannotOpenFileForWriting));
  const bool texts = RbtnInfoCarteOUI->isChecked();
  TMainForm window(services_, this);
  window.FormCreateAA(nullptr, printing::printLinesOf(nomf(), cards).value_or(QStringList{}),
                      texts ? Memo1->text().trimmed() : QString(),
                      texts ? Memo2->text().trimmed() : QString());
  presentPrint(window);
}
