/*
 * Takes the version numbers from macros set by the build, failing the build without them, and
 * makes the translated window caption.
 */
#include "ProgramVersion.h"

#ifndef RAMPELLO_VERSION_MAJOR
#error "the build must define RAMPELLO_VERSION_MAJOR, _MINOR, _RELEASE and _BUILD"
#endif

namespace rampello {

ProgramVersion ProgramVersion::current()
{
    return {RAMPELLO_VERSION_MAJOR, RAMPELLO_VERSION_MINOR, RAMPELLO_VERSION_RELEASE, RAMPELLO_VERSION_BUILD};
}

QString ProgramVersion::caption() const
{
    QString number = QStringLiteral("%1.%2").arg(major).arg(minor);
    // The minor number always shows, so 4.0.0 reads "4.0".
    if (release != 0)
        number += QStringLiteral(".%1").arg(release);
    return tr("Rampello v.%1 (сборка %2)").arg(number).arg(build);
}

} // namespace rampello
