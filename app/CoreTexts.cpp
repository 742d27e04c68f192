#include "CoreTexts.h"

#include "CurveFile.h"

namespace rampello {

QString CoreTexts::monitorTab(int number)
{
    return tr("Монитор %1").arg(number);
}

QString CoreTexts::videocardHint(int number, const std::string& adapterName)
{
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
        return tr("Ошибка формата данных в файле профиля цветового пространства\r\n\"%1\":\r\n\r\n%2\r\n\r\n"
                  "Профиль не загружен")
            .arg(path, detail);
    case ColorSpaceProblem::Kind::DefaultNotCreated:
        return tr("Не могу создать файл профиля гаммы: %1").arg(path);
    case ColorSpaceProblem::Kind::Unreadable:
        break;
    }
    return detail;
}

QString CoreTexts::curveReadError(const std::exception& error)
{
    if (dynamic_cast<const NoChannelChosenError*>(&error))
        return tr("Не был указан цветовой канал");
    return QString::fromUtf8(error.what());
}

} // namespace rampello
