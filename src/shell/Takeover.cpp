#include "shell/Takeover.h"

#include "platform/Notices.h"
#include "platform/Paths.h"
#include "shell/DataPaths.h"
#include "shell/FileCopy.h"
#include "shell/FileNameFault.h"
#include "shell/GameListEvents.h"
#include "shell/InterfaceTexts.h"
#include "shell/MsgLang.h"

#include <QFileInfo>

#include <algorithm>

namespace shell::takeover {

namespace {

void remark(const QString& text, const QString& title) {
  platform::notices().messageBox(text, title, platform::NoticeIcon::Information);
}

const Category* categoryOf(const std::vector<Category>& all, const QString& label) {
  const auto it =
      std::find_if(all.begin(), all.end(), [&label](const Category& c) { return c.label == label; });
  return it == all.end() ? nullptr : &*it;
}

} // namespace

std::vector<Category> categories(const DataPaths& paths) {
  const QString first = paths.fullPath(paths.ANC_CHEM_VYQ);
  const QString second = paths.fullPath(paths.ANC_CHEM_ZWK);
  return {
      {QStringLiteral("Corvanta - Cartes"), first + QStringLiteral("Cartes"), paths.STR_CHEM_CART_SL,
       Treatment::Cards},
      {QStringLiteral("Corvanta - Adresses"), first + QStringLiteral("Adresses"), paths.STR_CHEM_ADRESSES_SL,
       Treatment::Addresses},
      {QStringLiteral("Vintabel - Cartes"), second + QStringLiteral("Cartes"), paths.STR_CHEM_CART_SL,
       Treatment::Cards},
      {QStringLiteral("Vintabel - Tombola Adresses"), second + QStringLiteral("TombolaBdd"),
       paths.STR_CHEM_TMBLA_BDD_SL, Treatment::Copy},
      {QStringLiteral("Vintabel - Tombola Modèles"), second + QStringLiteral("TombolaMd"),
       paths.STR_CHEM_TMBLA_MD_SL, Treatment::Copy},
      {QStringLiteral("Vintabel - Adresses"), second + QStringLiteral("Adresses"), paths.STR_CHEM_ADRESSES_SL,
       Treatment::Addresses},
      {QStringLiteral("Vintabel - Affiches"), second + QStringLiteral("AffichesBdd"),
       paths.STR_CHEM_AFFCH_BDD_SL, Treatment::Copy},
      {QStringLiteral("Vintabel - Masques"), second + QStringLiteral("Masques"), paths.STR_CHEM_MASQUES_SL,
       Treatment::Copy},
  };
}

std::vector<EarlierFile> RecupInfosPourLw(const DataPaths& paths) {
  std::vector<EarlierFile> files;
  for (const Category& category : categories(paths))
    for (const QString& name : platform::listFiles(category.source, QStringLiteral(".dat")))
      if (name.endsWith(QLatin1String(".dat")))
        files.push_back({category.label, name, category.source + u'/' + name});
  return files;
}

bool BtnValiderReprise(const InterfaceTexts& texts, const DataPaths& paths, GameListEvents& events,
                       const Treatments& treatments, const EarlierFile* selected, const QString& oldName,
                       const QString& newName) {
  const std::vector<Category> all = categories(paths);
  const Category* category = selected ? categoryOf(all, selected->label) : nullptr;
  if (!category) {
    platform::notices().showMessage(texts.Lgn(1165));
    platform::notices().showMessage(texts.Lgn(1166));
    return false;
  }
  const QString source = category->source + u'/' + selected->name;
  const QString name = platform::TraiteNomFic(newName).trimmed();
  if (name.isEmpty()) {
    remark(texts.Lgn(1171), texts.Lgn(302));
    return false;
  }
  if (const QString unfit = unfitNameText(texts, name); !unfit.isEmpty()) {
    platform::notices().messageBox(unfit, texts.Lgn(302), platform::NoticeIcon::Information);
    return false;
  }
  const QString folder = paths.fullPath(category->destination);
  const QString destination = folder + name + QStringLiteral(".dat");
  const QString remarkTitle = texts.Lgn(1032);
  if (platform::TraiteNomFic(oldName).trimmed().isEmpty()) {
    remark(texts.Lgn(1172), texts.Lgn(1167));
    return false;
  }
  if (!platform::folderExists(folder)) {
    remark(texts.Lgn(1173), remarkTitle);
    return false;
  }
  if (platform::nameTaken(folder, name + QStringLiteral(".dat"))) {
    remark(texts.Lgn(1174), remarkTitle);
    return false;
  }
  if (MsgDlgLng(QString(), texts.Lgn(1168), platform::mtCustom, {platform::mbYes, platform::mbNo}) !=
      platform::mrYes)
    return false;

  platform::FileFailure failure;
  Converted converted = Converted::Failed;
  switch (category->treatment) {
  case Treatment::Cards: converted = treatments.CreaCarteTransfert(destination, source, &failure); break;
  case Treatment::Addresses:
    converted = treatments.CreaBaseUtilsTransfert(destination, source, &failure);
    break;
  case Treatment::Copy: {
    const CopyResult copied = treatments.FileCopy1.CopyFile(source, destination);
    if (copied.outcome == CopyResult::Cancelled) return false; // the organiser stopped it: nothing to tell
    converted = copied.outcome == CopyResult::Copied ? Converted::Written : Converted::Failed;
    failure = copied.failure;
    break;
  }
  }
  if (converted != Converted::Written) {
    const QString why = converted == Converted::NoWholeRecord ? texts.Lgn(947)
                        : converted == Converted::Foreign
                            ? texts.Lgn(948)
                            : texts.Lgn(327) + u'\r' + platform::causeLine(failure, texts.english());
    platform::notices().messageBox(texts.Lgn(338) + u'\r' + why, texts.Lgn(319), platform::NoticeIcon::Error);
    return false;
  }
  const QString done = texts.Lgn(1169);
  platform::notices().messageBox(done + texts.Lgn(1170), texts.Lgn(305), platform::NoticeIcon::Information);
  if (category->treatment == Treatment::Cards) {
    events.CreationListeCarte();
    if (platform::fileExists(destination)) events.FichRecentsCreationNvFic(destination);
  } else {
    remark(done, texts.Lgn(305));
  }
  return true;
}

} // namespace shell::takeover
