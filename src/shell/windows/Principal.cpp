#include "shell/windows/Principal.h"

#include "platform/Notices.h"
#include "platform/Paths.h"
#include "platform/windows/CodeReader.h"
#include "platform/windows/ListRows.h"
#include "shell/MainLayout.h"
#include "shell/MsgLang.h"
#include "shell/ScreenFont.h"
#include "shell/Services.h"
#include "shell/Settings.h"
#include "shell/StartupSettings.h"
#include "shell/WindowOpeners.h"
#include "shell/windows/ScreenFit.h"
#include "shell/windows/UnitBarPanel_AppStyle.h"
#include "shell/windows/UnitBarPanel_Visible.h"
#include "texts/Common.h"
#include "texts/Principal.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFontComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QShowEvent>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolBox>
#include <QToolButton>

TfrmMain::TfrmMain(ShellServices& services, WindowOpeners& openers, DesktopLinks& desktop,
                   const StartupInstallers& installers, QWidget* parent)
    : QMainWindow(parent), services_(services), openers_(openers), desktop_(desktop) {
  setObjectName(QStringLiteral("frmMain"));
  buildUi();
  connectCommands();
  // The design's smallest size where the screen has room for it; on a smaller or scaled screen
  // the content gives way instead, without scroll bars.
  const QScreen* desk = screen() ? screen() : QGuiApplication::primaryScreen();
  setMinimumSize(desk ? QSize(880, 670).boundedTo(desk->availableSize() - shell::windows::kWindowFrame)
                      : QSize(880, 670));
  resize(1514, 868);
  // A screen smaller than the design (a 1366 x 768 laptop) keeps the whole window inside
  // it, title bar and borders included, so the status bar shows.
  shell::windows::fitToScreen(*this, size());

  // The dialog texts of the interface language replace those of the desktop language.
  ChargeFichLngInterface(services_.Langue);

  // Work done elsewhere on the games shows here at once.
  services_.CreationListeCarte = [this] { CreationListeCarte(); };
  services_.FichRecentsCreationNvFic = [this](const QString& path) { FichRecentsCreationNvFic(path); };
  services_.FichRecentsRenommage = [this](const QString& path) { FichRecentsRenommage(path); };

  sFrameBar1->setCurrentIndex(0);
  creerPanneauJeux();
  const QSize screenSize =
      QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->size() : QSize(1024, 768);
  const StartupState state =
      Initialisations(services_, services_, services_, services_, screenSize, installers);
  MajCaption();
  MajCaptionNv();
  platform::CodeReader::instance().setNotice(services_.text(texts::NoteTitle),
                                             services_.text(texts::CardCodeReadElsewhere),
                                             services_.text(texts::CardCodeReadOverMessage));
  platform::CodeReader::instance().setOn(services_.Utils_Code_Barre_YN == u"Y");
  AppliqueDemarrage(state);
  for (QComboBox* selector : {CbxSkinsHaut, CbxSkinsCentre})
    connect(selector, &QComboBox::activated, this, [this](int row) { ChoixTheme(row + 1); });
  ActivSkinsRegistre();
  ChangementIcones(state.iconSet.value_or(2));
  AppliquePoliceEcran(); // once the theme's style is in place
  // Laid out once its captions and font are in place, with the display correction and the
  // selection bar as it shows them.
  showDisplayCorrection();
  spnlPanelCentreHt->setVisible(LireBarreCdeHaut());
  layOutForItsScreen();
  // A data folder that could not be created ended the start-up before it listed the
  // games; the window still opens, its list saying what is missing.
  if (state.folderError) {
    CreationListeCarte();
    platform::notices().errorBox(*state.folderError);
  }
}

