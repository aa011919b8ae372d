#pragma once

#include "platform/Record.h"

#include <QString>

class DataPaths;
class InterfaceTexts;

// The sound base (BdFichSon.dat, 300-byte TFichSon records) and the skin base
// (BdFichPres.dat, 144-byte TFichPres records), created with one starter record at the
// first start. Nothing else in the program reads them; they are kept for the data layout.
namespace shell::tfichson {
enum Field {
  Numero,
  NomUtils,
  Reserve1,
  ExtFichier,
  NomFichier,
  ActifYN,
  DefautYN,
  Reserve2,
  VisibleYN,
  Reserve3,
  ActuelAnimPrTirYN,
  Reserve4
};
const platform::RecordLayout& layout();
} // namespace shell::tfichson

namespace shell::tfichpres {
enum Field {
  Numero,
  NomLgnUtil,
  NomSkin,
  InfHUE,
  InfSatur,
  InfBright,
  Reserve1,
  ActuelDefautYN,
  CltAeraScrEffetYN,
  CltScrBrdEffetYN,
  CltScrGlyphIcnYN,
  Reserve2,
  CltVisibleYN,
  Reserve3
};
const platform::RecordLayout& layout();
} // namespace shell::tfichpres

// Creates the empty base `NmFich` (".dat" added) in its folder below the data root;
// an empty name, a missing folder or an existing file is told in an information box.
void CreationBddFichiersSon(const InterfaceTexts& texts, const DataPaths& paths, const QString& NmFich);
void CreationBddPresentation(const InterfaceTexts& texts, const DataPaths& paths, const QString& NmFich);
// Append one record to an existing base; the record number is the count before it.
void EcrtFichSon(const DataPaths& paths, const QString& NomUtils, const QString& NomFichier);
void EcrtFichPres(const DataPaths& paths, const QString& NomLgnUtil, const QString& NomSkin);
