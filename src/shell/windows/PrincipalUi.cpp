// The main window's widgets: title strip, ribbon, side bar, central area and status bar.
#include "shell/windows/Principal.h"

#include "platform/windows/ReaderFields.h"
#include "shell/ScreenFont.h"
#include "shell/Services.h"
#include "shell/windows/AppTheme.h"
#include "shell/windows/ScreenFit.h"
#include "shell/windows/StackedPageSize.h"
#include "shell/windows/UnitBarPanel_AppStyle.h"
#include "shell/windows/UnitBarPanel_Visible.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCommandLinkButton>
#include <QFontComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTabWidget>
#include <QToolBox>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidgetAction>

#include <algorithm>
#include <functional>
#include <tuple>

namespace {

// The game list's width beside the centre, as the window opens.
constexpr int kGameListWidth = 286;

// Sets the object name and returns the same pointer with its own type, so a control can be created
// and named in one expression. Captions, commands and layout code all find controls by these
// names.
template <typename W> W* named(W* widget, const char* name) {
  widget->setObjectName(QString::fromLatin1(name));
  return widget;
}

// A large button of the ribbon: picture above its caption.
QToolButton* ribbonButton(QWidget* parent, const char* name, QStyle::StandardPixmap icon) {
  // The icon comes from the parent's style, so a styled page gives matching pictures. The 92 px
  // minimum width keeps captions under the icon from squeezing the button.
  auto* button = named(new QToolButton(parent), name);
  button->setIcon(parent->style()->standardIcon(icon));
  button->setIconSize({32, 32});
  button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  button->setAutoRaise(true);
  button->setMinimumWidth(92);
  return button;
}

// A group of the ribbon, as wide as its title with the style's margin on both sides: QGroupBox
// makes room for the title's text alone, and a scaled font came out cut ("Card presentatio").
class RibbonGroup : public QGroupBox {
public:
  // Adds a width based on the title to the base hint. `left` is the x offset of the title's
  // rectangle, counted once on each side. For example, an offset of 8 and a title advance of 120
  // give a minimum of 2*8 + 120 = 136 px. expandedTo keeps the larger width and the base height.
  QSize minimumSizeHint() const override {
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    const int left =
        style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, this).left();
    // The trailing space pads the measurement by one space. std::max keeps a negative offset from
    // shrinking the result.
    const int titled = 2 * std::max(left, 0) + fontMetrics().horizontalAdvance(title() + u' ');
    return QGroupBox::minimumSizeHint().expandedTo(QSize(titled, 0));
  }
};

// The group is created without a parent. Adding it to a row later reparents it to that row's page.
QGroupBox* ribbonGroup(const char* name) { return named<QGroupBox>(new RibbonGroup, name); }

// A large button of the standard layout; its picture comes from the icon set.
QPushButton* commandButton(QWidget* parent, const char* name) {
  // The button may widen with its group but keeps at least 56 px of height until fitToItsScreen
  // lowers that to 0.
  auto* button = named(new QPushButton(parent), name);
  button->setIconSize({32, 32});
  button->setMinimumHeight(56);
  button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
  return button;
}

// `text` on two lines, broken at the space nearest its middle.
QString onTwoLines(QString text) {
  // Picks the space closest to the middle, preferring the one before it on a tie. For example,
  // "Card presentation" has 17 characters, so the middle is 8. The space before it is at 4 and
  // there is none after, so the result is "Card\npresentation". A title with no space comes back
  // unchanged.
  const qsizetype middle = text.size() / 2;
  const qsizetype before = text.lastIndexOf(u' ', middle), after = text.indexOf(u' ', middle);
  // A side with no space (index < 0) loses. Otherwise the distances from the middle decide.
  const qsizetype at = before < 0 ? after : after < 0 || middle - before <= after - middle ? before : after;
  if (at >= 0) text[at] = u'\n';
  return text;
}

// Puts `group` of the ribbon in the menu of a large button that takes its place and bears its
// title: its controls stay as they are, a click away.
void foldIntoMenu(QGroupBox* group, const char* name, QStyle::StandardPixmap icon) {
  // Replaces a ribbon group with a tool button in the same place and moves the group into that
  // button's menu. The page's layout must be a box layout, as the static_cast assumes. The group
  // keeps its controls and its connections, and it stays under the window, so names and commands
  // still find it.
  QWidget* page = group->parentWidget();
  auto* row = static_cast<QBoxLayout*>(page->layout());
  auto* button = ribbonButton(page, name, icon);
  // The button's text is copied from the group's title when folding happens. Folding before the
  // captions are put gives an empty button, and kCaptions has no row for the new button.
  button->setText(onTwoLines(group->title()));
  button->setPopupMode(QToolButton::InstantPopup);
  row->insertWidget(row->indexOf(group), button);
  row->removeWidget(group);
  auto* menu = new QMenu(button);
  // The widget action takes ownership of the group, so the group now belongs to the menu and is
  // shown inside it.
  auto* holder = new QWidgetAction(menu);
  holder->setDefaultWidget(group);
  menu->addAction(holder);
  button->setMenu(menu);
}

