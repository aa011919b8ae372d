/*
 * The 90-ball draw screen, a DrawScreen with three stacked pages: the operator page (prize lists,
 * the number just drawn with its settings, the card, the 90-number grid and the drawn list), a
 * full-screen number page, and the hall board. The constructor starts the draw with a
 * TirageEngine, then builds the pages and menus, wires the controls, sets the captions, narrows
 * buttons to their captions, and compacts the layout when the content does not fit its screen.
 * Stored settings are applied in Onshowfrm on the first non-spontaneous show, once every widget
 * exists. Resizes and splitter moves keep the digit displays and the grid's font in proportion to
 * their panels.
 */
#include "draw/windows/Tirage.h"

#include "draw/CategoryListModel.h"
#include "draw/SeededRandom.h"
#include "draw/windows/BoardSplitter.h"
#include "draw/windows/CartePanel.h"
#include "draw/windows/HallBoard.h"
#include "draw/windows/NumberBoard.h"
#include "draw/windows/PanelLook.h"
#include "platform/windows/AnimatedLabel.h"
#include "platform/windows/FittedPicture.h"
#include "platform/windows/Led.h"
#include "platform/windows/ReaderFields.h"
#include "platform/windows/SevenSegmentDisplay.h"
#include "printing/windows/ImpMain.h"
#include "shell/Services.h"
#include "shell/Settings.h"
#include "shell/windows/Captions.h"
#include "shell/windows/ScreenFit.h"
#include "texts/Common.h"
#include "texts/Tirage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QSplitter>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Sets only the object name and centring; callers add any style.
QLabel* bigLabel(QWidget* parent, const char* name) {
  auto* label = new QLabel(parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setAlignment(Qt::AlignCenter);
  return label;
}

QWidget* panel(const char* name, QWidget* parent = nullptr) {
  auto* widget = new QWidget(parent);
  widget->setObjectName(QString::fromLatin1(name));
  return widget;
}

// Both buttons share a parent, so Qt's auto-exclusivity lets only one be checked; the first is
// "yes".
QPair<QRadioButton*, QRadioButton*> yesNo(QGroupBox* group) {
  auto* yes = new QRadioButton(group);
  auto* no = new QRadioButton(group);
  auto* layout = new QHBoxLayout(group);
  layout->setContentsMargins(6, 2, 6, 2);
  layout->addWidget(yes);
  layout->addWidget(no);
  return {yes, no};
}

// Without a stored board width, the board's and the restored window's sizes.
constexpr int kDefaultBoardWidth = 481;
constexpr QSize kDefaultSize(1095, 694);

// The 90-ball screen's refusals of a cancel or an automatic draw show in an information box;
// its cancel replays with the four choices off, storing them again.
const draw::TwinRules kLotoTwinRules = {.typedOutOfRange = texts::DrawValueMustBe1To90,
                                        .atLeastTwoDraws = texts::DrawAtLeastTwoDrawsNeeded,
                                        .removeQuestion = texts::DrawRemoveNumberQuestion,
                                        .automationImpossible = texts::AutoDrawImpossibleSessionEnded,
                                        .noSeconds = std::nullopt,
                                        .refusalsInBox = true,
                                        .refusedNumberCleared = false,
                                        .cancelResetsChoices = true};

} // namespace

// With a step timer in the hooks, the screen owns none and steps_ refers to the hook's timer;
// otherwise it makes a QtDrawTimer and uses that. hooks.random likewise replaces seededRandom.
TfrmTirage::TfrmTirage(ShellServices& services, const draw::DrawStart& start, QWidget* parent,
                       draw::DrawHooks hooks)
    : draw::DrawScreen(services, draw::GameKind::Loto90, kLotoTwinRules, parent),
      ownStepTimer_(hooks.stepTimer ? nullptr : std::make_unique<draw::QtDrawTimer>()),
      steps_(hooks.stepTimer ? *hooks.stepTimer : *ownStepTimer_) {
  setObjectName(QStringLiteral("frmTirage"));
  // The draw starts before any widget is built. Its callbacks send a random draw to Button1Click
  // and a number chosen on the board to drawFromBoard.
  startDraw(start,
            std::make_unique<draw::TirageEngine>(start.cardLines,
                                                 hooks.random ? hooks.random : draw::seededRandom()),
            hooks.automaticTimer,
            {.drawRandom = [this] { Button1Click(); },
             .drawChosen = [this](int number) { drawFromBoard(number); }});
  controller_->setBoardBlocked(start.boardBlocked);

  // Page order: 0 operator, 1 number, 2 board.
  PageControl = new QStackedWidget(this);
  PageControl->addWidget(TabSheet1 = buildOperatorPage());
  PageControl->addWidget(TabSheet2 = buildNumberPage());
  PageControl->addWidget(TabSheet3 = buildBoardPage());
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(PageControl);
  setPages(PageControl, TabSheet1, TabSheet2, TabSheet3);
  // The menus must exist before MajCaptionNv, whose table names their actions, including D1's
  // menuAction.
  buildMenus();

  // Interval only; the timer is not started here.
  Timer = new QTimer(this);
  Timer->setInterval(200);
  connectControls();
  MajCaptionNv();
  // Runs after MajCaptionNv because fitToCaption measures the caption each button has now.
  for (QPushButton* button : {Button3, Button4, Button7, Button13, Button14, BntMultiEcran})
    draw::fitToCaption(*button);
  JvLbl->setText(start.stageName);
  JvLbl->setVisible(!start.stageName.isEmpty());
  if (!shell::windows::contentFitsItsScreen(*this)) layOutForASmallDesk();
}

