/*
 * The dialog for editing presentation models: a button ribbon on top, a scrolling column with the
 * model panel and one tab per element, a print preview beside it and a status line below. The
 * dialog keeps no model state of its own. Every button, combo box and radio action calls editor
 * through run(), which then calls sync() to bring the combo box, radio buttons, check box, tabs,
 * button visibility and preview in line with editor. editor gets new-model answers and save-as
 * names through the two callbacks set in the constructor, which open modal dialogs. document_ is
 * the page shared by the preview and the test print.
 */
#include "models/windows/AABPresCart.h"

#include "models/ModelRenderer.h"
#include "models/windows/AAFrameCartePresB.h"
#include "models/windows/AAPresCartCreation.h"
#include "models/windows/AAPresCartEnrgSous.h"
#include "platform/windows/ChoiceOnly.h"
#include "platform/windows/PrintPreview.h"
#include "shell/Services.h"
#include "shell/windows/Captions.h"
#include "shell/windows/PrintOnChosenPaper.h"
#include "texts/AABPresCart.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

TFrmPresntCart::TFrmPresntCart(ShellServices& services, QWidget* parent)
    : QDialog(parent), editor(services, services), services_(services) {
  setObjectName(QStringLiteral("FrmPresntCart"));
  setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint);
  // The callback returns whatever answers() holds after exec, whatever exec returned; editor
  // interprets the result.
  editor.askNewModel = [this]() -> std::optional<models::NewModelAnswers> {
    TFrmCreationMdl dialog(services_, this);
    dialog.exec();
    return dialog.answers();
  };
  editor.askSaveAsName = [this](const QString& current) {
    TFrmModeleEnrgSous dialog(services_, current, this);
    dialog.exec();
    return dialog.name();
  };

  stbsht1 = new QGroupBox(this);
  BtnValider = new QPushButton(stbsht1);
  BtnQuitter = new QPushButton(stbsht1);
  RepCartesChk = new QCheckBox(stbsht1);
  BtnImpressSCD = new QPushButton(stbsht1);
  BtnImpressSCD->setIcon(QIcon::fromTheme(QStringLiteral("document-print"),
                                          style()->standardIcon(QStyle::SP_FileDialogDetailedView)));
  auto* ribbon = new QHBoxLayout(stbsht1);
  for (QWidget* w : {static_cast<QWidget*>(BtnValider), static_cast<QWidget*>(BtnQuitter),
                     static_cast<QWidget*>(RepCartesChk), static_cast<QWidget*>(BtnImpressSCD)})
    ribbon->addWidget(w);
  ribbon->addStretch();

  auto* panel = new QGroupBox(this);
  LblChoixModele = new QLabel(panel);
  CbxChoixModele = new QComboBox(panel);
  refuseTyping(CbxChoixModele);
  RbtLotos = new QRadioButton(panel);
  RbtBingos = new QRadioButton(panel);
  RbtLotos->setChecked(true);
  // When services.VERSION_VYQ_ZWK reads "VYQ", the kind choice is hidden and the loto option stays
  // checked.
  const bool bingo = services.VERSION_VYQ_ZWK != QLatin1String("VYQ");
  RbtLotos->setVisible(bingo);
  RbtBingos->setVisible(bingo);
  BtnAjoutModele = new QPushButton(panel);
  BtnEnrgSlt = new QPushButton(panel);
  BtnEnrgSlt->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
  BtnEnregSous = new QPushButton(panel);
  BtnSupprModele = new QPushButton(panel);
  BtnSupprModele->setIcon(style()->standardIcon(QStyle::SP_TrashIcon));
  BtnAjoutCarte = new QPushButton(panel);
  BtnAjoutImage = new QPushButton(panel);
  BtnSupprimerCarte = new QPushButton(panel);
  BtnBigCreationMdl = new QPushButton(panel);
  BtnBigCreationMdl->setMinimumHeight(60);
  auto* kinds = new QHBoxLayout;
  kinds->addWidget(RbtLotos);
  kinds->addWidget(RbtBingos);
  kinds->addStretch();
  auto* modelRow = new QHBoxLayout;
  for (QPushButton* b : {BtnAjoutModele, BtnEnrgSlt, BtnEnregSous, BtnSupprModele})
    modelRow->addWidget(b);
  modelRow->addStretch();
  auto* elements = new QHBoxLayout;
  for (QPushButton* b : {BtnAjoutCarte, BtnAjoutImage, BtnSupprimerCarte})
    elements->addWidget(b);
  elements->addStretch();
  auto* panelLayout = new QVBoxLayout(panel);
  panelLayout->addWidget(LblChoixModele);
  panelLayout->addWidget(CbxChoixModele);
  panelLayout->addLayout(kinds);
  panelLayout->addLayout(modelRow);
  panelLayout->addLayout(elements);
  panelLayout->addWidget(BtnBigCreationMdl);

  PageControl1 = new QTabWidget(this);
  PageControl1->setUsesScrollButtons(true);
  auto* left = new QWidget(this);
  auto* leftLayout = new QVBoxLayout(left);
  leftLayout->setContentsMargins(0, 0, 0, 0);
  leftLayout->addWidget(panel);
  leftLayout->addWidget(PageControl1, 1);
  // The model panel and the element tabs scroll up and down on a screen too small for them, so
  // the maximised window fits the screen at any scale, its status line included.
  auto* leftScroll = new QScrollArea(this);
  leftScroll->setWidget(left);
  leftScroll->setWidgetResizable(true);
  leftScroll->setFrameShape(QFrame::NoFrame);
  // The column is as wide as the panel needs, so that a field taking the keyboard never slides it
  // sideways, while the preview keeps room to show a card: on a narrower screen the column
  // narrows and its element pages fold (see addTab), never scrolling sideways.
  constexpr int columnWidest = 720, previewLeast = 320;
  const QScreen* screen = QGuiApplication::primaryScreen();
  // Falls back to 1024 pixels when there is no primary screen.
  const int room = screen ? screen->availableSize().width() : 1024;
  const int scrollBar = leftScroll->verticalScrollBar()->sizeHint().width();
  // On a 1366-pixel-wide screen with a 17-pixel scroll bar the result is min(720, 1366 - 320 - 17
  // = 1029) = 720. On a 1000-pixel screen it is 1000 - 320 - 17 = 663, so the column shrinks and
  // the preview keeps its 320.
  left->setMinimumWidth(std::min(columnWidest, room - previewLeast - scrollBar));
  // The scroll area reserves the vertical scroll bar's width on top of the column, so showing that
  // bar never forces a horizontal one.
  leftScroll->setMinimumWidth(left->minimumWidth() + scrollBar);
  // addTab compares against this width to decide whether a new page must fold.
  column_ = left;

  PrintPreview = new platform::PrintPreview(document_, this);
  PrintPreview->setZoomMode(platform::ZoomMode::WholePage);
  auto* splitter = new QSplitter(this);
  splitter->addWidget(leftScroll);
  splitter->addWidget(PrintPreview);
  // Only the preview grows when the window widens; the column keeps its width.
  splitter->setStretchFactor(1, 1);
  StatusBar = new QStatusBar(this);
  StatusBar->setSizeGripEnabled(false);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(stbsht1);
  layout->addWidget(splitter, 1);
  layout->addWidget(StatusBar);

  connect(BtnQuitter, &QPushButton::clicked, this, &QDialog::reject);
  connect(BtnValider, &QPushButton::clicked, this, [this] {
    // The button stays disabled for the whole call, including any modal message it opens, so it
    // cannot be pressed again inside that call.
    BtnValider->setEnabled(false);
    run([this] { editor.CbxChoixModeleChange(CbxChoixModele->currentIndex()); });
    BtnValider->setEnabled(true);
  });
  connect(CbxChoixModele, &QComboBox::currentIndexChanged, this,
          [this](int index) { run([this, index] { editor.CbxChoixModeleChange(index); }); });
  connect(RbtLotos, &QRadioButton::clicked, this, [this] { run([this] { editor.setKind(true); }); });
  connect(RbtBingos, &QRadioButton::clicked, this, [this] { run([this] { editor.setKind(false); }); });
  connect(BtnAjoutModele, &QPushButton::clicked, this,
          [this] { run([this] { editor.BtnAjoutModeleClick(); }); });
  connect(BtnBigCreationMdl, &QPushButton::clicked, this,
          [this] { run([this] { editor.BtnAjoutModeleClick(); }); });
  connect(BtnEnrgSlt, &QPushButton::clicked, this, [this] { run([this] { editor.BtnEnrgSltClick(); }); });
  connect(BtnEnregSous, &QPushButton::clicked, this, [this] { run([this] { editor.BtnEnregSousClick(); }); });
  connect(BtnSupprModele, &QPushButton::clicked, this,
          [this] { run([this] { editor.BtnSupprModeleClick(); }); });
  connect(BtnAjoutCarte, &QPushButton::clicked, this,
          [this] { run([this] { editor.BtnAjoutCarteClick(); }); });
  connect(BtnAjoutImage, &QPushButton::clicked, this,
          [this] { run([this] { editor.BtnAjoutImageClick(); }); });
  connect(BtnSupprimerCarte, &QPushButton::clicked, this,
          [this] { run([this] { editor.BtnSupprimerCarteClick(); }); });
  connect(RepCartesChk, &QCheckBox::clicked, this, [this](bool on) {
    RepCartesChk->setEnabled(false);
    run([this, on] { editor.RepCartesChkClick(on); });
    RepCartesChk->setEnabled(true);
  });
  // Printing does not go through run: it changes nothing in editor, so no sync is needed.
  connect(BtnImpressSCD, &QPushButton::clicked, this, &TFrmPresntCart::BtnImpressSCDClick);
  MajCaptionNv();
  // The window is sized to the available area before it is maximised, so it also fits the screen
  // when un-maximised.
  if (const QScreen* screen = QGuiApplication::primaryScreen()) resize(screen->availableSize());
  setWindowState(windowState() | Qt::WindowMaximized);
}

