/*
 * Shows a test picture through up to two colour transforms of a TCMM setting. LoadImageCMS builds
 * a key from the file stamps of the picture and its profiles, the settings and the on-line flags,
 * and returns false when the key equals the last one. Otherwise it decodes the file again only
 * when the picture's stamp changed. It then opens the input and output profiles of each enabled
 * transform (optionally the picture's embedded profile) and runs the transforms on a copy. The
 * result goes into m_showing: the display bitmap, one item per profile and, when the picture is
 * unmanaged, why. A profile that fails to open switches the module off.
 */
#include "cms/TestPicture.h"

#include "cms/ColourModule.h"
#include "cms/ProfileCache.h"
#include "cms/ProfileFolders.h"

#include <system_error>
#include <utility>

namespace rampello {

// A missing path, an empty path or a non-regular file gives the default stamp with exists false,
// so a file that appears, vanishes or changes alters the key. Errors go into error_code and
// nothing throws.
FileStamp fileStamp(const std::string& path)
{
    FileStamp stamp;
    std::error_code error;
    if (path.empty() || !std::filesystem::is_regular_file(path, error))
        return stamp;
    // When the time cannot be read, the size is skipped and exists stays false.
    stamp.modified = std::filesystem::last_write_time(path, error);
    if (!error)
        stamp.size = std::filesystem::file_size(path, error);
    stamp.exists = !error;
    return stamp;
}

// For example, FIT_RGB16 gives 16, the float types and FIT_UINT32 give 32, and FIT_BITMAP of any
// depth gives 8.
int bitsPerChannel(FREE_IMAGE_TYPE type)
{
    switch (type) {
    case FIT_UINT16:
    case FIT_RGB16:
    case FIT_RGBA16:
        return 16;
    case FIT_UINT32:
    case FIT_RGBF:
    case FIT_RGBAF:
        return 32;
    default:
        return 8;
    }
}

// Returns a new owned bitmap of a kind that can be displayed. 24-bit, 32-bit and 8-bit grey
// bitmaps are cloned, other standard bitmaps become 32-bit, 16-bit grey passes through RGB16 to
// 24-bit, float colour is tone-mapped, and other types become standard types. The result is null
// when there are no pixels or a conversion fails.
FreeImageBitmap toDisplayBitmap(FIBITMAP* bitmap)
{
    if (!bitmap || !FreeImage_HasPixels(bitmap))
        return nullptr;
    switch (FreeImage_GetImageType(bitmap)) {
    case FIT_BITMAP:
        if (FreeImage_GetBPP(bitmap) == 24 || FreeImage_GetBPP(bitmap) == 32 || isGrey8(bitmap))
            return FreeImageBitmap(FreeImage_Clone(bitmap));
        return FreeImageBitmap(FreeImage_ConvertTo32Bits(bitmap));
    case FIT_UINT16: {
        const FreeImageBitmap rgb(FreeImage_ConvertToType(bitmap, FIT_RGB16, TRUE));
        return rgb ? FreeImageBitmap(FreeImage_ConvertTo24Bits(rgb.get())) : nullptr;
    }
    case FIT_RGB16:
        return FreeImageBitmap(FreeImage_ConvertTo24Bits(bitmap));
    case FIT_RGBA16:
        return FreeImageBitmap(FreeImage_ConvertTo32Bits(bitmap));
    case FIT_RGBF:
    case FIT_RGBAF:
        return FreeImageBitmap(FreeImage_ToneMapping(bitmap, FITMO_DRAGO03));
    default:
        return FreeImageBitmap(FreeImage_ConvertToStandardType(bitmap, TRUE));
    }
}

TestPicture::TestPicture(std::string path)
    : m_path(std::move(path))
{
}

TestPicture::~TestPicture() = default;

TestPicture::Key TestPicture::keyOf(const TCMM& cmm, const std::string& systemProfile, uint32_t onLineFlags) const
{
    Key key;
    key.picture = fileStamp(m_path);
    key.cmm = cmm;
    key.systemProfile = systemProfile;
    key.profiles = {fileStamp(cmm.inProfileFilename1), fileStamp(cmm.outProfileFilename1),
                    fileStamp(cmm.inProfileFilename2), fileStamp(cmm.outProfileFilename2),
                    fileStamp(systemProfile)};
    key.onLineFlags = onLineFlags;
    return key;
}

// Resets every state derived from the old decode, so that the next OpenInnerProfile looks for the
// embedded profile again. The stamp is recorded even when loading fails. The format is taken from
// the file's content first and only then from its extension.
void TestPicture::decode(const FileStamp& stamp)
{
    m_decodedStamp = stamp;
    m_original.reset();
    m_inner.reset();
    m_innerLooked = false;
    m_innerSource = InnerProfileSource::None;
    m_pngProblem.reset();
    m_bitsPerChannel = 8;
    FREE_IMAGE_FORMAT format = FreeImage_GetFileType(m_path.c_str(), 0);
    if (format == FIF_UNKNOWN)
        format = FreeImage_GetFIFFromFilename(m_path.c_str());
    if (format == FIF_UNKNOWN || !FreeImage_FIFSupportsReading(format))
        return;
    m_original.reset(FreeImage_Load(format, m_path.c_str(), 0));
    if (m_original && !FreeImage_HasPixels(m_original.get()))
        m_original.reset();
    if (m_original)
        m_bitsPerChannel = bitsPerChannel(FreeImage_GetImageType(m_original.get()));
}

// Looks at most once per decode: first for the profile FreeImage read, then, for ".png" files, for
// the profile readPngProfile finds. A PNG problem other than NoProfile is kept, without its bytes,
// so that done reports it. The returned handle belongs to this object and lasts until the next
// decode.
cmsHPROFILE TestPicture::OpenInnerProfile(InnerProfileSource& source)
{
    if (!m_innerLooked) {
        m_innerLooked = true;
        if (const FIICCPROFILE* icc = m_original ? FreeImage_GetICCProfile(m_original.get()) : nullptr;
            icc && icc->data && icc->size > 0) {
            m_inner.reset(cmsOpenProfileFromMem(icc->data, icc->size));
            if (m_inner)
                m_innerSource = InnerProfileSource::Decoder;
        }
        if (!m_inner && std::filesystem::path(m_path).extension() == ".png") {
            PngProfile png = readPngProfile(m_path);
            if (png.problem == PngProfileProblem::None) {
                m_inner.reset(cmsOpenProfileFromMem(png.profile.data(), cmsUInt32Number(png.profile.size())));
                if (m_inner)
                    m_innerSource = InnerProfileSource::PngChunk;
            } else if (png.problem != PngProfileProblem::NoProfile) {
                png.profile.clear();
                m_pngProblem = std::move(png);
            }
        }
    }
    source = m_innerSource;
    return m_inner.get();
}

// Shows the decoded picture without conversion. conversionFailed is set only when a picture
// existed but could not be made displayable.
void TestPicture::showUnmanaged(PictureUnmanaged why)
{
    m_showing.isUseCMS = false;
    m_showing.items.clear();
    m_showing.unmanaged = why;
    m_showing.picture = toDisplayBitmap(m_original.get());
    m_showing.conversionFailed = m_original && !m_showing.picture;
}

namespace {

// Lets one loop handle transform 1 and transform 2 alike. The references point into cmm and the
// system profile path, so they stay valid only during LoadImageCMS.
struct TransformFields
{
    int number;
    bool enabled;
    const std::string& input;
    const std::string& output;
    bool systemProfile;
    bool priorInner;
    TransformOptions options;
    PictureUnmanaged inputFailed;
    PictureUnmanaged outputFailed;
    PictureUnmanaged transformFailed;
};

std::string fileNameOf(const std::string& path)
{
    return std::filesystem::path(path).filename().string();
}

} // namespace

bool TestPicture::LoadImageCMS(TCMM& cmm, const std::string& systemProfile, ProfileCache& cache,
                               uint32_t onLineFlags)
{
    Key key = keyOf(cmm, systemProfile, onLineFlags);
    if (m_key && *m_key == key)
        return false;
    // Decodes when the picture's stamp changed, and also on a first call that finds no decoded
    // picture.
    if (!(key.picture == m_decodedStamp) || (!m_original && !m_key))
        decode(key.picture);
    m_showing = PictureShowing();
    m_showing.bitsPerChannel = m_bitsPerChannel;

    // The key is taken again after the work because switchModuleOff changes cmm. The PNG problem
    // is moved out so that it is reported with one showing only.
    const auto done = [&] {
        // Switching the module off changed the settings the key was made of.
        m_key = keyOf(cmm, systemProfile, onLineFlags);
        if (m_original) {
            m_showing.width = FreeImage_GetWidth(m_original.get());
            m_showing.height = FreeImage_GetHeight(m_original.get());
        }
        m_showing.pngProblem = std::exchange(m_pngProblem, std::nullopt);
        return true;
    };

    if (!cmm.UseCMM || !m_original) {
        showUnmanaged(PictureUnmanaged::ModuleOff);
        return done();
    }

    const TransformFields transforms[2] = {
        {1, cmm.UseTransform1, cmm.inProfileFilename1, cmm.outProfileFilename1, cmm.systemProfile1,
         cmm.priorInnerProfile1, {cmm.renderingMode1, cmm.transformFlags1 | onLineFlags, cmm.adaptationState1},
         PictureUnmanaged::Input1, PictureUnmanaged::Output1, PictureUnmanaged::Transform1},
        {2, cmm.UseTransform2, cmm.inProfileFilename2, cmm.outProfileFilename2, cmm.systemProfile2,
         cmm.priorInnerProfile2, {cmm.renderingMode2, cmm.transformFlags2 | onLineFlags, cmm.adaptationState2},
         PictureUnmanaged::Input2, PictureUnmanaged::Output2, PictureUnmanaged::Transform2},
    };
    struct Step
    {
        const TransformFields* fields;
        cmsHPROFILE input;
        cmsHPROFILE output;
        bool inner;
        std::size_t inputItem;
        std::optional<std::size_t> outputItem;
    };
    std::vector<Step> steps;
    std::optional<PictureUnmanaged> failure;
    // Transform 1 runs before transform 2. The first profile that fails to open stops the loop.
    for (const TransformFields& fields : transforms) {
        if (!fields.enabled || failure)
            continue;
        Step step{&fields, nullptr, nullptr, false, 0, std::nullopt};
        PictureProfileItem input{PictureProfileItem::Kind::Input, fields.number, {}, {}, {}, {}};
        // With priorInner set, the picture's embedded profile is tried first, and the profile file
        // is opened through the cache only when there is no embedded profile.
        if (fields.priorInner) {
            InnerProfileSource source = InnerProfileSource::None;
            step.input = OpenInnerProfile(source);
            step.inner = step.input != nullptr;
            input.inner = step.inner ? source : InnerProfileSource::None;
        }
        if (!step.input) {
            step.input = cache.open(fields.input);
            input.fileName = fileNameOf(fields.input);
        }
        if (!step.input) {
            failure = fields.inputFailed;
            break;
        }
        input.description = profileDescription(step.input, "en", "US");
        step.inputItem = m_showing.items.size();
        m_showing.items.push_back(input);
        // A device link holds both colour spaces, so no output profile is opened. The LinkOutput
        // item stands in its place in the list.
        if (cmsGetDeviceClass(step.input) == cmsSigLinkClass) {
            m_showing.items.push_back({PictureProfileItem::Kind::LinkOutput, fields.number, {}, {}, {}, {}});
        } else {
            // With the system-profile flag set, the monitor's system profile replaces the
            // transform's output file.
            const std::string& outputPath = fields.systemProfile ? systemProfile : fields.output;
            step.output = cache.open(outputPath);
            if (!step.output) {
                failure = fields.outputFailed;
                break;
            }
            step.outputItem = m_showing.items.size();
            m_showing.items.push_back({PictureProfileItem::Kind::Output, fields.number,
                                       profileDescription(step.output, "en", "US"), fileNameOf(outputPath),
                                       {}, {}});
        }
        steps.push_back(step);
    }
    // A profile that cannot be opened switches the whole module off, and the reason is recorded. A
    // failed transform below leaves the module on.
    if (failure) {
        switchModuleOff(cmm);
        m_showing.switchedOff = true;
        showUnmanaged(*failure);
        return done();
    }
    if (steps.empty()) {
        showUnmanaged(PictureUnmanaged::NoTransformEnabled);
        return done();
    }
    // Works on a copy, so the decoded original stays available for an unmanaged display and for
    // later calls.
    FreeImageBitmap bitmap(FreeImage_Clone(m_original.get()));
    // A colour picture with a palette or fewer bits has no pixel format of the engine; as 24-bit
    // colour it has, and shows the same.
    if (bitmap && FreeImage_GetImageType(bitmap.get()) == FIT_BITMAP && FreeImage_GetBPP(bitmap.get()) < 24 &&
        !isGrey8(bitmap.get()))
        bitmap.reset(FreeImage_ConvertTo24Bits(bitmap.get()));
    for (const Step& step : steps) {
        // Records the depth before each step and after it, so the items show how each transform
        // changed the bits per pixel.
        m_showing.items[step.inputItem].bitsPerPixel = FreeImage_GetBPP(bitmap.get());
        // The picture's own profile lives only as long as this picture: its transforms are built
        // here and not kept in the shared cache, which knows profiles by their address.
        const bool ran = bitmap && transformBitmap(bitmap, step.input, step.output, step.fields->options,
                                                   step.inner ? nullptr : &cache, m_showing.notes);
        if (!ran) {
            showUnmanaged(step.fields->transformFailed);
            return done();
        }
        if (step.outputItem)
            m_showing.items[*step.outputItem].bitsPerPixel = FreeImage_GetBPP(bitmap.get());
    }
    m_showing.isUseCMS = true;
    m_showing.picture = toDisplayBitmap(bitmap.get());
    // When the converted bitmap cannot be made displayable, the picture is shown unmanaged as
    // ModuleOff. showUnmanaged clears isUseCMS again, and conversionFailed marks the case.
    if (!m_showing.picture) {
        showUnmanaged(PictureUnmanaged::ModuleOff);
        m_showing.conversionFailed = true;
    }
    return done();
}

} // namespace rampello