// On a desk too small for the usual layout (a 1366x768 laptop at 150 %) every control stays in
// sight without scrolling: the board's buttons take two rows, the lists' Show and Hide their
// captions' room, and the board's cells, the prize lists and the drawn numbers' list give way.
// The automatic draw's countdown wraps.
void TfrmTirage::layOutForASmallDesk() {
  // Item 1 of boardTools_ is the button row (item 0 is the Panel12 line). The row is stretch,
  // Button3, Button4, Button7, Button13, Button14, BntMultiEcran, so the break at index 4 moves
  // the last three to a new row.
  auto* row = static_cast<QBoxLayout*>(boardTools_->itemAt(1)->layout());
  draw::breakRow(*boardTools_, *row, row->indexOf(Button13));
  for (QPushButton* button : {Button5, Button6})
    draw::fitToCaption(*button);
  StringGrid1->setMinimumSize(120, 120);
  for (QListView* list : categoryLists)
    list->setMinimumHeight(40);
  // ListBox1's parent is the drawn-numbers area, normally held at 110 pixels minimum.
  ListBox1->parentWidget()->setMinimumWidth(0);
  Label17->setWordWrap(true);
}

TfrmTirage::~TfrmTirage() { stopAnnouncement(); }

QWidget* TfrmTirage::buildOperatorPage() {
  auto* page = panel("TabSheet1");
  // Four panes, categories, number, board and drawn list, sharing the width 2:3:4:1.
  sSplitter1 = new draw::BoardSplitter(page);
  sSplitter1->setObjectName(QStringLiteral("sSplitter1"));
  sSplitter1->addWidget(buildCategoryArea());
  sSplitter1->addWidget(buildNumberArea());
  sSplitter1->addWidget(Panel3 = buildBoardArea());
  sSplitter1->addWidget(buildDrawnArea());
  sSplitter1->setStretchFactor(0, 2);
  sSplitter1->setStretchFactor(1, 3);
  sSplitter1->setStretchFactor(2, 4);
  sSplitter1->setStretchFactor(3, 1);
  // The digit displays' maximum sizes depend on their panels, so each splitter move recomputes
  // them.
  connect(sSplitter1, &QSplitter::splitterMoved, this, [this] { RedimStrGrd(); });
  auto* layout = new QHBoxLayout(page);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->addWidget(sSplitter1);
  return page;
}

QWidget* TfrmTirage::buildCategoryArea() {
  auto* area = panel("Panel1");
  auto* layout = new QVBoxLayout(area);
  layout->setContentsMargins(0, 0, 0, 0);
  // Pointers to the member fields let one loop create and store each group's title and panel.
  QLabel** titles[3] = {&Label1, &Label2, &Label33};
  QWidget** groups[3] = {&Panel9, &Panel10, &Panel11};
  const char* groupNames[3] = {"Panel9", "Panel10", "Panel11"};
  auto* lists = panel("PanelLists", area);
  auto* listsLayout = new QVBoxLayout(lists);
  listsLayout->setContentsMargins(0, 0, 0, 0);
  for (int g = 0; g < 3; ++g) {
    auto* group = *groups[g] = panel(groupNames[g], lists);
    // The rule is scoped by object name: only this panel and its direct child labels take it.
    group->setStyleSheet(
        QStringLiteral("#%1 { background: #eef2f7; border: 1px solid #c5ccd6; border-radius: 4px; }"
                       "#%1 > QLabel { color: #1b1b1b; }") // dark ink on the light panel, whatever the theme
            .arg(QString::fromLatin1(groupNames[g])));
    auto* grid = new QGridLayout(group);
    grid->setContentsMargins(6, 4, 6, 6);
    *titles[g] = new QLabel(group);
    QFont bold = (*titles[g])->font();
    bold.setBold(true);
    bold.setPointSize(bold.pointSize() + 2);
    (*titles[g])->setFont(bold);
    grid->addWidget(*titles[g], 0, 0, 1, 4);
    for (int k = 0; k < 2; ++k) {
      // Group g's lists are 2g (near) and 2g+1 (won): the full-house group uses 4 and 5, named
      // ListBox8 and ListBox9. The LED and the list share the index.
      const int index = g * 2 + k; // near, then won
      auto* led = indicators[static_cast<std::size_t>(index)] = new platform::Led(group);
      // Amber for near, green for won, grey when off.
      led->setColours(k == 0 ? QColor(255, 170, 0) : QColor(40, 200, 60), QColor(200, 200, 200));
      auto* caption = new QLabel(group);
      caption->setObjectName(k == 0 ? QStringLiteral("LabelNear%1").arg(g)
                                    : QStringLiteral("LabelFull%1").arg(g));
      grid->addWidget(led, 1, k * 2);
      grid->addWidget(caption, 1, k * 2 + 1);
      auto* view = categoryLists[static_cast<std::size_t>(index)] = new QListView(group);
      view->setObjectName(QStringLiteral("ListBox%1").arg(index + 4));
      view->setUniformItemSizes(true);
      view->setEditTriggers(QAbstractItemView::NoEditTriggers);
      // The model is parented to its view and goes with it.
      listModels_[static_cast<std::size_t>(index)] = new draw::CategoryListModel(view);
      view->setModel(listModels_[static_cast<std::size_t>(index)]);
      grid->addWidget(view, 2, k * 2, 1, 2);
    }
    listsLayout->addWidget(group, 1);
  }
  // What shows in place of the lists while they are hidden.
  PanelHidden = panel("PanelHidden", area);
  auto* hidden = new QVBoxLayout(PanelHidden);
  for (QLabel** label : {&Panel16, &Panel17, &Panel18}) {
    *label = bigLabel(PanelHidden, "");
    hidden->addWidget(*label);
  }
  PanelHidden->hide();
  layout->addWidget(lists, 1);
  layout->addWidget(PanelHidden, 1);

  auto* bar = panel("Panel8", area);
  auto* barLayout = new QHBoxLayout(bar);
  barLayout->setContentsMargins(0, 0, 0, 0);
  barLayout->addWidget(Label16 = new QLabel(bar));
  barLayout->addStretch();
  barLayout->addWidget(Button5 = new QPushButton(bar));
  barLayout->addWidget(Button6 = new QPushButton(bar));
  layout->addWidget(bar);
  Button1 = new QPushButton(area);
  Button1->setObjectName(QStringLiteral("Button1"));
  Button1->setMinimumHeight(64);
  Button1->setStyleSheet(QStringLiteral("QPushButton { font-size: 20px; font-weight: bold; color: white; "
                                        "background: #1f7a3a; border-radius: 6px; } "
                                        "QPushButton:disabled { background: #8aa894; }"));
  layout->addWidget(Button1);
  return area;
}