// The room the main window's content has on its screen: no more than the window itself. Once
// shown, its window manager may tell a frame thinner than the one reckoned as the window was sized
// and kept to its screen, but the window takes none of the room that frees by itself; maximised,
// it is the room its manager gave.
QSize mainWindowRoom(const QWidget& window) {
  // The room is capped by the window's current size.
  return shell::windows::roomOnItsScreen(window).boundedTo(window.size());
}

// Measures every size of `window` again, with the captions, font and style it now has: until it
// shows, a layout takes no note of what changed inside the widgets it holds since it measured them.
void measureAfresh(QWidget& window) {
  // Polishing applies the style's metrics. updateGeometry on every child drops the size hints
  // cached before captions, font or style changed.
  window.ensurePolished();
  QList<QWidget*> widgets = window.findChildren<QWidget*>();
  for (QWidget* widget : widgets)
    widget->updateGeometry();
  // Each widget's own layouts before those of the widgets that hold it.
  widgets.prepend(&window);
  // findChildren lists a holder before what it holds, and the window has been put first, so the
  // reversed list activates inner layouts before outer ones. Each outer layout therefore measures
  // hints that are already up to date.
  std::reverse(widgets.begin(), widgets.end());
  for (QWidget* widget : widgets)
    if (QLayout* layout = widget->layout()) layout->activate();
}

// Menu entries are created without text. Captions fill them in later, matched by the object name.
QAction* entry(QMenu* menu, const char* name) {
  QAction* action = menu->addAction(QString());
  action->setObjectName(QString::fromLatin1(name));
  return action;
}

// A heading of the main menu: shown, without action.
QAction* heading(QMenu* menu, const char* name) {
  QAction* action = entry(menu, name);
  action->setEnabled(false);
  QFont font = action->font();
  font.setBold(true);
  action->setFont(font);
  return action;
}

} // namespace

// The column has the title strip, the ribbon and then the splitter, which gets all the spare
// height. The menus are built last.
void TfrmMain::buildUi() {
  auto* central = named(new QWidget(this), "PnlGlob");
  auto* layout = new QVBoxLayout(central);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(buildTitleStrip());
  layout->addWidget(buildRibbon());
  auto* splitter = named(new QSplitter(Qt::Horizontal, central), "sSplitter1");
  splitter->addWidget(buildSideBar());
  splitter->addWidget(buildCentre());
  // The centre takes any extra width. The initial sizes of 286 and 1228 px set the starting split.
  splitter->setStretchFactor(1, 1);
  splitter->setSizes({kGameListWidth, 1228});
  splitter->setChildrenCollapsible(false);
  layout->addWidget(splitter, 1);
  setCentralWidget(central);
  statusBar()->setObjectName(QStringLiteral("sStatusBar1"));
  // buildMenus comes after the widgets but before connectCommands can find the menus' entries by
  // name.
  buildMenus();
}

// The three title-bar items start with placeholder texts and report their index to
// sTitleBarItemClick. They are kept in sTitleBarItems.
QWidget* TfrmMain::buildTitleStrip() {
  // Qt cannot put items into the native title bar: this strip under it carries them.
  auto* strip = named(new QWidget, "sTitleBar1");
  strip->setAutoFillBackground(true);
  auto* row = new QHBoxLayout(strip);
  row->setContentsMargins(6, 2, 6, 2);
  row->setSpacing(2);
  for (int n = 0; n < 3; ++n) {
    auto* item = new QToolButton(strip);
    item->setObjectName(QStringLiteral("sTitleBarItems%1").arg(n));
    item->setText(QStringLiteral("Icn %1").arg(n + 1));
    item->setCheckable(true);
    item->setAutoRaise(true);
    connect(item, &QToolButton::clicked, this, [this, n] { sTitleBarItemClick(n); });
    row->addWidget(item);
    sTitleBarItems[n] = item;
  }
  auto* loupe = named(new QToolButton(strip), "sTitleBarLoupe");
  loupe->setIcon(style()->standardIcon(QStyle::SP_TitleBarMaxButton));
  loupe->setAutoRaise(true);
  // The same button maximises the window, or restores it when it is already maximised.
  connect(loupe, &QToolButton::clicked, this, [this] { isMaximized() ? showNormal() : showMaximized(); });
  row->addSpacing(8);
  row->addWidget(loupe);
  row->addStretch(1);
  auto* caption = named(new QLabel(strip), "sTitleBarCaption");
  QFont font = caption->font();
  font.setBold(true);
  font.setPointSizeF(font.pointSizeF() * 1.15);
  caption->setFont(font);
  row->addWidget(caption);
  row->addStretch(1);
  row->addWidget(named(new QLabel(strip), "LblSkinsHaut"));
  // A theme selector in the strip. buildCentre adds a second one, "CbxSkinsCentre", in the bottom
  // row.
  CbxSkinsHaut = named(makeThemeSelector(strip), "CbxSkinsHaut");
  row->addWidget(CbxSkinsHaut);
  return strip;
}

