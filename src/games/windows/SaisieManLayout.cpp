/*
 * Builds every control of the entry window, places them and wires them, all from `buildWindow`,
 * which the window runs once. The four group builders each create their widgets and store them in
 * the members the header declares. Only then does `buildWindow` lay the groups out in a two-column
 * grid and chain the tab order, since both need every widget to exist. `connectControls` runs last
 * for the same reason. The grid cells and the number box send their events to the window's
 * `eventFilter`, and the card list reads `shownLines_` through `CardListModel`.
 */
#include "games/windows/SaisieMan.h"

#include "games/windows/CardListModel.h"
#include "platform/windows/Led.h"
#include "platform/windows/ListRows.h"
#include "platform/windows/ReaderFields.h"
#include "shell/Settings.h"

#include <QCheckBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include <utility>
#include <vector>

// The entry window's controls, their layout and their connections.

void TFrmSaisieMan::buildWindow() {
  Label7 = new QLabel;
  QFont bold = Label7->font();
  bold.setBold(true);
  bold.setPointSizeF(bold.pointSizeF() * 1.2);
  Label7->setFont(bold);
  // Order matters: each builder assigns the member pointers that the layout and the tab chain
  // below read, so neither may run before them.
  buildNumberGroup();
  buildGrid();
  buildNamesGroup();
  buildTextsAndList();

  // Because the layout is given `this`, every widget added to it is reparented to the window,
  // which then deletes it. The title and number group span both columns, the grid and the names
  // share row 2, and the texts and the list share row 3.
  auto* layout = new QGridLayout(this);
  layout->addWidget(Label7, 0, 0, 1, 2);
  layout->addWidget(sGroupBox1, 1, 0, 1, 2);
  layout->addWidget(GroupBox1, 2, 0);
  layout->addWidget(GroupBoxNoms, 2, 1);
  layout->addWidget(textsGroup_, 3, 0);
  layout->addWidget(GroupBox2, 3, 1);
  // With stretches 3 and 2, the left column takes three fifths of any spare width. Row 3 takes all
  // spare height, so the texts and the list grow while the rows above keep their size.
  layout->setColumnStretch(0, 3);
  layout->setColumnStretch(1, 2);
  layout->setRowStretch(3, 1);
  // Tab goes in the order a card is typed (once the controls all belong to this window):
  // from the card number to the first cell, row by row through the cells, then to Add; the
  // number's options come after.
  std::vector<QWidget*> typingOrder{MemNumBox};
  // The cells join in `Edit` order, which is row by row. The hidden bingo centre stays in the
  // chain, but a hidden widget cannot take focus, so Tab passes over it.
  typingOrder.insert(typingOrder.end(), Edit.begin(), Edit.end());
  for (QWidget* next :
       {static_cast<QWidget*>(BtnAjoutNouveau), static_cast<QWidget*>(BtnModifierSCND),
        static_cast<QWidget*>(Button4), static_cast<QWidget*>(ChkBxNumCarteAutom),
        static_cast<QWidget*>(BtnMiseAJourTirage), static_cast<QWidget*>(ChBxArretCtrlCasesVides),
        static_cast<QWidget*>(BtnNoteCasesVides)})
    typingOrder.push_back(next);
  // Each call puts the second widget right after the first. For example, three widgets need two
  // calls, (0,1) then (1,2).
  for (std::size_t i = 1; i < typingOrder.size(); ++i)
    setTabOrder(typingOrder[i - 1], typingOrder[i]);
  // This comes last because it connects the buttons and the list the builders have just made.
  connectControls();
}

// The number group: the number, what it says, the guide and the empty-cell options.
void TFrmSaisieMan::buildNumberGroup() {
  sGroupBox1 = new QGroupBox;
  LblNumBox = new QLabel;
  MemNumBox = new QLineEdit;
  MemNumBox->setMaxLength(5);
  platform::markNumberField(MemNumBox);
  MemNumBox->setFixedWidth(70);
  MemNumBox->setAlignment(Qt::AlignCenter);
  // The label's mnemonic sends focus to the number box.
  LblNumBox->setBuddy(MemNumBox);
  LblInfosCarte = new QLabel;
  LED_Ajout_Haut = new platform::Led;
  LblInfosCarteSCND = new QLabel;
  LblInfosCarteSCND->setWordWrap(true);
  ChkBxNumCarteAutom = new QCheckBox;
  BtnMiseAJourTirage = new QPushButton;
  ChBxArretCtrlCasesVides = new QCheckBox;
  ChBxRemiseCaseAVide = new QCheckBox(this); // never laid out: owned by the window, or it leaks
  ChBxRemiseCaseAVide->setChecked(true);
  ChBxRemiseCaseAVide->setEnabled(false);
  ChBxRemiseCaseAVide->hide();
  BtnNoteCasesVides = new QPushButton(QStringLiteral("?"));
  BtnNoteCasesVides->setFixedWidth(28);
  auto* numberRow = new QHBoxLayout;
  numberRow->addWidget(LblNumBox);
  numberRow->addWidget(MemNumBox);
  // Stretch 1 lets the card information take the row's free width, so the auto-number box stays at
  // the right edge.
  numberRow->addWidget(LblInfosCarte, 1);
  numberRow->addWidget(ChkBxNumCarteAutom);
  auto* guideRow = new QHBoxLayout;
  guideRow->addWidget(LED_Ajout_Haut);
  guideRow->addWidget(LblInfosCarteSCND, 1);
  guideRow->addWidget(BtnMiseAJourTirage);
  auto* optionRow = new QHBoxLayout;
  optionRow->addWidget(ChBxArretCtrlCasesVides);
  optionRow->addWidget(BtnNoteCasesVides);
  optionRow->addStretch();
  auto* numberLayout = new QVBoxLayout(sGroupBox1);
  numberLayout->addLayout(numberRow);
  numberLayout->addLayout(guideRow);
  numberLayout->addLayout(optionRow);
}