QWidget* TfrmTirage::buildNumberArea() {
  auto* area = panel("Panel4");
  auto* layout = new QVBoxLayout(area);
  layout->setContentsMargins(4, 0, 4, 0);
  JvLbl = bigLabel(area, "JvLbl");
  JvLbl->setStyleSheet(QStringLiteral("font-size: 22px; font-weight: bold; color: #a01818;"));
  layout->addWidget(JvLbl);
  auto* number = panel("PanelNumber", area);
  auto* numberLayout = new QGridLayout(number);
  lblCodeBreaker = new platform::AnimatedLabel(number);
  lblCodeBreaker->setObjectName(QStringLiteral("lblCodeBreaker"));
  lblCodeBreaker->setAlignment(Qt::AlignCenter);
  DxDigitsET = new platform::SevenSegmentDisplay(number);
  DxDigitsET->setObjectName(QStringLiteral("DxDigitsET"));
  sImage1 = new platform::FittedPicture(number);
  sImage1->setObjectName(QStringLiteral("sImage1"));
  numberLayout->addWidget(lblCodeBreaker, 0, 0);
  // The label, the digits and the picture share grid cell 0,0 and overlap.
  numberLayout->addWidget(DxDigitsET, 0, 0);
  numberLayout->addWidget(sImage1, 0, 0);
  layout->addWidget(number, 1);

  auto* counts = panel("Panel5", area);
  auto* countsLayout = new QGridLayout(counts);
  countsLayout->addWidget(Label11 = new QLabel(counts), 0, 0);
  countsLayout->addWidget(Label10 = new QLabel(counts), 0, 1);
  countsLayout->addWidget(Label15 = new QLabel(counts), 1, 0);
  countsLayout->addWidget(Label6 = new QLabel(counts), 1, 1);
  // Button2 spans both rows in column 2.
  countsLayout->addWidget(Button2 = new QPushButton(counts), 0, 2, 2, 1);
  for (QLabel* value : {Label10, Label6})
    value->setStyleSheet(QStringLiteral("font-size: 22px; font-weight: bold; color: #3d7fd9;"));
  layout->addWidget(counts);

  GroupBox1 = new QGroupBox(area);
  auto* sound = new QHBoxLayout(GroupBox1);
  GroupBox2 = new QGroupBox(GroupBox1);
  auto* counter = new QHBoxLayout(GroupBox2);
  counter->setContentsMargins(6, 2, 6, 2);
  counter->addWidget(RadioButton1 = new QRadioButton(GroupBox2));
  counter->addWidget(RadioButton2 = new QRadioButton(GroupBox2));
  counter->addWidget(ComboBox1 = new QComboBox(GroupBox2), 1);
  counter->addWidget(sSpeedButton3 = new QToolButton(GroupBox2));
  counter->addWidget(sSpeedButton1 = new QToolButton(GroupBox2));
  counter->addWidget(SpeedButton1 = new QToolButton(GroupBox2));
  ComboBox1->hide();
  SpeedButton1->hide();
  GroupBox3 = new QGroupBox(GroupBox1);
  // std::tie unpacks yesNo's pair into the two members.
  std::tie(RadioButton3, RadioButton4) = yesNo(GroupBox3);
  sound->addWidget(GroupBox2, 1);
  sound->addWidget(GroupBox3);
  layout->addWidget(GroupBox1);

  GroupBox5 = new QGroupBox(area);
  auto* display = new QHBoxLayout(GroupBox5);
  GroupBox4 = new QGroupBox(GroupBox5);
  std::tie(RadioButton5, RadioButton6) = yesNo(GroupBox4);
  GroupBox6 = new QGroupBox(GroupBox5);
  std::tie(RadioButton7, RadioButton8) = yesNo(GroupBox6);
  display->addWidget(GroupBox4);
  display->addWidget(GroupBox6);
  display->addWidget(Permanent = new QPushButton(GroupBox5));
  layout->addWidget(GroupBox5);

  auto* automation = panel("Panel21", area);
  auto* autoLayout = new QHBoxLayout(automation);
  autoLayout->setContentsMargins(0, 0, 0, 0);
  Image2 = new QToolButton(automation);
  Image1 = new QToolButton(automation);
  imgECR = new QToolButton(automation);
  for (QToolButton* button : {static_cast<QToolButton*>(Image2), Image1, imgECR}) {
    button->setIconSize(QSize(28, 28));
    button->setAutoRaise(true);
    autoLayout->addWidget(button);
  }
  Image2->setIcon(style()->standardIcon(QStyle::SP_MediaPlay));
  Image1->setIcon(style()->standardIcon(QStyle::SP_MediaStop));
  imgECR->setIcon(style()->standardIcon(QStyle::SP_TitleBarMaxButton));
  autoLayout->addWidget(Label17 = new QLabel(automation), 1);
  autoLayout->addWidget(sButton = new QPushButton(automation));
  layout->addWidget(automation);
  return area;
}

