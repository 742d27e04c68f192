/*
 * Builds translated user texts from values the core reports: monitor numbers and names, monitors
 * that failed, colour-space problems, curve read errors and display failures. Each function passes
 * a whole sentence to tr and fills its placeholders with arg, so translators see them in context.
 * Cases without wording of their own pass the core's message through unchanged.
 */
#include "CoreTexts.h"

#include "CurveFile.h"
#include "DisplayOpenTexts.h"

namespace rampello {

QString CoreTexts::monitorTab(int number)
{
    return tr("Монитор %1").arg(number);
}

QString CoreTexts::videocardHint(int number, const std::string& adapterName)
{
    // Two separate arg calls fill the number as %1 and then the adapter name as %2; the text is
    // rich text, with <br> breaking the line and the name in bold.
    return tr("Видеокарта монитора %1: <br><b>%2</b>").arg(number).arg(QString::fromStdString(adapterName));
}

QString CoreTexts::monitorHint(int number, const std::string& monitorName)
{
    return tr("Монитор %1: <br><b>%2</b>").arg(number).arg(QString::fromStdString(monitorName));
}

QString CoreTexts::monitorContextError(const DisplayDevice& monitor, const std::string& message)
{
    return tr("Ошибка при создании контекста монитора \"%1\" или при заполнении его массива: %2")
        .arg(QString::fromStdString(monitor.DeviceString), QString::fromStdString(message));
}

QString CoreTexts::colorSpaceProblem(const ColorSpaceProblem& problem)
{
    const QString path = QString::fromStdString(problem.path);
    const QString detail = QString::fromStdString(problem.detail);
    switch (problem.kind) {
    case ColorSpaceProblem::Kind::FormatError:
        // The path fills %1 and the parser's detail %2, set apart by CRLF line breaks, and the
        // text ends by saying the profile was not loaded.
        return tr("Ошибка формата данных в файле профиля цветового пространства\r\n\"%1\":\r\n\r\n%2\r\n\r\n"
                  "Профиль не загружен")
            .arg(path, detail);
    case ColorSpaceProblem::Kind::DefaultNotCreated:
        return tr("Не могу создать файл профиля гаммы: %1").arg(path);
    case ColorSpaceProblem::Kind::Unreadable:
        // Unreadable has no wording here and leaves the switch, so the core's detail is returned
        // as it is.
        break;
    }
    return detail;
}

QString CoreTexts::curveReadError(const std::exception& error)
{
    // A missing channel choice gets its own sentence; any other exception shows its what() text
    // read as UTF-8.
    if (dynamic_cast<const NoChannelChosenError*>(&error))
        return tr("Не был указан цветовой канал");
    return QString::fromUtf8(error.what());
}

QString CoreTexts::displayFailure(const DisplayOpenFailure& failure)
{
    const QString display = QString::fromStdString(failure.display);
    switch (failure.kind) {
    case DisplayOpenFailure::Kind::WaylandCannotConnect:
        return tr("Композитор Wayland «%1» не отвечает или отказывает в соединении.").arg(display);
    case DisplayOpenFailure::Kind::WaylandNoGammaControl:
        return tr("Композитор Wayland этого рабочего стола («%1») не даёт программам менять гамма-таблицы выходов. "
                  "Это умеют sway, Hyprland, labwc, river, Wayfire и другие композиторы на wlroots; GNOME и KDE "
                  "Plasma загружают калибровку из цветового профиля монитора: «Экспорт в ICC…» делает профиль из "
                  "таблицы и предлагает назначить его монитору. Ничего не изменено.")
            .arg(display);
    case DisplayOpenFailure::Kind::BrokerUnavailable:
        return tr("Rampwarden, который держит гамма-таблицы выходов композитора Wayland «%1», недоступен (%2). "
                  "Ничего не изменено.")
            .arg(display, QString::fromStdString(failure.detail));
    // Every other kind falls through to the core's own wording below.
    default:
        break;
    }
    // The X11 cases reach only the console programs, which word them themselves.
    return QString::fromStdString(displayFailureText(failure));
}

} // namespace rampello
