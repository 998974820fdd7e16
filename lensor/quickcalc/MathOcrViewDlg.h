#pragma once
// The quick-calculation result window: the captured sheet, dimmed, with
// every recognised exercise outlined blue (right) or red (wrong) where it
// stood. 150 ms after it appears it sends the picture to the grading
// engine, on its own thread (there is no worker: the window waits for the
// reply). A click on an exercise selects it and opens the result list
// beside the window. Closing it ends the process.

#include <windows.h>

#include <memory>

#include "MathOcrListDlg.h"
#include "ResultDlg.h"
#include "uikit/Pixels.h"

class CMathOcrViewDlg : public CResultDlg {
public:
    static constexpr UINT_PTR kRequestTimer = 7;
    static constexpr UINT kRequestMilliseconds = 150;

    CMathOcrViewDlg();
    ~CMathOcrViewDlg() override;

    // The process-wide slot of the current window.
    static std::unique_ptr<CMathOcrViewDlg>& Slot();
    // The hand-over: the window in the slot takes the picture and the screen
    // position of its top-left corner.
    static void SetImage(uikit::PixelImage image, int x, int y);
    // The overlay's whole hand-over: a new window in the slot (the previous
    // one goes), SetImage, created from template 131 and shown.
    static CMathOcrViewDlg* Open(uikit::PixelImage image, POINT screenTopLeft);
    // Destroys the window in the slot (the process ends).
    static void ReleaseSlot();
    // The request's time-out in seconds for windows opened from now on
    // (kRecognitionTimeout unless a test shortens it).
    static void SetRequestTimeout(int seconds);

    // Hides this window and the list and asks the main window for the exit.
    void CloseView();

    CMathOcrListDlg* List() const { return m_pList.get(); }
    int Selected() const { return m_nSelected; }

protected:
    BOOL OnInitDialog() override;
    void OnTimer(UINT_PTR id) override;
    void OnMouseMove(UINT flags, POINT pt) override;
    void OnMouseLeave() override;
    void OnLButtonDown(UINT flags, POINT pt) override;
    void OnLButtonUp(UINT flags, POINT pt) override;
    bool PreTranslateMessage(MSG& msg) override;
    bool OnMessage(UINT message, WPARAM wp, LPARAM lp, LRESULT& result) override;

private:
    void Recognize();
    void ShowGrading(const std::string& content);
    void ClickAt(POINT pt);
    // Makes exercise index (-1: none) the only selected one.
    void SelectExercise(int index);

    std::unique_ptr<CMathOcrListDlg> m_pList;
    int m_nSelected = -1;
    bool m_bTracking = false;
};
