#pragma once
// The OCR result window: the captured picture dimmed where the
// selection was, the recognition on a worker thread, every recognised line
// as live text over the picture; selection with the mouse, a four-item
// menu (copy, select all and copy, search, save to text), Ctrl+C, and in
// translation mode (kind 7) each line translated before it is shown.
//
// The worker never touches the window: it writes into a job object of its
// own (shared, behind a lock) and timer 6 moves finished blocks and status
// changes into the window's display state on the UI thread. A window
// destroyed while its worker runs drops its share of the job; the worker
// finishes on its own and frees it.

#include <windows.h>

#include <memory>
#include <string>

#include "OcrViewInput.h"
#include "ResultDlg.h"
#include "uikit/VoMenuDlg.h"

namespace recognize {
struct OcrJob;
}

class COcrViewDlg : public CResultDlg {
public:
    static constexpr UINT_PTR kCtrlCTimer = 8;
    static constexpr UINT kCtrlCMilliseconds = 30;
    static constexpr int kKindTranslate = 7;
    enum MenuCommand { MenuCopy = 0, MenuSelectAllAndCopy = 1, MenuSearch = 2, MenuSave = 3 };

    COcrViewDlg();
    ~COcrViewDlg() override;

    // The process-wide slot of the current OCR window.
    static std::unique_ptr<COcrViewDlg>& Slot();
    // The hand-over (static; works on the window in the slot): private copy
    // of the image, screen position, client size, busy icon, status.
    static void SetImage(uikit::PixelImage image, int x, int y);
    // The overlay's whole hand-over: a new window in the slot (the previous
    // one goes), SetImage, the kind, created from template 131 and shown.
    static COcrViewDlg* Open(int kind, uikit::PixelImage image, POINT screenTopLeft);
    // Destroys the window in the slot (the process ends).
    static void ReleaseSlot();
    // Seconds a recognition request of the windows opened from now on may
    // take (60 unless changed): tests of a slow gateway shorten it.
    static void SetRequestTimeout(int seconds);

    int m_nKind = 0;

    // The menu actions.
    void CopySelected();
    void SelectAllAndCopy();
    void SearchSelected();
    void SaveToText();
    // Closes unless... nothing: Escape, Enter and Tab close at any time.
    void CloseView();

    bool WorkerRunning() const { return m_hThread != nullptr; }
    HWND MenuWindow() const { return m_menu.GetSafeHwnd(); }
    const recognize::COcrViewInput& Input() const { return m_input; }

protected:
    BOOL OnInitDialog() override;
    void OnTimer(UINT_PTR id) override;
    void OnActivate(UINT state, HWND other) override;
    void OnMouseMove(UINT flags, POINT pt) override;
    void OnMouseLeave() override;
    void OnLButtonDown(UINT flags, POINT pt) override;
    void OnLButtonUp(UINT flags, POINT pt) override;
    // A quick second press is a press like any other.
    void OnLButtonDblClk(UINT flags, POINT pt) override { OnLButtonDown(flags, pt); }
    bool PreTranslateMessage(MSG& msg) override;
    bool OnMessage(UINT message, WPARAM wp, LPARAM lp, LRESULT& result) override;
    const uikit::UiRect* Band() const override { return m_input.Band(); }

private:
    void BuildMenu();
    void OnMenu(int command);
    void StartWorker();
    // Moves what the worker finished into the display state.
    void TakeWorkerResults();
    void Run(recognize::OcrInputAction action);
    void ForgetWorker();

    recognize::COcrViewInput m_input;
    recognize::CCtrlCWatcher m_ctrlC;
    std::shared_ptr<recognize::OcrJob> m_pJob;
    HANDLE m_hThread = nullptr;
    uikit::VoMenuDlg m_menu;
    bool m_bTracking = false;
    bool m_bClosed = false;
};

// CheckSavePath: a path that does not exist is accepted; an
// existing file that cannot be written is refused with the toast
// "该文件无法写入，请重新选择"; an existing writable one only when the user
// answers yes to "该文件已经存在，是否替换？".
bool CheckSavePath(const std::u16string& path, HWND parent);
// Writes the bytes through a temporary file beside the path, renamed over it.
bool WriteFileReplacing(const std::u16string& path, const std::string& bytes);
// The save-to-text flow of the result windows: asks for a text file (name
// "Ocr"), checks it and writes the contents; a file that cannot be written
// is reported.
void SaveTextFile(HWND owner, const std::string& contents);