QWidget* TfrmMain::buildRibbon() {
  // The tabs are added in this order: Menu (0), creation (1), links (2) and display (3).
  // connectCommands relies on the Menu tab being index 0. Each tab's text is left empty for the
  // captions.
  sPageControl1 = named(new QTabWidget, "sPageControl1");
  // As tall as its tallest page needs, at least the design's 113 px: a larger font or scale
  // keeps every group whole.
  sPageControl1->setMinimumHeight(113);
  // A fixed vertical policy keeps the ribbon at its size hint, so the splitter below gets every
  // spare pixel.
  sPageControl1->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  sPageControl1->setDocumentMode(true);

  // An empty page: selecting its tab opens pm1 instead of showing the page.
  sPageControl1->addTab(named(new QWidget, "TabMenu"), QString());

  auto* creation = named(new QWidget, "TabCreation");
  auto* row = new QHBoxLayout(creation);
  row->setContentsMargins(8, 2, 8, 2);
  row->setSpacing(4);
  // The seven large buttons of the creation tab, from left to right, each with a standard-style
  // picture.
  const std::pair<const char*, QStyle::StandardPixmap> buttons[] = {
      {"BtnHtNouveau", QStyle::SP_FileIcon},
      {"BtnHtCreationCartes", QStyle::SP_FileDialogNewFolder},
      {"BtnHtReedition", QStyle::SP_DialogSaveButton},
      {"BtnHtDistribution", QStyle::SP_FileDialogListView},
      {"BtnHtJouer", QStyle::SP_MediaPlay},
      {"BtnHtVisualiser", QStyle::SP_FileDialogContentsView},
      {"BtnHtMessageEcr", QStyle::SP_FileDialogInfoView}};
  for (const auto& [name, icon] : buttons)
    row->addWidget(ribbonButton(creation, name, icon));
  row->addStretch();
  sPageControl1->addTab(creation, QString());

  auto* liens = named(new QWidget, "TabLiens");
  auto* liensRow = new QHBoxLayout(liens);
  liensRow->setContentsMargins(8, 0, 8, 2);
  auto* sauvegardes = ribbonGroup("GrpSauvegardes");
  auto* svg = new QHBoxLayout(sauvegardes);
  svg->setContentsMargins(4, 0, 4, 0);
  svg->addWidget(ribbonButton(sauvegardes, "btnBtnSvgHaut", QStyle::SP_DialogSaveButton));
  svg->addWidget(ribbonButton(sauvegardes, "BtnHautSauvegardeGlobale", QStyle::SP_DialogOpenButton));
  liensRow->addWidget(sauvegardes);
  auto* codeBarre = ribbonGroup("GrpCodeBarre");
  auto* cb = new QVBoxLayout(codeBarre);
  // The two radio buttons are kept as members for the code that reads and sets the barcode choice.
  RadioCodeBrActifYes = named(new QRadioButton(codeBarre), "RadioCodeBrActifYes");
  RadioCodeBrActifNo = named(new QRadioButton(codeBarre), "RadioCodeBrActifNo");
  auto* aide = named(new QToolButton(codeBarre), "BtnAideBc");
  aide->setText(QStringLiteral("?"));
  auto* oui = new QHBoxLayout;
  oui->addWidget(RadioCodeBrActifYes);
  oui->addStretch();
  oui->addWidget(aide);
  cb->addLayout(oui);
  cb->addWidget(RadioCodeBrActifNo);
  liensRow->addWidget(codeBarre);
  auto* effets = ribbonGroup("GrpEffets");
  auto* ef = new QVBoxLayout(effets);
  ef->addWidget(named(new QCheckBox(effets), "ChckBxEffetsEcran"));
  auto* son = new QHBoxLayout;
  son->addWidget(named(new QCheckBox(effets), "ChckBxEffetsSon"));
  son->addStretch(1);
  // The "Test" text is set here and has no caption row.
  auto* essai = named(new QPushButton(QStringLiteral("Test"), effets), "BtnTestEffetsGrille");
  connect(essai, &QPushButton::clicked, this, [this] { BtnTestEffetsGrilleClick(); });
  son->addWidget(essai);
  ef->addLayout(son);
  liensRow->addWidget(effets);
  auto* site = ribbonGroup("GrpSiteWeb");
  auto* st = new QVBoxLayout(site);
  auto* siteButton = named(new QPushButton(site), "BtnSiteWeb");
  siteButton->setIcon(style()->standardIcon(QStyle::SP_ComputerIcon));
  st->addWidget(siteButton);
  liensRow->addWidget(site);
  liensRow->addStretch();
  sPageControl1->addTab(liens, QString());

  auto* affichage = named(new QWidget, "TabAffichage");
  auto* affRow = new QHBoxLayout(affichage);
  affRow->setContentsMargins(8, 0, 8, 2);
  auto* typeCommande = ribbonGroup("GrpTypeCommande");
  auto* tc = new QGridLayout(typeCommande);
  RbtBtnsAffStandard = named(new QRadioButton(typeCommande), "RbtBtnsAffStandard");
  RbtBtnsAffMenus = named(new QRadioButton(typeCommande), "RbtBtnsAffMenus");
  RbtnIntermediaire = named(new QRadioButton(typeCommande), "RbtnIntermediaire");
  // One below the other: side by side they would widen the tab past a laptop's screen at 125 %.
  tc->addWidget(RbtBtnsAffStandard, 0, 0);
  tc->addWidget(RbtBtnsAffMenus, 1, 0);
  tc->addWidget(RbtnIntermediaire, 2, 0);
  affRow->addWidget(typeCommande);
  auto* cadres = ribbonGroup("GrpCadres");
  auto* cd = new QVBoxLayout(cadres);
  ChkBxCdeGauche = named(new QCheckBox(cadres), "ChkBxCdeGauche");
  ChkBxCdeHaut = named(new QCheckBox(cadres), "ChkBxCdeHaut");
  cd->addWidget(ChkBxCdeGauche);
  cd->addWidget(ChkBxCdeHaut);
  affRow->addWidget(cadres);
  auto* correctifs = ribbonGroup("GrpCorrectifs");
  auto* co = new QGridLayout(correctifs);
  LblDpiRecommande = named(new QLabel(correctifs), "LblDpiRecommande");
  EdtCorrectifDpi = named(new QLineEdit(correctifs), "EdtCorrectifDpi");
  // The field takes at most three characters. Its width is that of four zeros plus 12 px, so three
  // digits fit with margin.
  EdtCorrectifDpi->setMaxLength(3);
  platform::markNumberField(EdtCorrectifDpi);
  EdtCorrectifDpi->setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 12);
  EdtCorrectifDpi->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed); // its group takes no spare room
  // Three rows, as the layout choices: side by side the tab would be wider than a laptop at 150 %.
  co->addWidget(LblDpiRecommande, 0, 0, 1, 2);
  co->addWidget(named(new QLabel(correctifs), "LblDpiRetenir"), 1, 0, 1, 2);
  co->addWidget(EdtCorrectifDpi, 2, 0);
  co->addWidget(named(new QPushButton(correctifs), "BtnChangerDpiRect"), 2, 1, Qt::AlignLeft);
  affRow->addWidget(correctifs);
  auto* police = ribbonGroup("GrpPoliceEcran");
  auto* po = new QGridLayout(police);
  CbxPoliceEcran = named(new QFontComboBox(police), "CbxPoliceEcran");
  CbxPoliceEcran->setMaximumWidth(190);
  // On a narrow screen the family's name is cut short rather than the ribbon.
  CbxPoliceEcran->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  CbxPoliceEcran->setMinimumContentsLength(8);
  SpnTaillePolice = named(new QSpinBox(police), "SpnTaillePolice");
  // The size can only be chosen between kPoliceEcranMin and kPoliceEcranMax.
  SpnTaillePolice->setRange(kPoliceEcranMin, kPoliceEcranMax);
  po->addWidget(named(new QLabel(police), "LblPoliceEcran"), 0, 0, 1, 2);
  po->addWidget(CbxPoliceEcran, 1, 0);
  po->addWidget(SpnTaillePolice, 1, 1);
  affRow->addWidget(police);
  auto* perso = ribbonGroup("GrpPersonnalisation");
  auto* pe = new QHBoxLayout(perso);
  pe->setContentsMargins(4, 0, 4, 0);
  pe->addWidget(ribbonButton(perso, "BtnPersonnalisationCartons", QStyle::SP_FileDialogInfoView));
  affRow->addWidget(perso);
  affRow->addStretch();
  sPageControl1->addTab(affichage, QString());

  // Group boxes of the ribbon stay compact so they fit its height.
  for (QGroupBox* group : sPageControl1->findChildren<QGroupBox*>()) {
    group->layout()->setContentsMargins(8, 2, 8, 2);
    group->layout()->setSpacing(2);
  }
  // The three layout choices stand in the ribbon's design height.
  tc->setVerticalSpacing(0);
  // The ribbon opens on the creation tab rather than on the Menu tab, which only pops a menu.
  sPageControl1->setCurrentIndex(1);
  return sPageControl1;
}

