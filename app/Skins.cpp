#include "Skins.h"

#include <QApplication>
#include <QDir>
#include <QFile>

// The built-in skin lives in this static library's resources, which the program must register.
static void registerSkinResources()
{
    Q_INIT_RESOURCE(skins);
}

namespace rampello {

QString Skins::skinFolder(const QString& programFolder)
{
    const QString skins = programFolder + "Skins";
    return QDir(skins).exists() ? skins + "/" : programFolder;
}

QString Skins::styleSheet(const QString& name, const QString& skinFolder)
{
    static const bool registered = (registerSkinResources(), true);
    (void)registered;
    QFile file(name == kInternalSkinName ? ":/skins/" + name + ".qss" : skinFolder + name + ".qss");
    if (name.isEmpty() || !file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromUtf8(file.readAll());
}

void Skins::apply(bool on, const QString& name, const QString& skinFolder)
{
    auto* application = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (!application)
        return;
    // The settings apply the skin at creation and again at the first display: setting the same
    // sheet again would only repolish every widget for nothing.
    const QString sheet = on ? styleSheet(name, skinFolder) : QString();
    if (sheet != application->styleSheet())
        application->setStyleSheet(sheet);
}

} // namespace rampello
