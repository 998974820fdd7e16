#pragma once
// Wine draws the translucent pixels of a layered window over black instead
// of over what lies behind the window, so soft shadows turn into black
// frames. Where that happens, a window takes a copy of the screen behind it
// before it shows and blends its translucent pixels over that copy; fully
// transparent pixels stay holes. Elsewhere this does nothing.

#include "uikit/DibImage.h"
#include "uikit/Pixels.h"

namespace uikit {

class CLayeredBackdrop {
public:
    // Whether translucent pixels need a backdrop on this system.
    static bool Needed();

    // Copies the screen rectangle (while the window is not shown there).
    void Take(int x, int y, int width, int height);
    void Release() { m_screen.Release(); }
    bool IsTaken() const { return !m_screen.IsEmpty(); }
    // Blends the image's translucent pixels over the copy.
    void Apply(const PixelView& image) const;

private:
    CDibImage m_screen;
};

}  // namespace uikit
