/*
 * Builds and runs the 75-ball draw window on the shared DrawScreen base. A stacked widget holds
 * three pages: the session page (drawn list, board over a card or pattern view, number display and
 * options, card lists and the draw button), a full-screen number page and an audience board page.
 * The constructor builds and captions every widget, starts the draw with a Tirage75Engine and
 * rearranges the page when it would not fit its screen. Each time the program shows the window,
 * settings are read and the size is set, and menu choices write back to the same settings. The
 * destructor closes the draw controller.
 */
#include "draw/windows/AAETirage.h"

#include "draw/AAETirageData.h"
#include "draw/SeededRandom.h"
#include "draw/windows/BoardSplitter.h"
#include "draw/windows/CardView75.h"
#include "draw/windows/DrawChoices.h"
#include "draw/windows/HallBoard.h"
#include "draw/windows/NumberBoard.h"
#include "draw/windows/NumberDisplay.h"
#include "draw/windows/PanelLook.h"
#include "draw/windows/PatternGrid.h"
#include "platform/WavePlayer.h"
#include "platform/windows/AnimatedLabel.h"
#include "platform/windows/Led.h"
#include "platform/windows/ListRows.h"
#include "platform/windows/MainButton.h"
#include "platform/windows/ReaderFields.h"
#include "platform/windows/SevenSegmentDisplay.h"
#include "printing/windows/ImpMain.h"
#include "shell/Services.h"
#include "shell/Settings.h"
#include "shell/windows/Captions.h"
#include "shell/windows/ScreenFit.h"
#include "texts/AAETirage.h"
#include "texts/Common.h"
#include "texts/Tirage.h"

#include <QActionGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QShowEvent>
#include <QStackedWidget>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <initializer_list>

namespace {

// Below this the stored size is not the window's: it restores to the whole monitor instead.
constexpr int kMinimumWidth = 800, kMinimumHeight = 560;
// Used as the restored height when a width is stored without a height.
constexpr int kStoredHeight = 694; // a stored width without its height
// The operator board's text, in points.
constexpr int kSmallestText = 15, kLargestText = 45;
// The repeat interval of Timer, in milliseconds.
constexpr int kFollowMs = 200;

// A row of `start` on the left and `end` on the right, the room between them left empty.
QHBoxLayout* splitRow(std::initializer_list<QWidget*> start, std::initializer_list<QWidget*> end = {}) {
  auto* row = new QHBoxLayout;
  for (QWidget* widget : start)
    row->addWidget(widget);
  row->addStretch();
  for (QWidget* widget : end)
    row->addWidget(widget);
  return row;
}

// Auto-fill is needed for the palette's Window colour to be painted behind the widget's children.
QWidget* filledBlack(QWidget* widget) {
  widget->setAutoFillBackground(true);
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Window, Qt::black);
  widget->setPalette(palette);
  return widget;
}

// The 75-ball screen's refusals are short messages; a refused typed number leaves its field.
const draw::TwinRules kBingoTwinRules = {.typedOutOfRange = texts::BingoValueMustBe1To75,
                                         .atLeastTwoDraws = texts::BingoAtLeastTwoDrawsNeeded,
                                         .removeQuestion = texts::BingoRemoveNumberQuestion,
                                         .automationImpossible = texts::AutoDrawImpossibleDrawEnded,
                                         .noSeconds = texts::BingoEnterSeconds2To200,
                                         .refusalsInBox = false,
                                         .refusedNumberCleared = true,
                                         .cancelResetsChoices = false};

} // namespace

TfrmAAETirage::TfrmAAETirage(ShellServices& services, const draw::DrawStart& start, QWidget* parent,
                             draw::DrawHooks hooks)
    : draw::DrawScreen(services, draw::GameKind::Bingo75, kBingoTwinRules, parent) {
  setObjectName(QStringLiteral("frmAAETirage"));
  // Captions must come before fitToCaption(), which sizes each button to its text. The build
  // functions store the layouts that layOutForASmallDesk() later changes.
  buildPage();
  MajCaptionNv();
  for (QPushButton* button : {Button3, Button4, Button8, Button7, BtnMultiEcr})
    draw::fitToCaption(*button);
  FormCreation(start, hooks);
  if (!shell::windows::contentFitsItsScreen(*this)) layOutForASmallDesk();
}

TfrmAAETirage::~TfrmAAETirage() {
  // Closing the controller first refuses any draw requested while the window is being torn down.
  controller_->close();
  platform::wavePlayer().stop(); // a voice still speaking must not end a step of a closed draw
}

