#pragma once
// The versions the libraries Rampello uses report about themselves in this process, for the
// versions box. They are asked when the box opens, through the dynamic loader: the window part
// does not link them (the correction part does), so a start of the main window pays nothing.

#include <QString>

#include <vector>

namespace rampello {

struct LibraryVersion
{
    QString name;    // "Little CMS"
    QString address; // the project's web page
    QString version; // empty when the library cannot be found or does not say
};

// Qt, Little CMS, FreeImage, ALGLIB and zlib, in that order.
std::vector<LibraryVersion> libraryVersions();

// "2.14" from lcms2's encoded version 2140.
QString lcmsVersionText(int encoded);
// "3.19.0" from a library file name such as "libalglib.so.3.19.0"; empty without one.
QString versionOfLibraryFile(const QString& fileName);

} // namespace rampello
