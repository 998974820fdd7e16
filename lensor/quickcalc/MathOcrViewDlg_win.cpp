/*
 * Runs the quick-calc grading window, one per process. Open puts a new dialog in the static slot
 * and hands it the captured picture. OnInitDialog arms a one-shot request timer, and when it fires
 * Recognize sends the picture and ShowGrading turns the graded reply into outlined blocks plus a
 * list of rows in the same order. Because block i matches row i, ClickAt and the list's callback
 * both select through SelectExercise by the same index. Every way of closing goes through
 * CloseView, which also asks the process to exit.
 */
#include "MathOcrViewDlg.h"

#include <windowsx.h>

#include <utility>

#include "ItrResult.h"
#include "KoCommon/KoUI.h"
#include "KoCommon/ServiceRequest.h"
#include "ResultTextPainter.h"
#include "uikit/DibImage.h"

namespace {

int g_nRequestTimeout = kRecognitionTimeout;

}  // namespace

CMathOcrViewDlg::CMathOcrViewDlg() = default;

CMathOcrViewDlg::~CMathOcrViewDlg() = default;

std::unique_ptr<CMathOcrViewDlg>& CMathOcrViewDlg::Slot() {
    static std::unique_ptr<CMathOcrViewDlg> current;
    return current;
}

void CMathOcrViewDlg::SetImage(uikit::PixelImage image, int x, int y) {
    if (Slot()) Slot()->TakeImage(std::move(image), x, y);
}

// Order matters here: the previous window is destroyed before the new one exists, and SetImage
// only reaches the new one because it looks in the slot.
CMathOcrViewDlg* CMathOcrViewDlg::Open(uikit::PixelImage image, POINT screenTopLeft) {
    Slot().reset();
    Slot() = std::make_unique<CMathOcrViewDlg>();
    SetImage(std::move(image), screenTopLeft.x, screenTopLeft.y);
    if (!Slot()->Create()) {
        Slot().reset();
        // Nothing else would end the process, so a failed Create still exits here.
        KoUI::MainMenu(KoUI::MainMenu_Exit);  // nothing else would end the process
        return nullptr;
    }
    Slot()->Show();
    return Slot().get();
}

void CMathOcrViewDlg::ReleaseSlot() { Slot().reset(); }

void CMathOcrViewDlg::SetRequestTimeout(int seconds) { g_nRequestTimeout = seconds; }

BOOL CMathOcrViewDlg::OnInitDialog() {
    StartWindow(u"速算识别");
    // One-shot: OnTimer kills it before recognising, so the request runs once.
    SetTimer(kRequestTimer, kRequestMilliseconds);
    return TRUE;
}

void CMathOcrViewDlg::OnTimer(UINT_PTR id) {
    if (id == kRepaintTimer) RepaintChanged();
    if (id != kRequestTimer) return;
    KillTimer(kRequestTimer);
    Recognize();
}

// The picture is blended into a DIB of the same size, because the request is sent as a bitmap. If
// the DIB cannot be allocated, nothing is sent and the window keeps its current status.
void CMathOcrViewDlg::Recognize() {
    const uikit::PixelImage& image = m_view.Image();
    uikit::CDibImage bitmap;
    if (!bitmap.Create(image.Width(), image.Height())) return;
    uikit::BlendStretched(bitmap.View(), bitmap.View().Bounds(), image);
    RecognitionRequest request;
    request.bItr = true;
    request.nTimeout = g_nRequestTimeout;
    const RecognitionResult result =
        RecognizeImage(bitmap.Bitmap(), request, [this](const std::u16string& text) { m_view.SetStatus(text); });
    // A picture reported as too large closes the window. For any status other than Ok, the window
    // stays as the callback last left it.
    if (result.status == RecognitionStatus::ImageTooLarge) CloseView();
    else if (result.status == RecognitionStatus::Ok) ShowGrading(result.strContent);
}

