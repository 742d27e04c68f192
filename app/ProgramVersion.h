#pragma once
// The program's version (major, minor, release, build), set by the build, and the main window's
// caption made from it.

#include <QCoreApplication>
#include <QString>

namespace rampello {

struct ProgramVersion
{
    Q_DECLARE_TR_FUNCTIONS(ProgramVersion)

public:
    int major = 0;
    int minor = 0;
    int release = 0;
    int build = 0;

    // The version this program was built as.
    static ProgramVersion current();

    // "Rampello v.4.2 (сборка 1987)"; the release shows only when it is not 0 ("v.4.2.3").
    QString caption() const;
};

} // namespace rampello
