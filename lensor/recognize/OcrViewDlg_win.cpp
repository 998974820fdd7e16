/*
 * Runs the OCR result window: one per process, held in the static slot, with recognition on a
 * worker thread. StartWorker copies the picture and the layout settings into a shared OcrJob and
 * passes the thread a heap-held reference. OcrWorker recognises, parses and posts blocks and
 * status under the job's lock. On the UI thread, the repaint timer's TakeWorkerResults moves them
 * into the view and, once the worker is finished, joins the thread and starts Ctrl+C polling.
 * Mouse input goes through COcrViewInput, whose actions Run carries out. Once CloseView sets
 * m_bClosed, every handler ignores input.
 */
#include "OcrViewDlg.h"

#include <cstring>
#include <mutex>
#include <utility>
#include <vector>

#include "KoCommon/KoChar.h"
#include "KoCommon/KoTranslate.h"
#include "KoCommon/KoUI.h"
#include "KoCommon/ServiceRequest.h"
#include "KoCommon/Util.h"
#include "KoCommon/Win32Wide.h"
#include "OcrReply.h"
#include "uikit/Gdip.h"
#include "uikit/SaveFileDialog.h"
#include "uikit/UiScale.h"

using namespace recognize;

namespace recognize {

// What the worker and the window share. Everything behind the lock; the
// worker holds its own reference, so the job outlives a window that goes
// while the worker runs.
struct OcrJob {
    // Set before the worker starts, read-only afterwards.
    uikit::PixelImage image;
    int kind = 0;
    // The worker copies the window's timeout when it starts, so a later SetRequestTimeout does not
    // reach a running request.
    int timeout = kRecognitionTimeout;
    // The owner, bounds and scale are copied from the window. The worker fills in the measurer
    // with one living on its own stack.
    OcrBlockMaker maker;

    std::mutex lock;
    std::vector<COcrTextBlock> blocks;  // finished, not yet taken by the window
    std::u16string status;
    bool statusChanged = false;
    bool shown = false;     // the reply became blocks: hide the status
    bool finished = false;  // the worker is done
    bool abandoned = false; // the window went away

    // Each call overwrites the previous text, so only the last status before the timer reads it is
    // shown.
    void SetStatus(const std::u16string& text) {
        std::lock_guard<std::mutex> hold(lock);
        status = text;
        statusChanged = true;
    }
};

}  // namespace recognize

namespace {

constexpr KoUI::KoTrayParams kStickyToast = static_cast<KoUI::KoTrayParams>(3);
constexpr int kMenuItemWidth = 110, kMenuItemHeight = 30, kMenuIconSize = 16, kMenuTextIndent = 40;
constexpr uikit::ColorRef kMenuIconColour = uikit::Rgb(0, 177, 155);

struct MenuItem {
    const char16_t* text;
    // 0 means no unscaled icon, so the resized one is used at every scale.
    int icon;        // at scale 1
    int scaledIcon;  // resized for every other scale
};
const MenuItem kMenu[] = {
    {u"复制", 240, 640},
    {u"全选并复制", 240, 640},
    {u"搜索", 0, 638},  // always the resized one
    {u"保存文件", 242, 642},
};

uikit::PixelImage CopyOf(const uikit::PixelImage& image) { return image; }

int g_nRequestTimeout = kRecognitionTimeout;

// The worker: the recognition call sequence, then the reply's blocks.
DWORD WINAPI OcrWorker(LPVOID parameter) {
    // The thread takes ownership of the heap-held shared_ptr, copies it, and frees the holder.
    // From here the local copy alone keeps the job alive for the worker.
    std::unique_ptr<std::shared_ptr<OcrJob>> handed(static_cast<std::shared_ptr<OcrJob>*>(parameter));
    const std::shared_ptr<OcrJob> job = *handed;
    handed.reset();
    const auto showStatus = [&job](const std::u16string& text) { job->SetStatus(text); };

    uikit::CDibImage dib;
    RecognitionResult result;
    if (dib.Create(job->image.Width(), job->image.Height())) {
        const uikit::PixelView view = dib.View();
        for (int y = 0; y < job->image.Height(); ++y)
            std::memcpy(&view.At(0, y), job->image.Row(y), static_cast<std::size_t>(job->image.Width()) * 4);
        result = RecognizeImage(dib.Bitmap(), RecognitionRequest{false, job->kind, job->timeout}, showStatus);
    }
    // The bitmap is released before parsing, which may run long, one translation per line. If the
    // DIB could not be made, result stays default-constructed, and only an Ok status leads to
    // parsing.
    dib.Release();
    if (result.status == RecognitionStatus::Ok) {
        CGdipTextMeasurer measurer;
        OcrBlockMaker maker = job->maker;
        maker.measurer = &measurer;
        OcrParseSink sink;
        sink.setStatus = showStatus;
        sink.addBlock = [&job](COcrTextBlock&& block) {
            std::lock_guard<std::mutex> hold(job->lock);
            job->blocks.push_back(std::move(block));
        };
        // Only translation mode sets translate and pause, which ParseOcrResult uses as its test
        // for translating.
        if (job->kind == COcrViewDlg::kKindTranslate) {
            sink.translate = [](const std::u16string& text) { return CKoTranslate::Translate_2(text, true); };
            sink.pause = [] { ::Sleep(1); };
        }
        sink.abandoned = [&job] {
            std::lock_guard<std::mutex> hold(job->lock);
            return job->abandoned;
        };
        if (ParseOcrResult(result.strContent, maker, sink) == OcrParseOutcome::Shown) {
            std::lock_guard<std::mutex> hold(job->lock);
            job->shown = true;
        }
    }
    // Set last and under the lock. Once the window sees finished, every block and status the
    // worker posted is already in the job.
    std::lock_guard<std::mutex> hold(job->lock);
    job->finished = true;
    return 0;
}

}  // namespace