QWidget* TfrmTirage::buildBoardArea() {
  auto* area = panel("Panel3");
  auto* layout = new QVBoxLayout(area);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* cardArea = panel("Panel6", area);
  auto* cardLayout = new QHBoxLayout(cardArea);
  cardLayout->setContentsMargins(0, 0, 0, 0);
  cardLayout->addWidget(PnlFondCom = new CartePanel(9.0 / 10, cardArea), 1);
  cardLayout->addWidget(AGR = new QToolButton(cardArea), 0, Qt::AlignBottom);
  AGR->setIcon(style()->standardIcon(QStyle::SP_TitleBarMaxButton));
  AGR->setIconSize(QSize(24, 24));

  auto* tools = panel("Panel12bar", area);
  boardTools_ = new QVBoxLayout(tools);
  boardTools_->setContentsMargins(0, 0, 0, 0);
  // A winner's holder line stands above the buttons, shown only while it names someone: it has
  // the board's width, wraps where a long name needs it, and never widens the window.
  boardTools_->addWidget(Panel12 = new QLabel(tools));
  Panel12->setObjectName(QStringLiteral("Panel12"));
  Panel12->setStyleSheet(QStringLiteral("font-weight: bold; color: #3d7fd9;"));
  Panel12->setWordWrap(true);
  // Ignored horizontally: the long text asks the layout for no width and wraps within the width it
  // is given.
  Panel12->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  Panel12->hide();
  auto* toolsLayout = new QHBoxLayout;
  boardTools_->addLayout(toolsLayout);
  // The stretch pushes the buttons to the right and is item 0 of the row, which
  // layOutForASmallDesk relies on.
  toolsLayout->addStretch(1);
  for (QPushButton** button : {&Button3, &Button4, &Button7, &Button13, &Button14, &BntMultiEcran}) {
    *button = new QPushButton(tools);
    toolsLayout->addWidget(*button);
  }

  // 9 rows by 10 columns hold 1..90: number n is at row (n-1)/10, column (n-1)%10, so 47 is at row
  // 4, column 6.
  StringGrid1 = new QTableWidget(9, 10, area);
  StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
  StringGrid1->horizontalHeader()->hide();
  StringGrid1->verticalHeader()->hide();
  StringGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  StringGrid1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  StringGrid1->setSelectionMode(QAbstractItemView::NoSelection);
  StringGrid1->setFocusPolicy(Qt::NoFocus);
  StringGrid1->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  StringGrid1->verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  // A small minimum section lets the stretched cells shrink along with the grid.
  StringGrid1->horizontalHeader()->setMinimumSectionSize(8);
  StringGrid1->verticalHeader()->setMinimumSectionSize(8);
  StringGrid1->setMinimumSize(200, 150);
  // Watching the viewport's resizes lets eventFilter refit the grid's font.
  StringGrid1->viewport()->installEventFilter(this);
  for (int n = 1; n <= 90; ++n) {
    auto* item = new QTableWidgetItem(draw::twoDigits(n));
    item->setTextAlignment(Qt::AlignCenter);
    item->setForeground(Qt::black);
    item->setBackground(Qt::white);
    StringGrid1->setItem((n - 1) / 10, (n - 1) % 10, item);
  }
  auto* top = panel("Panel6top", area);
  auto* topLayout = new QVBoxLayout(top);
  topLayout->setContentsMargins(0, 0, 0, 0);
  topLayout->addWidget(cardArea, 1);
  topLayout->addWidget(tools);
  // Onshowfrm finds this splitter by its name, sSplitter4, to give it a 2/5 and 3/5 split.
  auto* splitter = new QSplitter(Qt::Vertical, area);
  splitter->setObjectName(QStringLiteral("sSplitter4"));
  splitter->addWidget(top);
  splitter->addWidget(StringGrid1);
  splitter->setStretchFactor(0, 2);
  splitter->setStretchFactor(1, 3);
  connect(splitter, &QSplitter::splitterMoved, this, [this] { RedimStrGrd(); });
  layout->addWidget(splitter, 1);
  return area;
}

