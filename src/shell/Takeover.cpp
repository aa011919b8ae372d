/*
 * Builds the eight categories of earlier data from DataPaths, lists their ".dat" files for the
 * selection list, and takes one selected file over. BtnValiderReprise finds the file's category by
 * label, then checks the new name, the source name, the destination folder and a name clash, and
 * asks for the organiser's Yes. It then hands the file to the category's conversion or to the
 * copier and turns the outcome into a message. For a card file it also has GameListEvents rebuild
 * the game list and add the new file to the recent games.
 */
#include "shell/Takeover.h"

#include "platform/Notices.h"
#include "platform/Paths.h"
#include "shell/DataPaths.h"
#include "shell/FileCopy.h"
#include "shell/FileNameFault.h"
#include "shell/GameListEvents.h"
#include "shell/InterfaceTexts.h"
#include "shell/MsgLang.h"
#include "texts/AAFichReprise.h"
#include "texts/Common.h"
#include "texts/ExImp.h"

#include <QFileInfo>

#include <algorithm>

namespace shell::takeover {

namespace {

void takeoverRemark(const QString& text, const QString& title) {
  platform::notices().messageBox(text, title, platform::NoticeIcon::Information);
}

// A linear search on the label, which is the category's key; nullptr when no category carries that
// label.
const Category* categoryOf(const std::vector<Category>& all, const QString& label) {
  const auto it =
      std::find_if(all.begin(), all.end(), [&label](const Category& c) { return c.label == label; });
  return it == all.end() ? nullptr : &*it;
}

} // namespace

std::vector<Category> categories(const DataPaths& paths) {
  // fullPath turns the relative earlier folders into full paths; the folder names below are
  // appended to them with no separator added.
  const QString first = paths.fullPath(paths.ANC_CHEM_VYQ);
  const QString second = paths.fullPath(paths.ANC_CHEM_ZWK);
  // Both earlier products' cards land in STR_CHEM_CART_SL and both address sets in
  // STR_CHEM_ADRESSES_SL, so the name-clash check covers files taken over from either product.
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
  // listFiles gets ".dat", and each name is still checked with endsWith, which is case-sensitive:
  // a name ending in ".DAT" is left out.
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
  // The category is found again by label among freshly built categories; selected->path is not
  // used, and the source is rebuilt from the category's folder and the name.
  const Category* category = selected ? categoryOf(all, selected->label) : nullptr;
  if (!category) {
    // With nothing selected, two messages are shown one after the other before giving up.
    platform::notices().showMessage(texts.text(texts::TakeoverSelectFileInList));
    platform::notices().showMessage(texts.text(texts::TakeoverNothingSelected));
    return false;
  }
  const QString source = category->source + u'/' + selected->name;
  // TraiteNomFic cleans the name and the result is trimmed; a name that is empty after cleaning
  // asks for a new one.
  const QString name = platform::TraiteNomFic(newName).trimmed();
  if (name.isEmpty()) {
    takeoverRemark(texts.text(texts::TakeoverEnterNewFileName), texts.text(texts::NoteTitle));
    return false;
  }
  // unfitNameText answers an empty text for a name that fits, and otherwise the message to show.
  if (const QString unfit = unfitNameText(texts, name); !unfit.isEmpty()) {
    platform::notices().messageBox(unfit, texts.text(texts::NoteTitle), platform::NoticeIcon::Information);
    return false;
  }
  const QString folder = paths.fullPath(category->destination);
  const QString destination = folder + name + QStringLiteral(".dat");
  const QString remarkTitle = texts.text(texts::BackupNoteTitle);
  // oldName is only checked for being non-empty; the file taken over is always the selected one.
  if (platform::TraiteNomFic(oldName).trimmed().isEmpty()) {
    takeoverRemark(texts.text(texts::TakeoverEnterSourceFileName), texts.text(texts::TakeoverNoteTitle));
    return false;
  }
  // Each check stops at its first failure with one message, so the organiser sees only the first
  // problem found.
  if (!platform::folderExists(folder)) {
    takeoverRemark(texts.text(texts::TakeoverDestinationFolderMissing), remarkTitle);
    return false;
  }
  if (platform::nameTaken(folder, name + QStringLiteral(".dat"))) {
    takeoverRemark(texts.text(texts::TakeoverNameAlreadyUsed), remarkTitle);
    return false;
  }
  // Any answer other than Yes, closing the dialog included, stops here with nothing written.
  if (MsgDlgLng(QString(), texts.text(texts::TakeoverSelectedFileQuestion), platform::mtCustom,
                {platform::mbYes, platform::mbNo}) != platform::mrYes)
    return false;

  platform::FileFailure failure;
  // Failed is the default, so the outcome stays a failure unless a branch sets Written.
  Converted converted = Converted::Failed;
  switch (category->treatment) {
  case Treatment::Cards: converted = treatments.CreaCarteTransfert(destination, source, &failure); break;
  case Treatment::Addresses:
    converted = treatments.CreaBaseUtilsTransfert(destination, source, &failure);
    break;
  case Treatment::Copy: {
    const CopyResult copied = treatments.FileCopy1.CopyFile(source, destination);
    // A cancelled copy returns with no message, since the organiser stopped it.
    if (copied.outcome == CopyResult::Cancelled) return false; // the organiser stopped it: nothing to tell
    converted = copied.outcome == CopyResult::Copied ? Converted::Written : Converted::Failed;
    // The copy's failure is kept so that causeLine can name the system's cause below.
    failure = copied.failure;
    break;
  }
  }
  if (converted != Converted::Written) {
    // NoWholeRecord and Foreign have their own texts; Failed, from a conversion or from a copy,
    // gives the read/write text followed by the system's cause.
    const QString why = converted == Converted::NoWholeRecord ? texts.text(texts::TakeoverNoWholeRecord)
                        : converted == Converted::Foreign ? texts.text(texts::TakeoverNotEarlierProductFile)
                                                          : texts.text(texts::FileReadWriteProblem) + u'\r' +
                                                                platform::causeLine(failure, texts.english());
    platform::notices().messageBox(texts.text(texts::FileCreationFailed) + u'\r' + why,
                                   texts.text(texts::ErrorTitle), platform::NoticeIcon::Error);
    return false;
  }
  const QString done = texts.text(texts::TakeoverNewFileCreated);
  platform::notices().messageBox(done + texts.text(texts::TakeoverRestartIfNeeded),
                                 texts.text(texts::InformationTitle), platform::NoticeIcon::Information);
  // A card file rebuilds the game list and joins the recent games only if it exists on disk; other
  // categories get a second remark that repeats the "created" text.
  if (category->treatment == Treatment::Cards) {
    events.CreationListeCarte();
    if (platform::fileExists(destination)) events.FichRecentsCreationNvFic(destination);
  } else {
    takeoverRemark(done, texts.text(texts::InformationTitle));
  }
  return true;
}

} // namespace shell::takeover
