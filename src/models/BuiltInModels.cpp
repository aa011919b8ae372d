/*
 * Holds the twenty built-in models in one static table and answers whether a file name belongs to
 * a base model. builtInModels is the single source, so key lookups elsewhere and the two name
 * tests here read the same rows. isBaseFile is the common test behind both public checks. It
 * matches a file name, ignoring case, against each base model's name followed by ".dat", in French
 * and optionally in English.
 */
#include "models/BuiltInModels.h"

#include <algorithm>
#include <array>

namespace models {

// Built once on the first call as a function-local static. Twelve rows have base set to true (LT_1
// to LT_6 and BNG_1 to BNG_6). The eight personalisation rows have base set to false.
std::span<const BuiltInModel> builtInModels() {
  static const std::array<BuiltInModel, 20> table{{
      {"MdResourceLT_1", "LT", true, QStringLiteral("3 Cartes par page"), QStringLiteral("3 Cards per page")},
      {"MdResourceLT_2", "LT", true, QStringLiteral("3 Cartes par page - coupons"),
       QStringLiteral("3 Cards per page - coupons")},
      {"MdResourceLT_3", "LT", true, QStringLiteral("4 Cartes par page"), QStringLiteral("4 Cards per page")},
      {"MdResourceLT_4", "LT", true, QStringLiteral("4 Cartes par page - coupons"),
       QStringLiteral("4 Cards per page - coupons")},
      {"MdResourceLT_5", "LT", true, QStringLiteral("2 Cartes par page"), QStringLiteral("2 Cards per page")},
      {"MdResourceLT_6", "LT", true, QStringLiteral("6 Cartes par page"), QStringLiteral("6 Cards per page")},
      {"MdResourceBNG_1", "BNG", true, QStringLiteral("2 Grilles par page"),
       QStringLiteral("2 Bingo cards per page")},
      {"MdResourceBNG_2", "BNG", true, QStringLiteral("2 Grilles par page - coupons"),
       QStringLiteral("2 Bingo cards per page - coupons")},
      {"MdResourceBNG_3", "BNG", true, QStringLiteral("3 Grilles par page"),
       QStringLiteral("3 Bingo cards per page")},
      {"MdResourceBNG_4", "BNG", true, QStringLiteral("4 Grilles par page"),
       QStringLiteral("4 Bingo cards per page")},
      {"MdResourceBNG_5", "BNG", true, QStringLiteral("6 Grilles par page"),
       QStringLiteral("6 Bingo cards per page")},
      {"MdResourceBNG_6", "BNG", true, QStringLiteral("3 Grilles par page - Textes"),
       QStringLiteral("3 Bingo cards per page - Texts")},
      {"MdResourceL_1", "LT", false, QStringLiteral("Personnalisation Loto - Modèle 1"),
       QStringLiteral("Lotto Customization - Model 1")},
      {"MdResourceL_2", "LT", false, QStringLiteral("Personnalisation Loto - Modèle 2"),
       QStringLiteral("Lotto Customization - Model 2")},
      {"MdResourceL_3", "LT", false, QStringLiteral("Personnalisation Loto - Modèle 3"),
       QStringLiteral("Lotto Customization - Model 3")},
      {"MdResourceL_4", "LT", false, QStringLiteral("Personnalisation Loto - Modèle 4"),
       QStringLiteral("Lotto Customization - Model 4")},
      {"MdResourceL_5", "LT", false, QStringLiteral("Personnalisation Loto - Modèle 5"),
       QStringLiteral("Lotto Customization - Model 5")},
      {"MdResourceB_1", "BNG", false, QStringLiteral("Personnalisation Bingo - Modèle 1"),
       QStringLiteral("Bingo Customization - Model 1")},
      {"MdResourceB_2", "BNG", false, QStringLiteral("Personnalisation Bingo - Modèle 2"),
       QStringLiteral("Bingo Customization - Model 2")},
      {"MdResourceB_3", "BNG", false, QStringLiteral("Personnalisation Bingo - Modèle 3"),
       QStringLiteral("Bingo Customization - Model 3")},
  }};
  // The span points into the static array, so it stays valid after the call returns.
  return table;
}

namespace {
// Only rows with base set to true count. For example, "3 CARTES PAR PAGE.DAT" matches in either
// mode, while "Personnalisation Loto - Modèle 1.dat" never matches because its row is not a base
// model. English names take part only when englishNames is true.
bool isBaseFile(const QString& fileName, bool englishNames) {
  const auto named = [&](const QString& name) {
    // The extension is part of the comparison, so a bare name without ".dat" never matches.
    return fileName.compare(name + QLatin1String(".dat"), Qt::CaseInsensitive) == 0;
  };
  const auto models = builtInModels();
  return std::any_of(models.begin(), models.end(), [&](const BuiltInModel& m) {
    return m.base && (named(m.french) || (englishNames && named(m.english)));
  });
}
} // namespace

// Answers with the text "Y" or "N" rather than a bool, matching the yes/no fields used by the
// models.
QString FichierBaseYN(const QString& NomFichierCtrl) {
  // Both languages: a build in one language must not overwrite or delete the other's base
  // models either, and names compare without regard to case.
  return isBaseFile(NomFichierCtrl, true) ? QStringLiteral("Y") : QStringLiteral("N");
}

// English names are skipped, so "3 Cards per page.dat" gives false here even though FichierBaseYN
// gives "Y" for it.
bool isFrenchBaseModel(const QString& fileName) { return isBaseFile(fileName, false); }

} // namespace models