void TfrmAAETirage::buildPage() {
  QVBoxLayout* left = buildDrawnColumn();
  buildBoardColumn();
  buildNumberColumn();
  QGridLayout* bottom = buildListsRow();
  boardSplitter = new draw::BoardSplitter;
  boardSplitter->addWidget(Panel3);
  boardSplitter->addWidget(Panel4);
  // Extra width from resizing the splitter goes to the board column.
  boardSplitter->setStretchFactor(0, 1);
  auto* top = new QHBoxLayout;
  top->addLayout(left);
  top->addWidget(boardSplitter, 1);
  TabSheet1 = new QWidget;
  auto* main = new QVBoxLayout(TabSheet1);
  main->setContentsMargins(0, 0, 0, 0);
  main->addLayout(top, 1);
  main->addLayout(bottom);
  PageControl1 = new QStackedWidget;
  PageControl1->addWidget(TabSheet1);
  PageControl1->addWidget(buildNumberPage());
  PageControl1->addWidget(buildBoardPage());
  // buildNumberPage() and buildBoardPage() run inside the addWidget() arguments above, so
  // TabSheet2 and TabSheet3 are set by the time setPages() reads them.
  setPages(PageControl1, TabSheet1, TabSheet2, TabSheet3);
  (new QVBoxLayout(this))->addWidget(PageControl1);
  // Connections and menus come last because they use widgets from all three pages, such as
  // PnlNouveau and Button9.
  connectControls();
  buildMenus();
}

// Left: the numbers drawn.
QVBoxLayout* TfrmAAETirage::buildDrawnColumn() {
  JvLabel1 = draw::boldLabel();
  ListBox1 = new QListWidget;
  ListBox1->setMaximumWidth(120);
  BtnButton8 = new QPushButton;
  BtnLBMenu = new QToolButton;
  BtnLBMenu->setPopupMode(QToolButton::InstantPopup);
  auto* title = new QHBoxLayout;
  title->addWidget(JvLabel1, 1);
  title->addWidget(BtnLBMenu);
  auto* left = new QVBoxLayout;
  left->addLayout(title);
  left->addWidget(ListBox1, 1);
  left->addWidget(BtnButton8);
  // Kept so that the small-desk layout can move two choices under this column.
  drawnColumn_ = left;
  return left;
}

// Middle: the board over the card or pattern view.
void TfrmAAETirage::buildBoardColumn() {
  StringGrid1 = new NumberBoard(75);
  StringGrid1->setColours({.notDrawn = Qt::white,
                           .drawn = QColor(0, 255, 0),
                           .current = QColor(255, 255, 0),
                           .letter = palette().color(QPalette::Button),
                           .background = Qt::transparent});
  cardView = new CardView75;
  patternView = new QWidget;
  patternA = new PatternGrid;
  patternB = new PatternGrid;
  patternAName = draw::boldLabel();
  patternBName = draw::boldLabel();
  auto* patterns = new QGridLayout(patternView);
  // Both pattern grids are read-only here and draw their figure in the same green as drawn numbers
  // on the board.
  for (auto [column, grid, name] :
       {std::tuple{0, patternA, patternAName}, std::tuple{1, patternB, patternBName}}) {
    grid->setEditable(false);
    grid->setFigureColour(QColor(0, 255, 0));
    name->setAlignment(Qt::AlignCenter);
    patterns->addWidget(name, 0, column);
    patterns->addWidget(grid, 1, column);
  }
  PrintPreview1 = new QStackedWidget;
  PrintPreview1->addWidget(cardView);
  PrintPreview1->addWidget(patternView);
  PrintPreview1->setMinimumHeight(220);
  Button8 = new QPushButton;
  BtnMultiEcr = new QPushButton;
  Button7 = new QPushButton;
  Button3 = new QPushButton;
  Button4 = new QPushButton;
  QHBoxLayout* views = splitRow({Button8, Button3, Button4}, {Button7, BtnMultiEcr});
  Panel3 = new QWidget;
  auto* middle = new QVBoxLayout(Panel3);
  middle->setContentsMargins(0, 0, 0, 0);
  middle->addWidget(StringGrid1, 3);
  middle->addLayout(views);
  middle->addWidget(PrintPreview1, 2);
  // Both layouts are kept for breakRow() on a small desk.
  boardColumn_ = middle;
  boardViews_ = views;
}

