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

QString inLanguage(const InterfaceTexts& texts, const char* french, const char* english) {
  return QString::fromUtf8(texts.english() ? english : french);
}

void remark(const InterfaceTexts& texts, const char* french, const char* english, const QString& title) {
  platform::notices().messageBox(inLanguage(texts, french, english), title,
                                 platform::NoticeIcon::Information);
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
    platform::notices().showMessage(
        inLanguage(texts, "Sélectionner un fichier dans la liste.", "Select a file in the list."));
    platform::notices().showMessage(inLanguage(texts,
                                               "Problème de sélection. Choisir un fichier à reprendre.",
                                               "Nothing selected. Choose a file to take over."));
    return false;
  }
  const QString source = category->source + u'/' + selected->name;
  const QString name = platform::TraiteNomFic(newName).trimmed();
  if (name.isEmpty()) {
    remark(texts, "Il faut indiquer un nom de fichier.", "Please enter a file name.", texts.Lgn(302));
    return false;
  }
  if (const QString unfit = unfitNameText(texts, name); !unfit.isEmpty()) {
    platform::notices().messageBox(unfit, texts.Lgn(302), platform::NoticeIcon::Information);
    return false;
  }
  const QString folder = paths.fullPath(category->destination);
  const QString destination = folder + name + QStringLiteral(".dat");
  const QString remarkTitle = inLanguage(texts, "Remarque...", "Note...");
  if (platform::TraiteNomFic(oldName).trimmed().isEmpty()) {
    remark(texts, "Indiquer un nom de fichier", "Enter a file name", inLanguage(texts, "Remarque", "Note"));
    return false;
  }
  if (!platform::folderExists(folder)) {
    remark(
        texts,
        "Le dossier contenant les cartes est absent.\rIl faut relancer le programme ou remettre le programme "
        "dans son dossier d'origine.",
        "The destination folder is missing.\rPlease restart the program or put it back in its original "
        "folder.",
        remarkTitle);
    return false;
  }
  if (platform::nameTaken(folder, name + QStringLiteral(".dat"))) {
    remark(texts,
           "Ce nom est déjà utilisé pour un tirage.\rIl ne peut y avoir deux tirages portant le même nom. "
           "Modifier "
           "le nom saisi.",
           "This name is already used.\rTwo files cannot have the same name. Change the name you entered.",
           remarkTitle);
    return false;
  }
  if (MsgDlgLng(QString(),
                inLanguage(texts, "Voulez-vous reprendre le fichier en sélection ?",
                           "Do you want to take over the selected file?"),
                platform::mtCustom, {platform::mbYes, platform::mbNo}) != platform::mrYes)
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
  const char* doneFrench =
      "La création du nouveau fichier est terminée.\rVous pouvez maintenant utiliser ces "
      "nouveaux éléments.\r";
  const char* doneEnglish = "The new file has been created.\rYou can now use these new items.\r";
  platform::notices().messageBox(inLanguage(texts, doneFrench, doneEnglish) +
                                     inLanguage(texts, "Relancer l'application si cela est nécessaire.",
                                                "Restart the application if necessary."),
                                 texts.Lgn(305), platform::NoticeIcon::Information);
  if (category->treatment == Treatment::Cards) {
    events.CreationListeCarte();
    if (platform::fileExists(destination)) events.FichRecentsCreationNvFic(destination);
  } else {
    remark(texts, doneFrench, doneEnglish, texts.Lgn(305));
  }
  return true;
}

} // namespace shell::takeover
