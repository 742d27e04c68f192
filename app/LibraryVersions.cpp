/*
 * Gathers the versions of Qt and four more libraries for the versions box. Qt's comes from
 * qVersion. Each of the others is opened with dlopen inside its own block, asked through its
 * version function found by dlsym, and let go when the block ends. ALGLIB's version is read from
 * the real file the loader resolved. A library that cannot be opened or lacks the function gets an
 * empty version, and the list keeps a fixed order.
 */
#include "LibraryVersions.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QtGlobal>

#include <dlfcn.h>
#include <link.h>

#include <vector>

namespace rampello {
namespace {

// Opened for the question and let go after it; what the process already holds stays.
class Library
{
public:
    // RTLD_LAZY resolves symbols only when they are called, and RTLD_LOCAL keeps this library's
    // symbols from binding later loads; a library that is not found leaves a null handle, which
    // every method checks.
    explicit Library(const char* soname) : m_handle(dlopen(soname, RTLD_LAZY | RTLD_LOCAL)) {}
    ~Library()
    {
        if (m_handle)
            dlclose(m_handle);
    }
    // Copies are deleted so that no two objects ever close the same handle.
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;

    template <typename Function>
    Function* function(const char* name) const
    {
        // The caller names the function's type; a symbol the library lacks comes back as null,
        // which callers treat as "does not say".
        return m_handle ? reinterpret_cast<Function*>(dlsym(m_handle, name)) : nullptr;
    }

    // The file the loader took, with symbolic links followed.
    QString file() const
    {
        link_map* map = nullptr;
        // RTLD_DI_LINKMAP yields the loader's entry, whose l_name may be a link such as
        // libalglib.so.3 pointing at libalglib.so.3.19.0.
        if (!m_handle || dlinfo(m_handle, RTLD_DI_LINKMAP, &map) != 0 || !map || !map->l_name)
            return {};
        return QFileInfo(QString::fromLocal8Bit(map->l_name)).canonicalFilePath();
    }

private:
    void* m_handle;
};

QString textOf(const char* text)
{
    // A null pointer gives the same empty version as a library that is missing.
    return text ? QString::fromLatin1(text) : QString();
}

} // namespace

QString lcmsVersionText(int encoded)
{
    // Zero or less is taken as no version at all.
    if (encoded <= 0)
        return {};
    // 2140 gives 2140 / 1000 = 2 and 2140 % 1000 / 10 = 14, so "2.14"; the last digit is dropped.
    return QStringLiteral("%1.%2").arg(encoded / 1000).arg(encoded % 1000 / 10);
}

QString versionOfLibraryFile(const QString& fileName)
{
    // Static, so the pattern is compiled once. "libalglib.so.3.19.0" captures "3.19.0", while
    // "libalglib.so" does not match and gives an empty version.
    static const QRegularExpression version(QStringLiteral("\\.so\\.(\\d+(?:\\.\\d+)*)$"));
    const QRegularExpressionMatch match = version.match(QFileInfo(fileName).fileName());
    return match.hasMatch() ? match.captured(1) : QString();
}

std::vector<LibraryVersion> libraryVersions()
{
    std::vector<LibraryVersion> versions;
    versions.push_back({QStringLiteral("Qt"), QStringLiteral("https://www.qt.io/"), textOf(qVersion())});
    {
        const Library lcms("liblcms2.so.2");
        // The block ends right after the push, so the library is closed before the next one is
        // opened.
        const auto encoded = lcms.function<int()>("cmsGetEncodedCMMversion");
        versions.push_back({QStringLiteral("Little CMS"), QStringLiteral("https://www.littlecms.com/"),
                            encoded ? lcmsVersionText(encoded()) : QString()});
    }
    {
        const Library freeImage("libfreeimage.so.3");
        const auto version = freeImage.function<const char*()>("FreeImage_GetVersion");
        versions.push_back({QStringLiteral("FreeImage"), QStringLiteral("https://freeimage.sourceforge.io/"),
                            version ? textOf(version()) : QString()});
    }
    {
        // ALGLIB has no function that says its version; its file does.
        const Library alglib(RAMPELLO_ALGLIB_FILE);
        // An empty file() from a failed open also gives an empty version.
        versions.push_back(
            {QStringLiteral("ALGLIB"), QStringLiteral("https://www.alglib.net/"), versionOfLibraryFile(alglib.file())});
    }
    {
        const Library zlib("libz.so.1");
        const auto version = zlib.function<const char*()>("zlibVersion");
        versions.push_back(
            {QStringLiteral("zlib"), QStringLiteral("https://zlib.net/"), version ? textOf(version()) : QString()});
    }
    return versions;
}

} // namespace rampello
