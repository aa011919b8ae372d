/*
 * Lists the files earlier products left, lets the organiser pick one and name its new game, and
 * hands the pick to shell::takeover. FormShow reloads files_ and fills the tree with one row per
 * entry in the same order, which is what lets a row number index files_. Clicking a row copies its
 * file name, less its last four characters, into the old-name field.
 */
#include "shell/windows/FrmRecupTir.h"

#include "platform/windows/ListRows.h"
#include "shell/Services.h"
#include "texts/AAFichReprise.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTreeWidget>
#include <QVBoxLayout>

TFrmReprt::TFrmReprt(ShellServices& services, shell::takeover::Conversion cards,
                     shell::takeover::Conversion addresses, QWidget* parent)
    : QDialog(parent), FileCopy1(this),
      services_(services), treatments_{std::move(cards), std::move(addresses), FileCopy1} {
  setObjectName(QStringLiteral("FrmReprt"));
  setWindowTitle(QStringLiteral("Reprises"));
  LblListe = new QLabel(QStringLiteral("Sélectionner une ligne, un jeu à reprendre ..."), this);
  sListView1 = new QTreeWidget(this);
  sListView1->setRootIsDecorated(false);
  sListView1->setSelectionBehavior(QAbstractItemView::SelectRows);
  sListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  sListView1->setTextElideMode(Qt::ElideMiddle); // a long path keeps its file name in view
  sListView1->setHeaderLabels(
      {QStringLiteral("Type de jeu"), QStringLiteral("Nom du Jeu"), QStringLiteral("Emplacement")});
  // Widths for the type and name columns; the path column takes the rest.
  sListView1->header()->resizeSection(0, 200);
  sListView1->header()->resizeSection(1, 180);
  LblAncNom = new QLabel(QStringLiteral("Ancien Nom"), this);
  LblNouvNom = new QLabel(QStringLiteral("Nouveau Nom"), this);
  EdtAncNom = new QLineEdit(this);
  EdtNouvNom = new QLineEdit(this);
  EdtNouvNom->setMaxLength(60);
  BtnValiderReprise = new QPushButton(this);

  auto* names = new QFormLayout;
  names->addRow(LblAncNom, EdtAncNom);
  names->addRow(LblNouvNom, EdtNouvNom);
  auto* bottom = new QHBoxLayout;
  bottom->addLayout(names, 1);
  bottom->addWidget(BtnValiderReprise, 0, Qt::AlignBottom);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(LblListe);
  layout->addWidget(sListView1, 1);
  layout->addLayout(bottom);
  resize(900, 440);

  platform::followRows(sListView1, platform::ListFollows::CurrentRow, [this] { sListView1Click(); });
  connect(BtnValiderReprise, &QPushButton::clicked, this, &TFrmReprt::BtnValiderRepriseClick);
}

void TFrmReprt::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!event->spontaneous()) FormShow();
}

void TFrmReprt::FormShow() {
  BtnValiderReprise->setText(services_.text(texts::TakeoverValidate));
  EdtAncNom->clear();
  EdtNouvNom->clear();
  // files_ is replaced before the tree is cleared and refilled, so after a show the rows and the
  // entries match in count and order.
  files_ = shell::takeover::RecupInfosPourLw(services_);
  sListView1->clear();
  for (const shell::takeover::EarlierFile& file : files_)
    new QTreeWidgetItem(sListView1, {file.label, file.name, file.path});
}

void TFrmReprt::sListView1Click() {
  // For a file named "Soir.abc", the field gets "Soir".
  if (QTreeWidgetItem* item = sListView1->currentItem()) EdtAncNom->setText(item->text(1).chopped(4));
}

void TFrmReprt::BtnValiderRepriseClick() {
  const int row = sListView1->currentItem() ? sListView1->indexOfTopLevelItem(sListView1->currentItem()) : -1;
  const shell::takeover::EarlierFile* selected =
      row >= 0 && row < static_cast<int>(files_.size()) ? &files_[static_cast<std::size_t>(row)] : nullptr;
  shell::takeover::BtnValiderReprise(services_, services_, services_, treatments_, selected,
                                     EdtAncNom->text(), EdtNouvNom->text());
}