void TfrmMain::AppliqueDemarrage(const StartupState& state) {
  if (state.Utils_Code_Barre_YN) {
    RadioCodeBrActifYes->setChecked(*state.Utils_Code_Barre_YN == QLatin1String("Y"));
    RadioCodeBrActifNo->setChecked(*state.Utils_Code_Barre_YN == QLatin1String("N"));
  }
  for (const auto& [box, value] :
       {std::pair{"ChckBxEffetsEcran", state.animCPEcran}, std::pair{"ChckBxEffetsSon", state.animCPLcSon}})
    if (value) findChild<QCheckBox*>(QString::fromLatin1(box))->setChecked(*value);
  RecupBtn->setVisible(state.recupBtnVisible);
  // Edition "VYQ" offers neither the card viewer, the screen message, the posters nor the
  // raffle: their places go, with the menu heading over the viewer and the message and the
  // standard layout's raffle group.
  const bool shown = !state.editionHidesExtras;
  for (const char* name : {"BtnHtVisualiser", "BtnHtMessageEcr"})
    control<QWidget>(name)->setVisible(shown);
  for (const char* name :
       {"MenuImprAffiche", "MenuTombola", "MenuVisualisation", "MenuVisualCartes", "MenuMessEcran"})
    control<QAction>(name)->setVisible(shown);
  for (const char* name : {"BtnButton8", "BtnButton1", "GrpTombola"})
    control<QWidget>(name)->setEnabled(shown);
}

TfrmMain::~TfrmMain() {
  // The services outlive the window: their call-backs go back to the settings alone.
  services_.CreationListeCarte = [] {};
  services_.FichRecentsCreationNvFic = [](const QString& path) {
    shell::recent::FichRecentsCreationNvFic(path);
  };
  services_.FichRecentsRenommage = [](const QString& path) { shell::recent::FichRecentsRenommage(path); };
}

QString TfrmMain::webAddress() const { return services_.STR_NM_SITE; }

// ---------------------------------------------------------------- game list

void TfrmMain::creerPanneauJeux() {
  if (CpFrame) return;
  CpFrame = new TBarPanel_Visible(sFrameBar1->widget(0));
  sFrameBar1->widget(0)->layout()->addWidget(CpFrame);
  CpFrame->show();
  platform::followRows(CpFrame->ListBox1, platform::ListFollows::CurrentRow, [this] { ListBox1Click(); });
  connect(CpFrame, &TBarPanel_Visible::spnl1Clicked, this, [this] { AppliqueBarreCdeGauche(); });
  connect(CpFrame->btn1Frm, &QPushButton::clicked, this, [this] { Button8Click(); });
  connect(CpFrame->btn2Frm, &QPushButton::clicked, this, [this] { btnBtnRpSupprClick(); });
  connect(CpFrame->btn3Frm, &QPushButton::clicked, this, [this] { btnBtnRpRenomClick(); });
  connect(CpFrame->C1, &QAction::triggered, this, [this] { Button11Click(); });
  connect(CpFrame->V1, &QAction::triggered, this, [this] { Button7Click(); });
  connect(CpFrame->G1, &QAction::triggered, this, [this] { Button6Click(); });
  connect(CpFrame->R1, &QAction::triggered, this, [this] { Button5Click(); });
  connect(CpFrame->J1, &QAction::triggered, this, [this] { Button8Click(); });
  MajCaptionNv(CpFrame);
  legendesPanneauJeux();
  AppliqueBarreCdeGauche();
}

void TfrmMain::CreationListeCarte() {
  sFrameBar1->setCurrentIndex(0);
  creerPanneauJeux();
  QListWidget* list = CpFrame->ListBox1;
  const QStringList before = LBX1;
  const bool folderKnown = !shell::settings::GamesFolder.read().isEmpty();
  if (folderKnown) {
    LBX1 = platform::listFiles(services_.gamesFolder(), QStringLiteral(".dat"));
    list->clear();
    list->addItems(LBX1);
  } else {
    // No games folder known yet: the lists say so instead of listing games.
    LBX1.append(services_.text(texts::CreateFolderListEntry));
    list->addItem(LBX1.constLast());
  }
  LBX1ItemIndex = -1;
  // The start-up's list has no selection; later rebuilds follow what the organiser did.
  if (listeConstruite_ && folderKnown) jeuCourantApresReconstruction(before);
  listeConstruite_ = true;
}

