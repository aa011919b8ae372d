#pragma once

#include "platform/FileFailure.h"

#include <QString>

#include <functional>
#include <vector>

class DataPaths;
class InterfaceTexts;
struct GameListEvents;

namespace shell {
class FileCopier;
}

// The takeover of the data that two earlier products left below the local
// application-data folder: each file is converted or copied into the matching folder of
// the data root under a new name. The conversions are given by the layers that own the
// records; this part lists, checks and tells.
namespace shell::takeover {

enum class Treatment { Cards, Addresses, Copy };

struct Category {
  QString label;       // shown in the list, and the category's key
  QString source;      // full path of the earlier folder
  QString destination; // the data folder's field, relative to the local application-data folder
  Treatment treatment;
};

// The eight categories, in the order the list shows them.
std::vector<Category> categories(const DataPaths& paths);

struct EarlierFile {
  QString label; // the category
  QString name;  // with its extension
  QString path;
};

// The ".dat" files (extension compared exactly) of each category's folder, category by
// category; a missing folder gives none.
std::vector<EarlierFile> RecupInfosPourLw(const DataPaths& paths);

// How a conversion ended. It writes the whole new file `NomFichEc` from `source`, or
// nothing: a source without one whole record, or whose size and first records are not of
// the earlier layout, is refused before anything is written.
enum class Converted { Written, NoWholeRecord, Foreign, Failed };
using Conversion =
    std::function<Converted(const QString& NomFichEc, const QString& source, platform::FileFailure* failure)>;

struct Treatments {
  Conversion CreaCarteTransfert;     // 507-byte earlier cards to a game file
  Conversion CreaBaseUtilsTransfert; // 164-byte earlier addresses to a players base
  FileCopier& FileCopy1;             // every other file, copied as it is
};

// Takes over `selected` (none: nothing chosen in the list) under the cleaned `newName`,
// after the checks and the organiser's Yes. A card file then comes first among the recent
// games and the game list is rebuilt. True when the new file was written.
bool BtnValiderReprise(const InterfaceTexts& texts, const DataPaths& paths, GameListEvents& events,
                       const Treatments& treatments, const EarlierFile* selected, const QString& oldName,
                       const QString& newName);

} // namespace shell::takeover
