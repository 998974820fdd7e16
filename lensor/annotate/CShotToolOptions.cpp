/*
 * Holds one tool's size, colour and style indices. Load takes them from the settings, and Release
 * on the tool's option panel changes one index and writes it back. A key left empty in ToolKeys
 * means the tool has no such choice, so its panel is built without that row.
 */
#include "CShotToolOptions.h"

#include "Palette.h"

namespace annotate {

namespace {

// Falls back to 0 when the tool has no key, and also when the stored number lies outside
// 0..count-1. For example, a size stored as 5 with count 3 becomes 0.
int Loaded(const CShotSettings& settings, const std::string& key, int count) {
    if (key.empty()) return 0;
    const int value = settings.Lookup(key, 0);
    return value >= 0 && value < count ? value : 0;
}

}  // namespace

CShotToolOptions::CShotToolOptions(int baseId, ToolKeys keys)
    : m_keys(std::move(keys)), m_panel(baseId, !m_keys.colour.empty(), !m_keys.style.empty()) {}

void CShotToolOptions::Load(const CShotSettings& settings) {
    m_nSize = Loaded(settings, m_keys.size, 3);
    m_nColour = Loaded(settings, m_keys.colour, kPaletteSize);
    m_nStyle = Loaded(settings, m_keys.style, 2);
}

bool CShotToolOptions::Release(Point p, CShotSettings& settings) {
    const OptionItem* chosen = m_panel.Release(p);
    if (!chosen) return false;
    // Marked before the switch, so the panel repaints the row of the chosen item's kind.
    m_panel.MarkChanged(chosen->kind);
    switch (chosen->kind) {
        case OptionKind::Size:
            m_nSize = chosen->value;
            // Stored at once, so the choice lasts even if the overlay closes without saving
            // anything.
            settings.Store(m_keys.size, m_nSize);
            break;
        case OptionKind::Colour:
            m_nColour = chosen->value;
            settings.Store(m_keys.colour, m_nColour);
            break;
        case OptionKind::Style:
            m_nStyle = chosen->value;
            settings.Store(m_keys.style, m_nStyle);
            break;
    }
    return true;
}

}  // namespace annotate