void TfrmMain::jeuCourantApresReconstruction(const QStringList& before) {
  // A game that appeared (just created, renamed or taken over) becomes the current game;
  // otherwise the game shown stays current at its new place, and a game that has gone
  // (deleted) leaves no game selected, so the label, the list and ClicLB always agree.
  QStringList added;
  for (const QString& name : LBX1)
    if (!before.contains(name)) added.append(name);
  const int position =
      added.size() == 1 ? LBX1.indexOf(added.constFirst()) : LBX1.indexOf(lblJeuSelection->text());
  if (position >= 0) {
    selectionneJeu(position);
    return;
  }
  if (!LBX1.contains(lblJeuSelection->text()) &&
      lblJeuSelection->text() != services_.text(texts::NoGameSelected)) {
    shell::settings::CurrentGame.write(-1);
    lblJeuSelection->setText(services_.text(texts::NoGameSelected));
    control<QLabel>("StatusJeu")->clear();
  }
}

void TfrmMain::selectionneJeu(int position) {
  shell::settings::CurrentGame.write(position);
  LBX1ItemIndex = position;
  lblJeuSelection->setText(LBX1.value(position));
  // The side list shows the same game, so its delete and rename act on what is shown.
  if (CpFrame->ListBox1->currentRow() != position) CpFrame->ListBox1->setCurrentRow(position);
  control<QLabel>("StatusJeu")
      ->setText(services_.text(texts::GameBarGameLabel) + QStringLiteral(" : ") + LBX1.value(position));
}

void TfrmMain::ListBox1Click() {
  const int row = CpFrame->ListBox1->currentRow();
  if (row < 0 || !CpFrame->ListBox1->currentItem()->isSelected()) {
    shell::settings::CurrentGame.write(-1);
    return;
  }
  selectionneJeu(row);
}

// ---------------------------------------------------------------- recent games

void TfrmMain::afficheRecents(const shell::recent::Slots& entries) {
  slots_ = entries;
  for (int n = 0; n < shell::recent::kSlots; ++n) {
    Zlbl[n]->setText(entries[n].caption);
    Zlbl[n]->setToolTip(entries[n].hint);
  }
  // The panel follows the list while the program runs.
  if (CpFrame2) CpFrame2->EquivalenceRecentMaj(slots_);
}

void TfrmMain::FichRecentsCreationNvFic(const QString& path) {
  afficheRecents(shell::recent::FichRecentsCreationNvFic(path));
}

void TfrmMain::FichRecentsRenommage(const QString& path) {
  afficheRecents(shell::recent::FichRecentsRenommage(path));
}

void TfrmMain::FichRecentsSuppListeEtPremOuv() {
  afficheRecents(shell::recent::FichRecentsSuppListeEtPremOuv());
}

void TfrmMain::DemandeSuppressionRaccRecent() {
  shell::recent::DemandeSuppressionRaccRecent();
  afficheRecents(shell::recent::current());
  CreationListeCarte();
}

void TfrmMain::creerPanneauRecents() {
  if (CpFrame2) return;
  CpFrame2 = new TBarPanel_AppStyle(sFrameBar1->widget(1));
  sFrameBar1->widget(1)->layout()->addWidget(CpFrame2);
  CpFrame2->show();
  connect(CpFrame2, &TBarPanel_AppStyle::slotClicked, this, [this](int slot) { SpBtnZlblClick(slot); });
  connect(CpFrame2->SpBtnRemZero, &QPushButton::clicked, this, [this] { SpBtnRemZeroClick(); });
  CpFrame2->SpBtnRemZero->setText(services_.text(texts::EraseRecentList));
  FichRecentsCreationNvFic(QString());
}

void TfrmMain::sFrameBar1Changed(int section) {
  if (section == 1) creerPanneauRecents();
}

void TfrmMain::SpBtnZlblClick(int slot) {
  if (LBX1.isEmpty() || !CpFrame2) return;
  const QString hint = CpFrame2->SpBtnZlbl[slot]->toolTip();
  for (int p = 0; p < LBX1.size(); ++p)
    if (LBX1[p] == hint) selectionneJeu(p);
}

