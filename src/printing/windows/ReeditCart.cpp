/*
 * Reprints the cards of a saved game. A game file from the games folder is loaded into data_, and
 * its groups (edition dates or sale names) fill ListBox2. The cards of the whole game or of one
 * group fill ListBox1 and ITG. The current card is previewed either as a grid painted by
 * ContCartREE or, for bingo, as view75_ in a print preview. Each print button gathers cards and a
 * layout choice into `print`, which builds a TMainForm, sets its bar codes, lays out the cards and
 * hands it to showPrintWindow. A show the program asks for resets everything through initialFrm,
 * and choosing a game reloads through ComboBox1Change.
 */
#include "printing/windows/ReeditCart.h"

#include "games/GameIdentity.h"
#include "platform/Notices.h"
#include "platform/Paths.h"
#include "platform/windows/ChoiceOnly.h"
#include "platform/windows/ListRows.h"
#include "platform/windows/PrintPreview.h"
#include "platform/windows/ReaderFields.h"
#include "printing/CardPrintLines.h"
#include "printing/CardSelection.h"
#include "printing/CardStyles.h"
#include "printing/PresentationChoice.h"
#include "printing/windows/CardSelectionInputs.h"
#include "printing/windows/ImpMain.h"
#include "shell/MsgLang.h"
#include "shell/Services.h"
#include "shell/Settings.h"
#include "shell/windows/Captions.h"
#include "texts/Common.h"
#include "texts/ReeditCart.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QStackedWidget>
#include <QVBoxLayout>

ContCartREE::ContCartREE(QWidget* parent) : QWidget(parent) { setMinimumSize(300, 110); }

// Item 0 of `items` is the card number, which ListBox1Click shows above the view. Only items 1
// onward are drawn in the grid.
void ContCartREE::setItems(const QStringList& items, bool dark) {
  items_ = items;
  dark_ = dark;
  update();
}

void ContCartREE::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // The geometry is recomputed from the current width and height on each paint, so the grid
  // follows resizes.
  const printing::CardView90Geometry g = printing::cardView90Geometry(width(), height());
  painter.setPen(QPen(palette().color(QPalette::Mid), 2));
  painter.setBrush(palette().color(QPalette::Window).darker(108));
  painter.drawRect(g.frame);
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(g.fontPixels);
  painter.setFont(font);
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 9; ++c) {
      // Items run down the columns: row r of column c is item 3c+r+1. So column 0 holds items 1 to
      // 3, and row 1 of column 2 is item 8. A list too short gives empty strings, drawn as blank
      // cells.
      const QString item = items_.value(3 * c + r + 1);
      // "00" counts as empty, like a missing item: the cell is grey and gets no text.
      const bool empty = item.isEmpty() || item == QLatin1String("00");
      painter.setPen(Qt::NoPen);
      painter.setBrush(empty ? QColor(0xC0, 0xC0, 0xC0) : dark_ ? QColor(Qt::black) : QColor(Qt::white));
      painter.drawRect(g.cells[r][c]);
      if (empty) continue;
      painter.setPen(dark_ ? Qt::white : Qt::black);
      painter.drawText(g.cells[r][c], Qt::AlignCenter, item);
    }
}