COcrViewDlg::COcrViewDlg() : m_input(m_view) {}

COcrViewDlg::~COcrViewDlg() {
    // The worker is told to stop before anything else. Timers exist only when the window was
    // created.
    ForgetWorker();
    if (m_hWnd) {
        KillTimer(kCtrlCTimer);
        KillTimer(kRepaintTimer);
    }
    m_menu.DestroyWindow();
    ReleaseDrawing();
    DestroyWindow();
}

std::unique_ptr<COcrViewDlg>& COcrViewDlg::Slot() {
    static std::unique_ptr<COcrViewDlg> slot;
    return slot;
}

void COcrViewDlg::SetImage(uikit::PixelImage image, int x, int y) {
    if (Slot()) Slot()->TakeImage(std::move(image), x, y);
}

COcrViewDlg* COcrViewDlg::Open(int kind, uikit::PixelImage image, POINT screenTopLeft) {
    Slot().reset();
    Slot() = std::make_unique<COcrViewDlg>();
    SetImage(std::move(image), screenTopLeft.x, screenTopLeft.y);
    // The kind has to be set before Create, because OnInitDialog starts the worker, which reads
    // m_nKind.
    Slot()->m_nKind = kind;
    if (!Slot()->Create()) {
        Slot().reset();
        KoUI::MainMenu(KoUI::MainMenu_Exit);
        return nullptr;
    }
    Slot()->Show();
    return Slot().get();
}

void COcrViewDlg::ReleaseSlot() { Slot().reset(); }

void COcrViewDlg::SetRequestTimeout(int seconds) { g_nRequestTimeout = seconds; }

void COcrViewDlg::ForgetWorker() {
    if (m_pJob) {
        // The flag is set under the lock so the worker's abandoned check sees it before its next
        // line. Dropping m_pJob leaves the job to the worker's own reference.
        std::lock_guard<std::mutex> hold(m_pJob->lock);
        m_pJob->abandoned = true;
    }
    m_pJob.reset();
    if (m_hThread) {
        // Not terminated: a thread killed inside the network library or the
        // heap could leave a lock held. It ends with its request and frees
        // the job it shares.
        ::CloseHandle(m_hThread);
        m_hThread = nullptr;
    }
    m_input.SetBusy(false);
}

BOOL COcrViewDlg::OnInitDialog() {
    StartWindow(u"图片文字识别");
    BuildMenu();
    StartWorker();
    return TRUE;
}