// Fits the ribbon and the centre to the screen first. Then, if the four home columns cannot fit
// beside the game list, it hides the list. For example, with 1366 px of room, the 286 px list, a
// handle of 5 px and margins of 6 + 6, 1063 px remain. A block that needs 1100 px then makes the
// split {0, 1366}.
void TfrmMain::layOutForItsScreen() {
  fitToItsScreen();
  const QSize room = mainWindowRoom(*this);
  // An empty room, such as a window with no screen yet, leaves the layout as it is.
  if (room.isEmpty()) return;
  // The home panel's four columns take room from the game list where they would not fit beside it.
  auto* splitter = control<QSplitter>("sSplitter1");
  const QMargins centreMargins = control<QWidget>("PnlCentre")->layout()->contentsMargins();
  if (PnlBlocOuv_->minimumSizeHint().width() >
      room.width() - kGameListWidth - splitter->handleWidth() - centreMargins.left() - centreMargins.right())
    splitter->setSizes({0, room.width()});
}

// Fits the window first by width, then by height. For width, GrpCadres is folded into a menu
// button, and then GrpTypeCommande if the window is still too wide. For height, the steps in
// `givingWay` are applied one by one, each only if the window is still too tall after fresh
// measuring.
void TfrmMain::fitToItsScreen() {
  const QSize room = mainWindowRoom(*this);
  if (room.isEmpty()) return;
  const std::tuple<const char*, const char*, QStyle::StandardPixmap> folds[] = {
      {"GrpCadres", "framesButton", QStyle::SP_FileDialogDetailedView},
      {"GrpTypeCommande", "commandLayoutButton", QStyle::SP_FileDialogListView}};
  for (const auto& [group, button, icon] : folds) {
    // Found by the button's name, so calling this again does not fold a group twice.
    if (findChild<QToolButton*>(QString::fromLatin1(button))) continue; // folded already
    measureAfresh(*this);
    if (minimumSizeHint().width() > room.width()) foldIntoMenu(control<QGroupBox>(group), button, icon);
  }
  // Where the window is too tall, these give way in turn until it fits: the standard layout's
  // groups stand closer and its large buttons take their natural height, the top selection
  // bar's buttons take smaller pictures, then the large buttons too.
  const auto smallerPictures = [](QWidget& holder) {
    for (QAbstractButton* button : holder.findChildren<QAbstractButton*>())
      button->setIconSize({24, 24});
  };
  // Each step is applied only after a fresh measurement shows the window is still too tall. No
  // further check follows the last step; the final measureAfresh only leaves the sizes up to date.
  const std::function<void()> givingWay[] = {
      [this] {
        AncPanelClss->layout()->setContentsMargins(6, 6, 6, 6);
        AncPanelClss->layout()->setSpacing(6);
        for (QGroupBox* group : AncPanelClss->findChildren<QGroupBox*>()) {
          group->layout()->setContentsMargins(6, 2, 6, 4);
          group->layout()->setSpacing(4);
        }
        for (QPushButton* button : AncPanelClss->findChildren<QPushButton*>())
          button->setMinimumHeight(0);
      },
      [this, smallerPictures] {
        // The step is skipped when the bar is hidden. Otherwise its fixed 57 px is lifted so that
        // its minimum hint with 24 px pictures can be measured, and that hint becomes its new
        // fixed height.
        if (spnlPanelCentreHt->isHidden()) return;
        smallerPictures(*spnlPanelCentreHt);
        spnlPanelCentreHt->setMinimumHeight(0);
        spnlPanelCentreHt->setMaximumHeight(QWIDGETSIZE_MAX);
        measureAfresh(*this);
        spnlPanelCentreHt->setFixedHeight(spnlPanelCentreHt->minimumSizeHint().height());
      },
      [this, smallerPictures] { smallerPictures(*AncPanelClss); }};
  // The standard layout is measured as it would show, whichever layout shows now.
  shell::windows::sizeStackToPage(*PnlCentre, AncPanelClss);
  for (const std::function<void()>& giveWay : givingWay) {
    measureAfresh(*this);
    if (minimumSizeHint().height() <= room.height()) break;
    giveWay();
  }
  // The window is left measured as it shows, to be checked against its screen as such.
  shell::windows::sizeStackToPage(*PnlCentre, PnlCentre->currentWidget());
  measureAfresh(*this);
}

