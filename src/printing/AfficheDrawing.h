#pragma once

#include "platform/PageDocument.h"
#include "printing/CardLayouts.h"

#include <QColor>
#include <QString>
#include <QStringList>

// Drawing a poster from its 71 values (AfficheValues.h), on a page or on the editor's
// preview, and the two layouts of the print window that print posters.
namespace printing::affiche {

// The installed fonts a font value may refer to, in alphabetical order.
QStringList installedFonts();
// The font a zone is drawn in. New posters store the family's name; older ones a
// position in the font list of the machine that saved them. A family this machine does
// not have, or a position beyond its list, gives the default "Arial".
QString fontFamily(const QString& stored, const QStringList& fonts);
// The colour at a position of the print colours; black outside them.
QColor colourOf(const QString& stored);

// A small poster, 90 x 120 mm, with its top-left corner at (X, Y) (page units); returns how
// many of its lines do not fit their band even at the smallest type and are cut short.
int drawSmallPoster(platform::PageCanvas& canvas, const QStringList& ValSl, int X, int Y,
                    const QStringList& fonts);
// A large poster laid out for an A4 portrait page; the layouts and the preview put it at
// (0, -500). It has no banner and only the first two middle lines and one bottom line.
void drawLargePoster(platform::PageCanvas& canvas, const QStringList& ValSl, int X, int Y,
                     const QStringList& fonts);

// `FormCreatePlanAff`: `QteP` small posters, four to a portrait page, with crop marks;
// returns how many lines of the poster are cut short.
int layoutSmallPosters(platform::PageDocument& doc, const QStringList& ValSl, int QteP,
                       const CardLayoutContext& context);
// `FormCreatePlanAffGrd`: `QteP` large posters, one to a portrait page.
void layoutLargePosters(platform::PageDocument& doc, const QStringList& ValSl, int QteP,
                        const CardLayoutContext& context);

} // namespace printing::affiche