void CMathOcrViewDlg::ShowGrading(const std::string& content) {
    const quickcalc::ItrResult result = quickcalc::ParseItrResult(content);
    // A non-empty status in the parsed reply replaces grading entirely: no list is made and no
    // blocks are added.
    if (!result.strStatus.empty()) {
        m_view.SetStatus(result.strStatus);
        return;
    }
    m_pList = std::make_unique<CMathOcrListDlg>(m_hWnd, [this](int index) { SelectExercise(index); });
    m_pList->Create();
    recognize::CGdipTextMeasurer measurer;
    for (size_t i = 0; i < result.exercises.size(); ++i) {
        const quickcalc::GradedExercise& exercise = result.exercises[i];
        COcrTextBlock block;
        block.m_bRight = exercise.bRight;
        block.m_bWrap = exercise.bMultiLine;
        // Both fields must be set before SetText, because SetText builds the plates, and they clip
        // to m_bounds and take their line colour from m_bRight.
        block.m_bounds = m_view.ClientRect();  // outlines only where they can show
        const uikit::UiRect& r = exercise.rect;
        block.SetText(this, exercise.strText, r.left, r.top, r.Width(), r.Height(), COcrTextBlock::kStyleQuickCalc,
                      measurer);
        m_view.AddBlock(std::move(block));
        // The last argument is true only for the final exercise. For three exercises, i = 2 gives
        // 3 == 3.
        m_pList->AddRow(exercise.strText, exercise.bRight, i + 1 == result.exercises.size());
    }
    m_view.HideStatus();
}

void CMathOcrViewDlg::OnMouseMove(UINT /*flags*/, POINT pt) {
    if (!m_bTracking) {
        TrackMouseLeave();
        m_bTracking = true;
    }
    // The close button wins over a block under the same point.
    m_view.SetHotElement(CloseButtonAt(pt) ? recognize::kHotClose : m_view.BlockAt({pt.x, pt.y}));
}

void CMathOcrViewDlg::OnMouseLeave() {
    m_bTracking = false;
    m_view.SetHotElement(recognize::kHotNone);
}

void CMathOcrViewDlg::OnLButtonDown(UINT /*flags*/, POINT pt) {
    m_bCloseArmed = CloseButtonAt(pt);
    // A press on the close button or on a block does nothing yet; the button-up decides. A press
    // anywhere else clears the selection and hands the press to the system as a caption press.
    if (m_bCloseArmed || m_view.BlockAt({pt.x, pt.y}) >= 0) return;
    SelectExercise(-1);
    ::PostMessageW(m_hWnd, WM_NCLBUTTONDOWN, HTCAPTION, MAKELPARAM(pt.x, pt.y));  // moves the window
}

void CMathOcrViewDlg::OnLButtonUp(UINT /*flags*/, POINT pt) {
    // The window closes only when both the press and the release land on the close button.
    // Pressing it and releasing elsewhere falls through to ClickAt.
    const bool close = m_bCloseArmed && CloseButtonAt(pt);
    m_bCloseArmed = false;
    if (close) CloseView();
    else ClickAt(pt);
}

void CMathOcrViewDlg::ClickAt(POINT pt) {
    const int index = m_view.BlockAt({pt.x, pt.y});
    // The list is shown only when a block was hit and grading has created the list. SelectExercise
    // still runs with -1, so clicking empty space clears the selection.
    if (index >= 0 && m_pList) {
        m_pList->SelectRow(index);
        m_pList->ShowBeside();
    }
    SelectExercise(index);
}

void CMathOcrViewDlg::SelectExercise(int index) {
    std::vector<COcrTextBlock>& blocks = m_view.Blocks();
    // Any index past the blocks, or -1, means no selection. The previous block's flags are cleared
    // before the new one's are set, so at most one block is selected, and both are marked dirty
    // for repainting.
    if (index >= static_cast<int>(blocks.size())) index = -1;
    if (m_nSelected >= 0) {
        blocks[m_nSelected].m_bSelected = false;
        blocks[m_nSelected].m_bDirty = true;
    }
    if (index >= 0) {
        blocks[index].m_bSelected = true;
        blocks[index].m_bDirty = true;
    }
    m_nSelected = index;
}

bool CMathOcrViewDlg::PreTranslateMessage(MSG& msg) {
    if (msg.message != WM_KEYDOWN || (msg.wParam != VK_ESCAPE && msg.wParam != VK_RETURN && msg.wParam != VK_TAB))
        return false;
    CloseView();
    return true;
}

bool CMathOcrViewDlg::OnMessage(UINT message, WPARAM wp, LPARAM lp, LRESULT& result) {
    if (message == WM_RBUTTONUP) {
        // Right-button release selects just like a left click, using the client coordinates packed
        // in lp.
        ClickAt({GET_X_LPARAM(lp), GET_Y_LPARAM(lp)});
        return true;
    }
    return CResultDlg::OnMessage(message, wp, lp, result);
}

// Both timers are killed before the dialog ends, so no queued recognition or repaint runs
// afterwards. The list is hidden separately because it is a window of its own.
void CMathOcrViewDlg::CloseView() {
    KillTimer(kRequestTimer);
    KillTimer(kRepaintTimer);
    EndDialog(IDCANCEL);
    if (m_pList) m_pList->HideList();
    KoUI::MainMenu(KoUI::MainMenu_Exit);
}
