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
    QString text = tr("Rampello") + " v." + QString::number(major) + "." + QString::number(minor);
    if (release != 0)
        text += "." + QString::number(release);
    return text + " (" + tr("сборка") + " " + QString::number(build) + ")";
}

} // namespace rampello
