#pragma once
// The colour-management module of one correction tool, without its windows: which profiles the
// monitor's settings name, whether they can serve, the colour table of the grey levels, and the
// conversion of a drawn test table. It keeps its opened profiles and built transforms between
// redraws (ProfileCache).

#include "cms/ColourTransforms.h"
#include "cms/ProfileCache.h"
#include "cms/TestTableDrawing.h"

#include "CMM.h"

#include <optional>
#include <string>
#include <vector>

namespace rampello {

// Why the module's settings cannot serve, each with its own message.
enum class ProfileSetProblem
{
    None,
    AllTransformsOff, // "Все трансформации отключены"
    Input1NotDefined, // "Входной профиль в трансформации 1 не определён: <path>"
    Output1NotDefined, // "Выходной профиль в трансформации 1 не определён"
    Input2NotDefined, // "Входной профиль в трансформации 2 не определён"
    Output2NotDefined, // "Выходной профиль в трансформации 2 не определён"
};

struct ProfileSetCheck
{
    bool usable = true;
    ProfileSetProblem problem = ProfileSetProblem::None;
    std::string path; // the input path of transformation 1 for its problem
    // The settings switched the module off (UseCMM cleared): the tool unticks and disables its
    // check box.
    bool switchedOff = false;
};

// The profiles of the enabled transforms, ready for the chain.
struct OpenedProfiles
{
    bool opened = true;
    bool switchedOff = false;
    std::vector<ChainStep> steps;
};

// How converting one drawing ended.
enum class PictureConversion
{
    Converted,
    ChainFailed, // the drawing is converted as far as the chain went
    NoBitmap,    // no bitmap could be made of the drawing
};

// The module is switched off for the monitor: UseCMM cleared.
void switchModuleOff(TCMM& cmm);

class ColourModule
{
public:
    // Opens the input (or device-link) and output profiles of each enabled transform: the output
    // is the monitor's system profile when the transform asks for it. A profile that cannot be
    // opened switches the module off.
    OpenedProfiles getProfilesFromFiles(TCMM& cmm, const std::string& systemProfile);

    // Whether the settings can serve, and why not; unusable input or output settings switch the
    // module off. Output profiles named by path are not opened here.
    ProfileSetCheck TestProfilesSet(TCMM& cmm);

    // The colour table of the monitor: the identity while the module is off or its profiles
    // cannot be opened (which switches it off; see `switchedOff`).
    ColorTable GenerateColorTable(TCMM& cmm, const std::string& systemProfile, std::vector<CmsNote>& notes,
                                  bool* switchedOff = nullptr);

    // Converts a drawing in place through the chain. A test table holds a few colours in many
    // pixels: each colour goes through the transforms once, and every pixel of it takes the
    // result, which is the pixel the transforms give it.
    PictureConversion convertPicture(const PixelView& picture, const std::vector<ChainStep>& steps,
                                     std::vector<CmsNote>& notes);

    ProfileCache& cache() { return m_cache; }

private:
    ProfileCache m_cache;
};

} // namespace rampello
