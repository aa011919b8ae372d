#pragma once

#include "platform/Record.h"

#include <QString>

class DataPaths;
class InterfaceTexts;

// The sound base (BdFichSon.dat, 300-byte TFichSon records) and the skin base
// (BdFichPres.dat, 144-byte TFichPres records), each made of one starter record at the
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

// Writes the base again, whole with its starter record in one atomic replacement, when it
// is missing or its size is no whole number of records (a first start that met a full
// disk left it empty). A failed write is shown with its cause; answers false then.
bool CreationBddFichiersSon(const InterfaceTexts& texts, const DataPaths& paths);
bool CreationBddPresentation(const InterfaceTexts& texts, const DataPaths& paths);