// The side bar holds a tool box with two empty sections, which the captions name and the panels
// fill, and a link to the website below them.
QWidget* TfrmMain::buildSideBar() {
  auto* side = named(new QWidget, "PnlGauche");
  side->setMinimumWidth(220);
  auto* column = new QVBoxLayout(side);
  column->setContentsMargins(4, 4, 4, 4);
  sFrameBar1 = named(new QToolBox(side), "sFrameBar1");
  for (int n = 0; n < 2; ++n) {
    auto* section = new QWidget;
    section->setObjectName(QStringLiteral("sFrameBarItem%1").arg(n));
    auto* holder = new QVBoxLayout(section);
    holder->setContentsMargins(0, 0, 0, 0);
    sFrameBar1->addItem(section, QString());
  }
  column->addWidget(sFrameBar1, 1);
  auto* web = named(new QLabel(side), "sLabelFX1");
  web->setAlignment(Qt::AlignCenter);
  // The link shows only the host of the web address, while clicking it goes through
  // sLabelFX1Click.
  web->setText(QStringLiteral("<a href=\"%1\">%2</a>").arg(webAddress(), QUrl(webAddress()).host()));
  web->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
  web->setCursor(Qt::PointingHandCursor);
  connect(web, &QLabel::linkActivated, this, [this] { sLabelFX1Click(); });
  column->addWidget(web);
  // Changing the section calls sFrameBar1Changed with the section's index, 0 or 1.
  connect(sFrameBar1, &QToolBox::currentChanged, this, [this](int section) { sFrameBar1Changed(section); });

  // The ten slots of the recent list, kept hidden: the panel shows their captions.
  for (int n = 0; n < shell::recent::kSlots; ++n) {
    Zlbl[n] = new QLabel(side);
    Zlbl[n]->setObjectName(QStringLiteral("Zlbl%1").arg(n));
    Zlbl[n]->setProperty("tag", n);
    Zlbl[n]->hide();
  }
  return side;
}