TFrmPresntCart::~TFrmPresntCart() {
  // The next print job starts from portrait, whatever the preview used.
  document_.printer().setOrientation(platform::Orientation::Portrait);
}

void TFrmPresntCart::MajCaptionNv() {
  const Caption captions[] = {
      {stbsht1, texts::ModelPresentationTab},
      {BtnQuitter, texts::ModelExit},
      {BtnValider, texts::ModelRefresh},
      {RepCartesChk, texts::CardMarkersCheck},
      {BtnBigCreationMdl, texts::CreateNewCardModel},
      {BtnEnregSous, texts::ModelSaveAsButton},
      {BtnAjoutCarte, texts::ModelAddCard},
      {BtnAjoutImage, texts::ModelAddPicture},
      {BtnSupprimerCarte, texts::ModelDelete},
      {RbtLotos, texts::ModelLotosOption},
      {RbtBingos, texts::ModelBingosOption},
  };
  applyCaptions(services_, captions);
  BtnAjoutModele->setText(services_.text(texts::NewModelButton));
  LblChoixModele->setText(services_.text(texts::SelectModelLabel));
  setWindowTitle(services_.text(texts::PersonalizedPresentationTitle));
  BtnEnrgSlt->setToolTip(services_.text(texts::ModelSaveHint));
  BtnSupprModele->setToolTip(services_.text(texts::DeleteModelHint));
  BtnImpressSCD->setText(services_.text(texts::ModelTestPrint));
}

