/*
 * Keeps the committed shapes in drawing order plus at most one shape in progress, m_pDrawing.
 * Begin builds a shape of the current tool with that tool's width, style and colours; Move drags
 * and previews it, and Finish renders and commits it. Text instead opens an edit box and is
 * committed on the next text click or by CommitText. Commit raises a full-redraw flag that
 * TakeFullRedraw hands out once, and Draw paints the committed shapes, then the one in progress,
 * at an origin.
 */
#include "CAnnotationList.h"

#include <cmath>

#include "CShotTool_01_DrawArrow.h"
#include "CShotTool_02_DrawRectangle.h"
#include "CShotTool_03_DrawEllipse.h"
#include "CShotTool_04_DrawLine.h"
#include "CShotTool_05_DrawCurve.h"
#include "CShotTool_06_Mosaic.h"
#include "uikit/UiScale.h"

namespace annotate {

namespace {

// The face name given to every text shape.
const std::u16string kTextFace = u"\u5FAE\u8F6F\u96C5\u9ED1";

}  // namespace

CAnnotationList::CAnnotationList(const CShotToolSet& tools, const PixelView& screen)
    : m_tools(tools), m_screen(screen) {}

void CAnnotationList::SetTextHandlers(ITextEditHost* host, const ITextRasteriser* glyphs) {
    m_pEditHost = host;
    m_pGlyphs = glyphs;
}

// Null for the text tool and unknown tools, so Begin ignores them.
std::unique_ptr<CShotTool_Image> CAnnotationList::MakeShape(ShotToolType tool, const Region& selection) const {
    switch (tool) {
        case kToolRectangle: return std::make_unique<CShotTool_02_DrawRectangle>(selection);
        case kToolEllipse: return std::make_unique<CShotTool_03_DrawEllipse>(selection);
        case kToolArrow: return std::make_unique<CShotTool_01_DrawArrow>(selection);
        case kToolLine: return std::make_unique<CShotTool_04_DrawLine>(selection);
        case kToolCurve: return std::make_unique<CShotTool_05_DrawCurve>(selection);
        case kToolMosaic: return std::make_unique<CShotTool_06_Mosaic>(selection, m_screen);
        default: return nullptr;
    }
}

void CAnnotationList::Begin(Point p, int tool, const Region& selection) {
    if (tool == kToolText) {
        BeginText(p, selection);
        return;
    }
    // A shape already in progress blocks a new one.
    if (m_pDrawing) return;
    std::unique_ptr<CShotTool_Image> shape = MakeShape(static_cast<ShotToolType>(tool), selection);
    if (!shape) return;
    const ShotToolType type = static_cast<ShotToolType>(tool);
    shape->SetWidth(m_tools.Width(type));
    shape->SetStyle(m_tools.Style(type));
    shape->SetColours(m_tools.Colours(type).colour, m_tools.Colours(type).second);
    // A line's start snaps to the ends of committed lines.
    shape->SetStart(type == kToolLine ? SnapToLines(p) : p);
    m_pDrawing = std::move(shape);
}

void CAnnotationList::BeginText(Point p, const Region& selection) {
    // Clicking with the text tool while a text is open commits it instead of starting another.
    if (OpenText()) {
        CommitText();  // a second click ends the text
        return;
    }
    if (m_pDrawing) return;
    const double scale = m_tools.Scale();
    // Padding values are scaled by the tool set's scale.
    auto text = std::make_unique<CShotTool_AddText>(selection, p, m_tools.Colours(kToolText),
                                                    TextFont{kTextFace, m_tools.TextHeight()},
                                                    uikit::UiScale::Round(6, scale), uikit::UiScale::Round(20, scale));
    text->Open();
    // The edit box appears only when the text opened and a host is set.
    if (text->IsOpen() && m_pEditHost) m_pEditHost->OpenEditBox(*text, *text->EditBox());
    m_pDrawing = std::move(text);
}

bool CAnnotationList::Move(Point p) {
    // False when nothing is in progress or the drag is refused; the preview renders only once the
    // shape has moved.
    if (!m_pDrawing || !m_pDrawing->DragTo(p)) return false;
    if (m_pDrawing->HasMoved()) m_pDrawing->Render(true);
    return true;
}

void CAnnotationList::Finish(Point p) {
    // The cast filters out text, which stays in m_pDrawing past the release.
    auto* shape = dynamic_cast<CShotTool_Image*>(m_pDrawing.get());
    if (!shape) return;  // nothing drawn, or text that stays open
    shape->DragTo(shape->Kind() == kToolLine ? SnapToLines(p) : p);
    // A curve that never moved is not rendered, but still goes to Commit, which drops it when
    // empty.
    if (shape->Kind() != kToolCurve || shape->HasMoved()) shape->Render(false);
    Commit(std::move(m_pDrawing));
}

CShotTool_AddText* CAnnotationList::OpenText() { return dynamic_cast<CShotTool_AddText*>(m_pDrawing.get()); }

void CAnnotationList::CommitText() {
    CShotTool_AddText* text = OpenText();
    if (!text) return;
    // The text comes from the edit box only when it is open and a host exists; the glyph
    // rasteriser may be null.
    if (text->IsOpen() && m_pEditHost) text->SetText(m_pEditHost->CloseEditBox());
    text->Commit(m_pGlyphs);
    Commit(std::move(m_pDrawing));
}

// The flag is raised even when an empty shape is dropped, so its preview gets cleared.
void CAnnotationList::Commit(std::unique_ptr<CShotTool_Basic> shape) {
    m_bFullRedraw = true;
    if (!shape->IsEmpty()) m_shapes.push_back(std::move(shape));
}

bool CAnnotationList::TakeFullRedraw() {
    const bool full = m_bFullRedraw;
    m_bFullRedraw = false;
    return full;
}

void CAnnotationList::Undo() {
    if (m_shapes.empty()) return;
    m_shapes.pop_back();
    m_bFullRedraw = true;
}

void CAnnotationList::Draw(const PixelView& target, Point origin) const {
    for (const auto& shape : m_shapes) shape->DrawAt(target, origin.x, origin.y);
    if (m_pDrawing) m_pDrawing->DrawAt(target, origin.x, origin.y);
}

// The first committed line in order wins, its start checked before its end; e.g. with a reach of
// 5, an end at (100,100) and p at (103,104) lie exactly 5 apart, which is not less than reach, so
// p is kept.
Point CAnnotationList::SnapToLines(Point p) const {
    const int reach = uikit::UiScale::Round(5, m_tools.Scale());
    for (const auto& shape : m_shapes) {
        const auto* line = dynamic_cast<const CShotTool_Image*>(shape.get());
        if (!line || line->Kind() != kToolLine) continue;
        for (const Point end : {line->Start(), line->GetEndPoint()})
            if (std::hypot(end.x - p.x, end.y - p.y) < reach) return end;
    }
    return p;
}

}  // namespace annotate