void COcrViewDlg::BuildMenu() {
    const double scale = uikit::UiScale::Current();
    const int iconSize = uikit::UiScale::Sized(kMenuIconSize, scale);
    m_menu.CreateMenu(m_hWnd, [this](int command) { OnMenu(command); }, uikit::UiScale::Sized(kMenuItemWidth, scale),
                      4, uikit::UiScale::Sized(kMenuItemHeight, scale));
    m_menu.SetTextPlacement(true, uikit::UiScale::Sized(kMenuTextIndent, scale));
    for (int i = 0; i < 4; ++i) {
        const MenuItem& item = kMenu[i];
        // The unscaled icon is used only when the scaled size is exactly 16 and the item has one.
        // Every other case loads the larger art resized to iconSize.
        const bool small = iconSize == kMenuIconSize && item.icon != 0;
        const uikit::PixelImage art = small ? uikit::Gdip::LoadPng(item.icon)
                                            : uikit::Gdip::LoadPng(item.scaledIcon, iconSize, iconSize);
        m_menu.SetItem(i, uikit::Tinted(art, kMenuIconColour), item.text, i == MenuSave);
    }
}

void COcrViewDlg::StartWorker() {
    m_pJob = std::make_shared<OcrJob>();
    m_pJob->image = CopyOf(m_view.Image());
    m_pJob->kind = m_nKind;
    m_pJob->timeout = g_nRequestTimeout;
    m_pJob->maker.owner = this;
    m_pJob->maker.bounds = m_view.ClientRect();
    m_pJob->maker.scale = m_view.Scale();
    // The thread receives its own heap-held reference, so the job cannot be freed before the
    // thread copies it.
    auto* handed = new std::shared_ptr<OcrJob>(m_pJob);
    m_hThread = ::CreateThread(nullptr, 0, OcrWorker, handed, 0, nullptr);
    if (!m_hThread) {
        // The thread never started, so the reference it would have taken is freed here.
        delete handed;
        m_pJob.reset();
        m_view.SetStatus(ocrtext::kThreadFailed);
        return;
    }
    m_input.SetBusy(true);
}

void COcrViewDlg::TakeWorkerResults() {
    if (!m_pJob) return;
    std::vector<COcrTextBlock> blocks;
    std::u16string status;
    bool statusChanged = false, shown = false, finished = false;
    {
        std::lock_guard<std::mutex> hold(m_pJob->lock);
        // Swapping keeps the lock held only briefly. The blocks go into the view after it is
        // released.
        blocks.swap(m_pJob->blocks);
        statusChanged = m_pJob->statusChanged;
        m_pJob->statusChanged = false;
        status = m_pJob->status;
        shown = m_pJob->shown;
        finished = m_pJob->finished;
    }
    for (COcrTextBlock& block : blocks) m_view.AddBlock(std::move(block));
    if (statusChanged) m_view.SetStatus(status);
    // Blocks are taken before this check, so the last ones arrive in the same call that joins the
    // thread.
    if (!finished) return;
    ::WaitForSingleObject(m_hThread, INFINITE);  // it has only its return left
    ::CloseHandle(m_hThread);
    m_hThread = nullptr;
    m_pJob.reset();
    m_input.SetBusy(false);
    if (shown) {
        m_view.HideStatus();
        // Ctrl+C polling starts only after the reply has become blocks.
        SetTimer(kCtrlCTimer, kCtrlCMilliseconds);
    }
}

void COcrViewDlg::OnTimer(UINT_PTR id) {
    if (m_bClosed) return;
    if (id == kRepaintTimer) {
        TakeWorkerResults();
        RepaintChanged();
    } else if (id == kCtrlCTimer) {
        // Polling stops once the window is hidden.
        if (!IsVisible()) {
            KillTimer(kCtrlCTimer);
            return;
        }
        // The high bit means the key is down right now. The watcher decides from these samples
        // when a copy is due.
        const bool ctrl = (::GetAsyncKeyState(VK_CONTROL) & 0x8000) != 0;
        const bool c = (::GetAsyncKeyState('C') & 0x8000) != 0;
        if (m_ctrlC.Sample(ctrl, c)) CopySelected();
    }
}

