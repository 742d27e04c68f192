#pragma once
// One external test picture as its viewer shows it: decoded once, passed through the monitor's
// colour-management settings with the picture's embedded profile or the configured one, and
// brought to 8 bits per channel for the screen. The decoded picture, its embedded profile and the
// result are kept: a test-table redraw (every point step) asks again, and the picture is decoded
// again only when its file changes, transformed again only when the settings, the picture or a
// profile file changed.

#include "CMM.h"
#include "cms/ColourTransforms.h"
#include "cms/PngProfile.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace rampello {

class ProfileCache;

// What a file is at one moment; a change of time or size is a new file.
struct FileStamp
{
    bool exists = false;
    std::filesystem::file_time_type modified{};
    std::uintmax_t size = 0;

    bool operator==(const FileStamp&) const = default;
};
FileStamp fileStamp(const std::string& path);

// Where an input profile came from when it is the picture's own.
enum class InnerProfileSource
{
    None,
    Decoder, // the image decoder reported it: "Встроенный"
    PngChunk, // read from the PNG's "iCCP" chunk by ourselves: "Встроенный*"
};

// One item of the viewer's profile list while the picture is colour-managed.
struct PictureProfileItem
{
    enum class Kind
    {
        Input,      // "Вх(N): description (file or mark)"
        Output,     // "Вых(N): description (file)"
        LinkOutput, // "Вых(N): То же (профиль связи с устройством)"
    };
    Kind kind = Kind::Input;
    int transform = 1;
    std::string description;
    std::string fileName; // empty for the picture's own profile
    InnerProfileSource inner = InnerProfileSource::None;
    std::optional<unsigned> bitsPerPixel; // ", 48 bpp"

    bool operator==(const PictureProfileItem&) const = default;
};

// Why the picture is shown without colour management (the text after "Профиль не используется").
enum class PictureUnmanaged
{
    ModuleOff,          // nothing follows
    Input1,             // "Ошибка: вх. профиль трансф. 1"
    Output1,            // "Ошибка: вых. профиль трансф. 1"
    Input2,             // "Ошибка: вх. профиль трансф. 2"
    Output2,            // "Ошибка: вых. профиль трансф. 2"
    Transform1,         // "Ошибка трансформации 1"
    Transform2,         // "Ошибка трансформации 2"
    NoTransformEnabled, // "Ни одна трансформация не включена"
};

struct PictureShowing
{
    // The picture for the screen: 8 bits per channel (FIT_BITMAP), null when the file could not
    // be decoded.
    FreeImageBitmap picture;
    unsigned width = 0;
    unsigned height = 0;
    int bitsPerChannel = 8; // of the file: 8, 16 or 32
    bool isUseCMS = false;
    std::vector<PictureProfileItem> items; // while isUseCMS
    PictureUnmanaged unmanaged = PictureUnmanaged::ModuleOff;
    // The settings switched the module off (a profile could not be opened).
    bool switchedOff = false;
    // The picture could not be brought to 8 bits per channel.
    bool conversionFailed = false;
    // Reading the PNG's own profile failed; shown once per decoded picture.
    std::optional<PngProfile> pngProblem;
    std::vector<CmsNote> notes;
};

class TestPicture
{
public:
    explicit TestPicture(std::string path);
    ~TestPicture();
    TestPicture(const TestPicture&) = delete;
    TestPicture& operator=(const TestPicture&) = delete;

    const std::string& path() const { return m_path; }

    // Shows the picture through the monitor's settings (`systemProfile` is the monitor's own
    // profile): true when `showing()` changed, false when everything it depends on is as it was.
    // A profile that cannot be opened switches the module off in `cmm`.
    bool LoadImageCMS(TCMM& cmm, const std::string& systemProfile, ProfileCache& cache, uint32_t onLineFlags = 0);

    const PictureShowing& showing() const { return m_showing; }

private:
    struct Key
    {
        FileStamp picture;
        TCMM cmm;
        std::string systemProfile;
        std::array<FileStamp, 5> profiles;
        uint32_t onLineFlags = 0;

        bool operator==(const Key&) const = default;
    };
    Key keyOf(const TCMM& cmm, const std::string& systemProfile, uint32_t onLineFlags) const;
    void decode(const FileStamp& stamp);
    cmsHPROFILE OpenInnerProfile(InnerProfileSource& source);
    void showUnmanaged(PictureUnmanaged why);

    std::string m_path;
    std::optional<Key> m_key;
    FileStamp m_decodedStamp;
    FreeImageBitmap m_original;
    int m_bitsPerChannel = 8;
    // The picture's own profile, opened once per decoding and kept with it: transforms built on
    // it are never shared through a cache that knows profiles by their address.
    bool m_innerLooked = false;
    LcmsProfile m_inner;
    InnerProfileSource m_innerSource = InnerProfileSource::None;
    std::optional<PngProfile> m_pngProblem;
    PictureShowing m_showing;
};

// The picture brought to 8 bits per channel for the screen (null when it cannot be).
FreeImageBitmap toDisplayBitmap(FIBITMAP* bitmap);

// The channel depth of a FreeImage image type: 16 for the 16-bit types, 32 for the 32-bit and
// floating-point ones, else 8.
int bitsPerChannel(FREE_IMAGE_TYPE type);

} // namespace rampello
