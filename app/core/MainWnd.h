// The program's main window: a skinned window holding the typing view, the
// on-screen keyboard, the lesson tree and editor, the statistics graph and
// score table and three progress bars. It receives the keys and the timer
// that drive the typing engine and owns the pause state. It switches between
// the typing, statistics and lesson-editor modes, routes commands, slides
// the keyboard panel, remembers its placement and hides in the notification
// area.
#pragma once

#include "app/core/Core.h"

#include "tkbase/Platform.h"
#include "tkui/SkinWnd.h"

#include <memory>
#include <string>

class CTastiroApp;
class CTastiroDoc;

namespace TK {
class CBaseInput;
class CIniTable;
class CKeyboard;
class CProgress;
class CSkin;
class CTray;
class CLapList;
class CViewGraph;
class CViewLesson;
class CViewScore;
class CViewTreeLesson;
} // namespace TK

class CMainWnd : public TK::CSkinWnd {
public:
    enum {
        MODE_LESSON = 600,
        MODE_STATISTIC = 601,
        MODE_EDITOR = 602,
        TIMER_TYPING = 1,
        CMD_ACTIVATE_LESSON = 3000,
        CMD_PAUSE = 4016,
        CMD_TO_BEGIN = 4017,
        PANEL_SLIDE = 180, // pixels the keyboard panel moves in or out
        TRAY_ICON = 4018,
    };

    // Milliseconds of the system time (wMilliseconds), the letter timer's
    // clock; tests give their own.
    typedef WORD (*MillisecondClock)();

    CMainWnd();
    ~CMainWnd() override;

    // The user's document, for the window and its engine; not owned.
    void SetpDoc(CTastiroDoc* doc);
    CTastiroDoc* GetpDoc() const { return m_pDoc; }
    // The interface-language table; not owned.
    void SetpLangTable(const TK::CIniTable* table) { m_pLangTable = table; }
    const TK::CIniTable* GetpLangTable() const { return m_pLangTable; }
    // For the language and saving the user (and its language table); not
    // owned. Without it the window loads no language and saves nothing.
    void SetpApp(CTastiroApp* app);
    CTastiroApp* GetpApp() const { return m_pApp; }

    // ---- The frame: skin, creation, modes, commands, placement, panel, tray ----

    // The base creation, with a report when it fails.
    int Create(DWORD exStyle, const wchar_t* className, const wchar_t* windowName, DWORD style,
               int x, int y, int width, int height, HWND parent, HMENU menu, HINSTANCE instance,
               void* param) override;
    // Saves the placement, then closes.
    BOOL Close() override;
    int OnCreate(CREATESTRUCTW* cs) override;
    void OnDestroy() override;
    int OnGetMinMaxInfo(MINMAXINFO* info) override;
    int OnEraseBkgnd(HDC dc) override;
    void OnLButtonUp(UINT flags, int x, int y) override;
    int OnSetFocus(HWND previous) override;
    int OnSize(UINT type, int width, int height) override;
    int OnNotifyTray(WPARAM wParam, LPARAM lParam) override;
    LRESULT OnCtlColorBtn(HDC dc, HWND control) override;
    int OnInputLangChange(UINT charset, HKL layout) override;
    int OnHelp() override;
    // The end of a keyboard slide.
    void StopMove(DWORD timer) override;
    LRESULT MessageLoop(UINT msg, WPARAM wParam, LPARAM lParam) override;
    // The typing view, the keyboard, the lesson and statistics views and
    // the bars by identifier; every other element from the base.
    TK::CSkin* NewSkin(int id, DWORD elementClass) override;

    // The key table of the window; 0 after a report.
    using CSkinWnd::CreateAccelerators;
    virtual int CreateAccelerators();
    virtual void OnLesson();
    virtual void OnStatistic();
    virtual void OnLessonEditor();
    virtual void OnShowKeyboard();
    virtual void OnOptions();
    virtual void OnAbout();
    virtual void OnShowFromTray();
    virtual void OnToTray();
    virtual void DeleteTrayIcon();
    virtual void OnMinimize();