QWidget* TfrmTirage::buildDrawnArea() {
  auto* area = panel("Panel2");
  auto* layout = new QVBoxLayout(area);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(JvLabel1 = new QLabel(area));
  JvLabel1->setAlignment(Qt::AlignCenter);
  JvLabel1->setWordWrap(true);
  ListBox1 = new QListWidget(area);
  ListBox1->setObjectName(QStringLiteral("ListBox1"));
  StringGridTIRS = new QTableWidget(0, 1, area);
  StringGridTIRS->setObjectName(QStringLiteral("StringGridTIRS"));
  StringGridTIRS->horizontalHeader()->hide();
  StringGridTIRS->horizontalHeader()->setStretchLastSection(true);
  StringGridTIRS->verticalHeader()->hide();
  StringGridTIRS->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Single selection, with the one column stretched to the width.
  StringGridTIRS->setSelectionMode(QAbstractItemView::SingleSelection);
  layout->addWidget(ListBox1, 1);
  layout->addWidget(StringGridTIRS, 1);
  auto* buttons = panel("sPanel9", area);
  auto* buttonsLayout = new QVBoxLayout(buttons);
  buttonsLayout->setContentsMargins(0, 0, 0, 0);
  buttonsLayout->addWidget(BtnLBMenu = new QPushButton(buttons));
  buttonsLayout->addWidget(BtnButton8 = new QPushButton(buttons));
  layout->addWidget(buttons);
  // Cleared to 0 by layOutForASmallDesk.
  area->setMinimumWidth(110);
  return area;
}

QWidget* TfrmTirage::buildNumberPage() {
  auto* page = panel("TabSheet2");
  page->setStyleSheet(
      QStringLiteral("#TabSheet2 { background: #12233d; } #TabSheet2 QLabel { color: white; }"));
  // A plain QWidget paints a style-sheet background only with this attribute.
  page->setAttribute(Qt::WA_StyledBackground);
  auto* layout = new QVBoxLayout(page);
  auto* number = panel("Panel20", page);
  auto* grid = new QGridLayout(number);
  lblCodeBreakerE = new platform::AnimatedLabel(number);
  lblCodeBreakerE->setObjectName(QStringLiteral("lblCodeBreakerE"));
  lblCodeBreakerE->setAlignment(Qt::AlignCenter);
  DxDigitsECR = new platform::SevenSegmentDisplay(number);
  DxDigitsECR->setObjectName(QStringLiteral("DxDigitsECR"));
  sImage3 = new platform::FittedPicture(number);
  sImage3->setObjectName(QStringLiteral("sImage3"));
  grid->addWidget(lblCodeBreakerE, 0, 0);
  grid->addWidget(DxDigitsECR, 0, 0);
  grid->addWidget(sImage3, 0, 0);
  grid->addWidget(Label18 = bigLabel(number, "Label18"), 1, 0);
  layout->addWidget(number, 1);

  Panel22 = panel("Panel22", page);
  auto* controls = new QHBoxLayout(Panel22);
  controls->addWidget(Button9 = new QPushButton(Panel22));
  sGroupBox2 = new QGroupBox(Panel22);
  auto* manual = new QHBoxLayout(sGroupBox2);
  manual->addWidget(Button11 = new QPushButton(sGroupBox2));
  manual->addWidget(Edit2 = new QLineEdit(sGroupBox2));
  manual->addWidget(Button10 = new QPushButton(sGroupBox2));
  // Two characters for a number 1..90, three for the seconds field.
  Edit2->setMaxLength(2);
  Edit2->setFixedWidth(48);
  sGroupBox1 = new QGroupBox(Panel22);
  auto* interval = new QHBoxLayout(sGroupBox1);
  interval->addWidget(Intervalle = new QPushButton(sGroupBox1));
  interval->addWidget(Edit4 = new QLineEdit(sGroupBox1));
  interval->addWidget(sLabel1 = new QLabel(sGroupBox1));
  interval->addWidget(Button12 = new QPushButton(sGroupBox1));
  Edit4->setMaxLength(3);
  Edit4->setFixedWidth(48);
  for (QLineEdit* number : {Edit2, Edit4})
    platform::markNumberField(number);
  controls->addWidget(sGroupBox2);
  controls->addWidget(sGroupBox1);
  controls->addStretch();
  // Hidden from the start.
  Panel22->hide();
  layout->addWidget(Panel22);
  return page;
}

