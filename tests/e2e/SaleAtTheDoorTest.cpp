// Cards handed out and sold at the door with a keyboard-wedge reader, driven through the X
// server only.
#include "EveningSteps.h"
#include "HallFiles.h"
#include "PrintedCodes.h"
#include "XSession.h"

#include <gtest/gtest.h>

using namespace e2e;

namespace {

const QString kGame = QStringLiteral("Lotto Game Demonstration.dat");
constexpr QPoint kDistributionName{707, 127}, kDistributionValidate{716, 641};
constexpr QPoint kSaleName{627, 117}, kSaleValidate{258, 179};

bool allCards(const std::function<bool(int)>& holds, int first, int last) {
  for (int card = first; card <= last; ++card)
    if (!holds(card)) return false;
  return true;
}

} // namespace

TEST(HallEvening, DistributionAndDirectSaleWithReader) {
  XSession session;
  ASSERT_TRUE(session.started());
  ASSERT_TRUE(waitForMainWindow(session));
  const QString home = session.dataHome();
  const QString pdf = session.scratch(QStringLiteral("door-cards.pdf"));
  ASSERT_TRUE(editAndPrintCards(session, 4, 2, pdf));
  const QStringList codes = readPdf(session, pdf).codes;
  ASSERT_EQ(codes.size(), 4);

  // Distribution: two scanned cards go to the participant typed in.
  session.click(desk::kDistributionLink);
  const qulonglong distribution = session.waitForWindow(QStringLiteral("Cards - Managing distribution"));
  ASSERT_TRUE(distribution);
  session.scan(codes[0]);
  session.scan(codes[1]);
  session.click(kDistributionName);
  session.type(QStringLiteral("Durand"));
  ASSERT_TRUE(clickAndConfirm(session, kDistributionValidate));
  EXPECT_TRUE(XSession::waitUntil([&] {
    return allCards(
        [&](int card) {
          return cardState(home, kGame, card) == QLatin1String("J") &&
                 cardHolder(home, kGame, card) == QLatin1String("Durand");
        },
        501, 502);
  })) << "the scanned cards were not given to the participant";
  session.activate(distribution);
  session.key(QStringLiteral("Escape"));
  ASSERT_TRUE(session.waitUntilGone(distribution));

  // Direct sale: codes read into the quantity field sell nothing and press nothing.
  const int inPlay = cardsInState(home, kGame, QStringLiteral("J"));
  session.click(desk::kDirectSaleLink);
  const qulonglong sale =
      session.waitForWindow(QStringLiteral("Print - sales & Distribution 'at the door' during event."));
  ASSERT_TRUE(sale);
  QList<qulonglong> before = session.windows();
  session.scan(codes[2]);
  session.scan(codes[3]);
  ASSERT_FALSE(session.waitForNewWindow(before, 3000)) << "a scan into the direct sale opened a window";
  EXPECT_EQ(cardsInState(home, kGame, QStringLiteral("J")), inPlay) << "a scan sold cards";
  EXPECT_TRUE(
      allCards([&](int card) { return cardState(home, kGame, card) == QLatin1String("E"); }, 503, 504));

  // The operator's own sale of two cards, printed later.
  session.type(QStringLiteral("2"));
  session.click(kSaleName);
  session.type(QStringLiteral("Martin"));
  before = session.windows();
  ASSERT_TRUE(clickAndConfirm(session, kSaleValidate)) << "the sale was not registered";
  const qulonglong printQuestion = session.waitForNewWindow(before);
  ASSERT_TRUE(printQuestion);
  session.activate(printQuestion);
  session.key(QStringLiteral("Escape"));
  ASSERT_TRUE(session.waitUntilGone(printQuestion));
  EXPECT_EQ(cardsInState(home, kGame, QStringLiteral("J")), inPlay + 2);
  EXPECT_EQ(cardsHeldBy(home, kGame, QStringLiteral("Martin")), 2);
  session.activate(sale);
  session.key(QStringLiteral("Escape"));
  EXPECT_TRUE(session.waitUntilGone(sale));
}