    // The skin of the options, else "Default"; 0 after a report.
    int LoadSkins();
    // The user's options on every view, the skin, the tooltips and the
    // placement; then the user is saved.
    void ApplyOptions();
    void SavePlacement();
    void RestorePlacement();
    // Slides the keyboard panel out (1) or in (0); nothing while it moves.
    void SlideKeyboard(int show);
    void ShowViews(int mode);
    void SetModeButtons(int mode);
    // Follows a change of the active keyboard layout to one the user trains.
    void CheckLayout();
    // 1 when the window is the lesson tree view or lies inside it.
    int IsLessonTree(HWND window) const;
    int IsPanelSliding() const { return m_bMoveKeyboard; }

    // ---- Typing: keys, timer, pause and the lesson on screen ----

    // The elements the engine drives (made by the skin; not owned), given
    // to the engine as well.
    void SetTypingViews(TK::CBaseInput* view, TK::CKeyboard* keyboard, TK::CProgress* good,
                        TK::CProgress* errors, TK::CProgress* letterTimer);
    void SetClock(MillisecondClock clock);

    void OnKeyDown(UINT virtualKey, UINT repeat, UINT flags) override;
    void OnTimer(UINT_PTR id) override;
    void OnRButtonDown(UINT flags, int x, int y) override;
    int OnKillFocus(HWND next) override;
    void OnCommand(UINT code, UINT id, HWND control) override;

    // 1 for a key message that the message loop must dispatch without
    // TranslateMessage: the engine translates the main window's key-downs
    // itself, and the system's dead-key state must not be moved by a
    // second translation.
    int IsOwnTypingKey(const MSG* msg) const;

    virtual void OnPause();
    virtual void OnToBegin();
    // The lesson chosen in the lesson tree, from its start.
    virtual void OnActivateLesson();
    // `course` and lesson `id` (-1: the current lesson) from their start.
    void ActivateLesson(unsigned long course, long id);

    void SetPause(int paused);
    int GetPause() const { return m_bPause; }
    void EnableTimer(int on);
    void UpdatePauseText();
    void ShowLessonKeys();
    void ResetTypingView();
    void RefreshLesson();
    void RefreshLessonTree();

    // ---- Lessons: the lesson tree and the lesson editor ----

    LRESULT OnNotify(WPARAM wParam, NMHDR* header) override;
    // The tree shows `course` (0 standard, 1 the user's) filled with `how`
    // (1 the selected lesson, 2 the name of a new one) and marks the lesson
    // being typed; then it keeps the tab of the placement.
    void FillTreeCourse(int course, int how);
    virtual void OnLessonsChanged();
    virtual void OnLessonDeleted();
    virtual void OnTreeTab();
    virtual void OnEditorTab();
    virtual void OnLessonSaved();
    TK::CViewTreeLesson* GetTreeLesson() const { return m_pTreeLesson; }
    TK::CViewLesson* GetViewLesson() const { return m_pViewLesson; }

    // ---- Statistics: the graph and the score table ----

    // The graph and table from the attempts of `list` (the current
    // layout's); nothing without the views.
    void RefreshStatistics(TK::CLapList* list);
    void FillGraphs(TK::CLapList* list);
    void FillGraphLesson(TK::CLapList* list);
    void FillScore(TK::CLapList* list);
    void SetHeaders();
    void SetHeadersLayout();
    virtual void OnGraphPanel();
    virtual void OnScoreTab();
    virtual void OnGraph();
    virtual void OnDeleteAttempt();
    virtual void OnLettersPanel();
    TK::CViewGraph* GetpViewGraph() const { return m_pViewGraph; }
    TK::CViewScore* GetpViewScore() const { return m_pViewScore; }

    CCore* GetCore() { return &m_Core; }
    int GetViewMode() const { return m_nViewMode; }
    void SetViewMode(int mode) { m_nViewMode = mode; }
    int GetFlagMoveKeyboard() const { return m_bMoveKeyboard; }
    void SetFlagMoveKeyboard(int moving) { m_bMoveKeyboard = moving; }

protected:
    // Handles the commands of the graph and the score table; 1 when `id`
    // was one of them.
    int OnStatisticsCommand(UINT id);
    // Links the graph and the table and gives the table its columns.
    void InitStatisticsViews();
    // Tabs and panels of the graph from the pictures of `folder`, and the
    // page and chart of the placement.
    void ApplyStatisticsSkin(const wchar_t* folder);
    // The graph's key table; 0 after a report.
    int CreateGraphAccelerators();