void TfrmMain::SpBtnRemZeroClick() {
  const QString question = services_.text(texts::DeleteRecentListQuestion);
  if (MsgDlgLng(QString(), question, MsgDlgType::mtCustom, {MsgDlgBtn::mbYes, MsgDlgBtn::mbNo}) ==
      platform::mrYes)
    DemandeSuppressionRaccRecent();
}

// ---------------------------------------------------------------- show and resize

void TfrmMain::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (!event->spontaneous()) FormShow();
}

void TfrmMain::FormShow() {
  // 1. Display correction from the desktop's scale.
  showDisplayCorrection();
  // 2. The stored icon set shows pressed.
  const int set = LireChoixIconesEcrPpal().value_or(2);
  for (int n = 0; n < 3; ++n)
    sTitleBarItems[n]->setChecked(n == set);
  // 3.-5. Layout of the central area and the two command bars.
  AppliqueAffBtnStdMen();
  const bool gauche = LireBarreCdeGauche();
  ChkBxCdeGauche->setChecked(gauche);
  AppliqueBarreCdeGauche();
  const bool haut = LireBarreCdeHaut();
  ChkBxCdeHaut->setChecked(haut);
  spnlPanelCentreHt->setVisible(haut);
  // 6.
  FormResize();
  legendesPanneauJeux();
}

void TfrmMain::showDisplayCorrection() {
  const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
  if (screen) {
    services_.DPI_INT = DpiPercent(DesktopDpi(screen->logicalDotsPerInchY(), screen->devicePixelRatio()));
    EdtCorrectifDpi->setEnabled(true);
  } else {
    services_.DPI_INT = 100;
    EdtCorrectifDpi->setEnabled(false);
  }
  LblDpiRecommande->setText(services_.text(texts::RecommendedValuePrefix) +
                            QString::number(services_.DPI_INT));
  EdtCorrectifDpi->setText(QString::number(services_.DPI_INT));
}

void TfrmMain::AppliqueAffBtnStdMen() {
  const std::optional<CommandLayout> layout = LireAffBtnStdMen();
  if (!layout) return;
  switch (*layout) {
  case CommandLayout::Standard:
    PnlCentre->setCurrentWidget(AncPanelClss);
    RbtBtnsAffStandard->setChecked(true);
    break;
  case CommandLayout::Menus:
    PnlCentre->setCurrentWidget(NvPanelBtn);
    RbtBtnsAffMenus->setChecked(true);
    break;
  case CommandLayout::Intermediate:
    PnlCentre->setCurrentWidget(PnlContOuv);
    RbtnIntermediaire->setChecked(true);
    break;
  }
}

void TfrmMain::AppliqueBarreCdeGauche() {
  if (CpFrame) CpFrame->spnl1->setVisible(LireBarreCdeGauche());
}

void TfrmMain::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  FormResize();
}

void TfrmMain::FormResize() {
  if (const std::optional<int> points = StandardButtonsFontPoints(width())) {
    for (QAbstractButton* button : standardButtons_) {
      QFont font = button->font();
      font.setPointSize(*points);
      button->setFont(font);
    }
  }
  PnlContOuvResize();
}

bool TfrmMain::eventFilter(QObject* watched, QEvent* event) {
  if (watched == PnlContOuv && (event->type() == QEvent::Resize || event->type() == QEvent::Show))
    PnlContOuvResize();
  return QMainWindow::eventFilter(watched, event);
}

