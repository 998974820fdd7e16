/*
 * Keeps a copy of the screen area under a layered window and flattens rendered images over it. It
 * does so only where ntdll exports wine_get_version.
 */
#include "uikit/LayeredBackdrop.h"

namespace uikit {

bool CLayeredBackdrop::Needed() {
    // Checked once and cached.
    static const bool needed = ::GetProcAddress(::GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;
    return needed;
}

void CLayeredBackdrop::Take(int x, int y, int width, int height) {
    // No copy is taken when not needed or when the buffer cannot be made.
    if (!Needed() || !m_screen.Create(width, height)) return;
    HDC screen = ::GetDC(nullptr);
    ::BitBlt(m_screen.Dc(), 0, 0, width, height, screen, x, y, SRCCOPY);
    ::ReleaseDC(nullptr, screen);
}

void CLayeredBackdrop::Apply(const PixelView& image) const {
    if (IsTaken()) FlattenOver(image, m_screen.View());
}

}  // namespace uikit
