#pragma once
// The colour-management settings of one monitor: two chained colour transforms of test tables
// and test pictures. The initial values are those a monitor gets when the settings file holds
// nothing for it; the module window's placement is set by the settings reader.

#include "TestTable.h"
#include "WindowPlacement.h"

#include <cstdint>
#include <string>

namespace rampello {

struct TCMM
{
    bool UseCMM = false; // the module is on for this monitor
    bool UseTransform1 = true;
    bool UseTransform2 = false;
    std::string inProfileFilename1; // input (or device-link) profile of transform 1
    std::string outProfileFilename1;
    bool inProfileFilename2FromOut = false; // transform 2 takes transform 1's output profile as input
    std::string inProfileFilename2;
    std::string outProfileFilename2;
    uint32_t transformFlags1 = 256; // colour-engine flags
    uint32_t transformFlags2 = 256;
    uint32_t renderingMode1 = 0; // rendering intent codes
    uint32_t renderingMode2 = 0;
    double adaptationState1 = 0;
    double adaptationState2 = 0;
    uint32_t deviceClassInFlags1 = 2; // profile-class filter of each profile list, one bit
    uint32_t deviceClassInFlags2 = 2;
    uint32_t deviceClassOutFlags1 = 2;
    uint32_t deviceClassOutFlags2 = 2;
    bool deviceClassInAll1 = false; // the class filter shows everything
    bool deviceClassInAll2 = false;
    bool deviceClassOutAll1 = false;
    bool deviceClassOutAll2 = false;
    int32_t colorSpaceInIndex1 = 5; // index in the colour-space signature list; 5 is RGB
    int32_t colorSpaceInIndex2 = 5;
    int32_t colorSpaceOutIndex1 = 5;
    int32_t colorSpaceOutIndex2 = 5;
    bool colorSpaceInAll1 = false; // the colour-space filter shows everything
    bool colorSpaceInAll2 = false;
    bool colorSpaceOutAll1 = false;
    bool colorSpaceOutAll2 = false;
    bool systemProfile1 = true; // the transform's output uses the system's profile of the monitor
    bool systemProfile2 = true;
    bool priorInnerProfile1 = true; // a picture's embedded profile replaces the input profile
    bool priorInnerProfile2 = true;
    WindowPlacement WinPlace; // the module window

    bool operator==(const TCMM&) const = default;
};

} // namespace rampello
