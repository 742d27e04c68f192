#include "LanguageFiles.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>

namespace rampello {
namespace {

struct Loaded
{
    std::unique_ptr<QTranslator> program;
    std::unique_ptr<QTranslator> qt;
    bool russian = true;
};

Loaded& loaded()
{
    static Loaded current;
    return current;
}

} // namespace

QString LanguageFiles::baseName(bool russian)
{
    return russian ? QStringLiteral("rampello.ru") : QStringLiteral("rampello.en");
}

bool LanguageFiles::load(bool russian, const QString& programFolder)
{
    auto program = std::make_unique<QTranslator>();
    if (!program->load(baseName(russian) + QStringLiteral(".qm"), programFolder))
        return false;
    // Qt's own texts are English without a file; a missing Russian one leaves them English.
    std::unique_ptr<QTranslator> qt;
    if (russian) {
        qt = std::make_unique<QTranslator>();
        if (!qt->load(QLocale(QLocale::Russian), QStringLiteral("qt"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            qt.reset();
    }
    Loaded& current = loaded();
    if (current.program)
        QCoreApplication::removeTranslator(current.program.get());
    if (current.qt)
        QCoreApplication::removeTranslator(current.qt.get());
    current.program = std::move(program);
    current.qt = std::move(qt);
    current.russian = russian;
    if (current.qt)
        QCoreApplication::installTranslator(current.qt.get());
    QCoreApplication::installTranslator(current.program.get());
    return true;
}

bool LanguageFiles::russianShown()
{
    return loaded().russian;
}

} // namespace rampello