QWidget* TfrmMain::buildCentre() {
  auto* centre = named(new QWidget, "PnlCentre");
  auto* column = new QVBoxLayout(centre);
  column->setContentsMargins(6, 6, 6, 0);
  column->setSpacing(6);

  spnlPanelCentreHt = named(new QFrame, "spnlPanelCentreHt");
  static_cast<QFrame*>(spnlPanelCentreHt)->setFrameShape(QFrame::StyledPanel);
  // Fixed to 57 px until fitToItsScreen replaces it with the bar's measured minimum.
  spnlPanelCentreHt->setFixedHeight(57);
  auto* bar = new QHBoxLayout(spnlPanelCentreHt);
  bar->setContentsMargins(6, 2, 6, 2);
  const std::pair<const char*, QStyle::StandardPixmap> tools[] = {
      {"btnBtnRpSuppr", QStyle::SP_TrashIcon},
      {"btnBtnRpRenom", QStyle::SP_FileDialogDetailedView},
      {"btnBtnRpJouer", QStyle::SP_MediaPlay}};
  for (const auto& [name, icon] : tools) {
    auto* button = named(new QToolButton(spnlPanelCentreHt), name);
    button->setIcon(style()->standardIcon(icon));
    button->setIconSize({32, 32});
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setAutoRaise(true);
    bar->addWidget(button);
  }
  bar->addSpacing(12);
  bar->addWidget(named(new QLabel(spnlPanelCentreHt), "lblJeuCaption"));
  lblJeuSelection = named(new QLabel(spnlPanelCentreHt), "lblJeuSelection");
  QFont bold = lblJeuSelection->font();
  bold.setBold(true);
  bold.setPointSizeF(bold.pointSizeF() * 1.2);
  lblJeuSelection->setFont(bold);
  // The selected game's name takes all the spare width of the bar, pushing the quit button to the
  // right.
  bar->addWidget(lblJeuSelection, 1);
  auto* quit = named(new QToolButton(spnlPanelCentreHt), "BtnHtDoorOut");
  quit->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
  quit->setIconSize({32, 32});
  quit->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  quit->setAutoRaise(true);
  bar->addWidget(quit);
  column->addWidget(spnlPanelCentreHt);

  PnlCentre = named(new QStackedWidget, "PnlCentreCommandes");
  AncPanelClss = buildStandardLayout();
  NvPanelBtn = buildMenusLayout();
  PnlContOuv = buildIntermediateLayout();
  // Pages in the stack: standard (0), menus (1) and intermediate (2). The window opens on the
  // intermediate layout.
  for (QWidget* page : {AncPanelClss, NvPanelBtn, PnlContOuv})
    PnlCentre->addWidget(page);
  PnlCentre->setCurrentWidget(PnlContOuv);
  // The standard layout's two rows of large buttons would otherwise make every layout as tall.
  shell::windows::sizeStackToShownPage(*PnlCentre);
  column->addWidget(PnlCentre, 1);

  auto* bottom = named(new QWidget, "PnlBas");
  auto* row = new QHBoxLayout(bottom);
  row->setContentsMargins(0, 2, 0, 4);
  auto* plan = named(new QPushButton(bottom), "sButton2");
  plan->setIcon(style()->standardIcon(QStyle::SP_FileDialogListView));
  row->addWidget(plan);
  RecupBtn = named(new QPushButton(bottom), "RecupBtn");
  RecupBtn->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
  RecupBtn->hide(); // start-up shows it when an earlier product's folder exists
  row->addWidget(RecupBtn);
  row->addStretch();
  row->addWidget(named(new QLabel(bottom), "LblSkinsCentre"));
  CbxSkinsCentre = named(makeThemeSelector(bottom), "CbxSkinsCentre");
  row->addWidget(CbxSkinsCentre);
  column->addWidget(bottom);

  // The status bar's label takes all of its width.
  auto* status = named(new QLabel, "StatusJeu");
  statusBar()->addWidget(status, 1);
  return centre;
}