// Right: the number and the options.
void TfrmAAETirage::buildNumberColumn() {
  lblCodeBreaker = new NumberDisplay(QStringLiteral("balls400"));
  // The ball gives way first on a small or scaled desk: the options and draws below it stay whole.
  lblCodeBreaker->setMinimumWidth(220);
  lblCodeBreaker->digits->setLitColour(QColor(220, 20, 20));
  Label11 = new QLabel;
  Label10 = draw::boldLabel();
  QFont big = Label10->font();
  big.setPointSize(28);
  Label10->setFont(big);
  Label15 = new QLabel;
  Label6 = draw::boldLabel();
  Label6->setFont(big);
  // The last number and the count change as numbers are drawn: at their widest from the start.
  QStringList numbers, counts;
  // All 75 number texts and the counts 1 to 75 are measured, so each label is sized to its widest
  // value from the start.
  for (int number = 1; number <= 75; ++number) {
    numbers.append(NumberDisplay::numberText(number, 75));
    counts.append(QString::number(number));
  }
  draw::holdWidestOf(*Label10, numbers);
  draw::holdWidestOf(*Label6, counts);
  sButton = new QToolButton;
  sButton->setPopupMode(QToolButton::InstantPopup);
  sSpeedButton1 = new QToolButton;
  // Only hidden here: shown before it has its place, a control opens as a window of its own.
  if (services_.english()) sSpeedButton1->hide();
  // Builds one Yes/No group: a box with its two radio buttons side by side, exclusive because they
  // are siblings in the box.
  const auto pair = [](QGroupBox*& group, QRadioButton*& yes, QRadioButton*& no) {
    group = new QGroupBox;
    yes = new QRadioButton;
    no = new QRadioButton;
    auto* layout = new QHBoxLayout(group);
    layout->addWidget(yes);
    layout->addWidget(no);
  };
  pair(GroupBox2, RadioButton1, RadioButton2);
  pair(GroupBox3, RadioButton3, RadioButton4);
  pair(GroupBox4, RadioButton5, RadioButton6);
  pair(GroupBox6, RadioButton7, RadioButton8);
  // The full-screen answer is stored as "O" or "N"; the third stored value, "P", is handled in
  // readSettings().
  draw::storeYesNo(RadioButton7, RadioButton8, [this](bool yes) {
    own(shell::settings::FullScreen).write(yes ? QStringLiteral("O") : QStringLiteral("N"));
  });
  Permanent = new QToolButton;
  Permanent->setPopupMode(QToolButton::InstantPopup);

  sGroupBox2 = new QGroupBox;
  Edit2 = new QLineEdit;
  // Two characters hold any number up to 75; three hold the seconds up to 200.
  Edit2->setMaxLength(2);
  Edit2->setMaximumWidth(60);
  Button11 = new QPushButton;
  auto* typed = new QHBoxLayout(sGroupBox2);
  typed->addWidget(Button11);
  typed->addWidget(Edit2);
  sGroupBox1 = new QGroupBox;
  Intervalle = new QPushButton;
  Edit4 = new QLineEdit;
  Edit4->setMaxLength(3);
  Edit4->setMaximumWidth(60);
  for (QLineEdit* number : {Edit2, Edit4})
    platform::markNumberField(number);
  Button12 = new QPushButton;
  Image2 = new QPushButton;
  Image2->setIcon(style()->standardIcon(QStyle::SP_MediaPlay));
  Label17 = draw::boldLabel();
  sLabel1 = new QLabel;
  auto* seconds = new QHBoxLayout;
  seconds->addWidget(Edit4);
  seconds->addWidget(sLabel1);
  auto* automatic = new QGridLayout(sGroupBox1);
  automatic->addWidget(Intervalle, 0, 0);
  automatic->addLayout(seconds, 0, 1);
  automatic->addWidget(Image2, 0, 2);
  automatic->addWidget(Button12, 1, 0, 1, 3);
  automatic->addWidget(Label17, 2, 0, 1, 3);
  Button2 = new QPushButton;
  Panel4 = new QWidget;
  auto* right = new QVBoxLayout(Panel4);
  right->setContentsMargins(0, 0, 0, 0);
  right->addWidget(lblCodeBreaker, 3);
  right->addLayout(splitRow({Label11, Label10}, {Label15, Label6}));
  // The exit beside the display's menus: a row of its own would push the draws below a laptop's
  // screen.
  right->addLayout(splitRow({sButton, Permanent, sSpeedButton1}, {Button2}));
  // The four Yes/No choices two by two: in one column they would push the exit button
  // below a laptop's screen.
  auto* choices = new QWidget;
  auto* choiceGrid = new QGridLayout(choices);
  choiceGrid->setContentsMargins(0, 0, 0, 0);
  choiceGrid->addWidget(GroupBox2, 0, 0);
  choiceGrid->addWidget(GroupBox3, 0, 1);
  choiceGrid->addWidget(GroupBox4, 1, 0);
  choiceGrid->addWidget(GroupBox6, 1, 1);
  right->addWidget(choices);
  drawControls_ = new QWidget;
  auto* draws = new QVBoxLayout(drawControls_);
  draws->setContentsMargins(0, 0, 0, 0);
  draws->addWidget(sGroupBox2);
  draws->addWidget(sGroupBox1);
  right->addWidget(drawControls_);
  rightColumn_ = right;
  // The final stretch keeps the controls at the top when the column is taller than they need.
  right->addStretch();
}

