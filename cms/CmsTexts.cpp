/*
 * Maps the colour module's notes and profile-set problems to user-facing texts. Each function
 * returns a tr() string, so the wording is looked up in the loaded translations at run time under
 * the CmsTexts context.
 */
#include "cms/CmsTexts.h"

namespace rampello {

QString CmsTexts::note(CmsNote note)
{
    switch (note) {
    case CmsNote::GrayProfileRgbImage:
        return tr("Профиль GRAY не может быть ассоциирован с изображением RGB");
    case CmsNote::RgbProfileGrayImage:
        return tr("Профиль RGB не может быть ассоциирован с изображением GRAY");
    case CmsNote::RgbToGrayFailed:
        return tr("Ошибка конвертирования изображения RGB в GRAY");
    case CmsNote::Rgb16ToGray16Failed:
        return tr("Ошибка конвертирования изображения RGB16 в GRAY16");
    }
    // Reached only for a value outside the listed enumerators, such as an integer cast to CmsNote;
    // the caller then gets an empty string.
    return {};
}

QString CmsTexts::problem(const ProfileSetCheck& check)
{
    switch (check.problem) {
    case ProfileSetProblem::None:
        // Empty means there is nothing to report, matching the header's promise for None.
        return {};
    case ProfileSetProblem::AllTransformsOff:
        return tr("Все трансформации отключены");
    case ProfileSetProblem::Input1NotDefined:
        // This is the only problem that carries a path. It is filled into %1 after translation, so
        // a translator can place it anywhere in the sentence.
        return tr("Входной профиль в трансформации 1 не определён: %1")
            .arg(QString::fromStdString(check.path));
    case ProfileSetProblem::Output1NotDefined:
        return tr("Выходной профиль в трансформации 1 не определён");
    case ProfileSetProblem::Input2NotDefined:
        return tr("Входной профиль в трансформации 2 не определён");
    case ProfileSetProblem::Output2NotDefined:
        return tr("Выходной профиль в трансформации 2 не определён");
    }
    return {};
}

QString CmsTexts::captureFailed()
{
    return tr("Не сосканировался Bitmap для преобразования генерируемого теста");
}

QString CmsTexts::innerCaptureFailed()
{
    return tr(
        "Не сосканировался Bitmap для преобразования генерируемого теста внутри инструментального окна");
}

} // namespace rampello
