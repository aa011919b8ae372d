/*
 * Builds the card viewer and fills it from a game file. On each show asked for by the program,
 * FormShow sets the captions, refills the game list, restores the stored position, then derives
 * TypeTirage, nomf and NomFichier and loads the cards into model_. Choosing another game in the
 * list repeats the last three steps once the file is found to exist. The table only displays:
 * editing is off and a click on a heading sorts the rows.
 */
#include "shell/windows/ZFrmVisual.h"

#include "platform/Notices.h"
#include "platform/Paths.h"
#include "platform/windows/ChoiceOnly.h"
#include "shell/CardViewer.h"
#include "shell/GameFolderList.h"
#include "shell/Services.h"
#include "shell/Settings.h"
#include "shell/windows/Captions.h"
#include "texts/ZFrmVisual.h"

#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QShowEvent>
#include <QTableView>
#include <QVBoxLayout>

using shell::viewer::CardTableModel;

TFrmVisual::TFrmVisual(ShellServices& services, const platform::RecordLayout& cardLayout,
                       TypeOfGame rechercheTypeTir, QWidget* parent)
    : QDialog(parent), services_(services), layout_(cardLayout),
      rechercheTypeTir_(std::move(rechercheTypeTir)), model_(new CardTableModel(services.english(), this)) {
  setObjectName(QStringLiteral("FrmVisual"));
  auto* column = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  GroupBox1 = new QGroupBox(this);
  GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
  auto* games = new QHBoxLayout(GroupBox1);
  ComboBox1 = new QComboBox(GroupBox1);
  ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
  ComboBox1->setMinimumWidth(320);
  refuseTyping(ComboBox1);
  games->addWidget(ComboBox1);
  top->addWidget(GroupBox1);
  top->addStretch(1);
  column->addLayout(top);
  Label1 = new QLabel(this);
  Label1->setObjectName(QStringLiteral("Label1"));
  column->addWidget(Label1);

  Lwc = new QTableView(this);
  Lwc->setObjectName(QStringLiteral("Lwc"));
  Lwc->setModel(model_);
  Lwc->setEditTriggers(QAbstractItemView::NoEditTriggers);
  Lwc->setSelectionBehavior(QAbstractItemView::SelectRows);
  Lwc->setSelectionMode(QAbstractItemView::SingleSelection);
  Lwc->setAlternatingRowColors(true);
  Lwc->setWordWrap(false);
  Lwc->verticalHeader()->hide();
  // Fixed row heights let the grid lay out a whole game without measuring each row.
  Lwc->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  Lwc->verticalHeader()->setDefaultSectionSize(18);
  Lwc->horizontalHeader()->setStretchLastSection(true);
  // The design's widths, never narrower than the heading's text.
  int columns = 0;
  for (int c = 0; c < CardTableModel::ColumnCount; ++c) {
    const int heading = Lwc->horizontalHeader()->sectionSizeHint(c);
    const int design = CardTableModel::designWidth(c);
    // Example: a column whose design width is 0 takes the header's default size; one designed at
    // 60 whose heading needs 85 gets 85. The widths are summed into columns for the first size.
    Lwc->setColumnWidth(c,
                        std::max(design ? design : Lwc->horizontalHeader()->defaultSectionSize(), heading));
    columns += Lwc->columnWidth(c);
  }
  // The rows come in file order; a click on a heading sorts them.
  Lwc->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
  Lwc->setSortingEnabled(true);
  column->addWidget(Lwc, 1);

  // activated fires only on the user's choice, not on setCurrentIndex, so resetting the index in
  // FormShow or ComboBox1Change does not call ComboBox1Change again.
  connect(ComboBox1, &QComboBox::activated, this, [this] { ComboBox1Change(); });
  // Every column in view when the screen has room for them.
  resize(std::max(1124, columns + Lwc->verticalScrollBar()->sizeHint().width() + 2 * Lwc->frameWidth() +
                            column->contentsMargins().left() + column->contentsMargins().right()),
         553);
}

TFrmVisual::~TFrmVisual() = default;

void TFrmVisual::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Shows that come from the window system, such as a restore from minimised, leave the list and
  // grid as they are.
  if (!event->spontaneous()) FormShow();
}

void TFrmVisual::MajCaptionNv() {
  const Caption captions[] = {{Label1, texts::ClickHeadersToSort}, {GroupBox1, texts::ViewerGameList}};
  applyCaptions(services_, captions);
  setWindowTitle(services_.text(texts::CardViewerTitle));
}

void TFrmVisual::FormShow() {
  MajCaptionNv();
  const int position = shell::storedGamePosition();
  CreationListeCarteCbx();
  // Index 0 is used when the stored position is below 1 or past the list's end, e.g. position 5
  // with three games.
  ComboBox1->setCurrentIndex(position < 1 || position >= ComboBox1->count() ? 0 : position);
  // RechercheLwCarte reads nomf and TypeTirage, so both are set before it.
  typeDuJeu();
  choisirFichier();
  RechercheLwCarte();
}

void TFrmVisual::CreationListeCarteCbx() {
  ComboBox1->clear();
  if (const std::optional<QStringList> games = shell::gameFiles())
    ComboBox1->addItems(*games);
  else
    ComboBox1->addItems({QStringLiteral("Images indisponibles"), QStringLiteral("Créez un répertoire ...")});
}

void TFrmVisual::choisirFichier() {
  NomFichier = ComboBox1->currentText();
  // Joins the games folder with the entry, e.g. folder /data and entry a.dat give /data/a.dat;
  // with the two placeholder lines in the list, nomf names no existing file.
  nomf = QDir(shell::settings::GamesFolder.read()).filePath(NomFichier);
}

void TFrmVisual::typeDuJeu() {
  const QString type = rechercheTypeTir_(ComboBox1->currentText());
  // An empty kind gives Loto and "US" gives Bingo; any other kind leaves TypeTirage unchanged.
  if (type.isEmpty())
    TypeTirage = QStringLiteral("Loto");
  else if (type == QLatin1String("US"))
    TypeTirage = QStringLiteral("Bingo");
}

void TFrmVisual::ComboBox1Change() {
  choisirFichier();
  // A missing file sends the list back to its first entry and shows the message; the kind and grid
  // are not reloaded.
  if (!platform::fileExists(nomf)) {
    ComboBox1->setCurrentIndex(0);
    platform::notices().showMessage(services_.text(texts::ViewerCreateGameAndPrintFirst));
    return;
  }
  typeDuJeu();
  RechercheLwCarte();
}

void TFrmVisual::RechercheLwCarte() {
  // Cleared first, so a missing file leaves an empty grid rather than the previous game's cards.
  model_->clear();
  if (!platform::fileExists(nomf)) return;
  shell::viewer::GameCards cards = shell::viewer::RechercheLwCarte(nomf, layout_, services_);
  // Cleared before each load, so a new game is not shown as sorted by the previous game's column.
  Lwc->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
  model_->setGame(std::move(cards.rows), TypeTirage, NomFichier);
  // What could be read is shown; the organiser is told what could not.
  if (!cards.problem.isEmpty()) platform::notices().showMessage(cards.problem);
}
