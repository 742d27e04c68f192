/*
 * Words each LoaderProblem for the error log by its kind, filling the message's placeholders from
 * the problem's fields. Problems with unusable monitors, overseer starts and displays reuse the
 * wording of CoreTexts and OverseerLink. wording() packs this text together with the locale's time
 * separator and the overseer check into the LoaderWording the loader calls through.
 */
#include "LoaderTexts.h"

#include "CoreTexts.h"
#include "ErrorLog.h"
#include "OverseerLink.h"

namespace rampello {

QString LoaderTexts::fewerMonitorsText()
{
    return tr(
        "Внимание! Количество мониторов со времени настройки автозагрузки LUT уменьшилось. Если системная "
        "нумерация оставшихся мониторов изменилась, LUT загрузились неправильно!");
}

QString LoaderTexts::text(const LoaderProblem& problem)
{
    using Kind = LoaderProblem::Kind;
    // Formatted once; the loader counts monitors from 0.
    const QString index = QString::number(problem.index);
    switch (problem.kind) {
    case Kind::MonitorUnusable: {
        // Only DeviceString is filled, since that is all the problem carries.
        DisplayDevice monitor;
        monitor.DeviceString = problem.name;
        return CoreTexts::monitorContextError(monitor, problem.detail);
    }
    case Kind::FileUnreadable:
        return tr("В функции \"OpenThisFile(%1,%2)\" произошло исключение: %3")
            .arg(QString::fromStdString(problem.name), index, QString::fromStdString(problem.detail));
    case Kind::NoDeviceContext:
    // Both kinds share one message and differ only in the failure part.
    case Kind::LutRefused: {
        const QString failure = problem.kind == Kind::NoDeviceContext
                                    ? tr("у монитора нет контекста устройства")
                                    : tr("видеокарта не приняла LUT (код ошибки %1)").arg(problem.value);
        // arg replaces every %1 with the same value, so for index 2 both places read
        // MyMonitors[2].
        return tr("В функции \"setdevicegammaramp(MyMonitors[%1].dc,MyMonitors[%1].origramparray)\" "
                  "произошло исключение: %2")
            .arg(index, failure);
    }
    case Kind::FewerMonitors:
        return fewerMonitorsText();
    case Kind::DelayOutOfRange:
        // The arg calls fill %1 to %4 in turn: value 500, range 0 to 300 and used 300 read "500 …
        // 0-300 … 300".
        return tr("Задержка автозагрузки %1 с вне допустимых пределов %2-%3 с; использована задержка %4 с")
            .arg(problem.value)
            .arg(problem.low)
            .arg(problem.high)
            .arg(problem.used);
    case Kind::TimerOutOfRange:
        return tr("Интервал проверки LUT %1 с вне допустимых пределов %2-%3 с; использован интервал %4 с")
            .arg(problem.value)
            .arg(problem.low)
            .arg(problem.high)
            .arg(problem.used);
    case Kind::OverseerNotStarted:
        return OverseerLink::startErrorText(problem.start, problem.name);
    case Kind::DisplayUnreachable:
        return tr("Выходы этого рабочего стола недоступны, LUT не загружены: %1")
            .arg(CoreTexts::displayFailure(problem.display));
    }
    // Reached only for a kind outside the enum, which gets an empty text.
    return {};
}

LoaderWording LoaderTexts::wording()
{
    // The text is turned into std::string because the loader itself has no Qt.
    return {[](const LoaderProblem& problem) { return text(problem).toStdString(); },
            &ErrorLog::systemTimeSeparator, &OverseerLink::isRunning};
}

} // namespace rampello