// By default showPrintWindow runs the print window modally. The constructor only builds, places
// and wires the widgets; the game, lists and styles are filled when the window is shown.
TfrmReedit::TfrmReedit(ShellServices& services, QWidget* parent)
    : QDialog(parent), showPrintWindow([](TMainForm& form) { form.exec(); }), services_(services) {
  setObjectName(QStringLiteral("frmReedit"));
  LblJeu = new QLabel;
  ComboBox1 = new QComboBox;
  CbxCodeBarre = new QComboBox;
  LblSelection = new QLabel;
  LblDe = new QLabel;
  LblA = new QLabel;
  LblSerie = new QLabel;
  Edit1 = new QLineEdit;
  Edit2 = new QLineEdit;
  Edit11 = new QLineEdit;
  // Only the two range fields get a fixed width; the series field spans three grid columns.
  for (QLineEdit* edit : {Edit1, Edit2})
    edit->setFixedWidth(70);
  for (QLineEdit* selection : {Edit1, Edit2, Edit11})
    platform::markNumberField(selection);
  Button2 = new QPushButton;
  ListBox1 = new QListWidget;
  ListBox1->setSelectionMode(QAbstractItemView::ExtendedSelection);
  ListBox1->setUniformItemSizes(true);
  ListBox1->setMinimumWidth(110);
  Button1 = new QPushButton;
  RadioButton1 = new QRadioButton;
  RadioButton2 = new QRadioButton;
  ListBox2 = new QListWidget;
  Label3 = new QLabel;
  QFont big = Label3->font();
  big.setPointSize(big.pointSize() + 3);
  big.setBold(true);
  Label3->setFont(big);
  ContCart = new ContCartREE;
  // The bingo preview shows view75_, the page document that layoutCardView75 fills for the current
  // card, fitted whole into the view.
  PrintPreview1 = new platform::PrintPreview(view75_);
  PrintPreview1->setZoomMode(platform::ZoomMode::WholePage);
  // CardView stacks both previews; ComboBox1Change shows the one for the game's kind.
  CardView = new QStackedWidget;
  CardView->addWidget(ContCart);
  CardView->addWidget(PrintPreview1);
  CardView->setMinimumHeight(190);
  RbtStylePerso = new QRadioButton;
  CbxStylePerso = new QComboBox;
  RbtStylePreDef = new QRadioButton;
  CbxStylePreDef = new QComboBox;
  BtnCreaNvStyle = new QPushButton;
  Button5 = new QPushButton;
  Button6 = new QPushButton;
  Button3 = new QPushButton;
  Button4 = new QPushButton;

  auto* top = new QHBoxLayout;
  top->addWidget(LblJeu);
  top->addWidget(ComboBox1, 1);
  top->addWidget(CbxCodeBarre);

  auto* selectionBox = new QGroupBox;
  auto* selection = new QGridLayout(selectionBox);
  selection->addWidget(LblSelection, 0, 0, 1, 4);
  selection->addWidget(LblDe, 1, 0);
  selection->addWidget(Edit1, 1, 1);
  selection->addWidget(LblA, 1, 2);
  selection->addWidget(Edit2, 1, 3);
  selection->addWidget(LblSerie, 2, 0);
  selection->addWidget(Edit11, 2, 1, 1, 3);
  selection->addWidget(Button2, 3, 3);
  selection->setRowStretch(4, 1);

  auto* groupsBox = new QGroupBox;
  auto* groups = new QVBoxLayout(groupsBox);
  auto* kinds = new QHBoxLayout;
  kinds->addWidget(RadioButton1);
  kinds->addWidget(RadioButton2);
  kinds->addStretch();
  groups->addLayout(kinds);
  groups->addWidget(ListBox2, 1);
  groups->addWidget(Button1);

  auto* left = new QVBoxLayout;
  left->addWidget(ListBox1, 1);

  auto* presentation = new QGroupBox;
  auto* presentationGrid = new QGridLayout(presentation);
  presentationGrid->addWidget(RbtStylePerso, 0, 0);
  presentationGrid->addWidget(CbxStylePerso, 0, 1);
  presentationGrid->addWidget(BtnCreaNvStyle, 0, 2);
  presentationGrid->addWidget(RbtStylePreDef, 1, 0);
  presentationGrid->addWidget(CbxStylePreDef, 1, 1, 1, 2);
  presentationGrid->setColumnStretch(1, 1);

  auto* prints = new QHBoxLayout;
  prints->addWidget(Button5);
  prints->addWidget(Button6);
  prints->addWidget(Button3);
  prints->addWidget(Button4);

  auto* right = new QVBoxLayout;
  auto* choose = new QHBoxLayout;
  choose->addWidget(selectionBox);
  choose->addWidget(groupsBox, 1);
  right->addLayout(choose);
  right->addWidget(Label3);
  right->addWidget(CardView, 1);
  right->addWidget(presentation);
  right->addLayout(prints);

  auto* body = new QHBoxLayout;
  body->addLayout(left);
  body->addLayout(right, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addLayout(body, 1);
  resize(900, 640);

  for (QComboBox* list : {ComboBox1, CbxCodeBarre, CbxStylePerso, CbxStylePreDef})
    refuseTyping(list);
  selection_ = std::make_unique<CardSelectionInputs>(Edit1, Edit2, Edit11, ListBox1);
  connect(ComboBox1, &QComboBox::activated, this, [this] { ComboBox1Change(); });
  // Showing all cards reloads the whole game, just as choosing a game does.
  connect(Button1, &QPushButton::clicked, this, [this] { ComboBox1Change(); });
  connect(RadioButton1, &QRadioButton::clicked, this, [this] { RadioButtonClick(false); });
  connect(RadioButton2, &QRadioButton::clicked, this, [this] { RadioButtonClick(true); });
  // Both lists react to a change of their current row, which refreshes the group's cards or the
  // card preview.
  platform::followRows(ListBox2, platform::ListFollows::CurrentRow, [this] { ListBox2Click(); });
  platform::followRows(ListBox1, platform::ListFollows::CurrentRow, [this] { ListBox1Click(); });
  connect(RbtStylePerso, &QRadioButton::clicked, this, [this] { RbtStylePersoClick(); });
  connect(RbtStylePreDef, &QRadioButton::clicked, this, [this] { RbtStylePreDefClick(); });
  // The chosen style is remembered per ball count, so each kind of game reopens on its own last
  // style; ComboBox1Change reads it back.
  connect(CbxStylePerso, &QComboBox::activated, this, [this] {
    shell::settings::ReprintCustomStyle.of(ballCount()).write(CbxStylePerso->currentText().trimmed());
  });
  connect(CbxStylePreDef, &QComboBox::activated, this, [this] {
    shell::settings::ReprintPresetStyle.of(ballCount()).write(CbxStylePreDef->currentText().trimmed());
  });
  connect(BtnCreaNvStyle, &QPushButton::clicked, this, [this] { BtnCreaNvStyleClick(); });
  connect(Button5, &QPushButton::clicked, this, [this] { Button5Click(); });
  connect(Button6, &QPushButton::clicked, this, [this] { Button6Click(); });
  connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
  connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
  connect(Button2, &QPushButton::clicked, this, [this] {
    platform::notices().messageBox(services_.text(texts::ReprintHelpSeriesExamples),
                                   services_.text(texts::NoteTitle), platform::NoticeIcon::Information);
  });
  // initialFrm applies the captions again each time the window is shown.
  MajCaptionNv();
}

TfrmReedit::~TfrmReedit() = default;

void TfrmReedit::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Only a show the program asks for resets the window; a spontaneous show from the window system
  // keeps its state.
  if (!event->spontaneous()) initialFrm();
}

