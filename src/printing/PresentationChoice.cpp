/*
 * Lists the model files of a game kind, finds a name in such a list, and maps built-in models to
 * and from their coupon variants. `couponKind` and `couponSwitch` walk the same three pairs from
 * `SharedOptions` in order, so they agree on which names count, and the first matching pair
 * decides.
 */
#include "printing/PresentationChoice.h"

#include "platform/Paths.h"
#include "shell/DataPaths.h"
#include "shell/InterfaceTexts.h"
#include "shell/SharedOptions.h"
#include "texts/Common.h"

namespace printing {

QStringList presentationModels(const InterfaceTexts& texts, const DataPaths& paths, bool bingo) {
  const QString folder = paths.fullPath(bingo ? paths.STR_CHEM_PRES_BNG : paths.STR_CHEM_PRES);
  // When the folder is missing, the list holds a single entry, the restart message, instead of
  // model names.
  if (!platform::folderExists(folder)) return {texts.text(texts::RestartApplication)};
  QStringList names;
  for (const QString& file : platform::listFiles(folder, QStringLiteral(".dat")))
    names << file.chopped(4);
  return names;
}

int modelIndex(const QStringList& names, const QString& name) {
  // The search walks backwards, so the last match is returned.
  for (int i = int(names.size()) - 1; i >= 0; --i)
    if (names[i].compare(name, Qt::CaseInsensitive) == 0) return i;
  return 0;
}

namespace {

// Each built-in model with a coupon variant, and that variant.
std::array<std::pair<QString, QString>, 3> couponPairs(const SharedOptions& options) {
  return {{{options.BSLT_NRM.name, options.BSLT_CPN.name},
           {options.BSLT_NRM4.name, options.BSLT_CPN4.name},
           {options.BSBNG_NRM.name, options.BSBNG_CPN.name}}};
}

} // namespace

CouponKind couponKind(const SharedOptions& options, const QString& model) {
  for (const auto& [plain, coupons] : couponPairs(options)) {
    // An empty name in a pair never matches, so an unset option cannot claim a model.
    if (!plain.isEmpty() && model == plain) return CouponKind::HasVariant;
    if (!coupons.isEmpty() && model == coupons) return CouponKind::IsVariant;
  }
  return CouponKind::Other;
}

QString couponSwitch(const SharedOptions& options, const QString& model, bool coupons) {
  for (const auto& [plain, variant] : couponPairs(options)) {
    if (coupons && model == plain) return variant;
    if (!coupons && model == variant) return plain;
  }
  // A model already in the requested state, or one that is not a built-in model, is returned
  // unchanged.
  return model;
}

} // namespace printing