// Six group boxes in a grid of two rows and three columns, each holding its command buttons. The
// note "LblStandard" goes only into the distribution group. Five of the buttons are then collected
// in standardButtons_, in the order listed.
QWidget* TfrmMain::buildStandardLayout() {
  auto* page = named(new QWidget, "AncPanelClss");
  auto* grid = new QGridLayout(page);
  grid->setContentsMargins(12, 12, 12, 12);
  grid->setSpacing(12);
  struct Group {
    const char* name;
    int row, column;
    std::initializer_list<const char*> buttons;
  };
  const Group groups[] = {
      {"GrpManuel", 0, 0, {"sButton1", "BtnButton4"}},
      {"GrpCartes", 0, 1, {"BtnButton5", "BtnButton3"}},
      {"GrpDistribution", 0, 2, {"BtnButton6", "BtnButton7"}},
      {"GrpAutres", 1, 0, {"BtnButton9", "BtnButton8"}},
      {"GrpTombola", 1, 1, {"BtnButton1"}},
      {"GrpJouer", 1, 2, {"BtnButton2"}},
  };
  for (const Group& g : groups) {
    auto* box = named(new QGroupBox(page), g.name);
    auto* inside = new QVBoxLayout(box);
    inside->setSpacing(8);
    for (const char* name : g.buttons)
      inside->addWidget(commandButton(box, name));
    // The note is placed after the group's buttons and before the stretch.
    if (QLatin1String(g.name) == QLatin1String("GrpDistribution")) {
      auto* note = named(new QLabel(box), "LblStandard");
      note->setWordWrap(true);
      inside->addWidget(note);
    }
    inside->addStretch();
    grid->addWidget(box, g.row, g.column);
  }
  // Equal column stretches give the three groups the same width. Row 2 is empty and takes the
  // spare height, keeping the groups at the top.
  for (int c = 0; c < 3; ++c)
    grid->setColumnStretch(c, 1);
  grid->setRowStretch(2, 1);
  for (const char* name : {"sButton1", "BtnButton5", "BtnButton4", "BtnButton6", "BtnButton7"})
    standardButtons_.append(page->findChild<QAbstractButton*>(QString::fromLatin1(name)));
  return page;
}

// Six command-link buttons in three rows of two: button n goes to row n / 2 and column n % 2, so n
// = 3 ("BtnGrdReedition") lands in row 1, column 1. Horizontal stretches of 1 : 4 : 1 and vertical
// stretches of 1 above and 2 below place the grid just above the centre.
QWidget* TfrmMain::buildMenusLayout() {
  auto* page = named(new QWidget, "NvPanelBtn");
  auto* outer = new QVBoxLayout(page);
  outer->addStretch(1);
  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(24);
  grid->setVerticalSpacing(12);
  const char* names[] = {"BtnGrdCreation",  "BtnCreerCartons", "BtnGrdManuel",
                         "BtnGrdReedition", "BtnGrdVenteDist", "BtnGrdJouer"};
  for (int n = 0; n < 6; ++n) {
    auto* button = named(new QCommandLinkButton(page), names[n]);
    button->setIconSize({24, 24});
    button->setMinimumWidth(260);
    button->setMaximumWidth(420);
    // The right-click menus connected in connectCommands need this policy to receive the request
    // signal.
    button->setContextMenuPolicy(Qt::CustomContextMenu);
    grid->addWidget(button, n / 2, n % 2);
  }
  auto* centred = new QHBoxLayout;
  centred->addStretch(1);
  centred->addLayout(grid, 4);
  centred->addStretch(1);
  outer->addLayout(centred);
  outer->addStretch(2);
  return page;
}