    // Handles the typing commands (Pause, ToBegin, ActivateLesson); 1 when
    // `id` was one of them.
    int OnTypingCommand(UINT id);
    // The lesson tree's course and active lesson (-1 for none); 0, with
    // nothing changed, without a lesson tree.
    int GetTreeChoice(unsigned long* course, long* id);
    // The tree shows the current lesson; nothing without a lesson tree.
    void ShowTreeLesson();
    // The tree marks the lesson being typed and selects the selected one.
    void RefreshTreeLesson();
    // Lesson mode set-up: the views linked, their tabs, panels and texts,
    // their key tables (0 when one cannot be made); lesson commands (1
    // when `id` was one).
    void LinkLessonViews();
    void ApplyLessonOptions();
    int CreateLessonAccelerators();
    int OnLessonCommand(UINT id);
    // The libraries loaded again, the editor letting go of its lesson first.
    void ReloadLessons();
    // The skin folder of the tab and panel pictures, with its backslash.
    std::wstring TabSkinFolder() const;

    // The typing view after a key: drawn at once.
    void DrawTypingKey();
    // The typing view after a timer tick: drawn only when what it shows
    // moved on (the clock's second, the text, an error mark, a moving
    // scene), and at most once per display refresh (a scene once every
    // two).
    void DrawTypingTick();
    // A key of what the typing view shows, the scene aside.
    ULONGLONG TypingViewState();

    // The toggle 607 is checked.
    int IsKeyboardOut();
    // Puts the panel out or takes it in at once, the window following.
    void MovePanel(int out);
    // The window to the union of its elements, as after a slide step: the
    // client area may still be the one the window was created with.
    void FitToElements();
    // The rest of a slide, once its last step is laid out.
    void OnSlideDone();
    // The options of the typing view and the keyboard, and the language.
    void ApplyViewOptions();
    void CreateToolTipTexts();
    // The language text of `key`; empty without a language table.
    std::wstring LangText(const char* key) const;
    void SetTypingViewDraw(int draw);
    // The element's window, or null.
    HWND SkinWindow(int id, int childId = 0);
    void ShowSkin(int id, int show);

    CTastiroDoc* m_pDoc;                 // not owned
    TK::CBaseInput* m_pBaseInput;        // element 303, owned by the skinned window
    TK::CKeyboard* m_pKeyboard;          // element 304
    TK::CViewTreeLesson* m_pTreeLesson;  // element 301
    TK::CViewLesson* m_pViewLesson;      // element 302
    TK::CViewGraph* m_pViewGraph;        // element 305
    TK::CViewScore* m_pViewScore;        // element 306
    TK::CProgress* m_pProgressLesson;    // element 550, the good bar
    TK::CProgress* m_pProgressError;     // element 551, the error bar
    TK::CProgress* m_pProgressTime;      // element 553, the letter-timer bar
    WORD m_nLastStep;                    // clock milliseconds at the last letter-timer step
    int m_bMoveKeyboard;                 // the keyboard panel slides
    int m_bPause;
    std::unique_ptr<TK::CTray> m_pTray;
    CCore m_Core;
    int m_nViewMode;
    int m_bClickSound;                   // commands beep (not during refreshes)
    const TK::CIniTable* m_pLangTable;   // not owned
    MillisecondClock m_pClock;
    CTastiroApp* m_pApp;                 // not owned
    // The typing view's last frame: when (ms of GetTickCount64), and what
    // it showed (DrawTypingTick's key); a frame waits when it is due too
    // soon after the last one.
    ULONGLONG m_nLastFrame;
    ULONGLONG m_nShownState;
    int m_bFramePending;
    unsigned m_nFramePeriod; // ms of one display refresh
};