void TFrmPresntCart::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Spontaneous show events come from the window system, such as restoring from minimised; only a
  // show started by the application runs FormShow, so restoring does not reload the model.
  if (!event->spontaneous()) FormShow();
}

void TFrmPresntCart::FormShow() {
  run([this] { editor.FormShow(); });
}

template <class Command> void TFrmPresntCart::run(Command command) {
  // The command runs first and sync follows, so the view always shows editor's state after the
  // command.
  command();
  sync();
}

void TFrmPresntCart::done(int result) {
  // Every way of closing passes through done, whether Quit via reject, Escape or the title bar, so
  // a false from FormCloseQuery keeps the dialog open in each case.
  if (!editor.FormCloseQuery()) return;
  QDialog::done(result);
}

TAncestorFrame1* TFrmPresntCart::frame(int n) const {
  // n counts elements from 1, as editor does, while tab indexes count from 0.
  if (n < 1 || n > PageControl1->count()) return nullptr;
  return PageControl1->widget(n - 1)->findChild<TAncestorFrame1*>();
}

void TFrmPresntCart::addTab(int n) {
  auto* page = new QWidget;
  // Element 3 gets the object name "IMG3" when it is a picture ("I") and "TAB3" otherwise.
  page->setObjectName(QStringLiteral("%1%2")
                          .arg(editor.model()[n].text(models::tprespers::CarteOuImageCI) == QLatin1String("I")
                                   ? "IMG"
                                   : "TAB")
                          .arg(n));
  auto* frame = new TAncestorFrame1(
      services_, editor, n, [this] { EnvoiInfosImpression(); }, page);
  auto* layout = new QVBoxLayout(page);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(frame);
  PageControl1->addTab(page, editor.caption(n));
  PageControl1->setCurrentWidget(page);
  // When the tabs need more width than the column's minimum, the frame stacks its cell groups so
  // the column never widens.
  if (PageControl1->minimumSizeHint().width() > column_->minimumWidth()) frame->stackCellGroups();
}

