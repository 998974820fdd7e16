#pragma once
// The seven drawing tools' options, made once per process and shared by
// every overlay: what a new shape of each tool gets (width, style, colours,
// text height) and the settings file they are remembered in.

#include <array>
#include <string>

#include "CShotSettings.h"
#include "CShotToolOptions.h"
#include "CShotTool_Basic.h"
#include "Palette.h"

namespace annotate {

class CShotToolSet {
public:
    // scale: the UI scale; textBaseHeight: the scaled height of the shared
    // font that the text sizes multiply.
    CShotToolSet(double scale, int textBaseHeight);

    // Opens the settings file and takes the stored choices; later calls do
    // nothing, so the file is read once per process.
    void LoadOnce(const std::string& path);

    CShotToolOptions& Options(ShotToolType tool) { return m_tools[tool]; }
    const CShotToolOptions& Options(ShotToolType tool) const { return m_tools[tool]; }
    // Ends a press on the tool's panel, storing a chosen item.
    bool Release(ShotToolType tool, Point p) { return m_tools[tool].Release(p, m_settings); }

    // The stroke width in pixels; for the mosaic its block size.
    double Width(ShotToolType tool) const;
    int Style(ShotToolType tool) const { return m_tools[tool].Style(); }
    const PaletteEntry& Colours(ShotToolType tool) const { return PaletteAt(m_tools[tool].ColourIndex()); }
    int TextHeight() const;
    double Scale() const { return m_dScale; }
    const CShotSettings& Settings() const { return m_settings; }

private:
    double m_dScale;
    int m_nTextBaseHeight;
    bool m_bLoaded = false;
    CShotSettings m_settings;
    std::array<CShotToolOptions, kToolNone> m_tools;
};

}  // namespace annotate