// On a desk too small for the usual layout (a 1366x768 laptop at 150 %) every control stays in
// sight without scrolling: the views under the board take two rows, the display's two choices go
// under the numbers drawn, where the narrow list leaves room, and the card's view, the lists of
// cards and the draw button give way in height, the lists leaving the rest to the board.
void TfrmAAETirage::layOutForASmallDesk() {
  layout()->setContentsMargins(4, 4, 4, 4);
  // indexOf(Button7) - 1 is the stretch that splitRow() put between the two groups: index 3 in
  // Button8, Button3, Button4, stretch, Button7, BtnMultiEcr. So the break falls between the left
  // and the right buttons.
  draw::breakRow(*boardColumn_, *boardViews_, boardViews_->indexOf(Button7) - 1);
  boardViews_->addStretch();
  for (QGroupBox* choice : {GroupBox4, GroupBox6}) {
    // Each choice leaves the grid it sat in before it joins the drawn column.
    choice->parentWidget()->layout()->removeWidget(choice);
    drawnColumn_->addWidget(choice);
  }
  PrintPreview1->setMinimumHeight(120);
  // The card lists are capped at 64 pixels instead of 150, which leaves the height to the board.
  for (QListWidget* list : {ListBox4, ListBox6, ListBox7, ListBox8, ListBox9}) {
    list->setMinimumHeight(40);
    list->setMaximumHeight(64);
  }
  Button1->setMinimumHeight(44);
}

// Bottom: the lists of cards, titled, and the draw button.
QGridLayout* TfrmAAETirage::buildListsRow() {
  Label4 = draw::boldLabel();
  Label13 = draw::boldLabel();
  Label7 = draw::boldLabel();
  Label8 = draw::boldLabel();
  Label9 = draw::boldLabel();
  ListBox4 = new QListWidget;
  ListBox6 = new QListWidget;
  ListBox7 = new QListWidget;
  ListBox8 = new QListWidget;
  ListBox9 = new QListWidget;
  auto* bottom = new QGridLayout;
  const std::pair<QLabel*, QListWidget*> lists[] = {
      {Label4, ListBox4}, {Label13, ListBox6}, {Label7, ListBox7}, {Label8, ListBox8}, {Label9, ListBox9}};
  for (int i = 0; i < 5; ++i) {
    auto* heading = new QHBoxLayout;
    // indicators[i] belongs to the i-th list, so indicators[1] and indicators[2] go with the
    // pattern lists ListBox6 and ListBox7.
    auto* led = indicators[static_cast<std::size_t>(i)] = new platform::Led;
    led->setColours(QColor(40, 200, 60), QColor(110, 110, 110)); // idle grey, not an alarm
    heading->addWidget(led);
    heading->addWidget(lists[i].first, 1);
    bottom->addLayout(heading, 0, i);
    bottom->addWidget(lists[i].second, 1, i);
    lists[i].second->setMaximumHeight(150);
    QListWidget* list = lists[i].second;
    // Moving a list's current row shows that card, found by the row's text, through VoirClick().
    platform::followRows(list, platform::ListFollows::CurrentRow, [this, list] {
      if (const QListWidgetItem* item = list->currentItem()) VoirClick(item->text());
    });
  }
  Button1 = platform::mainButton(64);
  Button1->setMinimumWidth(260);
  Label16 = new QLabel;
  Button5 = new QPushButton;
  Button6 = new QPushButton;
  auto* results = new QHBoxLayout;
  results->addWidget(Label16);
  results->addStretch();
  results->addWidget(Button5);
  results->addWidget(Button6);
  auto* drawColumn = new QVBoxLayout;
  drawColumn->addWidget(Button1, 1);
  drawColumn->addLayout(results);
  // The draw button and the results row span both grid rows in a sixth column, to the right of the
  // lists.
  bottom->addLayout(drawColumn, 0, 5, 2, 1);
  return bottom;
}