// The grid, row by row; a bingo grid has its column letters above it.
void TFrmSaisieMan::buildGrid() {
  GroupBox1 = new QGroupBox;
  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(4);
  grid->setVerticalSpacing(4);
  // The cell count and the column count both come from the kind, so one loop builds either grid.
  const int columns = games::manual::columns(kind_);
  for (int cell = 0; cell < games::manual::cellCount(kind_); ++cell) {
    auto* edit = new QLineEdit;
    edit->setAlignment(Qt::AlignCenter);
    edit->setMaxLength(2);
    platform::markNumberField(edit);
    edit->setFixedSize(40, 30);
    QFont font = edit->font();
    font.setPointSizeF(font.pointSizeF() * 1.25);
    font.setBold(true);
    edit->setFont(font);
    edit->setObjectName(QStringLiteral("Edit%1").arg(cell + 1));
    // Leaving or typing in a cell reaches the window's `eventFilter`, where the cell check runs
    // unless `exampleFilling_` is set.
    edit->installEventFilter(this);
    // The free centre is still created and pushed, so `Edit[i]` stays cell i for every index. It
    // holds a fixed text and is never shown.
    if (games::manual::isFreeCentre(kind_, cell)) {
      edit->setText(QStringLiteral("ZZ"));
      edit->hide();
    }
    // Rows start at 1 because row 0 is left for the kind's column headings. For example, with 5
    // columns, cell 12 goes to row 1 + 12/5 = 3, column 12%5 = 2.
    grid->addWidget(edit, 1 + cell / columns, cell % columns);
    Edit.push_back(edit);
  }
  BtnAjoutNouveau = new QPushButton;
  BtnModifierSCND = new QPushButton;
  Button4 = new QPushButton;
  auto* gridButtons = new QHBoxLayout;
  gridButtons->addWidget(BtnAjoutNouveau);
  gridButtons->addWidget(BtnModifierSCND);
  gridButtons->addStretch();
  gridButtons->addWidget(Button4);
  // These are kept for the kind, which adds its headings to row 0 of the grid and its help lines
  // under it.
  gridLayout_ = grid;
  gridHelp_ = new QVBoxLayout;
  auto* gridBox = new QVBoxLayout(GroupBox1);
  // Stretches on both sides centre the fixed-size cells in the group. Without them the grid would
  // sit at the left.
  auto* centred = new QHBoxLayout;
  centred->addStretch();
  centred->addLayout(grid);
  centred->addStretch();
  gridBox->addLayout(centred);
  gridBox->addLayout(gridHelp_);
  // This stretch pushes the Add and Modify buttons to the bottom of the group, whatever height the
  // help lines take.
  gridBox->addStretch();
  gridBox->addLayout(gridButtons);
}

