#pragma once
// The quick-calculation result list without its window: the graded rows,
// the summary under them, the geometry of header, rows and marks, and the
// scrolling list widget that keeps the selection and the hover.

#include <functional>
#include <string>
#include <vector>

#include "uikit/Geometry.h"
#include "uikit/VoListUI.h"

namespace quickcalc {

// Sizes at the display scale; the defaults are scale 1.
struct ListMetrics {
    int nWidth = 360;
    int nHeader = 45;
    int nRow = 41;           // also the summary's height
    int nNumberColumn = 60;
    int nMarkColumn = 51;
    int nBarRoom = 16;       // the text column gives this up to the scroll bar
    int nBarWidth = 10;
    int nMinThumb = 19;
    int nCloseButton = 33;
    int nMark = 21;

    // scaled(n): a base size at the display scale, with its parity rules.
    static ListMetrics At(const std::function<int(int)>& scaled);
};

struct ListRow {
    std::u16string strNumber;  // 1-based position
    std::u16string strText;
    bool bRight = false;
};

// "批改 N 题，M 题错误，正确率 P%"; no rows gives an accuracy of 0.00.
std::u16string SummaryText(int rows, int right);

class CMathOcrList {
public:
    static constexpr int kVisibleRows = 8;

    explicit CMathOcrList(const ListMetrics& metrics = ListMetrics());

    // Rows stay out of the widget until the last one arrives, so that the
    // list never shows a partial grading.
    void AddRow(const std::u16string& text, bool right, bool last);

    const std::vector<ListRow>& Rows() const { return m_rows; }
    const std::u16string& Summary() const { return m_strSummary; }
    uikit::VoListUI& List() { return m_list; }
    const uikit::VoListUI& List() const { return m_list; }
    // The row shown in a visible slot, or null when the slot is empty.
    const ListRow* RowInSlot(int slot) const;

    uikit::UiSize Size() const;
    uikit::UiRect HeaderRect() const { return {0, 0, m_metrics.nWidth, m_metrics.nHeader}; }
    uikit::UiRect CloseRect() const;
    uikit::UiRect SummaryRect() const;
    uikit::UiRect NumberRect(int slot) const;
    uikit::UiRect TextRect(int slot) const;  // without the mark column
    uikit::UiRect MarkRect(int slot) const;  // the mark's own square, centred in its column
    bool Scrolls() const { return m_list.Count() > kVisibleRows; }

private:
    int TextRight() const { return m_metrics.nWidth - (Scrolls() ? m_metrics.nBarRoom : 0); }

    ListMetrics m_metrics;
    std::vector<ListRow> m_rows;
    std::u16string m_strSummary;
    uikit::VoListUI m_list;
};

// Where the list goes beside its owner (window rectangle, screen
// coordinates) widened by the owner's shadow: right, else left, else below,
// else above, else over it; always whole on a screen of the given size when
// the owner is.
uikit::UiPoint PlaceListBeside(const uikit::UiRect& owner, int shadow, uikit::UiSize screen, uikit::UiSize list);

}  // namespace quickcalc