void TfrmAAETirage::connectControls() {
  connectTwinControls(Permanent, draw::automationTexts(services_));
  connect(StringGrid1, &NumberBoard::numberDoubleClicked, this, [this](int n) { StringGrid1Click(n); });
  connect(Button8, &QPushButton::clicked, this, [this] { Button8Click(); });
  connect(BtnMultiEcr, &QPushButton::clicked, this, [this] { BtnMultiEcrClick(); });
  connect(sSpeedButton1, &QToolButton::clicked, this, [this] { sSpeedButton1Click(); });
  connect(Button2, &QPushButton::clicked, this, &QDialog::close);
  // Only the display that animates ends the step: the others settle at once.
  for (NumberDisplay* display : {lblCodeBreaker, lblCodeBreakerE, PnlNouveau->numberPanel})
    connect(display, &NumberDisplay::revealed, this, [this, display] {
      // A reveal while revealing_ is clear does nothing, so a display that finishes after the step
      // has ended cannot end a second step.
      if (revealing_ && display == animated_) MajCtrlTir();
    });
  connect(Button7, &QPushButton::clicked, this, [this] { showBoardPage(); });
  connect(Button5, &QPushButton::clicked, this, [this] { Button5Click(); });
  connect(Button6, &QPushButton::clicked, this, [this] {
    // Hides the four category lists; the list of all cards stays.
    for (QWidget* list : {ListBox6, ListBox7, ListBox8, ListBox9})
      list->hide();
  });
  connect(Button9, &QPushButton::clicked, this, [this] { Button9Click(); });
  // Button10 on the number page and Btn11 on the board page both run Button1Click(), the same
  // random draw.
  connect(Button10, &QPushButton::clicked, this, [this] { Button1Click(); });
  connect(Btn11, &QPushButton::clicked, this, [this] { Button1Click(); });
  connect(sSpeedButton2, &QPushButton::clicked, this, [this] { sSpeedButton2Click(); });
  // The board page's number panel shows while the box is ticked, and the box starts ticked.
  connect(ChkAffGrlNum, &QCheckBox::toggled, PnlNouveau->PnlGaucheNb, &QWidget::setVisible);
  // A double click on the audience board goes to the same handler as one on the operator board.
  connect(PnlNouveau->PnlGlob, &NumberBoard::numberDoubleClicked, this,
          [this](int n) { StringGrid1Click(n); });
  // pause and hallHold fire once each time they are started; Timer repeats every kFollowMs.
  pause.setSingleShot(true);
  connect(&pause, &QTimer::timeout, this, [this] { endPause(); });
  hallHold.setSingleShot(true);
  connect(&hallHold, &QTimer::timeout, this, [this] { endHallHold(); });
  Timer.setInterval(kFollowMs);
  connect(&Timer, &QTimer::timeout, this, [this] { TimerTimer(); });
}