void TfrmReedit::MajCaptionNv() {
  // Button3 and Button4 share one caption; ComboBox1Change shows only one of them, by game kind.
  const Caption captions[] = {
      {this, texts::ReprintTitle},
      {LblJeu, texts::ReprintGameNameLabel},
      {LblSelection, texts::ReprintChooseCards},
      {LblDe, texts::ReprintFrom},
      {LblA, texts::ReprintTo},
      {LblSerie, texts::ReprintSeries},
      {Button2, texts::ReprintHelp},
      {Button1, texts::ReprintShowAllCards},
      {RadioButton1, texts::ReprintEditionsChoice},
      {RadioButton2, texts::ReprintSalesChoice},
      {RbtStylePerso, texts::ReprintCustomStyle},
      {RbtStylePreDef, texts::ReprintPredefinedStyles},
      {BtnCreaNvStyle, texts::ReprintCreateCustomStyles},
      {Button6, texts::ReprintPrintList},
      {Button5, texts::ReprintPrintSelection},
      {Button3, texts::ReprintPrintSixPerPage},
      {Button4, texts::ReprintPrintSixPerPage},
  };
  applyCaptions(services_, captions);
  // The bar-code corner and preset style lists are refilled from the current texts. Clearing them
  // drops their choice, which initialFrm sets back to the first row.
  CbxCodeBarre->clear();
  CbxCodeBarre->addItems(barCodeCornerCaptions(services_));
  CbxStylePreDef->clear();
  CbxStylePreDef->addItems(styleCaptions(services_));
}

