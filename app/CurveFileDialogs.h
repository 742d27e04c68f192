#pragma once
// The file dialogs of the curve files: choosing a file to read into the LUT table, and a name
// (and kind) to save the table under.

#include "CurveFile.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class QFileDialog;
class QWidget;

namespace rampello {

class CurveFileDialogs
{
    Q_DECLARE_TR_FUNCTIONS(CurveFileDialogs)

public:
    // The open dialog ("Считывание значений LUT"), starting in `startFolder`. Empty when cancelled
    // or when the name is refused (see refusedName).
    static QString askOpen(QWidget* parent, const QString& startFolder);

    // The save dialog ("Сохранение значений LUT"), offering the name "curve_" in `startFolder`.
    // Nothing when cancelled or when the name is refused.
    static std::optional<CurveSaveTarget> askSave(QWidget* parent, const QString& startFolder);

    // A chosen file name holding a line break cannot stand in the settings file (the autoload
    // list keeps it): says so in a message box and gives true.
    static bool refusedName(QWidget* parent, const QString& path);

    // The dialogs themselves, not yet shown. Switching the save dialog's filter gives the typed
    // name the filter's extension.
    static std::unique_ptr<QFileDialog> openDialog(QWidget* parent, const QString& startFolder);
    static std::unique_ptr<QFileDialog> saveDialog(QWidget* parent, const QString& startFolder);

    // The filters in the order of CurveFileKind: ".crv3", ".crv1", ".txt".
    static QStringList saveFilters();
    static QStringList openFilters();
    // The save target a confirmed save dialog names.
    static CurveSaveTarget saveTarget(const QFileDialog& dialog);
};

} // namespace rampello