void TfrmAAETirage::buildMenus() {
  // Each button makes the text one point smaller or larger. setBoardTextSize() ignores any size
  // outside 15 to 45, so the buttons stop at those limits.
  connect(Button3, &QPushButton::clicked, this,
          [this] { setBoardTextSize(StringGrid1->textPointSize() - 1); });
  connect(Button4, &QPushButton::clicked, this,
          [this] { setBoardTextSize(StringGrid1->textPointSize() + 1); });
  auto* drawnList = new QMenu(this);
  PmLBNormal = drawnList->addAction(services_.text(texts::BingoDrawnListRegular), this,
                                    [this] { setColouredList(false); });
  PmLBAnim = drawnList->addAction(services_.text(texts::BingoDrawnListColored), this,
                                  [this] { setColouredList(true); });
  PmLBNormal->setCheckable(true);
  PmLBAnim->setCheckable(true);
  BtnLBMenu->setMenu(drawnList);

  auto* permanent = new QMenu(this);
  permanent->addAction(services_.text(texts::BingoPermanentWithGrid), this, [this] { showBoardPage(); });
  permanent->addAction(services_.text(texts::BingoPermanentWithoutGrid), this,
                       [this] { PmPermSansGrilleClick(); });
  Permanent->setMenu(permanent);

  auto* styles = new QMenu(this);
  // styleItems is indexed by style number (0 regular, 1 undecorated, 2 decorated, 3 balls), not by
  // menu order, in which the decorated submenu comes second.
  styleItems[0] =
      styles->addAction(services_.text(texts::BingoNumberStyleRegular), this, [this] { setNumberStyle(0); });
  QMenu* decorated = styles->addMenu(services_.text(texts::BingoNumberStyleDecorated));
  styleItems[2] = decorated->menuAction();
  decorationItems = new QActionGroup(this);
  // At most one decoration is ticked, and none is ticked while another style is chosen.
  decorationItems->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
  const QStringList names = platform::SevenSegmentDisplay::styleNames();
  for (int i = 0; i < names.size(); ++i) {
    QAction* item = decorated->addAction(QStringLiteral("Style %1").arg(i + 1), this,
                                         [this, name = names[i]] { setNumberStyle(2, name); });
    item->setCheckable(true);
    item->setData(names[i]);
    decorationItems->addAction(item);
  }
  styleItems[1] = styles->addAction(services_.text(texts::BingoNumberStyleUndecorated), this,
                                    [this] { setNumberStyle(1); });
  styleItems[3] =
      styles->addAction(services_.text(texts::BingoNumberStyleBalls), this, [this] { setNumberStyle(3); });
  for (QAction* item : styleItems)
    item->setCheckable(true);
  sButton->setMenu(styles);
}

QWidget* TfrmAAETirage::buildNumberPage() {
  TabSheet2 = filledBlack(new QWidget);
  lblCodeBreakerE = new NumberDisplay(QStringLiteral("balls650"));
  lblCodeBreakerE->label->setStyleSheet(QStringLiteral("color: rgb(255, 215, 0);"));
  Label18 = draw::boldLabel();
  Label18->setAlignment(Qt::AlignCenter);
  Label18->setStyleSheet(QStringLiteral("color: white;"));
  Panel22 = new QWidget;
  Panel22->setAutoFillBackground(true);
  // Panel22 takes the window's palette, so its buttons do not sit on the page's black.
  Panel22->setPalette(palette());
  Button9 = new QPushButton;
  Button10 = new QPushButton;
  auto* controls = new QHBoxLayout(Panel22);
  controls->addWidget(Button9);
  controls->addWidget(Button10);
  controls->addStretch(); // the typed and automatic draws come in before it
  panel22Layout_ = controls;
  Panel22->hide();
  auto* page = new QVBoxLayout(TabSheet2);
  page->addWidget(lblCodeBreakerE, 1);
  page->addWidget(Label18);
  page->addWidget(Panel22);
  return TabSheet2;
}

QWidget* TfrmAAETirage::buildBoardPage() {
  PnlNouveau = new HallBoard(75);
  sSpeedButton2 = new QPushButton;
  ChkAffGrlNum = new QCheckBox;
  ChkAffGrlNum->setChecked(true);
  Btn11 = new QPushButton;
  EdtTitreCdr = new QLineEdit;
  auto* bar = new QWidget;
  bar->setAutoFillBackground(true);
  bar->setPalette(palette());
  auto* barLayout = new QHBoxLayout(bar);
  barLayout->addWidget(sSpeedButton2);
  barLayout->addWidget(ChkAffGrlNum);
  barLayout->addWidget(Btn11);
  barLayout->addWidget(EdtTitreCdr, 1);
  TabSheet3 = new QWidget;
  auto* layout = new QVBoxLayout(TabSheet3);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(PnlNouveau, 1);
  layout->addWidget(bar);
  return TabSheet3;
}

