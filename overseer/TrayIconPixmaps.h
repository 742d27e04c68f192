#pragma once
// The tray icon's renders as the status notifier item hands them over: ARGB32 in network byte
// order (alpha, red, green, blue per pixel, not premultiplied). Made from the PNG renders in
// resources/icons at build time (TrayIconSource.cpp), so the program reads no image at run time.

#include <span>

struct TrayIconRender
{
    int side; // square, side × side pixels
    const unsigned char* argb;
};

extern const std::span<const TrayIconRender> kWatchingIconRenders; // MAINICON
extern const std::span<const TrayIconRender> kPausedIconRenders;   // MAINICONSTOP