QWidget* TfrmTirage::buildBoardPage() {
  auto* page = panel("TabSheet3");
  auto* layout = new QVBoxLayout(page);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  auto* bar = panel("sPanel1", page);
  auto* barLayout = new QHBoxLayout(bar);
  barLayout->addWidget(sSpeedButton2 = new QPushButton(bar));
  barLayout->addWidget(ChkAffGrlNum = new QCheckBox(bar));
  barLayout->addWidget(Btn1 = new QPushButton(bar));
  barLayout->addWidget(EdtTitreCdr = new QLineEdit(bar), 1);
  barLayout->addWidget(BtnAidePleinEcran = new QPushButton(QStringLiteral("?"), bar));
  layout->addWidget(bar);

  // The board page borrows the hall board's container, banner and Timer1.
  PnlNouveau = new HallBoard(90, HallBoard::Look::Desk, page);
  PnlCont = PnlNouveau->PnlCont;
  // A copy of the list of panel pointers. In the Panels look NumberBoard creates them all in its
  // constructor, so the list is complete here.
  boardPanels = PnlNouveau->PnlGlob->panels();
  PnlTextePE = PnlNouveau->PnlTextePE;
  Timer1 = PnlNouveau->Timer1;
  QWidget* PnlGaucheNb = PnlNouveau->PnlGaucheNb;
  // As on the other pages, the three forms of the number overlap in one cell.
  auto* left = new QGridLayout(PnlGaucheNb);
  JvBehaviorLabelGhx = new platform::AnimatedLabel(PnlGaucheNb);
  JvBehaviorLabelGhx->setObjectName(QStringLiteral("JvBehaviorLabelGhx"));
  JvBehaviorLabelGhx->setAlignment(Qt::AlignCenter);
  DxDigitsGCH = new platform::SevenSegmentDisplay(PnlGaucheNb);
  DxDigitsGCH->setObjectName(QStringLiteral("DxDigitsGCH"));
  sImage2 = new platform::FittedPicture(PnlGaucheNb);
  sImage2->setObjectName(QStringLiteral("sImage2"));
  left->addWidget(JvBehaviorLabelGhx, 0, 0);
  left->addWidget(DxDigitsGCH, 0, 0);
  left->addWidget(sImage2, 0, 0);
  layout->addWidget(PnlNouveau, 1);
  return page;
}

void TfrmTirage::buildMenus() {
  PopupMenu = new QMenu(this);
  TxtNumTirNormal = PopupMenu->addAction(QString());
  D1 = PopupMenu->addMenu(QString());
  // 22 decorated styles; each entry calls setDisplayMode("S", i) and is kept in styleEntries.
  for (int i = 1; i <= 22; ++i) {
    QAction* entry = D1->addAction(QStringLiteral("Style %1").arg(i));
    entry->setCheckable(true);
    connect(entry, &QAction::triggered, this, [this, i] { setDisplayMode(QStringLiteral("S"), i); });
    styleEntries.append(entry);
  }
  TxtNumTirDigits = PopupMenu->addAction(QString());
  TxtAffBalls = PopupMenu->addAction(QString());
  for (QAction* entry : {TxtNumTirNormal, TxtNumTirDigits, TxtAffBalls})
    entry->setCheckable(true);
  connect(TxtNumTirNormal, &QAction::triggered, this, [this] { setDisplayMode(QStringLiteral("N")); });
  connect(TxtNumTirDigits, &QAction::triggered, this, [this] { setDisplayMode(QStringLiteral("O")); });
  connect(TxtAffBalls, &QAction::triggered, this, [this] { setDisplayMode(QStringLiteral("B")); });

  pmLB = new QMenu(this);
  PmLBNormal = pmLB->addAction(QString());
  PmLBAnim = pmLB->addAction(QString());
  PmLBNormal->setCheckable(true);
  PmLBAnim->setCheckable(true);
  // Shows one of the two drawn-number views, keeps the two checkable entries in step by hand, and
  // stores the choice. Onshowfrm triggers it too.
  const auto listMode = [this](bool coloured) {
    ListBox1->setVisible(!coloured);
    StringGridTIRS->setVisible(coloured);
    PmLBNormal->setChecked(!coloured);
    PmLBAnim->setChecked(coloured);
    own(shell::settings::ColouredLists).write(coloured);
  };
  connect(PmLBNormal, &QAction::triggered, this, [listMode] { listMode(false); });
  connect(PmLBAnim, &QAction::triggered, this, [listMode] { listMode(true); });

  pmECRAff = new QMenu(this);
  PmPermAvecGrille = pmECRAff->addAction(QString());
  PmPermSansGrille = pmECRAff->addAction(QString());
  connect(PmPermAvecGrille, &QAction::triggered, this, [this] { showBoardPage(true); });
  connect(PmPermSansGrille, &QAction::triggered, this, [this] { PmPermSansGrilleClick(); });

  PopupMenu1 = new QMenu(this);
  PopMenReset = PopupMenu1->addAction(QString());
  PopMenFermer = PopupMenu1->addAction(QString());
  PopMenRienFaire = PopupMenu1->addAction(QString());
  connect(PopMenReset, &QAction::triggered, this, [this] { LancementReset(); });
  connect(PopMenFermer, &QAction::triggered, this, [this] { close(); });
  // "Stay in the session" only moves the focus.
  connect(PopMenRienFaire, &QAction::triggered, this, [this] { Button4->setFocus(); });
}

