/*
 * Holds the window-free part of the result list. Sizes are scaled once from their scale-1
 * defaults. Rows are collected until the last one, which fixes the summary and the widget's row
 * count. Rectangles for header, rows, marks and summary come from the metrics and the widget's
 * slot rectangles. PlaceListBeside picks the screen position from the owner's rectangle alone.
 */
#include "MathOcrList.h"

#include <cstdio>


namespace quickcalc {

using uikit::UiPoint;
using uikit::UiRect;
using uikit::UiSize;

ListMetrics ListMetrics::At(const std::function<int(int)>& scaled) {
    ListMetrics m;
    // All ten fields go through scaled, so a new field has to be added here too.
    for (int* size : {&m.nWidth, &m.nHeader, &m.nRow, &m.nNumberColumn, &m.nMarkColumn, &m.nBarRoom,
                      &m.nBarWidth, &m.nMinThumb, &m.nCloseButton, &m.nMark})
        *size = scaled(*size);
    return m;
}

namespace {

std::u16string Ascii(const std::string& text) { return std::u16string(text.begin(), text.end()); }

}  // namespace

std::u16string SummaryText(int rows, int right) {
    // No rows gives 0 instead of a division by zero; 8 rows with 6 right gives 75.00.
    const double accuracy = rows > 0 ? static_cast<double>(right) / rows * 100 : 0.0;
    char percent[32];
    std::snprintf(percent, sizeof percent, "%.2f%%", accuracy);
    return u"批改 " + Ascii(std::to_string(rows)) + u" 题，" + Ascii(std::to_string(rows - right)) + u" 题错误，正确率 " +
           Ascii(percent);
}

CMathOcrList::CMathOcrList(const ListMetrics& metrics) : m_metrics(metrics) {
    m_list.Layout(m_metrics.nHeader, m_metrics.nWidth, m_metrics.nRow, m_metrics.nBarWidth, m_metrics.nMinThumb);
}

void CMathOcrList::AddRow(const std::u16string& text, bool right, bool last) {
    ListRow row;
    row.strNumber = Ascii(std::to_string(m_rows.size() + 1));
    row.strText = text;
    row.bRight = right;
    m_rows.push_back(std::move(row));
    // Each call with last set recounts every stored row.
    if (!last) return;
    int rightRows = 0;
    for (const ListRow& r : m_rows) rightRows += r.bRight ? 1 : 0;
    m_strSummary = SummaryText(static_cast<int>(m_rows.size()), rightRows);
    m_list.SetCount(static_cast<int>(m_rows.size()));
    m_list.SelectAndReveal(0);  // start at the top
}

const ListRow* CMathOcrList::RowInSlot(int slot) const {
    const int index = m_list.FirstVisible() + slot;
    if (slot < 0 || slot >= kVisibleRows || index >= m_list.Count()) return nullptr;
    return &m_rows[index];
}

UiSize CMathOcrList::Size() const {
    // Header, eight row slots and the summary row: 45 + 9 × 41 = 414 pixels high at scale 1.
    return {m_metrics.nWidth, m_metrics.nHeader + (kVisibleRows + 1) * m_metrics.nRow};
}

UiRect CMathOcrList::CloseRect() const {
    // Centred vertically in the header and flush right: at scale 1 top is 6 and left 327.
    const int top = (m_metrics.nHeader - m_metrics.nCloseButton) / 2;
    const int left = m_metrics.nWidth - m_metrics.nCloseButton;
    return {left, top, left + m_metrics.nCloseButton, top + m_metrics.nCloseButton};
}

UiRect CMathOcrList::SummaryRect() const {
    const int top = m_metrics.nHeader + kVisibleRows * m_metrics.nRow;
    return {0, top, m_metrics.nWidth, top + m_metrics.nRow};
}

UiRect CMathOcrList::NumberRect(int slot) const {
    const UiRect& row = m_list.Slots()[slot].full;
    return {0, row.top, m_metrics.nNumberColumn, row.bottom};
}

UiRect CMathOcrList::TextRect(int slot) const {
    const UiRect& row = m_list.Slots()[slot].full;
    // At scale 1 without scrolling this spans 60 to 309; scrolling moves the right edge 16 further
    // left.
    return {m_metrics.nNumberColumn, row.top, TextRight() - m_metrics.nMarkColumn, row.bottom};
}

UiRect CMathOcrList::MarkRect(int slot) const {
    const UiRect& row = m_list.Slots()[slot].full;
    const int left = TextRight() - m_metrics.nMarkColumn + (m_metrics.nMarkColumn - m_metrics.nMark) / 2;
    const int top = row.top + (row.Height() - m_metrics.nMark) / 2;
    return {left, top, left + m_metrics.nMark, top + m_metrics.nMark};
}

UiPoint PlaceListBeside(const UiRect& owner, int shadow, UiSize screen, UiSize list) {
    const UiRect o{owner.left - shadow, owner.top - shadow, owner.right + shadow, owner.bottom + shadow};
    // Centred on the shadowed owner; if that starts above the screen, it aligns with the owner's
    // top edge, and if it runs past the bottom, with the owner's bottom edge.
    int centredY = o.top + (o.Height() - list.height) / 2;
    if (centredY < 0) centredY = owner.top;
    else if (centredY + list.height > screen.height) centredY = owner.bottom - list.height;
    // Owner {100,100,500,400}, shadow 10, screen 1920×1080, list 360×414: o is {90,90,510,410},
    // centredY is 43 and 510 + 360 = 870 fits, so the list goes to (510, 43).
    if (o.right + list.width <= screen.width) return {o.right, centredY};
    if (o.left >= list.width) return {o.left - list.width, centredY};
    int x = o.left + (o.Width() - list.width) / 2;
    if (x + list.width > screen.width) x = screen.width - list.width;
    if (x < 0) x = owner.left;
    if (o.bottom + list.height <= screen.height) return {x, o.bottom};
    if (o.top >= list.height) return {x, o.top - list.height};
    return {x, centredY};
}

}  // namespace quickcalc