void COcrViewDlg::Run(OcrInputAction action) {
    switch (action) {
        case OcrInputAction::OpenMenu: m_menu.ShowAtCursor(); break;
        case OcrInputAction::Close: CloseView(); break;
        case OcrInputAction::BusyToast: KoUI::Warning(kRecognisingText, KoUI::KoTrayParams_Transient); break;
        case OcrInputAction::None: break;
    }
}

void COcrViewDlg::OnMouseMove(UINT, POINT pt) {
    if (m_bClosed) return;
    if (!m_bTracking) {
        // Leave tracking is requested once per entry. OnMouseLeave clears the flag so the next
        // move asks again.
        TrackMouseLeave();
        m_bTracking = true;
    }
    if (m_input.Move({pt.x, pt.y})) RepaintChanged();
}

void COcrViewDlg::OnMouseLeave() {
    // This is cleared even after closing, because the system ends tracking with this message
    // either way.
    m_bTracking = false;
    if (m_bClosed) return;
    if (::GetCapture() == m_hWnd) return;  // a band dragged outside goes on
    m_input.Leave();
    RepaintChanged();
}

void COcrViewDlg::OnActivate(UINT state, HWND) {
    // Deactivation matters only during a band drag, which it cancels, releasing capture if the
    // window still holds it.
    if (m_bClosed || state != WA_INACTIVE || m_input.Mode() != kSelectDragging) return;
    if (::GetCapture() == m_hWnd) ::ReleaseCapture();
    m_input.Leave();
    RepaintChanged();
}

void COcrViewDlg::OnLButtonDown(UINT, POINT pt) {
    if (m_bClosed) return;
    // Capture is taken only when the input reports a press that may become a drag.
    if (m_input.LeftDown({pt.x, pt.y})) ::SetCapture(m_hWnd);
    RepaintChanged();
}

void COcrViewDlg::OnLButtonUp(UINT, POINT pt) {
    if (m_bClosed) return;
    const OcrInputAction action = m_input.LeftUp({pt.x, pt.y});
    if (::GetCapture() == m_hWnd) ::ReleaseCapture();  // after the band has ended: no leave
    RepaintChanged();
    Run(action);
}

bool COcrViewDlg::OnMessage(UINT message, WPARAM wp, LPARAM lp, LRESULT& result) {
    if (message == WM_RBUTTONUP && !m_bClosed) {
        // The coordinates go through short so that positions left of or above the client area stay
        // negative.
        const OcrInputAction action = m_input.RightUp({static_cast<short>(LOWORD(lp)), static_cast<short>(HIWORD(lp))});
        RepaintChanged();
        Run(action);
        result = 0;
        return true;
    }
    // lp is the window gaining capture. If another window takes it during a band drag, the band is
    // ended as if the mouse had left.
    if (message == WM_CAPTURECHANGED && !m_bClosed && m_input.Mode() == kSelectDragging &&
        reinterpret_cast<HWND>(lp) != m_hWnd) {
        m_input.Leave();
        RepaintChanged();
    }
    return CResultDlg::OnMessage(message, wp, lp, result);
}

bool COcrViewDlg::PreTranslateMessage(MSG& msg) {
    if (m_bClosed || msg.message != WM_KEYDOWN) return false;
    if (msg.wParam == VK_ESCAPE || msg.wParam == VK_RETURN || msg.wParam == VK_TAB) {
        CloseView();
        return true;
    }
    return false;
}

void COcrViewDlg::OnMenu(int command) {
    switch (command) {
        case MenuCopy: CopySelected(); break;
        case MenuSelectAllAndCopy: SelectAllAndCopy(); break;
        case MenuSearch: SearchSelected(); break;
        case MenuSave: SaveToText(); break;
        default: break;
    }
}

void COcrViewDlg::CopySelected() {
    // Selected lines are joined by CRLF. With nothing selected, the clipboard is left unchanged.
    const std::u16string text = JoinSelected(m_view.Blocks(), u"\r\n");
    if (!text.empty()) KoChar::KoCopyToClipboard(m_hWnd, text);
}

