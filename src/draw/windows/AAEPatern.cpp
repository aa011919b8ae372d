/*
 * A modal dialog that lists the winning patterns stored in one file, shows one pattern on a grid
 * of squares for editing, and adds, replaces or deletes patterns through the tmasque functions.
 * open() builds it; FormShow() makes the folder when it is missing and fills the list; exec() then
 * runs it. Picking a row loads the pattern's name and squares and records its id in shownId_, and
 * Replace and Delete act on that id. After each change the list is reread from the file, the
 * editor is cleared and the caller's refresh callback runs.
 */
#include "draw/windows/AAEPatern.h"

#include "draw/TMasque.h"
#include "draw/windows/PatternGrid.h"
#include "platform/Notices.h"
#include "platform/Paths.h"
#include "platform/windows/ListRows.h"
#include "shell/MsgLang.h"
#include "shell/Services.h"
#include "shell/windows/Captions.h"
#include "texts/AAEPatern.h"
#include "texts/Common.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <memory>

namespace pt = draw::tmasque;

namespace {

// The hidden id column links a row to the file, since the list is sorted by name rather than kept
// in file order.
enum Column { NameColumn, CodeColumn, IdColumn };

// Makes the patterns' folder with its empty list; a failure is told with the system's cause.
bool createPatternFolder(const QString& folder, const QString& file, bool english) {
  platform::FileFailure failure;
  // The empty list file is made only once the folder exists. Whichever step fails fills `failure`,
  // and the steps stop there.
  if (platform::createFolder(folder, &failure) && pt::createEmpty(file, &failure)) return true;
  platform::notices().errorBox(QStringLiteral("Impossible de créer le repertoire des cartes") + u'\n' +
                               platform::causeLine(failure, english));
  return false;
}

} // namespace

TFrmPat::TFrmPat(ShellServices& services, QWidget* parent) : QDialog(parent), services_(services) {
  setObjectName(QStringLiteral("FrmPat"));
  Label1 = new QLabel;
  Label2 = new QLabel;
  Label3 = new QLabel;
  Label4 = new QLabel;
  Label1->setWordWrap(true);
  GroupBox1 = new QGroupBox;
  Edit2 = new QLineEdit;
  Edit2->setMaxLength(20);
  (new QHBoxLayout(GroupBox1))->addWidget(Edit2);
  ListView1 = new QTreeWidget;
  ListView1->setColumnCount(3);
  ListView1->setRootIsDecorated(false);
  ListView1->setAlternatingRowColors(true);
  ListView1->setSortingEnabled(true);
  ListView1->sortByColumn(NameColumn, Qt::AscendingOrder);
  ListView1->setColumnWidth(NameColumn, 250);
  ListView1->setColumnWidth(CodeColumn, 55);
  ListView1->setColumnHidden(IdColumn, true);
  ListView1->setMinimumWidth(330);
  Squares = new PatternGrid;
  Button1 = new QPushButton;
  Button2 = new QPushButton;
  Button3 = new QPushButton;
  Button4 = new QPushButton;

  auto* whiten = new QHBoxLayout;
  whiten->addWidget(Label4, 1, Qt::AlignRight);
  whiten->addWidget(Button4);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(Button2);
  buttons->addWidget(Button1);
  buttons->addWidget(Button3);
  auto* editor = new QVBoxLayout;
  editor->addWidget(Label2);
  editor->addWidget(Label3);
  editor->addWidget(Squares, 1);
  editor->addLayout(whiten);
  editor->addWidget(GroupBox1);
  editor->addLayout(buttons);
  auto* list = new QVBoxLayout;
  list->addWidget(Label1);
  list->addWidget(ListView1, 1);
  auto* layout = new QHBoxLayout(this);
  layout->addLayout(list, 1);
  layout->addLayout(editor);
  resize(720, 500);

  // Moving the list's current row loads that pattern into the editor.
  platform::followRows(ListView1, platform::ListFollows::CurrentRow, [this] { ListView1Click(); });
  connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
  connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
  connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
  connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
  MajCaptionNv();
}

void TFrmPat::open(ShellServices& services, QWidget* parent, std::function<void()> refreshPatternLists) {
  // The dialog is owned here and destroyed when open() returns. When FormShow() fails, it is never
  // shown.
  auto window = std::make_unique<TFrmPat>(services, parent);
  window->refreshPatternLists = std::move(refreshPatternLists);
  if (window->FormShow()) window->exec();
}