// The games folder and the listed name are joined as they are, with no separator added.
QString TfrmReedit::gamePath() const { return services_.gamesFolder() + ComboBox1->currentText(); }

void TfrmReedit::initialFrm() {
  MajCaptionNv();
  Edit1->clear();
  Edit2->clear();
  Edit11->clear();
  ComboBox1->clear();
  ComboBox1->addItems(platform::listFiles(services_.gamesFolder(), QStringLiteral(".dat")));
  CbxCodeBarre->setVisible(services_.Utils_Code_Barre_YN == QLatin1String("Y"));
  const int position = shell::settings::CurrentGame.read();
  const bool byName = shell::settings::ReprintByName.read();
  // The by-name choice is written as false when it was never set, so the setting exists after the
  // first show.
  if (!shell::settings::ReprintByName.isSet()) shell::settings::ReprintByName.write(false);
  (byName ? RadioButton2 : RadioButton1)->setChecked(true);
  // CurrentGame is an index into the game list: with three games listed, 5 leaves nothing chosen.
  // A negative index is raised to 0 below.
  if (position >= ComboBox1->count()) {
    // A current game past the end of the list: nothing is chosen, and the organiser is told.
    ComboBox1->setCurrentIndex(-1);
    MsgDlgLng(services_.text(texts::ProgramTitle), services_.text(texts::ReprintCreateGameFirst),
              platform::mtInformation, {platform::mbOK});
  } else {
    ComboBox1->setCurrentIndex(std::max(0, position));
    ComboBox1Change();
  }
  // Every show starts on the custom style, with the first preset and the first bar-code corner.
  CbxStylePreDef->setCurrentIndex(0);
  CbxCodeBarre->setCurrentIndex(0);
  RbtStylePersoClick();
}

void TfrmReedit::ComboBox1Change() {
  // Everything of the previous game is cleared first, so an early return below leaves an empty
  // window rather than another game's cards.
  ListBox1->clear();
  ITG.clear();
  Edit1->clear();
  Edit2->clear();
  Edit11->clear();
  ListBox2->clear();
  Label3->clear();
  // When no game is chosen or its file is gone, the first game is selected in the list but not
  // loaded, and the organiser is told to create a game.
  if (ComboBox1->currentIndex() < 0 || !platform::fileExists(gamePath())) {
    if (ComboBox1->count() > 0) ComboBox1->setCurrentIndex(0);
    MsgDlgLng(services_.text(texts::ProgramTitle), services_.text(texts::ReprintCreateGameFirst),
              platform::mtInformation, {platform::mbOK});
    return;
  }
  // data_ must be loaded before the groups and cards are listed from it.
  data_.load(gamePath());
  fillGroups();
  showCards(data_.cards());
  // LblTp is looked up for the chosen game before the preview, buttons and model list are chosen
  // by kind.
  LblTp = RechercheTypeTir(services_, ComboBox1->currentText());
  CardView->setCurrentWidget(bingo() ? static_cast<QWidget*>(PrintPreview1) : ContCart);
  // Six to a page prints through Button4 for bingo games and through Button3 for the others.
  Button4->setVisible(bingo());
  Button3->setVisible(!bingo());
  rebuildModels();
  const shell::settings::Text& style = shell::settings::ReprintCustomStyle.of(ballCount());
  // When no style is remembered for this ball count, the program's normal model for the kind is
  // proposed.
  const QString remembered = style.isSet() ? style.read()
                             : bingo()     ? services_.BSBNG_NRM.name
                                           : services_.BSLT_NRM.name;
  // The remembered name is looked up in the list just rebuilt, so this must follow rebuildModels.
  CbxStylePerso->setCurrentIndex(printing::modelIndex(listedItems(CbxStylePerso), remembered));
  RbtStylePersoClick();
  // The first card becomes current without being selected, so Print selection still waits for the
  // user's own choice.
  if (!ITG.isEmpty()) ListBox1->setCurrentRow(0, QItemSelectionModel::NoUpdate);
}

