// Measuring text, mixing colours and scaling pictures. GUI thread only.
#pragma once

#include <QImage>
#include <QString>

#include "platform/uStyle.h"

int GetTextWidth(const QString& text, const TFont& font);
int GetTextHeight(const TFont& font);

// Per channel a * f + b * (1 - f), cut to an integer, with f held in 0..1.
TColor BlendColor(TColor a, TColor b, double f);
// Per channel color * f, cut to an integer. An f outside 0..1 changes nothing.
TColor DimColor(TColor color, double f);
// True if black text could hardly be read on the colour.
bool IsDark(TColor color);

// Each pixel of the result is the average of the area that it covers in the source.
QImage ResampleBitmap(const QImage& source, QSize size);