void TFrmPresntCart::rebuildTabs() {
  while (PageControl1->count() > 0)
    delete PageControl1->widget(PageControl1->count() - 1);
  for (int n = 1; n <= editor.counts().elements; ++n)
    addTab(n);
  // addTab leaves the last page selected, so the first page is selected again after a rebuild.
  PageControl1->setCurrentIndex(0);
}

void TFrmPresntCart::sync() {
  {
    // Without the blocker, clearing, refilling or setting the index would emit currentIndexChanged
    // and call CbxChoixModeleChange again.
    const QSignalBlocker quiet(CbxChoixModele);
    QStringList shown;
    for (int i = 0; i < CbxChoixModele->count(); ++i)
      shown.append(CbxChoixModele->itemText(i));
    // The list is refilled only when its texts differ, so an unchanged list is left alone.
    if (shown != editor.list()) {
      CbxChoixModele->clear();
      CbxChoixModele->addItems(editor.list());
    }
    CbxChoixModele->setCurrentIndex(editor.currentIndex());
  }
  RbtLotos->setChecked(editor.lotos());
  RbtBingos->setChecked(!editor.lotos());
  RepCartesChk->setChecked(editor.markers());
  // A change in openings means another model was opened, so every page is rebuilt for it.
  // Otherwise pages are only added or removed at the end, keeping the existing frames: with 3 tabs
  // and 4 elements only addTab(4) runs.
  if (editor.openings() != shownOpenings_) {
    shownOpenings_ = editor.openings();
    rebuildTabs();
  } else {
    while (PageControl1->count() > editor.counts().elements)
      delete PageControl1->widget(PageControl1->count() - 1);
    while (PageControl1->count() < editor.counts().elements)
      addTab(PageControl1->count() + 1);
  }
  // The model buttons and tabs follow the list: with no model there is only the large button.
  const bool none = editor.list().isEmpty();
  for (QWidget* w : {static_cast<QWidget*>(BtnEnregSous), static_cast<QWidget*>(BtnEnrgSlt),
                     static_cast<QWidget*>(BtnSupprModele), static_cast<QWidget*>(BtnAjoutCarte),
                     static_cast<QWidget*>(BtnAjoutImage), static_cast<QWidget*>(BtnSupprimerCarte),
                     static_cast<QWidget*>(PageControl1)})
    w->setVisible(!none);
  BtnBigCreationMdl->setVisible(none);
  const models::ElementCounts& counts = editor.counts();
  // Shows the card and picture counts from editor, in that order.
  StatusBar->showMessage(
      services_.text(texts::ModelCardAndPictureCounts).arg(counts.cards).arg(counts.pictures));
  EnvoiInfosImpression();
}

void TFrmPresntCart::EnvoiInfosImpression() {
  // The whole document is redrawn on each call, and documentChanged makes the preview repaint it.
  editor.drawPreview(document_, models::RenderOptions::from(services_, services_));
  PrintPreview->documentChanged();
}

void TFrmPresntCart::BtnImpressSCDClick() {
  printOnChosenPaper(services_, document_, this, windowTitle() + QStringLiteral(" - "),
                     [this](platform::PageDocument& doc) {
                       editor.drawPreview(doc, models::RenderOptions::from(services_, services_));
                     });
}
