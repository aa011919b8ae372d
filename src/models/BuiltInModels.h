#pragma once

#include <QString>

#include <span>

// The twenty models the program carries: twelve base models, written again whenever one
// is missing, and eight personalised examples, written once.
namespace models {

struct BuiltInModel {
  const char* resource; // "MdResourceLT_1"; also the resource file's name, with ".dat"
  const char* kind;     // "LT" loto folder, "BNG" bingo folder
  bool base;
  QString french;
  QString english;
  const QString& name(bool englishInterface) const { return englishInterface ? english : french; }
};

std::span<const BuiltInModel> builtInModels();

// "Y" when `NomFichierCtrl` (a file name with its extension) is the file of a base model,
// in either language and without regard to case, else "N".
QString FichierBaseYN(const QString& NomFichierCtrl);
// True when `fileName` is the file of a base model under its French name, the one the
// editor's list leaves out; the English names are listed, though protected all the same.
bool isFrenchBaseModel(const QString& fileName);

} // namespace models
