#pragma once
// The shapes drawn on one capture, in drawing order, and the shape being
// drawn. The overlay forwards presses, moves and releases inside the
// selection; the list makes shapes of the current tool with the tool's
// choices, commits them, undoes the newest and draws them all.

#include <memory>
#include <string>
#include <vector>

#include "Annotations.h"
#include "CShotToolSet.h"
#include "CShotTool_AddText.h"
#include "CShotTool_Image.h"

namespace annotate {

// Told when the text tool's edit box must appear or go: the platform's part.
class ITextEditHost {
public:
    virtual ~ITextEditHost() = default;
    virtual void OpenEditBox(const CShotTool_AddText& text, const Box& box) = 0;
    // Removes the edit box; the text it held.
    virtual std::u16string CloseEditBox() = 0;
};

class CAnnotationList : public capture::IAnnotations {
public:
    // screen: the frozen screen that mosaics sample.
    CAnnotationList(const CShotToolSet& tools, const PixelView& screen);
    // Either may be null: then no edit box is shown, or text is not drawn.
    void SetTextHandlers(ITextEditHost* host, const ITextRasteriser* glyphs);

    bool Empty() const override { return m_shapes.empty(); }
    bool Drawing() const override { return m_pDrawing != nullptr; }
    void Begin(Point p, int tool, const Region& selection) override;
    bool Move(Point p) override;
    void Finish(Point p) override;
    void Undo() override;
    void Draw(const PixelView& target, Point origin) const override;

    // The open text shape, or null.
    CShotTool_AddText* OpenText();
    void CommitText() override;
    bool TakeFullRedraw() override;

    std::size_t Count() const { return m_shapes.size(); }
    const CShotTool_Basic& At(std::size_t index) const { return *m_shapes[index]; }

private:
    std::unique_ptr<CShotTool_Image> MakeShape(ShotToolType tool, const Region& selection) const;
    void BeginText(Point p, const Region& selection);
    // The end of a committed line closer than the snap distance, or p.
    Point SnapToLines(Point p) const;
    void Commit(std::unique_ptr<CShotTool_Basic> shape);

    const CShotToolSet& m_tools;
    PixelView m_screen;
    ITextEditHost* m_pEditHost = nullptr;
    const ITextRasteriser* m_pGlyphs = nullptr;
    std::vector<std::unique_ptr<CShotTool_Basic>> m_shapes;
    std::unique_ptr<CShotTool_Basic> m_pDrawing;
    bool m_bFullRedraw = false;
};

}  // namespace annotate