void TfrmAAETirage::MajCaptionNv() {
  setWindowTitle(services_.text(texts::DrawScreenTitle));
  // BtnMultiEcr appears twice: once for its caption and once, with CaptionPart::Hint, for its
  // hint. Image2 gets only a hint.
  const Caption captions[] = {
      {Button1, texts::BingoGenerateRandomNumber},
      {Button2, texts::DrawExitButton},
      {Button8, texts::BingoSeeWinningCombinations},
      {BtnMultiEcr, texts::BingoMultiScreens},
      {BtnButton8, texts::BingoCancelADraw},
      {JvLabel1, texts::DrawnNumbersLabel},
      {Label11, texts::LastNumberCalledLabel},
      {Label15, texts::NumbersCalledLabel},
      {GroupBox2, texts::DrawGameGroup},
      {GroupBox3, texts::VoiceCallingGroup},
      {GroupBox4, texts::NumberAnimationGroup},
      {GroupBox6, texts::FullScreenGroup},
      {RadioButton7, texts::DrawYesOption},
      {RadioButton8, texts::DrawNoOption},
      {Button7, texts::FullScreenButton},
      {Button3, texts::BingoSmallerBoardText},
      {Button4, texts::BingoLargerBoardText},
      {BtnLBMenu, texts::BingoDrawnListStyleMenu},
      {Permanent, texts::BingoPermanentMenu},
      {Button9, texts::BingoBackButton},
      {Button10, texts::BingoRandomDrawAutomatic},
      {sSpeedButton2, texts::DrawBackToSession},
      {ChkAffGrlNum, texts::BingoShowNumberAndGrid},
      {Btn11, texts::BingoBoardPageDraw},
      {RadioButton1, texts::DrawYesOption},
      {RadioButton2, texts::DrawNoOption},
      {RadioButton3, texts::DrawYesOption},
      {RadioButton4, texts::DrawNoOption},
      {RadioButton5, texts::DrawAnimationYes},
      {RadioButton6, texts::DrawAnimationNo},
      {sButton, texts::BingoNumberDisplayMenu},
      {sSpeedButton1, texts::BingoSoundSettingsButton},
      {sGroupBox1, texts::BingoAutomaticDrawingGroup},
      {sLabel1, texts::BingoSecondsLabel},
      {Intervalle, texts::BingoRandomDrawEvery},
      {Button12, texts::BingoStopAutomaticDrawing},
      {sGroupBox2, texts::BingoManualDrawGroup},
      {Button11, texts::BingoDrawTypedNumber},
      {Label16, texts::DrawResultsLabel},
      {Button6, texts::DrawHideListsButton},
      {Label4, texts::BingoListAllCards},
      {Label8, texts::BingoListSoonFull},
      {Label9, texts::BingoListFull},
      {Button5, texts::DrawShowListsButton},
      {Image2, texts::AutoDrawStartResumeHint, CaptionPart::Hint},
      {BtnMultiEcr, texts::MultiScreenModeHint, CaptionPart::Hint},
  };
  applyCaptions(services_, captions);
  for (QPushButton* button : {Button3, Button4})
    button->setToolTip(services_.text(texts::BoardTextSizeHint));
}

void TfrmAAETirage::FormCreation(const draw::DrawStart& start, const draw::DrawHooks& hooks) {
  // Empty squares mean no pattern, so the engine gets nullopt for that side. The draw uses the
  // hook's random source when one is given, else seededRandom().
  const auto pattern = [](const QString& squares) {
    return squares.isEmpty() ? std::nullopt : std::optional(draw::tmasque::squaresFromText(squares));
  };
  // The 75-ball board of the audience screen is only shown: it draws nothing.
  startDraw(start,
            std::make_unique<draw::Tirage75Engine>(start.cardLines, pattern(start.squaresA),
                                                   pattern(start.squaresB),
                                                   hooks.random ? hooks.random : draw::seededRandom()),
            hooks.automaticTimer, {.drawRandom = [this] { Button1Click(); }, .drawChosen = {}});
  setManualEnabled(true);

  QStringList cards;
  // The all-cards list shows every card number in the engine's card order.
  for (int card = 0; card < engine().cardCount(); ++card)
    cards.append(engine().cardNumber(card));
  ListBox4->addItems(cards);
  // A pattern list, its title and its light show only when the draw start names that pattern.
  for (auto [list, title, led, name] : {std::tuple{ListBox6, Label13, indicators[1], start.patternA},
                                        std::tuple{ListBox7, Label7, indicators[2], start.patternB}}) {
    list->setVisible(!name.isEmpty());
    title->setVisible(!name.isEmpty());
    led->setVisible(!name.isEmpty());
    title->setText(name);
  }
  refreshLists();
}

void TfrmAAETirage::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Spontaneous shows, such as the window system restoring the window, do not reread settings or
  // resize it; only shows the program asks for do.
  if (!event->spontaneous()) Onshowfrm();
}