void TfrmMain::PnlContOuvResize() {
  if (!PnlBlocOuv_) return;
  const QRect design = IntermediateBlock(PnlContOuv->width(), PnlContOuv->height());
  auto* note = PnlContOuv->findChild<QLabel*>(QStringLiteral("LblNoteAccueil"));
  // Never narrower or shorter than its wrapped texts need, and never under the note above
  // it: a small window must not clip or overlap them. Texts that would make it taller than
  // the panel wrap less across the panel's whole width.
  const auto heightFor = [&](int width) {
    return std::max(design.height(), PnlBlocOuv_->layout()->totalHeightForWidth(width));
  };
  int width = std::max(design.width(), PnlBlocOuv_->minimumSizeHint().width());
  if (note->heightForWidth(width) + 16 + heightFor(width) + 8 > PnlContOuv->height())
    width = std::max(width, PnlContOuv->width());
  const int height = heightFor(width);
  const int noteHeight = note->heightForWidth(width);
  // Where the panel is too short for both, the note stands closer to the block.
  const int gap = noteHeight + 16 + height + 8 > PnlContOuv->height() ? 4 : 16;
  const int top = std::max({1, noteHeight + gap, std::min(design.top(), PnlContOuv->height() - height - 8)});
  const QRect block((PnlContOuv->width() - width) / 2, top, width, height);
  PnlBlocOuv_->setGeometry(block);
  note->setGeometry(block.left(), (top - noteHeight) / 2, width, noteHeight);
  if (Haut_Fixe_LiensEcrPal == 0)
    if (auto* link = PnlBlocOuv_->findChild<QWidget*>(QStringLiteral("PnlLienHaut1")))
      Haut_Fixe_LiensEcrPal = link->sizeHint().height();
}

// ---------------------------------------------------------------- options

void TfrmMain::choisirDisposition(int layout) {
  EcrireAffBtnStdMen(static_cast<CommandLayout>(layout));
  AppliqueAffBtnStdMen();
  fitToItsScreen();
  FormResize();
}

void TfrmMain::RbtBtnsAffStandardClick() { choisirDisposition(int(CommandLayout::Standard)); }
void TfrmMain::RbtBtnsAffMenusClick() { choisirDisposition(int(CommandLayout::Menus)); }
void TfrmMain::RbtnIntermediaireClick() { choisirDisposition(int(CommandLayout::Intermediate)); }

void TfrmMain::ChkBxCdeGaucheClick() {
  shell::settings::LeftCommandBar.write(ChkBxCdeGauche->isChecked());
  AppliqueBarreCdeGauche();
}

void TfrmMain::ChkBxCdeHautClick() {
  shell::settings::TopCommandBar.write(ChkBxCdeHaut->isChecked());
  spnlPanelCentreHt->setVisible(ChkBxCdeHaut->isChecked());
  fitToItsScreen();
}

void TfrmMain::BtnChangerDpiRectClick() { services_.DPI_INT = CorrectifDpi(EdtCorrectifDpi->text()); }

void TfrmMain::AppliquePoliceEcran() {
  if (const std::optional<QFont> stored = LirePoliceEcran()) putScreenFont(*stored);
  const QFont inUse = QApplication::font();
  const QSignalBlocker family(CbxPoliceEcran);
  const QSignalBlocker size(SpnTaillePolice);
  CbxPoliceEcran->setCurrentFont(inUse);
  SpnTaillePolice->setValue(inUse.pointSize() > 0 ? inUse.pointSize() : 9);
}

void TfrmMain::PoliceEcranChange() {
  QFont font = QApplication::font();
  font.setFamily(CbxPoliceEcran->currentFont().family());
  font.setPointSize(SpnTaillePolice->value());
  putScreenFont(font);
  EcrirePoliceEcran(font);
}

void TfrmMain::putScreenFont(const QFont& font) {
  QApplication::setFont(font);
  // Widgets under a style sheet keep the font they were polished with until it is put again.
  qApp->setStyleSheet(qApp->styleSheet());
}

void TfrmMain::RadioCodeBrActifYesClick() {
  services_.Utils_Code_Barre_YN = QStringLiteral("Y");
  platform::CodeReader::instance().setOn(true);
  shell::settings::BarcodesInUse.write(true);
  RadioCodeBrActifYes->setChecked(true);
}

void TfrmMain::RadioCodeBrActifNoClick() {
  services_.Utils_Code_Barre_YN = QStringLiteral("N");
  platform::CodeReader::instance().setOn(false);
  shell::settings::BarcodesInUse.write(false);
  RadioCodeBrActifNo->setChecked(true);
}