void TfrmTirage::MajCaptionNv() {
  setWindowTitle(services_.text(texts::DrawScreenTitle));
  using P = CaptionPart;
  // Button3, Button4 and BntMultiEcran appear twice, once for the text and once with P::Hint for
  // the tooltip. The three yes/no pairs share their texts.
  const Caption captions[] = {
      {Label1, texts::DrawLineLabel},
      {Label2, texts::DrawTwoLinesLabel},
      {Label33, texts::DrawFullHouseLabel},
      {Label16, texts::DrawResultsLabel},
      {Button6, texts::DrawHideListsButton},
      {Button5, texts::DrawShowListsButton},
      {Image2, texts::AutoDrawStartResumeHint, P::Hint},
      {BntMultiEcran, texts::MultiScreenModeHint, P::Hint},
      {Panel18, texts::DrawHiddenListsArrow},
      {Button1, texts::DrawANumberButton},
      {Label11, texts::LastNumberCalledLabel},
      {Label10, texts::DrawLastNumberPlaceholder},
      {Label15, texts::NumbersCalledLabel},
      {Label6, texts::DrawCountPlaceholder},
      {Button2, texts::DrawExitButton},
      {GroupBox1, texts::DrawSoundGroup},
      {GroupBox2, texts::DrawGameGroup},
      {GroupBox3, texts::VoiceCallingGroup},
      {GroupBox5, texts::DrawDisplaySettingsGroup},
      {GroupBox4, texts::NumberAnimationGroup},
      {GroupBox6, texts::FullScreenGroup},
      {RadioButton1, texts::DrawYesOption},
      {RadioButton3, texts::DrawYesOption},
      {RadioButton7, texts::DrawYesOption},
      {RadioButton2, texts::DrawNoOption},
      {RadioButton4, texts::DrawNoOption},
      {RadioButton8, texts::DrawNoOption},
      {RadioButton5, texts::DrawAnimationYes},
      {RadioButton6, texts::DrawAnimationNo},
      {Permanent, texts::DrawPermanentMenu},
      {sButton, texts::DrawNumberDisplayMenu},
      {sSpeedButton1, texts::DrawSoundSettingsButton},
      {sSpeedButton3, texts::DrawChangeSoundButton},
      {SpeedButton1, texts::DrawSoundChoiceBack},
      {Button3, texts::DrawSmallerBoardText},
      {Button4, texts::DrawLargerBoardText},
      {Button3, texts::BoardTextSizeHint, P::Hint},
      {Button4, texts::BoardTextSizeHint, P::Hint},
      {Button7, texts::FullScreenButton},
      {Button13, texts::DrawDeleteCardButton},
      {Button14, texts::DrawHideCardButton},
      {BntMultiEcran, texts::DrawMultiScreen},
      {JvLabel1, texts::DrawnNumbersLabel},
      {BtnLBMenu, texts::DrawDrawnListStyleMenu},
      {BtnButton8, texts::DrawCancelADraw},
      {Button9, texts::DrawBackButton},
      {sGroupBox2, texts::DrawManualDrawGroup},
      {Button11, texts::DrawTypedNumber},
      {Button10, texts::DrawRandomDrawAutomatic},
      {sGroupBox1, texts::DrawRandomDrawsGroup},
      {sLabel1, texts::DrawSecondsLabel},
      {Intervalle, texts::DrawRandomDrawEvery},
      {Button12, texts::DrawStopRandomDraw},
      {sSpeedButton2, texts::DrawBackToSession},
      {ChkAffGrlNum, texts::DrawShowNumberAndCard},
      {Btn1, texts::DrawBoardPageDraw},
      {TxtNumTirNormal, texts::DrawNumberStyleRegular},
      {D1->menuAction(), texts::DrawNumberStyleDecorated},
      {TxtNumTirDigits, texts::DrawNumberStyleUndecorated},
      {TxtAffBalls, texts::DrawNumberStyleBalls},
      {PmLBNormal, texts::DrawDrawnListRegular},
      {PmLBAnim, texts::DrawDrawnListColored},
      {PmPermAvecGrille, texts::DrawPermanentWithGrid},
      {PmPermSansGrille, texts::DrawPermanentWithoutGrid},
      {PopMenReset, texts::DrawNewSession},
      {PopMenFermer, texts::DrawCloseExitSession},
      {PopMenRienFaire, texts::DrawCancelStayInSession},
  };
  applyCaptions(services_, captions);
  // Matches the six LabelNear0..2 and LabelFull0..2 labels by object name; "^LabelFull" does not
  // match "LabelNear".
  for (QObject* label : findChildren<QLabel*>(QRegularExpression(QStringLiteral("^LabelNear"))))
    static_cast<QLabel*>(label)->setText(services_.text(texts::DrawNearLabel));
  for (QObject* label : findChildren<QLabel*>(QRegularExpression(QStringLiteral("^LabelFull"))))
    static_cast<QLabel*>(label)->setText(services_.text(texts::DrawFullLabel));
  Panel16->setText(services_.text(texts::DrawHiddenListsToShow));
  Panel17->setText(services_.text(texts::DrawHiddenListsResults));
  imgECR->setToolTip(services_.text(texts::DrawFullScreenViewHint));
  Image1->setToolTip(services_.text(texts::DrawStopAutoDrawsHint));
  AGR->setToolTip(services_.text(texts::DrawCardFullScreenHint));
  Button14->setToolTip(services_.text(texts::DrawHideCardHint));
  // These four tooltips are fixed strings, not looked up through services_.text.
  Btn1->setToolTip(QString::fromUtf8("Cliquer ici OU Double cliquer sur un numéro de la grille ..."));
  sSpeedButton1->setToolTip(QStringLiteral("Modifier sons voix et/ou compteur"));
  sSpeedButton3->setToolTip(QStringLiteral("Modifier compteur seulement"));
  RadioButton1->setToolTip(QString::fromUtf8("Rappel: l'animation compteur doit aussi être activée ..."));
}