void COcrViewDlg::SelectAllAndCopy() {
    // Unlike CopySelected, this copies and shows the toast even when the text is empty.
    const std::u16string text = m_input.SelectAll();
    KoChar::KoCopyToClipboard(m_hWnd, text);
    RepaintChanged();
    KoUI::Warning(u"全选并复制成功", KoUI::KoTrayParams_Transient);
}

void COcrViewDlg::SearchSelected() {
    // Selected lines are joined by spaces for the query and converted to the narrow encoding.
    const std::u16string text = JoinSelected(m_view.Blocks(), u" ");
    if (text.empty()) return;
    CUtil::SearchInBaidu_unicode(KoChar::KoCString2string(text));
}

namespace {

std::u16string AskTextPath(HWND owner) {
    // The filter is a sequence of null-separated pairs. The literal's own terminator supplies the
    // closing double null.
    return uikit::AskSavePath(owner, u"文本文件(*.txt) \0*.txt\0", u"请选择要保存的.txt文件", {}, u"Ocr");
}

constexpr const char16_t* kCannotWrite = u"该文件无法写入，请重新选择";

}  // namespace

bool CheckSavePath(const std::u16string& path, HWND parent) {
    const DWORD attributes = ::GetFileAttributesW(AsWide(path));
    // Any failure to read attributes, not only a missing file, counts as a new path and is
    // accepted.
    if (attributes == INVALID_FILE_ATTRIBUTES) return true;
    bool writable = (attributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY)) == 0;
    if (writable) {
        // Read-only and directory attributes are checked first. Opening the existing file for
        // writing then catches other refusals such as permissions. The share flags let the open
        // succeed while another program has the file open.
        HANDLE file = ::CreateFileW(AsWide(path), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        writable = file != INVALID_HANDLE_VALUE;
        if (writable) ::CloseHandle(file);
    }
    if (!writable) {
        KoUI::Warning(kCannotWrite, kStickyToast);
        return false;
    }
    return KoUI::YesOrNot(u"该文件已经存在，是否替换？", parent);
}

bool WriteFileReplacing(const std::u16string& path, const std::string& bytes) {
    const std::u16string temporary = path + u".tmp~";
    // CREATE_ALWAYS overwrites a leftover temporary from an earlier failed save.
    HANDLE file = ::CreateFileW(AsWide(temporary), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL,
                                nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    DWORD written = 0;
    // Empty contents skip WriteFile and still produce an empty file. A short write counts as
    // failure.
    const bool ok = bytes.empty() ||
                    (::WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
                     written == bytes.size());
    const bool flushed = ::FlushFileBuffers(file) != 0;
    ::CloseHandle(file);
    // On any failure the temporary file is removed and the target file is left as it was. The data
    // is flushed before the rename so the replacement holds the full contents.
    if (!ok || !flushed ||
        !::MoveFileExW(AsWide(temporary), AsWide(path), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        ::DeleteFileW(AsWide(temporary));
        return false;
    }
    return true;
}

void SaveTextFile(HWND owner, const std::string& contents) {
    const std::u16string chosen = AskTextPath(owner);
    // An empty path means the dialog was cancelled. The owner is checked again because it may have
    // been destroyed while the modal dialog was open.
    if (chosen.empty() || !::IsWindow(owner)) return;
    const std::u16string path = TextFileName(chosen);
    // CheckSavePath shows its own refusal toast, so a refused path returns without a second
    // message.
    if (!CheckSavePath(path, owner)) return;
    if (!WriteFileReplacing(path, contents)) KoUI::Warning(kCannotWrite, kStickyToast);
}

void COcrViewDlg::SaveToText() {
    if (!m_bClosed && m_hWnd) SaveTextFile(m_hWnd, TextFileContents(m_view.Blocks()));
}

void COcrViewDlg::CloseView() {
    if (m_bClosed) return;
    // Set first: a second call returns at once, and the timer, mouse and key handlers ignore
    // everything after this point.
    m_bClosed = true;
    KillTimer(kRepaintTimer);
    KillTimer(kCtrlCTimer);
    if (::GetCapture() == m_hWnd) ::ReleaseCapture();
    m_menu.HideMenu();
    EndDialog(IDCANCEL);
    ReleaseDrawing();
    KoUI::MainMenu(KoUI::MainMenu_Exit);
}
