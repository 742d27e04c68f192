/*
 * Turns a monitor's ramp into a calibration file and back, and runs the Qt dialogs that choose
 * such files. write picks the format from lutFileKind of the target path: an ArgyllCMS kind gets a
 * .cal file stamped with the current time, and a curve or profile kind gets a profile carrying the
 * description. read tries readCalibrationIntoRamp first, then checks the raw bytes for a profile
 * signature, and otherwise parses them as .cal text. The dialogs return an empty string on cancel,
 * so callers test for that before calling write or read.
 */
#include "CalibrationFiles.h"

#include "CalibrationFile.h"
#include "cms/CalibrationProfile.h"
#include "TextFile.h"

#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QStandardPaths>

namespace rampello {

QString CalibrationFiles::defaultFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/icc";
}

QString CalibrationFiles::description(const QString& monitorName, const QDateTime& when)
{
    return tr("Rampello: %1, %2").arg(monitorName, when.toString("yyyy-MM-dd HH:mm"));
}

QString CalibrationFiles::defaultFileName(const QString& monitorName, const QDate& day)
{
    // Trimming comes first so outer spaces vanish instead of turning into underscores. Each slash,
    // backslash, space, colon or control character then becomes '_', so "Eizo CG/1" gives
    // "Eizo_CG_1_" followed by the date and ".icc".
    QString name = monitorName.trimmed();
    for (QChar& c : name)
        if (c == '/' || c == '\\' || c.isSpace() || c == ':' || c.category() == QChar::Other_Control)
            c = '_';
    // A name of only spaces trims to empty, and "monitor" stands in so the file name never starts
    // with an underscore.
    if (name.isEmpty())
        name = "monitor";
    return name + "_" + day.toString("yyyy-MM-dd") + ".icc";
}

QString CalibrationFiles::write(const QString& path, const tramparray& ramp, const QString& description)
{
    std::string target = path.toStdString();
    switch (lutFileKind(target)) {
    case LutFileKind::ArgyllCal:
        writeCalFile(target, ramp, QDateTime::currentDateTime().toString(Qt::ISODate).toStdString());
        break;
    case LutFileKind::Curve:
        // A curve-kind path falls through to the profile writer, gaining ".icc" only when its name
        // has no extension at all.
        if (fileExtension(target).empty())
            target += ".icc";
        [[fallthrough]];
    case LutFileKind::IccProfile:
        writeCalibrationProfile(target, ramp, description.toStdWString());
        break;
    }
    // Returns target, not path, because ".icc" may have been appended; callers should use the
    // returned name.
    return QString::fromStdString(target);
}

tramparray CalibrationFiles::read(const QString& path)
{
    const std::string file = path.toStdString();
    tramparray ramp{};
    // A false result means this reader did not take the file, so its raw bytes are inspected next.
    if (readCalibrationIntoRamp(file, ramp))
        return ramp;
    const std::string bytes = readFileBytes(file);
    // The profile's signature sits at byte 36.
    if (bytes.size() > 40 && bytes.compare(36, 4, "acsp") == 0)
        return parseVcgtProfile(bytes);
    // Anything without the profile signature goes to the .cal text parser, whatever its extension.
    return parseCalText(bytes);
}

QString CalibrationFiles::readError(const std::exception& error)
{
    // A profile lacking the vcgt tag gets its own translated sentence; every other exception shows
    // its what() text read as UTF-8.
    if (dynamic_cast<const NoCalibrationTagError*>(&error))
        return tr("в профиле нет калибровки (тега vcgt)");
    return QString::fromUtf8(error.what());
}

QString CalibrationFiles::askExport(QWidget* parent, const QString& startFolder, const QString& fileName)
{
    // The start folder is created first, so the dialog opens inside it even when the profile
    // folder does not exist yet.
    QDir().mkpath(startFolder);
    QFileDialog dialog(parent, tr("Экспорт LUT в профиль ICC или файл .cal"), startFolder);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    const QStringList filters{tr("Профиль ICC (*.icc)"), tr("Файл калибровки ArgyllCMS (*.cal)")};
    dialog.setNameFilters(filters);
    dialog.selectFile(fileName);
    // Switching the filter swaps the typed name's extension: the second filter gives ".cal", any
    // other ".icc", and an empty name is left alone. The lambda captures dialog and filters by
    // reference, which holds because it only runs inside exec below.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&](const QString& filter) {
        auto* nameEdit = dialog.findChild<QLineEdit*>("fileNameEdit");
        if (!nameEdit || nameEdit->text().isEmpty())
            return;
        const char* extension = filter == filters[1] ? ".cal" : ".icc";
        nameEdit->setText(QString::fromStdString(changeFileExtension(nameEdit->text().toStdString(), extension)));
    });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    QString chosen = dialog.selectedFiles().front();
    // A name typed without an extension takes the selected filter's one, so write later dispatches
    // on the kind the user picked.
    if (fileExtension(chosen.toStdString()).empty())
        chosen += dialog.selectedNameFilter() == filters[1] ? ".cal" : ".icc";
    return chosen;
}

QString CalibrationFiles::askImport(QWidget* parent, const QString& startFolder)
{
    QFileDialog dialog(parent, tr("Импорт LUT из профиля ICC или файла .cal"), startFolder);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters({tr("Калибровки (*.icc *.icm *.ICC *.ICM *.cal)"), tr("Все файлы (*)")});
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().front();
}

} // namespace rampello
