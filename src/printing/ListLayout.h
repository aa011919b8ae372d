#pragma once

#include "platform/PageDocument.h"

#include <QStringList>

// `EnvoiTab`: lines of text under a boxed heading on portrait pages, with tab stops
// every 11 mm, continued on new pages under the same heading. `CdImp` "Result" prints
// the list in rows of eight items joined by tabs; "ResultN", "Jeu" and "Editee" one
// item a row.
void layoutList(platform::PageDocument& doc, const QStringList& Lst, const QString& CdImp,
                const QString& InfComp);

// The rows that `layoutList` prints, in order.
QStringList listRows(const QStringList& Lst, const QString& CdImp);

// `RotateText`: a line of text slanted counter-clockwise by `angle` tenths of a degree,
// its reference corner at (x, y); the canvas keeps the font name and size.
void RotateText(platform::PageCanvas& canvas, const QString& Text, const QString& Style, double Size,
                int Angle, int x, int y);
