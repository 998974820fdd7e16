#pragma once
// One drawing tool's current choices (size or thickness index, palette
// index, style) with their option panel and the settings keys they are
// remembered under.

#include <string>

#include "COptionPanel.h"
#include "CShotSettings.h"

namespace annotate {

struct ToolKeys {
    std::string size;
    std::string colour;  // empty when the tool has no colour choice
    std::string style;   // empty when the tool has no style choice
};

class CShotToolOptions {
public:
    CShotToolOptions(int baseId, ToolKeys keys);

    // Takes the stored choices that lie in range; others stay at 0.
    void Load(const CShotSettings& settings);
    // Ends a press on the panel: a chosen item becomes the current choice
    // and is stored at once. True when something was chosen.
    bool Release(Point p, CShotSettings& settings);

    int SizeIndex() const { return m_nSize; }
    int ColourIndex() const { return m_nColour; }
    int Style() const { return m_nStyle; }
    COptionPanel& Panel() { return m_panel; }
    const COptionPanel& Panel() const { return m_panel; }

private:
    ToolKeys m_keys;
    int m_nSize = 0;
    int m_nColour = 0;
    int m_nStyle = 0;
    COptionPanel m_panel;
};

}  // namespace annotate