void TfrmReedit::rebuildModels() {
  CbxStylePerso->clear();
  // The model list depends on the game kind, so it is rebuilt on each game change and after the
  // model editor returns.
  CbxStylePerso->addItems(printing::presentationModels(services_, services_, bingo()));
}

void TfrmReedit::fillGroups() {
  ListBox2->clear();
  // Groups are sale names when RadioButton2 is checked, otherwise edition dates. An empty list
  // shows one placeholder line, which ListBox2Click ignores.
  const QStringList lines = RadioButton2->isChecked() ? data_.names() : data_.dates();
  ListBox2->addItems(lines.isEmpty() ? QStringList{services_.text(texts::ReprintNothingToShow)} : lines);
}

void TfrmReedit::showCards(const QStringList& cards) {
  // ITG holds exactly the cards listed; Print list prints it whole.
  ITG = cards;
  ListBox1->clear();
  ListBox1->addItems(ITG);
}

void TfrmReedit::RadioButtonClick(bool byName) {
  (byName ? RadioButton2 : RadioButton1)->setChecked(true);
  // The choice is saved so that initialFrm checks the same radio button next time.
  shell::settings::ReprintByName.write(byName);
  fillGroups();
}

void TfrmReedit::ListBox2Click() {
  const QListWidgetItem* item = ListBox2->currentItem();
  // The placeholder line is recognised by its text in the current language.
  if (!item || item->text().isEmpty() || item->text() == services_.text(texts::ReprintNothingToShow)) return;
  // The group's cards replace the list, so ITG and Print list then cover only that group.
  showCards(data_.group(item->text(), RadioButton2->isChecked()));
}

void TfrmReedit::ListBox1Click() {
  const QListWidgetItem* item = ListBox1->currentItem();
  if (!item) return;
  // viewItems gives the card number first, then the card's items; nothing changes for a card with
  // no view.
  const QStringList view = data_.viewItems(item->text());
  if (view.isEmpty()) return;
  Label3->setText(services_.text(texts::ReprintCardNumberPrefix) + view[0]);
  // Bingo cards are laid out into view75_ and the preview is told the document changed; other
  // cards are painted directly by ContCart.
  if (bingo()) {
    printing::layoutCardView75(view75_, view);
    PrintPreview1->documentChanged();
  } else {
    ContCart->setItems(view, shell::settings::Theme.read() == 3);
  }
}

// The custom style is the default. The bar-code corner shows when bar codes are in use, and the
// preset list goes back to its first row and is disabled.
void TfrmReedit::RbtStylePersoClick() {
  RbtStylePerso->setChecked(true);
  CbxStylePreDef->setCurrentIndex(0);
  CbxCodeBarre->setVisible(services_.Utils_Code_Barre_YN == QLatin1String("Y"));
  CbxStylePerso->setEnabled(true);
  CbxStylePreDef->setEnabled(false);
}

void TfrmReedit::RbtStylePreDefClick() {
  RbtStylePreDef->setChecked(true);
  // Bar codes print with personalised models only: the fixed layouts have no room for them.
  CbxCodeBarre->setCurrentIndex(0);
  CbxCodeBarre->setVisible(false);
  CbxStylePerso->setEnabled(false);
  CbxStylePreDef->setEnabled(true);
}

// Cards come in list order, not in the order they were clicked.
QStringList TfrmReedit::selectedCards() const {
  QStringList cards;
  for (int row = 0; row < ListBox1->count(); ++row)
    if (ListBox1->item(row)->isSelected()) cards << ListBox1->item(row)->text();
  return cards;
}

