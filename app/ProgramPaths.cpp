/*
 * Splits the running executable's absolute path into its folder, ending with "/", and its file
 * name.
 */
#include "ProgramPaths.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace rampello {

ProgramPaths ProgramPaths::ofRunningProgram()
{
    const QFileInfo executable(QCoreApplication::applicationFilePath());
    return {executable.absolutePath().toStdString() + "/", executable.fileName().toStdString()};
}

} // namespace rampello
