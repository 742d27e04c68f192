#pragma once
// Icons made of PNG renders at a few sizes, read only at the size that is asked for, by the PNG
// reader Qt has built in. QIcon::addFile would have QImageReader guess each file's format, which
// loads every image-format plug-in (SVG, JPEG, GIF, ICO...) into a program that stays all day.

#include <QIcon>
#include <QList>
#include <QString>

// `pattern` holds %1 where the size goes (":/icons/MAINICON-%1.png"); `sizes` are the sides of
// the square renders there are.
QIcon pngIcon(const QString& pattern, const QList<int>& sizes);