printing::LayoutChoice TfrmReedit::presentationLayout() const {
  // chooseLayout takes the game kind, whether a custom model is used and the preset row.
  return printing::chooseLayout(bingo(), RbtStylePerso->isChecked(), CbxStylePreDef->currentIndex());
}

// Shared by the four print buttons. `missingText` is the message shown when the game file is gone;
// `alwaysBarCodes` sets bar codes even when the program's bar-code setting is off.
void TfrmReedit::print(const QStringList& cards, const printing::LayoutChoice& layout, TextId missingText,
                       bool alwaysBarCodes) {
  if (!platform::fileExists(gamePath())) {
    platform::notices().showMessage(services_.text(missingText));
    return;
  }
  const auto lines = printing::printLinesOf(gamePath(), cards);
  // When printLinesOf gives nothing, no print window is created.
  if (!lines) return;
  // The print window is destroyed when `print` returns, so showPrintWindow must be done with it
  // before then.
  auto form = std::make_unique<TMainForm>(services_, this);
  if (alwaysBarCodes || services_.Utils_Code_Barre_YN == QLatin1String("Y")) {
    // BarCode must be set before layOutCards, which lays the codes out with the cards.
    form->BarCode.BC_POS = barCodeCorner(CbxCodeBarre->currentIndex());
    form->BarCode.BC_PREFIX_PPAL = CreationEnregistrementCodeBarre(services_, ComboBox1->currentText());
  }
  form->layOutCards(layout, {.lines = *lines, .model = CbxStylePerso->currentText().trimmed()});
  // Only Print list can get here with no cards, since the other buttons refuse an empty selection
  // first. The window laid out for it is then dropped unshown.
  if (cards.isEmpty()) {
    MsgDlgLng(services_.text(texts::ProgramTitle), services_.text(texts::ReprintListEmpty), platform::mtError,
              {platform::mbOK});
    return;
  }
  showPrintWindow(*form);
}

namespace {

bool refuseEmpty(const ShellServices& services, const QStringList& cards) {
  if (!cards.isEmpty()) return false;
  platform::notices().messageBox(services.text(texts::SelectionEmpty) + u'\r' +
                                     services.text(texts::SelectBeforePrinting),
                                 services.text(texts::NoteTitle), platform::NoticeIcon::Information);
  return true;
}

} // namespace

// Print selection prints the selected cards in the chosen presentation, always with bar codes set.
void TfrmReedit::Button5Click() {
  const QStringList cards = selectedCards();
  if (!refuseEmpty(services_, cards))
    print(cards, presentationLayout(), texts::CannotOpenFileForWriting, true);
}

// Print list prints every listed card (ITG), with no selection check.
void TfrmReedit::Button6Click() { print(ITG, presentationLayout(), texts::ReprintGameFileMissing, true); }

// Six per page for games other than bingo prints fixed sheets, with bar codes only when the
// program uses them.
void TfrmReedit::Button3Click() {
  const QStringList cards = selectedCards();
  if (!refuseEmpty(services_, cards))
    print(cards, {printing::LayoutKind::SheetsOfSix}, texts::CannotOpenFileForWriting, false);
}

// Six per page for bingo prints its own layout, always with bar codes set.
void TfrmReedit::Button4Click() {
  const QStringList cards = selectedCards();
  if (!refuseEmpty(services_, cards))
    print(cards, {printing::LayoutKind::BingoSixPerPage}, texts::CannotOpenFileForWriting, true);
}

void TfrmReedit::BtnCreaNvStyleClick() {
  // The editor hook is optional; without it the list is still rebuilt.
  if (openModelEditor) openModelEditor();
  // The current model's name is kept across the rebuild so the same model can be chosen again by
  // name.
  const QString model = CbxStylePerso->currentText();
  rebuildModels();
  CbxStylePerso->setCurrentIndex(printing::modelIndex(listedItems(CbxStylePerso), model));
}
