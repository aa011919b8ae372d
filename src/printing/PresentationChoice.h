#pragma once

#include <QString>
#include <QStringList>

class DataPaths;
class InterfaceTexts;
struct SharedOptions;

// What the card edition and reprint windows share about presentations: the model list
// of a game kind and the built-in models' coupon variants.
namespace printing {

// The model files of the loto or bingo models folder (exact ".dat", shown without it);
// only `texts::RestartApplication` ("Restart application") when the folder is missing.
QStringList presentationModels(const InterfaceTexts& texts, const DataPaths& paths, bool bingo);

// The entry equal to `name` regardless of case (the last one if several); 0 when none is.
int modelIndex(const QStringList& names, const QString& name);

// A built-in model with a coupon variant ("3 Cards per page"), a coupon variant itself
// ("3 Cards per page - coupons"), or any other model.
enum class CouponKind { Other, HasVariant, IsVariant };
CouponKind couponKind(const SharedOptions& options, const QString& model);
// The model that ticking (`coupons`) or unticking the coupon box gives; `model` unchanged
// for any other model.
QString couponSwitch(const SharedOptions& options, const QString& model, bool coupons);

} // namespace printing