void TfrmAAETirage::Onshowfrm() {
  MajCaptionNv();
  readSettings();
  applyTheme();
  // The window opens maximised on the monitor it is centred on, the main window's. The
  // stored size, which comes back only with the board's width, is the one it takes when
  // restored; a size too small to use (or none) restores to the whole monitor. Without a stored
  // width the board takes 9/10 of the window's.
  // A stored value that is not a whole number counts as 0.
  const bool hasBoard = own(shell::settings::DrawSidePanelWidth).isSet();
  // Example: with a board width stored, a width of 1024 and no height give 1024 by 694, which
  // clears both minimums and becomes the restored size. A width of 700, or no stored board width,
  // restores to the monitor's available size.
  const int width = own(shell::settings::DrawWindowWidth).value().value_or(0);
  const int height = own(shell::settings::DrawWindowHeight).isSet()
                         ? own(shell::settings::DrawWindowHeight).value().value_or(0)
                         : kStoredHeight;
  keepBoardWidth(*boardSplitter, Panel3,
                 hasBoard ? std::optional(own(shell::settings::DrawSidePanelWidth).value().value_or(0))
                          : std::nullopt,
                 [this] { return this->width() * 9 / 10; });
  openMaximised(hasBoard && width >= kMinimumWidth && height >= kMinimumHeight
                    ? QSize(width, height)
                    : screen()->availableGeometry().size());
  lblCodeBreaker->showNumber(0, QStringLiteral("XXX"), false);
}

void TfrmAAETirage::readSettings() {
  (own(shell::settings::CounterSound).isYes() ? RadioButton1 : RadioButton2)->setChecked(true);
  (own(shell::settings::ReadNumbers).isYes() ? RadioButton3 : RadioButton4)->setChecked(true);
  (own(shell::settings::RollingCounter).isYes() ? RadioButton5 : RadioButton6)->setChecked(true);
  // "P" (the board page for each number) leaves both full-screen answers unselected.
  const QString fullScreen = own(shell::settings::FullScreen).read();
  // Any value other than "O" and "P", an unset one included, ticks No.
  if (fullScreen != u"P") (fullScreen == u"O" ? RadioButton7 : RadioButton8)->setChecked(true);
  const int points = own(shell::settings::BoardTextSize).value().value_or(0);
  // A size outside 15 to 45, or none stored (read as 0), falls back to 30 points.
  StringGrid1->setTextPointSize(points >= kSmallestText && points <= kLargestText ? points : 30);
  const bool coloured = own(shell::settings::ColouredLists).read();
  PmLBNormal->setChecked(!coloured);
  PmLBAnim->setChecked(coloured);
  const QString style = own(shell::settings::NumberStyle).read();
  // "O" gives digits (1), "N" gives labels (0), and anything else gives balls (3).
  // setNumberStyle() stores "O" for both digits and decorated digits, so a decorated choice comes
  // back as plain digits with no decoration ticked.
  showNumberStyle(style == u"O" ? 1 : style == u"N" ? 0 : 3);
  showStoredBanner();
}

void TfrmAAETirage::setBoardTextSize(int points) {
  // A size out of range is dropped without a message, and nothing is written.
  if (points < kSmallestText || points > kLargestText) return;
  StringGrid1->setTextPointSize(points);
  own(shell::settings::BoardTextSize).write(points);
}

void TfrmAAETirage::setColouredList(bool coloured) {
  PmLBNormal->setChecked(!coloured);
  PmLBAnim->setChecked(coloured);
  own(shell::settings::ColouredLists).write(coloured);
  refreshLists();
}

void TfrmAAETirage::setNumberStyle(int style, const QString& decoration) {
  // Indexed by style number: labels store "N", digits and decorated digits store "O", balls store
  // "B". `style` must be 0 to 3.
  static const char* const stored[] = {"N", "O", "O", "B"};
  showNumberStyle(style, decoration);
  own(shell::settings::NumberStyle).write(QString::fromLatin1(stored[style]));
}

// The displays in `style` (0 labels, 1 digits, 2 decorated digits, 3 balls), its menu item
// ticked.
void TfrmAAETirage::showNumberStyle(int style, const QString& decoration) {
  static const NumberDisplay::Style styles[] = {NumberDisplay::Style::Regular, NumberDisplay::Style::Digits,
                                                NumberDisplay::Style::Decorated, NumberDisplay::Style::Balls};
  for (NumberDisplay* display : displays())
    display->setStyle(styles[style], decoration);
  for (std::size_t i = 0; i < styleItems.size(); ++i)
    styleItems[i]->setChecked(static_cast<int>(i) == style);
  for (QAction* item : decorationItems->actions())
    item->setChecked(style == 2 && item->data().toString() == decoration);
}
