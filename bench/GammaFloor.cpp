// The floor for loading a LUT: open the display, set the gamma of the first CRTC of the default
// screen to a fixed curve, close. What any loader must do at the least; Rampstarter is measured
// against it.
#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>

int main()
{
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return 1;
    XRRScreenResources* resources = XRRGetScreenResourcesCurrent(display, DefaultRootWindow(display));
    if (!resources || resources->ncrtc < 1)
        return 1;
    const int size = XRRGetCrtcGammaSize(display, resources->crtcs[0]);
    XRRCrtcGamma* gamma = XRRAllocGamma(size);
    for (int i = 0; i < size; ++i)
        gamma->red[i] = gamma->green[i] = gamma->blue[i] = static_cast<unsigned short>(i * 200 + 1);
    XRRSetCrtcGamma(display, resources->crtcs[0], gamma);
    XRRFreeGamma(gamma);
    XRRFreeScreenResources(resources);
    XCloseDisplay(display);
    return 0;
}