// Four columns, each with a title, an explanation and one or two link buttons; the fourth column's
// second link is null and skipped. The page has no layout of its own, and the window is installed
// as the page's event filter.
QWidget* TfrmMain::buildIntermediateLayout() {
  auto* page = named(new QFrame, "PnlContOuv");
  page->setAutoFillBackground(true); // PresentAppli colours it from the theme
  auto* note = named(new QLabel(page), "LblNoteAccueil");
  note->setAlignment(Qt::AlignCenter);
  note->setWordWrap(true);
  QFont noteFont = note->font();
  noteFont.setPointSizeF(noteFont.pointSizeF() * 1.2);
  note->setFont(noteFont);

  PnlBlocOuv_ = named(new QWidget(page), "PnlBlocOuv");
  auto* columns = new QHBoxLayout(PnlBlocOuv_);
  columns->setContentsMargins(10, 10, 10, 10);
  columns->setSpacing(10);
  const char* links[4][2] = {{"PnlLienHaut1", "PnlLienBas1"},
                             {"PnlLienHaut2", "PnlLienBas2"},
                             {"PnlLienHaut3", "PnlLienBas3"},
                             {"PnlLienHaut4", nullptr}};
  // The title and explanation labels are named by column number, from 1 to 4, matching the caption
  // rows "LblTitre1" to "LblExpl4".
  for (int n = 0; n < 4; ++n) {
    auto* column = new QFrame(PnlBlocOuv_);
    column->setObjectName(QStringLiteral("PnlColonne%1").arg(n + 1));
    column->setProperty("column", true);
    auto* body = new QVBoxLayout(column);
    body->setContentsMargins(12, 12, 12, 12);
    body->setSpacing(8);
    auto* title = new QLabel(column);
    title->setObjectName(QStringLiteral("LblTitre%1").arg(n + 1));
    title->setProperty("role", "title");
    title->setWordWrap(true);
    QFont titleFont = title->font();
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.25);
    title->setFont(titleFont);
    auto* explain = new QLabel(column);
    explain->setObjectName(QStringLiteral("LblExpl%1").arg(n + 1));
    explain->setProperty("role", "explain");
    explain->setWordWrap(true);
    body->addWidget(title);
    body->addWidget(explain);
    body->addStretch(2);
    for (const char* link : links[n]) {
      if (!link) continue;
      auto* button = named(new QPushButton(column), link);
      button->setCursor(Qt::PointingHandCursor);
      button->setFlat(true);
      body->addWidget(button);
    }
    body->addStretch(1);
  }
  // QLabel derives from QFrame, so a recursive search would also return every title and
  // explanation. Direct children only are the four column frames, returned in creation order.
  for (QFrame* column : PnlBlocOuv_->findChildren<QFrame*>(Qt::FindDirectChildrenOnly))
    columns->addWidget(column, 1);
  page->installEventFilter(this);
  return page;
}

// pm1 is the main menu opened from the Menu tab. PopupMenu1 and PopupMenu2 belong to the ribbon's
// drop-down buttons, and pmBt1 to pmBt4 belong to the large buttons. All are parented to the
// window, so its findChild reaches their entries.
void TfrmMain::buildMenus() {
  pm1 = named(new QMenu(this), "pm1");
  heading(pm1, "MenuTirages");
  entry(pm1, "MenuImportExport");
  heading(pm1, "MenuDistribution");
  entry(pm1, "MenuVenteDirecte");
  entry(pm1, "MenuAttribuerCarton");
  entry(pm1, "MenuCartonsHJ");
  heading(pm1, "MenuImpression");
  entry(pm1, "MenuImpressListeCarte");
  entry(pm1, "MenuListeRsultats1");
  entry(pm1, "MenuImprAffiche");
  entry(pm1, "MenuTombola");
  entry(pm1, "Person_Carte_Menu");
  entry(pm1, "Edt_Planche_90Num");
  heading(pm1, "MenuVisualisation");
  entry(pm1, "MenuVisualCartes");
  entry(pm1, "MenuMessEcran");
  entry(pm1, "DecAide");
  entry(pm1, "MenuAideMn");
  // The separator sets the quit entry apart from the other commands in the menu.
  pm1->addSeparator();
  entry(pm1, "MenuQuitterProgramme");

  PopupMenu1 = named(new QMenu(this), "PopupMenu1");
  entry(PopupMenu1, "irageAutomatique1");
  entry(PopupMenu1, "irageManuel1");
  PopupMenu2 = named(new QMenu(this), "PopupMenu2");
  for (const char* name :
       {"PmPlanches", "Visualiserlescartes1", "PmTombola", "PmAffiche", "PmLancer", "Messagegrandcran1"})
    entry(PopupMenu2, name);
  pmBt1 = named(new QMenu(this), "pmBt1");
  for (const char* name : {"PmCreaAutom", "PmEditCartes", "PmCreaManuel", "PmPlanches1"})
    entry(pmBt1, name);
  pmBt2 = named(new QMenu(this), "pmBt2");
  for (const char* name : {"PmReeditCartes", "PmPlanches2"})
    entry(pmBt2, name);
  pmBt3 = named(new QMenu(this), "pmBt3");
  for (const char* name : {"PmVenteDirecte", "PmGererDist"})
    entry(pmBt3, name);
  pmBt4 = named(new QMenu(this), "pmBt4");
  entry(pmBt4, "PmJouer");
}
