/*
 * Builds the open and save dialogs for LUT curve files and turns a confirmed save dialog into a
 * CurveSaveTarget. A save filter's index plus one is its CurveFileKind, so the order of
 * saveFilters is part of that mapping. askOpen and askSave run the dialogs modally and drop any
 * name refusedName rejects, returning the same empty result as a cancel.
 */
#include "CurveFileDialogs.h"

#include "IniFile.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QWidget>

namespace rampello {

QStringList CurveFileDialogs::saveFilters()
{
    // Order matters: index 0 is kind 1 (.crv3), index 1 is .crv1 and index 2 is .txt; saveTarget
    // and the filter handler both rely on it.
    return {tr("В общий файл каналов (*.crv3)"), tr("В отдельные файлы каналов (*.crv1)"),
            tr("В общий файл каналов (*.txt)")};
}

QStringList CurveFileDialogs::openFilters()
{
    return {tr("Общий файл каналов (*.crv3)"), tr("Отдельные файлы каналов (*.crv1)"),
            tr("Текстовый файл (*.txt)"), tr("Калибровка: профиль ICC или файл ArgyllCMS (*.icc *.icm *.cal)"),
            tr("Все файлы (*.*)")};
}

std::unique_ptr<QFileDialog> CurveFileDialogs::openDialog(QWidget* parent, const QString& startFolder)
{
    auto dialog = std::make_unique<QFileDialog>(parent, tr("Считывание значений LUT"), startFolder);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setNameFilters(openFilters());
    return dialog;
}

std::unique_ptr<QFileDialog> CurveFileDialogs::saveDialog(QWidget* parent, const QString& startFolder)
{
    auto dialog = std::make_unique<QFileDialog>(parent, tr("Сохранение значений LUT"), startFolder);
    // Qt's own dialog: the name typed in it must follow the filter, which a native dialog hides.
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setNameFilters(saveFilters());
    // The offered stub name takes the chosen filter's extension once the user switches filters.
    dialog->selectFile("curve_");
    // A raw pointer is captured because the unique_ptr moves out on return; the dialog is also the
    // connection's context object, so the lambda never outlives it.
    QFileDialog* shown = dialog.get();
    QObject::connect(shown, &QFileDialog::filterSelected, shown, [shown](const QString& filter) {
        // The selected filter is looked up in a fresh list; a text not found gives -1 and leaves
        // the name untouched, as do an empty name or a missing line edit.
        const qsizetype index = saveFilters().indexOf(filter);
        auto* nameEdit = shown->findChild<QLineEdit*>("fileNameEdit");
        if (index < 0 || !nameEdit || nameEdit->text().isEmpty())
            return;
        // Example: picking the second filter, index 1, gives kind 2, and that kind's extension
        // replaces the typed one.
        const std::string_view extension = curveFileExtension(CurveFileKind(index + 1));
        nameEdit->setText(
            QString::fromStdString(changeFileExtension(nameEdit->text().toStdString(), extension)));
    });
    return dialog;
}

CurveSaveTarget CurveFileDialogs::saveTarget(const QFileDialog& dialog)
{
    // An unknown filter gives -1, which max clamps to 0, so the kind falls back to the first one,
    // .crv3.
    const qsizetype filter = std::max<qsizetype>(0, saveFilters().indexOf(dialog.selectedNameFilter()));
    const QStringList chosen = dialog.selectedFiles();
    // With no file chosen, an empty path goes to resolveCurveSaveTarget.
    return resolveCurveSaveTarget(chosen.isEmpty() ? std::string() : chosen.front().toStdString(),
                                  CurveFileKind(filter + 1));
}

bool CurveFileDialogs::refusedName(QWidget* parent, const QString& path)
{
    // The chosen file goes into the settings as an autoload file, one line each.
    if (fitsIniLine(path.toStdString()))
        return false;
    QMessageBox::warning(parent, parent ? parent->window()->windowTitle() : QString(),
                         tr("Имя файла \"%1\" содержит перевод строки, а такое имя не может храниться в "
                            "настройках. Переименуйте файл или выберите другой.")
                             .arg(path));
    return true;
}

QString CurveFileDialogs::askOpen(QWidget* parent, const QString& startFolder)
{
    const auto dialog = openDialog(parent, startFolder);
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return {};
    const QString path = dialog->selectedFiles().front();
    // A refused name returns empty, exactly like a cancel, so callers cannot tell the two apart.
    return refusedName(parent, path) ? QString() : path;
}

std::optional<CurveSaveTarget> CurveFileDialogs::askSave(QWidget* parent, const QString& startFolder)
{
    const auto dialog = saveDialog(parent, startFolder);
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return std::nullopt;
    CurveSaveTarget target = saveTarget(*dialog);
    // The name checked is the resolved target's path, which can differ from what was typed.
    if (refusedName(parent, QString::fromStdString(target.path)))
        return std::nullopt;
    return target;
}

} // namespace rampello
