/*
 * A dialog that lists the players bases of the address folder, where the organiser creates,
 * selects or deletes a base. The list is rebuilt from the folder on construction, on each show,
 * and after each create or delete. Selecting stores the file name in selected_ and accepts the
 * dialog; messages go through infoBox with text keys.
 */
#include "sales/windows/GesBas.h"

#include "platform/Notices.h"
#include "platform/Paths.h"
#include "sales/PlayersBase.h"
#include "sales/windows/SalesWindow.h"
#include "shell/FileNameFault.h"
#include "shell/MsgLang.h"
#include "shell/Services.h"
#include "shell/windows/Captions.h"
#include "texts/Common.h"
#include "texts/GesBas.h"
#include "texts/Principal.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

using sales::windows::infoBox;
using sales::windows::infoBoxText;

TfrmGesBAs::TfrmGesBAs(ShellServices& services, QWidget* parent) : QDialog(parent), services_(services) {
  setObjectName("frmGesBAs");
  ListBox1 = new QListWidget;
  GroupBox1 = new QGroupBox;
  Edit1 = new QLineEdit;
  Edit1->setMaxLength(60);
  Button1 = new QPushButton;
  Button2 = new QPushButton;
  Button3 = new QPushButton;
  auto* name = new QHBoxLayout(GroupBox1);
  name->addWidget(Edit1, 1);
  name->addWidget(Button1);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(Button3);
  buttons->addStretch();
  buttons->addWidget(Button2);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(ListBox1, 1);
  layout->addLayout(buttons);
  layout->addWidget(GroupBox1);
  resize(420, 420);
  connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
  connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
  connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
  // A double-click does the same as the select button.
  connect(ListBox1, &QListWidget::itemDoubleClicked, this, [this] { Button3Click(); });
  FormInitial();
}

void TfrmGesBAs::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  const Caption captions[] = {
      {this, texts::PlayersDatabaseTitle}, {Button1, texts::BasesNewButton},
      {Button3, texts::BasesSelectButton}, {Button2, texts::BasesDelete},
      {GroupBox1, texts::BaseNameLabel},
  };
  applyCaptions(services_, captions);
  // Each showing clears the name field and the previous selection, then rereads the folder.
  FormInitial();
}

// folder() is joined directly to file names, so the path it returns must end with a separator.
QString TfrmGesBAs::folder() const { return services_.fullPath(services_.STR_CHEM_ADRESSES_SL); }

void TfrmGesBAs::FormInitial() {
  Edit1->clear();
  selected_.clear();
  CreationListeAdress();
}

void TfrmGesBAs::CreationListeAdress() {
  ListBox1->clear();
  ListBox1->addItems(platform::listFiles(folder(), QStringLiteral(".dat")));
}

void TfrmGesBAs::Button1Click() {
  // An empty field and a name that TraiteNomFic reduces to nothing get different messages.
  if (Edit1->text().isEmpty()) return infoBox(services_, {texts::EnterBaseNameToCreate});
  const QString name = platform::TraiteNomFic(Edit1->text().trimmed());
  if (name.isEmpty()) return infoBox(services_, {texts::EnterDatabaseName});
  // A non-empty reason from unfitNameText means the name cannot be used; that reason is shown as
  // it is.
  if (const QString why = shell::unfitNameText(services_, name); !why.isEmpty())
    return infoBoxText(services_, why);
  if (!QFileInfo(folder()).isDir())
    return infoBox(services_, {texts::DataFolderNotFound, texts::RestartOrReinstallProgram});
  const QString path = folder() + name + ".dat";
  // A base in other capitals is the same name to the organiser.
  if (platform::nameTaken(folder(), name + ".dat"))
    return infoBox(services_, {texts::DatabaseNameTaken, texts::RestartOrReinstallProgram});
  const sales::playersbase::Result created = sales::playersbase::CreateTable(path);
  // A failed creation is shown with the data-folder message, followed by the cause line in the
  // chosen language.
  if (!created.ok())
    return infoBox(services_, {texts::DataFolderNotFound},
                   platform::causeLine(created.failure, services_.english()));
  Edit1->clear();
  CreationListeAdress();
}

void TfrmGesBAs::Button3Click() {
  const QListWidgetItem* item = ListBox1->currentItem();
  // The current row must also be selected; a current but deselected row does nothing.
  if (!item || !item->isSelected()) return;
  // The file is checked again because the list may be older than the folder's contents.
  if (!QFileInfo::exists(folder() + item->text()))
    return infoBox(services_, {texts::BaseFileNotFoundToChoose, texts::RestartOrReinstallProgram});
  selected_ = item->text();
  accept();
}

void TfrmGesBAs::Button2Click() {
  const QListWidgetItem* item = ListBox1->currentItem();
  if (!item || !item->isSelected())
    return infoBox(services_, {texts::NoBaseSelected, texts::SelectBaseFromList});
  const QString path = folder() + item->text();
  if (!QFileInfo::exists(path))
    return infoBox(services_, {texts::BaseFileNotFoundToDelete, texts::RestartOrReinstallProgram});
  if (MsgDlgLng(services_.text(texts::ProgramTitle), services_.text(texts::DeleteBaseQuestion),
                platform::mtCustom, {platform::mbYes, platform::mbNo}) == platform::mrYes)
    platform::DeleteFileToRecycleBin(path);
  CreationListeAdress();
}
