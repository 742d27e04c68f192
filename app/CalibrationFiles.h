#pragma once
// The main window's calibrations for colour-managed desktops and tools: a monitor's LUT exported
// as a display profile (".icc") or an ArgyllCMS ".cal" file, and either kind imported.

#include "Ramp.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QString>
#include <exception>

class QWidget;

namespace rampello {

class CalibrationFiles
{
    Q_DECLARE_TR_FUNCTIONS(CalibrationFiles)

public:
    // Where the desktops look for the user's profiles: $XDG_DATA_HOME/icc.
    static QString defaultFolder();
    // "Rampello: <monitor>, <date and time>": what the desktops show for the profile.
    static QString description(const QString& monitorName, const QDateTime& when);
    // "<monitor>_<yyyy-MM-dd>.icc", with what a file name cannot hold replaced.
    static QString defaultFileName(const QString& monitorName, const QDate& day);

    // Writes `ramp` to `path`: a ".cal" file by that extension, else a profile (".icc" appended
    // when the name has no extension). Returns the path written. Throws what the writers throw.
    static QString write(const QString& path, const tramparray& ramp, const QString& description);
    // Reads a profile's calibration or a ".cal" file; a file of another extension is taken for
    // what its bytes show. Throws CalibrationFormatError or FileError.
    static tramparray read(const QString& path);
    // Why a calibration could not be read, for the user.
    static QString readError(const std::exception& error);

    // The dialogs; empty when cancelled.
    static QString askExport(QWidget* parent, const QString& startFolder, const QString& fileName);
    static QString askImport(QWidget* parent, const QString& startFolder);
};

} // namespace rampello