// Holder and state of the card.
void TFrmSaisieMan::buildNamesGroup() {
  GroupBoxNoms = new QGroupBox;
  LblNom = new QLabel;
  EdtBoxNomDet = new QLineEdit;
  EdtBoxNomDet->setMaxLength(200);
  LblNom->setBuddy(EdtBoxNomDet);
  BtnRepriseNom = new QPushButton(QStringLiteral("R"));
  LblPrenom = new QLabel;
  EdtBoxPrenomDet = new QLineEdit;
  EdtBoxPrenomDet->setMaxLength(15);
  LblPrenom->setBuddy(EdtBoxPrenomDet);
  BtnReprisePrenom = new QPushButton(QStringLiteral("R"));
  for (QPushButton* recall : {BtnRepriseNom, BtnReprisePrenom})
    recall->setFixedWidth(28);
  ChkAjoutJeu = new QCheckBox;
  // The box starts ticked. `toggled` is not connected yet, so this initial state writes no
  // setting.
  ChkAjoutJeu->setChecked(true);
  BtnBlocDebloc = new QPushButton;
  BtnModifier = new QPushButton;
  LblnfosModif = new QLabel;
  LblnfosModif->setStyleSheet(QStringLiteral("color: #118822; font-weight: bold;"));
  // The label stays hidden until `flashModified` or `flashNotice` shows it for a moment.
  LblnfosModif->hide();
  auto* names = new QGridLayout(GroupBoxNoms);
  names->addWidget(LblNom, 0, 0);
  names->addWidget(EdtBoxNomDet, 0, 1);
  names->addWidget(BtnRepriseNom, 0, 2);
  names->addWidget(LblPrenom, 1, 0);
  names->addWidget(EdtBoxPrenomDet, 1, 1);
  names->addWidget(BtnReprisePrenom, 1, 2);
  names->addWidget(ChkAjoutJeu, 2, 0, 1, 3);
  auto* stateButtons = new QHBoxLayout;
  stateButtons->addWidget(BtnBlocDebloc);
  stateButtons->addWidget(BtnModifier);
  names->addLayout(stateButtons, 3, 0, 1, 3);
  names->addWidget(LblnfosModif, 4, 0, 1, 3);
  // The empty row 5 takes the spare height, so the controls stay packed at the top.
  names->setRowStretch(5, 1);
}

// The card texts (the kind adds its own controls) and the list of entered cards.
void TFrmSaisieMan::buildTextsAndList() {
  textsGroup_ = new QGroupBox;
  Memo1 = new QLineEdit;
  Memo2 = new QLineEdit;
  textsLayout_ = new QVBoxLayout(textsGroup_);
  GroupBox2 = new QGroupBox;
  ListBoxCartes = new QListView;
  ListBoxCartes->setUniformItemSizes(true);
  ListBoxCartes->setSpacing(2); // a gap between cards of several lines
  ListBoxCartes->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // In a fixed font every character has the same width, so a count of characters gives a pixel
  // width.
  ListBoxCartes->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  // An entry's widest line is its number, state and holder (5 + 2 + 1 + 2 + 15 + 1 + 15):
  // the list is that wide, so it never scrolls sideways.
  ListBoxCartes->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  ListBoxCartes->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // The minimum width is 44 zero widths, plus the vertical scroll bar, plus the frame on both
  // sides. The bar is always on, so the content width does not change when the list grows past the
  // view.
  ListBoxCartes->setMinimumWidth(ListBoxCartes->fontMetrics().horizontalAdvance(QString(44, u'0')) +
                                 ListBoxCartes->verticalScrollBar()->sizeHint().width() +
                                 2 * ListBoxCartes->frameWidth());
  // The model is built on `shownLines_` and owned by the window.
  listModel_ = new games::windows::CardListModel(shownLines_, this);
  ListBoxCartes->setModel(listModel_);
  auto* listLayout = new QVBoxLayout(GroupBox2);
  listLayout->addWidget(ListBoxCartes);
}

void TFrmSaisieMan::connectControls() {
  // The number box is filtered like the cells, so its keys and its loss of focus reach
  // `eventFilter`.
  MemNumBox->installEventFilter(this);
  connect(BtnAjoutNouveau, &QPushButton::clicked, this, &TFrmSaisieMan::BtnAjoutNouveauClick);
  connect(BtnModifierSCND, &QPushButton::clicked, this, &TFrmSaisieMan::BtnModifierSCNDClick);
  connect(BtnModifier, &QPushButton::clicked, this, &TFrmSaisieMan::BtnModifierClick);
  connect(BtnBlocDebloc, &QPushButton::clicked, this, &TFrmSaisieMan::BtnBlocDeblocClick);
  connect(Button4, &QPushButton::clicked, this, &TFrmSaisieMan::Button4Click);
  connect(BtnRepriseNom, &QPushButton::clicked, this, &TFrmSaisieMan::BtnRepriseNomClick);
  connect(BtnReprisePrenom, &QPushButton::clicked, this, &TFrmSaisieMan::BtnReprisePrenomClick);
  // A click on the line already current shows its card again, as the grid may have been changed.
  platform::followRows(ListBoxCartes, platform::ListFollows::CurrentRow, [this] { ListBoxCartesClick(); });
  // Each toggle writes the box's state to the setting for this game's ball count, 75 for bingo and
  // 90 for loto. A bingo choice therefore never changes the loto one.
  connect(ChkAjoutJeu, &QCheckBox::toggled, this,
          [this] { storeCheck(ChkAjoutJeu, shell::settings::ManualAddToGame.of(ballCount())); });
  connect(ChkBxNumCarteAutom, &QCheckBox::toggled, this,
          [this] { storeCheck(ChkBxNumCarteAutom, shell::settings::ManualAutoNumber.of(ballCount())); });
}