void TFrmPat::MajCaptionNv() {
  setWindowTitle(services_.text(texts::PatternEditorTitle));
  const Caption captions[] = {
      {Label1, texts::ClickPatternToShowHint},   {Label2, texts::DoubleClickWhiteToBlacken},
      {Label3, texts::DoubleClickBlackToWhiten}, {Label4, texts::PutAllWhiteHint},
      {GroupBox1, texts::PatternNameLabel},      {Button2, texts::PatternAdd},
      {Button1, texts::PatternReplace},          {Button3, texts::PatternDelete},
      {Button4, texts::PatternBlackToWhite},
  };
  applyCaptions(services_, captions);
  ListView1->setHeaderLabels({services_.text(texts::PatternNameColumn),
                              services_.text(texts::PatternIdColumn), QStringLiteral("ID")});
}

QString TFrmPat::patternFolder() const { return services_.fullPath(services_.STR_CHEM_MASQUES); }
QString TFrmPat::patternFile() const {
  return services_.fullPath(services_.STR_CHEM_MASQUES_SL) + "LstPtrn.dat";
}

bool TFrmPat::FormShow() {
  // The editor is cleared before the list loads, so a reopened dialog starts blank. A folder that
  // exists without its list file is not repaired here; MajLWBP() reports it.
  clearEditor();
  MajCaptionNv();
  if (!QFileInfo(patternFolder()).isDir() &&
      !createPatternFolder(patternFolder(), patternFile(), services_.english()))
    return false;
  MajLWBP();
  return true;
}

bool TFrmPat::fileMissing(TextId text) {
  if (QFileInfo::exists(patternFile())) return false;
  platform::notices().messageBox(services_.text(text) + u'\n' +
                                     services_.text(texts::RestartOrReinstallProgram),
                                 services_.text(texts::NoteTitle), platform::NoticeIcon::Information);
  return true;
}

void TFrmPat::MajLWBP() {
  // Signals are blocked while the list is cleared and refilled, so rebuilding it loads no pattern.
  // With no current row afterwards, the user's first click is a real change of row.
  const QSignalBlocker quiet(ListView1);
  ListView1->clear();
  // The rebuilt rows no longer hold the shown pattern, so Replace and Delete need a new pick.
  shownId_ = -1;
  if (fileMissing(texts::CannotReadGameInfoInFolder)) return;
  const auto entries = pt::visible(patternFile());
  // An unreadable list leaves the view empty and shows no message.
  if (!entries) return;
  for (const pt::Entry& entry : *entries)
    new QTreeWidgetItem(ListView1, {entry.name, entry.code, QString::number(entry.id)});
  ListView1->setCurrentItem(nullptr);
}

int TFrmPat::selectedId() const {
  const QTreeWidgetItem* item = ListView1->currentItem();
  // A current row that is not selected counts as no selection.
  return item && item->isSelected() ? item->text(IdColumn).toInt() : -1;
}

void TFrmPat::clearEditor() {
  Squares->setSquares(0);
  Edit2->clear();
}

void TFrmPat::ListView1Click() {
  const int id = selectedId();
  if (id < 0) return;
  // When the file is gone, the user is told, and an empty list file is made in its place so later
  // reads find a file.
  if (fileMissing(texts::CannotReadGameInfoInFolder)) {
    pt::createEmpty(patternFile());
    return;
  }
  Edit2->setText(pt::patternName(patternFile(), id));
  const QString squares = pt::patternSquares(patternFile(), id);
  // Empty squares return quietly, keeping the name just set and the previous shownId_. Squares
  // made only of blanks are reported as an invalid selection. Only a pattern whose squares load
  // becomes the shown one.
  if (squares.isEmpty()) return;
  if (squares.trimmed().isEmpty()) {
    platform::notices().showMessage(services_.text(texts::PatternInvalidListSelection));
    return;
  }
  Squares->setSquares(pt::squaresFromText(squares));
  shownId_ = id;
}