void TfrmTirage::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // shown_ makes Onshowfrm run once. Spontaneous shows, which come from the window system, are
  // skipped.
  if (event->spontaneous() || shown_) return;
  shown_ = true;
  Onshowfrm();
}

void TfrmTirage::Onshowfrm() {
  MajCaptionNv();
  // Hidden when services_ reports English.
  sSpeedButton1->setVisible(!services_.english());
  lblCodeBreaker->setText(QStringLiteral("XX"));
  JvBehaviorLabelGhx->setText(QStringLiteral("XX"));
  lblCodeBreakerE->setText(QStringLiteral("XX"));
  const auto sizeFont = [](QWidget* label, int points) {
    QFont font = label->font();
    // Pixel size = points * 2 / 3: 200, 350 and 450 give 133, 233 and 300.
    font.setPixelSize(points * 2 / 3);
    font.setBold(true);
    label->setFont(font);
  };
  sizeFont(lblCodeBreaker, 200);
  sizeFont(JvBehaviorLabelGhx, 350);
  sizeFont(lblCodeBreakerE, 450);

  // Sizes: the window restores to its stored size, which comes back only with the board's
  // width; the board keeps that width whatever the window's size. The board's font.
  const std::optional<int> boardWidth = own(shell::settings::DrawSidePanelWidth).value();
  // Only a positive stored board width counts. Without one, both the board width and the window
  // size take their defaults, even if a window size is stored.
  const bool sizesStored = boardWidth && *boardWidth > 0;
  const auto stored = [](const shell::settings::Number& setting, int otherwise) {
    const std::optional<int> value = setting.value();
    // A missing or non-positive setting gives the fallback.
    return value && *value > 0 ? *value : otherwise;
  };
  keepBoardWidth(*sSplitter1, Panel3, sizesStored ? *boardWidth : kDefaultBoardWidth, {});
  openMaximised(sizesStored ? QSize(stored(own(shell::settings::DrawWindowWidth), kDefaultSize.width()),
                                    stored(own(shell::settings::DrawWindowHeight), kDefaultSize.height()))
                            : kDefaultSize);
  if (auto* cardSplit = TabSheet1->findChild<QSplitter*>(QStringLiteral("sSplitter4"))) {
    const int total = cardSplit->height();
    // Example: a 500-pixel split gives 200 to the card and buttons and 300 to the grid.
    cardSplit->setSizes({total * 2 / 5, total - total * 2 / 5});
  }
  // A missing or non-positive size gives 18, then the size is clamped to 15..38: a stored 40
  // becomes 38.
  fontSize_ = std::clamp(stored(own(shell::settings::BoardTextSize), 18), 15, 38);
  fitBoardFont();

  // The Yes/No choices, each selected through its control (which stores it again).
  (own(shell::settings::CounterSound).read() ? RadioButton1 : RadioButton2)->click();
  (own(shell::settings::ReadNumbers).read() ? RadioButton3 : RadioButton4)->click();
  (own(shell::settings::RollingCounter).read() ? RadioButton5 : RadioButton6)->click();
  const QString fullScreen = own(shell::settings::FullScreen).read();
  // "O" means yes; empty or "N" means no. Any other value clicks neither and leaves both buttons
  // as they are.
  if (fullScreen == QLatin1String("O"))
    RadioButton7->click();
  else if (fullScreen.isEmpty() || fullScreen == QLatin1String("N"))
    RadioButton8->click();

  showStoredBanner();
  showPage(draw::DrawPage::Operator);
  Label10->setText(QStringLiteral("XX"));
  Label6->setText(QStringLiteral("0"));
  showIndicators();
  // The theme comes from the shared setting, not through own().
  theme_ = draw::themeOf(shell::settings::Theme.value());
  applyTheme();
  const QString digits = own(shell::settings::NumberStyle).read();
  // Only "O" and "N" are kept; anything else, a decorated "S" included, falls back to balls.
  setDisplayMode(digits == QLatin1String("O") || digits == QLatin1String("N") ? digits : QStringLiteral("B"));
  AnimBalls(-1);
  (own(shell::settings::ColouredLists).read() ? PmLBAnim : PmLBNormal)->trigger();
  TestDonneesVide();
  majStrGrdTir();
  MajTiragepanel();
  // Last, so that the displays' limits follow the sizes set above.
  RedimStrGrd();
}

void TfrmTirage::resizeEvent(QResizeEvent* event) {
  DrawScreen::resizeEvent(event);
  RedimStrGrd();
}

void TfrmTirage::RedimStrGrd() {
  // The digit displays take a share of their panels.
  const auto place = [](platform::SevenSegmentDisplay* display, int wide, int high) {
    const QWidget* owner = display->parentWidget();
    // Example: DxDigitsET in a 300x240 panel may grow to 270 wide (9/10) by 80 high (2/6).
    display->setMaximumSize(owner->width() * wide / 10, owner->height() * high / 6);
  };
  place(DxDigitsET, 9, 2);
  place(DxDigitsGCH, 9, 4);
  place(DxDigitsECR, 8, 4);
}

bool TfrmTirage::eventFilter(QObject* watched, QEvent* event) {
  // The filter refits the grid's font but does not consume the event.
  if (watched == StringGrid1->viewport() && event->type() == QEvent::Resize) fitBoardFont();
  return QDialog::eventFilter(watched, event);
}