bool TFrmPat::shownPattern(int& id, QString& name) const {
  // The name comes from the list row, not from Edit2, which the user may have changed. With
  // shownId_ at -1 the loop does not run and the hint is shown.
  for (int row = 0; shownId_ >= 0 && row < ListView1->topLevelItemCount(); ++row) {
    const QTreeWidgetItem* item = ListView1->topLevelItem(row);
    if (item->text(IdColumn).toInt() != shownId_) continue;
    id = shownId_;
    name = item->text(NameColumn);
    return true;
  }
  platform::notices().showMessage(services_.text(texts::ClickPatternToShowHint));
  return false;
}

void TFrmPat::Button4Click() { clearEditor(); }

// The name and the squares may be stored; says why not otherwise.
bool TFrmPat::refusedSquares(const QString& noSquare) {
  // The name is checked as typed; Add and Replace store it trimmed.
  switch (pt::check(Edit2->text(), Squares->squares())) {
  case pt::Refusal::NoName:
    platform::notices().showMessage(services_.text(texts::EnterPatternName));
    return true;
  case pt::Refusal::NoSquare: platform::notices().showMessage(noSquare); return true;
  case pt::Refusal::OnlyCentre:
    platform::notices().showMessage(services_.text(texts::FreeCentreAloneNotPattern));
    return true;
  case pt::Refusal::None: return false;
  }
  // Reached only for a value outside the listed refusals, which is treated as refused.
  return true;
}

void TFrmPat::saveFailed(const QString& cause) {
  platform::notices().messageBox(services_.text(texts::CannotReadFileInFolder) + u'\n' + cause,
                                 services_.text(texts::NoteTitle), platform::NoticeIcon::Information);
}

void TFrmPat::Button2Click() {
  if (refusedSquares(services_.text(texts::DoubleClickWhiteToMakePattern))) return;
  if (!QFileInfo(patternFolder()).isDir()) {
    // With the folder missing, it is made with an empty list and nothing is added: the user must
    // press Add again.
    createPatternFolder(patternFolder(), patternFile(), services_.english());
    return;
  }
  if (fileMissing(texts::CannotReadFileInFolder)) return;
  platform::FileFailure failure;
  if (!pt::add(patternFile(), Edit2->text().trimmed(), Squares->squares(), &failure)) {
    saveFailed(platform::causeLine(failure, services_.english()));
    return;
  }
  // Reloading the list also resets shownId_, so the new pattern must be picked before it can be
  // replaced.
  MajLWBP();
  clearEditor();
  platform::notices().showMessage(services_.text(texts::PatternAddedSuccessfully));
  if (refreshPatternLists) refreshPatternLists();
}

bool TFrmPat::confirm(const QString& name, const QString& ending) {
  return MsgDlgLng(services_.text(texts::PatternDeleteTitle),
                   services_.text(texts::DeletePatternQuestion) + name + ending, platform::mtConfirmation,
                   {platform::mbYes, platform::mbNo}) == platform::mrYes;
}

void TFrmPat::Button1Click() {
  // The squares are checked before the shown pattern, so an empty grid is reported even when no
  // pattern is shown.
  if (refusedSquares(services_.text(texts::ClickWhiteSquaresForMask))) return;
  int id = -1;
  QString name;
  if (!shownPattern(id, name) || fileMissing(texts::CannotReadGameInfoInFolder)) return;
  if (confirm(name, QStringLiteral(" '?"))) {
    platform::FileFailure failure;
    if (!pt::replace(patternFile(), id, Edit2->text().trimmed(), Squares->squares(), &failure))
      saveFailed(platform::causeLine(failure, services_.english()));
    // The list is reread and the editor cleared even after a failed save, so both match the file.
    MajLWBP();
    clearEditor();
  }
  // The refresh runs whether or not the user confirmed.
  if (refreshPatternLists) refreshPatternLists();
}

void TFrmPat::Button3Click() {
  int id = -1;
  QString name;
  // Delete needs no valid squares, only a shown pattern and a file that exists.
  if (!shownPattern(id, name) || fileMissing(texts::CannotReadGameInfoInFolder)) return;
  if (confirm(name, QStringLiteral(" ' ?"))) {
    platform::FileFailure failure;
    if (!pt::remove(patternFile(), id, &failure))
      saveFailed(platform::causeLine(failure, services_.english()));
    MajLWBP();
    clearEditor();
  }
  if (refreshPatternLists) refreshPatternLists();
}
