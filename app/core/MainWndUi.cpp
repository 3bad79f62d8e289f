// The main window's frame: skin elements, creation, options, view modes,
// commands and keys, tooltips, placement, the keyboard panel, the tray, help
// and closing. The typing operations are in MainWnd.cpp.
#include "app/core/MainWnd.h"

#include "app/core/AppPaths.h"
#include "app/core/HelpFile.h"
#include "app/core/TastiroApp.h"
#include "app/core/TastiroDoc.h"
#include "app/dialogs/DialogHooks.h"

#include "tkbase/IniTable.h"
#include "tkbase/KeyboardApi.h"
#include "tkbase/MsgError.h"
#include "tktutor/views/BaseInput.h"
#include "tktutor/views/Keyboard.h"
#include "tktutor/views/LevelKX.h"
#include "tktutor/views/ViewLesson.h"
#include "tktutor/views/ViewTreeLesson.h"
#include "tktutor/views/ViewGraph.h"
#include "tktutor/views/ViewScore.h"
#include "tkui/Button.h"
#include "tkui/Progress.h"
#include "tkui/Tray.h"

#include <shlwapi.h>

#include <cwchar>
#include <string>

namespace {

// Element identifiers the window uses besides its views.
enum {
    // The same number serves as a skin element's id and as the command id its button or key sends,
    // so GetSkinByID, NewSkin, CreateAccelerators and OnCommand must all agree on these values.
    ID_TREE = 301,
    ID_EDITOR = 302,
    ID_TYPING = 303,
    ID_KEYBOARD = 304,
    ID_GRAPH = 305,
    ID_SCORE = 306,
    ID_PANEL = 352,
    ID_PANEL_EDGE = 355,
    ID_SPLIT_TREE = 500,
    ID_SPLIT_GRAPH = 501,
    ID_GOOD_BAR = 550,
    ID_ERROR_BAR = 551,
    ID_LETTER_BAR = 553,
    ID_CLOSE = 604,
    ID_MINIMIZE = 605,
    ID_TO_TRAY = 606,
    ID_KEYBOARD_TOGGLE = 607,
    ID_OPTIONS = 608,
    ID_ABOUT = 609,
    ID_HELP = 610,
    // Sent by the tray menu's Show entry; OnCommand passes it to OnShowFromTray.
    CMD_SHOW = 4020,
};

const UINT SLIDE_TIMER = 2;
const UINT SLIDE_ELAPSE = 15;   // ms between the nine steps of a slide
const int SLIDE_STEP = 20;      // pixels per step
const UINT WM_SLIDE_DONE = WM_APP + 1; // the slide's last step has been laid out

} // namespace

void CMainWnd::SetpApp(CTastiroApp* app)
{
    // The language table is kept beside the application pointer. Passing null clears both, after
    // which LangText gives empty strings.
    m_pApp = app;
    m_pLangTable = app ? app->GetLangTable() : nullptr;
}

// Elements

TK::CSkin* CMainWnd::NewSkin(int id, DWORD elementClass)
{
    // Builds the element for an id met in the skin. The window's own views are also kept in typed
    // members, so the other methods reach them without a lookup; a member stays null if the skin
    // has no such element, which is why its users test it first.
    TK::CSkin* skin = nullptr;
    switch (id) {
    case ID_TYPING: {
        TK::CBaseInput* view = new TK::CBaseInput;
        TK::CLevelKX* scene = new TK::CLevelKX;
        // The scene is handed to the view even when no path is found for it; in that case it has
        // simply not been loaded.
        wchar_t path[MAX_PATH];
        if (GetPathSceneFile(path, L"0110"))
            scene->Load(path);
        view->SetLevel(scene);
        skin = m_pBaseInput = view;
        break;
    }
    case ID_KEYBOARD:
        skin = m_pKeyboard = new TK::CKeyboard;
        break;
    case ID_TREE:
        skin = m_pTreeLesson = new TK::CViewTreeLesson;
        break;
    case ID_EDITOR:
        skin = m_pViewLesson = new TK::CViewLesson;
        break;
    case ID_GRAPH:
        skin = m_pViewGraph = new TK::CViewGraph;
        break;
    case ID_SCORE:
        skin = m_pViewScore = new TK::CViewScore;
        break;
    case ID_GOOD_BAR:
        skin = m_pProgressLesson = new TK::CProgress(TK::SP_FILL, 0, 1);
        break;
    case ID_ERROR_BAR:
        skin = m_pProgressError = new TK::CProgress(TK::SP_FILL, 1, 1);
        break;
    case ID_LETTER_BAR:
        skin = m_pProgressTime = new TK::CProgress(TK::SP_EMPTY, 0, 1);
        break;
    default:
        // Ids without a view of their own, such as the buttons, the panel and the splitters, are
        // built by the base class.
        skin = CSkinWnd::NewSkin(id, elementClass);
        break;
    }
    // A failed element is reported, but the null still goes back to the caller.
    if (!skin)
        TK::CMsgError(L"CMainWnd::NewSkin()", L"pSkin");
    return skin;
}

HWND CMainWnd::SkinWindow(int id, int childId)
{
    // Gives null both for an element the skin lacks and for one without a window yet, so callers
    // need a single test.
    TK::CSkin* skin = GetSkinByID(id, childId);
    return skin ? skin->GetHandle() : nullptr;
}

void CMainWnd::ShowSkin(int id, int show)
{
    // An element missing from the skin is skipped, which lets callers name ids without knowing
    // what the skin holds.
    if (TK::CSkin* skin = GetSkinByID(id))
        skin->ShowWindow(show ? SW_SHOW : SW_HIDE);
}

int CMainWnd::LoadSkins()
{
    if (!m_pDoc)
        return 0;
    // This is a reference into the options, not a copy: if the fallback below succeeds, assigning
    // to it replaces the user's choice with "Default" there as well.
    TK::CString& name = m_pDoc->GetOptions()->m_Skin;
    wchar_t path[MAX_PATH];
    // Each attempt starts from an empty element list, and a failed one is cleared again, so
    // elements of a half-read skin are not mixed with those of the next.
    Clear();
    if (!GetPathSkinFile(path, name.GetW()) || !Load(path, 0)) {
        Clear();
        if (!GetPathSkinFile(path, L"Default") || !Load(path, 0)) {
            Clear();
            TK::CMsgError(L"CMainWnd::LoadSkins()", L"Load()");
            return 0;
        }
        name = L"Default";
    }
    // The pictures are in the folder named after the file, whatever name
    // the file carries inside.
    SetName(name.GetW());
    GetPathSkinFile(path);
    SetPath((std::wstring(path) + L"\\").c_str());
    return 1;
}

// Creation and ending

int CMainWnd::OnCreate(CREATESTRUCTW* cs)
{
    // A window without a skin only hosts views given to it later
    // (SetTypingViews): there is nothing of its own to set up.
    if (!Size())
        return CSkinWnd::OnCreate(cs);
    // Returning -1 from the handling of WM_CREATE makes Windows destroy the window and fail the
    // creation. The document, tree and graph are thus required, while the other views are tested
    // wherever they are used.
    if (!m_pDoc || !m_pTreeLesson || !m_pViewGraph)
        return -1;
    COptions* options = m_pDoc->GetOptions();
    // The layout stored in the options is activated only if it differs from the current one. With
    // no stored layout, the user's present one stays.
    if (options->m_KLID.GetLength()) {
        wchar_t klid[KL_NAMELENGTH] = {};
        if (!TK::KeyboardApi().GetKeyboardLayoutNameW(klid))
            TK::CMsgError(L"CMainWnd::OnCreate()", L"GetKeyboardLayoutName()");
        else if (std::wcscmp(klid, options->m_KLID.GetW()) != 0)
            TK::KeyboardApi().ActivateKeyboardLayout(
                TK::KeyboardApi().LoadKeyboardLayoutW(options->m_KLID.GetW(), 0), 0);
    }
    // The views are connected and the typing font is named before the base class handles creation,
    // so both are already settled when it runs.
    SetTypingViews(m_pBaseInput, m_pKeyboard, m_pProgressLesson, m_pProgressError,
                   m_pProgressTime);
    if (m_pBaseInput)
        m_pBaseInput->SetNameFont(options->m_Font.GetW());
    if (CSkinWnd::OnCreate(cs) == -1) {
        TK::CMsgError(L"CMainWnd::OnCreate()", L"CSkinWnd::OnCreate()");
        return -1;
    }
    InitStatisticsViews();
    LinkLessonViews();
    // The keyboard and its panel start hidden; RestorePlacement, reached through ApplyOptions,
    // brings them out if they were out when the placement was saved.
    if (m_pKeyboard)
        m_pKeyboard->ShowWindow(SW_HIDE);
    ShowSkin(ID_PANEL, 0);
    // COLORREF is laid out as 0x00BBGGRR, so 0xFB8A60 means blue FB, green 8A and red 60, a light
    // blue. The second colour is a light red and the third a green.
    const struct {
        TK::CProgress* bar;
        COLORREF colour;
    } bars[] = {{m_pProgressLesson, 0xFB8A60}, {m_pProgressError, 0x7E85FE}, {m_pProgressTime, 0x8CD33D}};
    for (const auto& bar : bars)
        if (bar.bar)
            bar.bar->SetColour(bar.colour);
    if (m_pBaseInput) {
        m_pBaseInput->SetTotalSpeed(10);
        // The letter speed is measured against the length of the time bar, with 100 standing in
        // when the skin has no such bar.
        m_pBaseInput->SetTotalSpeedLetter(m_pProgressTime ? m_pProgressTime->GetLength() : 100);
        m_pBaseInput->SetFlagPause(1);
        m_pBaseInput->SetTime(m_pDoc->GetCurTotalTime());
    }
    m_pTray.reset(new TK::CTray(m_hWnd, TRAY_ICON));
    HDC screen = GetDC(nullptr);
    const int refresh = GetDeviceCaps(screen, VREFRESH);
    ReleaseDC(nullptr, screen);
    // 0 and 1 stand for the display's default rate.
    m_nFramePeriod = refresh > 1 ? 1000u / static_cast<unsigned>(refresh) : 16u;
    ApplyOptions();
    // ApplyOptions ends up in OnLesson, which refreshes the lesson only when it is not paused, so
    // the first refresh is asked for here in either case.
    RefreshLesson();
    return 0;
}

int CMainWnd::Create(DWORD exStyle, const wchar_t* className, const wchar_t* windowName,
                     DWORD style, int x, int y, int width, int height, HWND parent, HMENU menu,
                     HINSTANCE instance, void* param)
{
    const int created = CSkinWnd::Create(exStyle, className, windowName, style, x, y, width,
                                         height, parent, menu, instance, param);
    if (!created)
        TK::CMsgError(L"CMainWnd::Create()", L"Create()");
    return created;
}

BOOL CMainWnd::Close()
{
    // The placement has to be read while the window and its elements still exist, so it comes
    // before the base class closes them.
    SavePlacement();
    return CSkinWnd::Close();
}

void CMainWnd::OnDestroy()
{
    // The running lap is paused before anything is taken down, and the timer is stopped before the
    // views go, so that no further tick is started for them.
    if (m_pDoc)
        m_pDoc->PauseLap(1);
    EnableTimer(0);
    if (m_pBaseInput)
        m_pBaseInput->DestroyWindow();
    if (m_pKeyboard)
        m_pKeyboard->DestroyWindow();
    DeleteTrayIcon();
    Clear();
    // These members point at elements of the list just cleared. Once null, they make methods such
    // as DrawTypingTick and CheckLayout return early if called later.
    m_pBaseInput = nullptr;
    m_pKeyboard = nullptr;
    m_pTreeLesson = nullptr;
    m_pViewLesson = nullptr;
    m_pViewGraph = nullptr;
    m_pViewScore = nullptr;
    m_pProgressLesson = m_pProgressError = m_pProgressTime = nullptr;
    // Ends the thread's message loop by queueing WM_QUIT.
    PostQuitMessage(0);
}

int CMainWnd::OnEraseBkgnd(HDC)
{
    // Nonzero tells Windows that the background needs no erasing. Filling it before each paint
    // would show as flicker.
    return 1;
}

int CMainWnd::OnSize(UINT type, int width, int height)
{
    CSkinWnd::OnSize(type, width, height);
    return 0;
}

LRESULT CMainWnd::OnCtlColorBtn(HDC, HWND)
{
    // A hollow brush leaves a button's background unpainted, so what the skin has drawn behind it
    // stays visible.
    return reinterpret_cast<LRESULT>(GetStockObject(NULL_BRUSH));
}

void CMainWnd::OnLButtonUp(UINT flags, int x, int y)
{
    CSkinWnd::OnLButtonUp(flags, x, y);
    // The window may have been dragged or resized.
    SavePlacement();
}

int CMainWnd::OnSetFocus(HWND previous)
{
    // When the main window gets the focus, it is passed on to the view that takes the keys in the
    // statistics and editor modes. In lesson mode no view is given it here.
    if (m_nViewMode == MODE_STATISTIC && m_pViewGraph)
        m_pViewGraph->SetFocus();
    else if (m_nViewMode == MODE_EDITOR && m_pTreeLesson)
        m_pTreeLesson->SetFocus();
    return CSkinWnd::OnSetFocus(previous);
}

int CMainWnd::OnGetMinMaxInfo(MINMAXINFO* info)
{
    // The smallest height grows by the keyboard's height while the panel is out. In a DestRect,
    // right and bottom hold width and height, not coordinates, so a keyboard 180 pixels high gives
    // 265 + 180 = 445.
    int height = 265;
    if (IsKeyboardOut() && m_pKeyboard)
        height += m_pKeyboard->DestRect().bottom;
    info->ptMinTrackSize.x = 600;
    info->ptMinTrackSize.y = height;
    info->ptMaxTrackSize.x = 1850;
    info->ptMaxTrackSize.y = 1500;
    return 0;
}

// Commands

int CMainWnd::CreateAccelerators()
{
    // Keys send the same ids as the buttons, so both take one path through OnCommand. The shortcut
    // texts in CreateToolTipTexts are written separately and must be changed along with this
    // table.
    ACCEL keys[] = {
        {FVIRTKEY, VK_F1, ID_HELP},
        {FVIRTKEY, VK_F2, MODE_LESSON},
        {FVIRTKEY, VK_F3, MODE_STATISTIC},
        {FVIRTKEY, VK_F4, MODE_EDITOR},
        {FVIRTKEY, VK_F5, CMD_PAUSE},
        {FVIRTKEY, VK_F7, CMD_TO_BEGIN},
        {FVIRTKEY, VK_F9, ID_KEYBOARD_TOGGLE},
        {FVIRTKEY, VK_F12, ID_CLOSE},
        {FVIRTKEY, VK_ESCAPE, ID_TO_TRAY},
        {FVIRTKEY | FCONTROL, 'I', ID_ABOUT},
        {FVIRTKEY | FCONTROL, 'O', ID_OPTIONS},
    };
    // The three tables are created in turn, and the first failure keeps the later ones from being
    // tried.
    if (!CSkinWnd::CreateAccelerators(keys, static_cast<int>(sizeof(keys) / sizeof(keys[0]))) ||
        !CreateLessonAccelerators() || !CreateGraphAccelerators()) {
        TK::CMsgError(L"CMainWnd::CreateAccelerators()", L"CreateAccelerators()");
        return 0;
    }
    return 1;
}

void CMainWnd::OnCommand(UINT code, UINT id, HWND control)
{
    // The click needs both the user's option and m_bClickSound, which ApplyOptions holds at 0
    // while it works. Beep returns only when the tone has ended, here after 4 ms.
    if (m_bClickSound && m_pDoc && m_pDoc->GetOptions()->m_nInterfaceSound)
        Beep(400, 4);
    switch (id) {
    case MODE_LESSON:
        OnLesson();
        break;
    case MODE_STATISTIC:
        OnStatistic();
        break;
    case MODE_EDITOR:
        OnLessonEditor();
        break;
    case ID_CLOSE:
        Close();
        break;
    case ID_MINIMIZE:
        OnMinimize();
        break;
    case ID_TO_TRAY:
        OnToTray();
        break;
    case ID_KEYBOARD_TOGGLE:
        OnShowKeyboard();
        break;
    case ID_OPTIONS:
        OnOptions();
        break;
    case ID_ABOUT:
        OnAbout();
        break;
    case CMD_SHOW:
        OnShowFromTray();
        break;
    default:
        // Each group of commands returns nonzero when it has taken the id, so the order here
        // decides who is asked first. The base class sees only what all three have refused.
        if (!OnTypingCommand(id) && !OnLessonCommand(id) && !OnStatisticsCommand(id))
            CSkinWnd::OnCommand(code, id, control);
        break;
    }
}

void CMainWnd::OnMinimize()
{
    ShowWindow(SW_MINIMIZE);
    SetPause(1);
}

void CMainWnd::OnOptions()
{
    // The lesson is paused before the dialog opens, and nothing here resumes it afterwards.
    SetPause(1);
    // The dialog applies the options itself (Ok, Apply, Restore).
    RunOptions(this);
    SetFocus();
    Invalidate(FALSE);
}

void CMainWnd::OnAbout()
{
    if (!m_pDoc)
        return;
    SetPause(1);
    RunAbout(this, m_pDoc);
    SetFocus();
    Invalidate(FALSE);
}

int CMainWnd::OnHelp()
{
    // The page follows the view mode, with the current lesson's page as the default.
    const wchar_t* page = L"manual-current-lesson.html";
    if (m_nViewMode == MODE_STATISTIC)
        page = L"manual-typing-statistics.html";
    else if (m_nViewMode == MODE_EDITOR)
        page = L"manual-typing-lessons.html";
    ShowHelpPage(page);
    return 1;
}

// View modes

void CMainWnd::OnLesson()
{
    if (!m_pBaseInput)
        return;
    // The mode is set before CheckLayout, which looks at it to decide whether the statistics must
    // be refreshed too.
    m_nViewMode = MODE_LESSON;
    CheckLayout();
    SetModeButtons(MODE_LESSON);
    ShowViews(MODE_LESSON);
    // A paused lesson is left as it is. If CheckLayout has just changed layouts, it has paused and
    // refreshed the lesson itself, so nothing is missed.
    if (!m_bPause)
        RefreshLesson();
    SetFocus();
}

void CMainWnd::OnStatistic()
{
    if (!m_pBaseInput || !m_pViewGraph)
        return;
    m_nViewMode = MODE_STATISTIC;
    // The statistics are filled first because the last row and the last point, selected next, are
    // taken from that data.
    RefreshStatistics(m_pDoc ? m_pDoc->GetCurrent() : nullptr);
    if (m_pViewScore) {
        m_pViewScore->SetActiveLastRow();
        m_pViewScore->UpdateScrollPos();
    }
    m_pViewGraph->SetActiveLastPoint();
    SetPause(1);
    SetModeButtons(MODE_STATISTIC);
    ShowViews(MODE_STATISTIC);
    m_pViewGraph->SetFocus();
}

void CMainWnd::OnLessonEditor()
{
    if (!m_pBaseInput || !m_pViewLesson)
        return;
    m_nViewMode = MODE_EDITOR;
    // Both courses are filled again on each entry, before the current lesson is shown in the tree.
    FillTreeCourse(0, 1);
    FillTreeCourse(1, 1);
    ShowTreeLesson();
    SetPause(1);
    SetModeButtons(MODE_EDITOR);
    ShowViews(MODE_EDITOR);
    if (m_pTreeLesson)
        m_pTreeLesson->SetFocus();
}

void CMainWnd::ShowViews(int mode)
{
    // Every view and splitter is either shown or hidden on each call, so the result depends only
    // on the mode passed and not on what was visible before.
    ShowSkin(ID_TYPING, mode == MODE_LESSON);
    for (int id : {ID_TREE, ID_EDITOR, ID_SPLIT_TREE})
        ShowSkin(id, mode == MODE_EDITOR);
    for (int id : {ID_GRAPH, ID_SCORE, ID_SPLIT_GRAPH})
        ShowSkin(id, mode == MODE_STATISTIC);
    // What a hidden view covered is drawn again at once.
    if (m_hWnd)
        RedrawAll();
}

void CMainWnd::SetModeButtons(int mode)
{
    // Exactly the button whose id equals the mode is checked and the others are cleared. This
    // works because the mode values are also the buttons' ids.
    for (int id : {MODE_LESSON, MODE_EDITOR, MODE_STATISTIC})
        if (TK::CSkin* button = GetSkinByID(id))
            button->SetCheck(id == mode);
}

// Options

void CMainWnd::ApplyOptions()
{
    if (!m_pDoc)
        return;
    // Silences the command click until the last line, where it is switched on again. In between,
    // the order matters: the skin is re-read before the pictures and texts that depend on it, and
    // the placement is restored after the layout has settled.
    m_bClickSound = 0;
    COptions* options = m_pDoc->GetOptions();
    SetName(options->m_Skin.GetW());
    ApplyViewOptions();

    // The skin is re-read with the panel in, the way the skin file lays it
    // out.
    const int out = IsKeyboardOut();
    if (out)
        MovePanel(0);
    RefreshSkins();
    if (out)
        MovePanel(1);
    ApplyLessonOptions();
    // The folder comes with its closing separator, as the file name further down is appended to it
    // directly.
    const std::wstring strips = TabSkinFolder();
    ApplyStatisticsSkin(strips.c_str());

    RefreshStatistics(m_pDoc->GetCurrent());
    // Applying options always brings the window back to lesson mode, whichever mode it was in.
    OnLesson();
    SetHeaders();
    UpdatePauseText();
    CreateToolTipTexts();
    if (m_pViewScore)
        m_pViewScore->LoadImageHeader((strips + L"700.bmp").c_str());
    RestorePlacement();
    Invalidate(FALSE);
    if (m_pApp)
        m_pApp->SaveUser();
    m_bClickSound = 1;
}

void CMainWnd::ApplyViewOptions()
{
    // The document is not tested here; ApplyOptions has done so before the call.
    COptions* options = m_pDoc->GetOptions();
    if (m_pBaseInput) {
        // CreateGL is repeated only when the font name has really changed, since applying other
        // options does not need it.
        if (std::wcscmp(m_pBaseInput->GetNameFont(), options->m_Font.GetW()) != 0) {
            m_pBaseInput->SetNameFont(options->m_Font.GetW());
            m_pBaseInput->CreateGL();
        }
        m_pBaseInput->SetFlagAnimation(options->m_nAnimation);
        m_pBaseInput->SetSimpleColors(options->m_nColour1, options->m_nColour2,
                                       options->m_nColour3, options->m_nColour4);
        m_pBaseInput->SetTypeLetterZone(options->m_nTypeLetterZone);
    }
    if (m_pKeyboard) {
        m_pKeyboard->SetNumColourShema(options->m_nColourSchema);
        m_pKeyboard->FillColourShema();
        wchar_t path[MAX_PATH];
        // If the chosen keyboard has no path or does not load, the options themselves are changed
        // to "Type #1", so the replacement is what gets saved. A second failure is not reported.
        if (!GetPathKeyboardFile(path, options->m_Keyboard.GetW()) || !m_pKeyboard->Load(path)) {
            options->m_Keyboard = L"Type #1";
            if (GetPathKeyboardFile(path, options->m_Keyboard.GetW()))
                m_pKeyboard->Load(path);
        }
    }
    if (m_pApp)
        m_pApp->LoadLanguage(options->m_Language.GetW());
    if (m_pKeyboard) {
        ShowLessonKeys();
        m_pKeyboard->SetTypeView(options->m_nTypeView);
        m_pKeyboard->SetContrast(static_cast<unsigned short>(options->m_nContrast));
    }
}

std::wstring CMainWnd::LangText(const char* key) const
{
    return m_pLangTable ? m_pLangTable->GetW(key) : std::wstring();
}

void CMainWnd::SetTypingViewDraw(int draw)
{
    // SlideKeyboard turns drawing off and OnSlideDone turns it on again; an off without its on
    // would leave the typing view undrawn.
    if (m_pBaseInput)
        m_pBaseInput->SetFlagDraw(draw);
}

void CMainWnd::CreateToolTipTexts()
{
    // A child of 0 means the element itself; any other number picks a window inside it, as with
    // 750 in the tree. A null shortcut adds nothing, while F2 turns a text "Lesson" into "Lesson,
    // F2".
    static const struct {
        int id;
        int child;
        const char* key;
        const wchar_t* shortcut;
    } tips[] = {
        {MODE_LESSON, 0, "TipLesson", L"F2"},
        {MODE_STATISTIC, 0, "TipStatistics", L"F3"},
        {MODE_EDITOR, 0, "TipLessonEditor", L"F4"},
        {ID_KEYBOARD_TOGGLE, 0, "TipShowKeyboard", L"F9"},
        {ID_ABOUT, 0, "TipAbout", L"Ctrl+I"},
        {ID_OPTIONS, 0, "TipOptions", L"Ctrl+O"},
        {ID_TREE, 750, "TipCreateLesson", L"Ctrl+N"},
        {ID_TREE, 751, "TipDeleteLesson", L"Delete"},
        {ID_EDITOR, 800, "TipSaveLesson", L"Ctrl+S"},
        {ID_GRAPH, 701, "TipGraphSpeed", L"Ctrl+1"},
        {ID_GRAPH, 702, "TipGraphError", L"Ctrl+2"},
        {ID_GRAPH, 703, "TipGraphTime", L"Ctrl+3"},
        {ID_GRAPH, 751, "TipDelDiagramPoint", L"Delete"},
        {ID_GOOD_BAR, 0, "TipLessonLength", nullptr},
        {ID_ERROR_BAR, 0, "TipLessonErrors", nullptr},
        {ID_LETTER_BAR, 0, "TipTimeLetter", nullptr},
        {ID_CLOSE, 0, "TipClose", L"F12"},
        {ID_MINIMIZE, 0, "TipMinimize", nullptr},
        {ID_TO_TRAY, 0, "TipToTray", L"Esc"},
    };
    CreateToolTips(GetModuleHandleW(nullptr));
    // An element the skin lacks (or a view not built yet) has no tip; the
    // others still get theirs.
    for (const auto& tip : tips) {
        HWND tool = SkinWindow(tip.id, tip.child);
        if (!tool)
            continue;
        std::wstring text = LangText(tip.key);
        if (tip.shortcut)
            text += std::wstring(L", ") + tip.shortcut;
        AddToolTip(tool, text.c_str());
    }
}

// Placement

void CMainWnd::SavePlacement()
{
    if (!m_pDoc || !m_hWnd)
        return;
    CWinPos* place = m_pDoc->GetWinPos();
    place->m_nShowKeyboard = IsKeyboardOut();
    RECT window = {}, client = {};
    GetWindowRect(&window);
    GetClientRect(&client);
    // Negative coordinates are stored as 0, so a window dragged to left -40 comes back at the
    // screen's left edge.
    place->m_Position = TK::CPoint(window.left < 0 ? 0 : window.left, window.top < 0 ? 0 : window.top);
    // The client area is stored, not the outer size, because RestorePlacement compares it with the
    // client area when it resizes.
    place->m_ClientSize = TK::CSize(client.right, client.bottom);
    // A splitter that the skin lacks keeps the position stored earlier.
    if (TK::CSkin* split = GetSkinByID(ID_SPLIT_GRAPH))
        place->m_nSplitter1 = static_cast<unsigned short>(split->DestRect().left);
    if (TK::CSkin* split = GetSkinByID(ID_SPLIT_TREE))
        place->m_nSplitter2 = static_cast<unsigned short>(split->DestRect().left);
}

void CMainWnd::RestorePlacement()
{
    if (!m_pDoc || !m_hWnd)
        return;
    const CWinPos* place = m_pDoc->GetWinPos();
    const int out = IsKeyboardOut();
    // MovePanel shifts by a fixed distance from where the panel is, so it is called only when the
    // stored and present states differ.
    if (place->m_nShowKeyboard && !out)
        MovePanel(1);
    else if (!place->m_nShowKeyboard && out)
        MovePanel(0);

    // Elements that keep their place (or were laid out in the client area
    // of the window as created, caption included) can make one resize
    // fall short: the rest is resized again.
    FitToElements();
    // Each pass resizes by what is still missing. With 900x600 stored and a client area of
    // 880x590, the first asks for 20 and 10; if the next finds 0 and 0 it stops. Three passes are
    // the limit, so a size the elements cannot reach does not loop forever.
    for (int pass = 0; pass < 3; ++pass) {
        RECT client = {};
        GetClientRect(&client);
        const int dx = place->m_ClientSize.cx - client.right;
        const int dy = place->m_ClientSize.cy - client.bottom;
        if (!dx && !dy)
            break;
        Resize(dx, dy, 0);
    }
    RECT window = {};
    GetWindowRect(&window);
    // Only the position changes here; the width and height are those the passes above arrived at.
    CWnd::MoveWindow(place->m_Position.x, place->m_Position.y, window.right - window.left,
                     window.bottom - window.top, FALSE);
    // The splitters' stored left edges, the views beside them following.
    const struct {
        int id;
        int left;
    } splits[] = {{ID_SPLIT_GRAPH, place->m_nSplitter1}, {ID_SPLIT_TREE, place->m_nSplitter2}};
    for (const auto& split : splits)
        if (TK::CSkin* skin = GetSkinByID(split.id)) {
            // The splitters are placed after the resizing, which could otherwise move them away
            // from their stored edges.
            skin->DestRect().left = split.left;
            TK::CRect moved;
            skin->MoveSkin(moved);
        }
    Relayout();
    RedrawAll();
}

// Drawing the typing view

ULONGLONG CMainWnd::TypingViewState()
{
    // What the view shows without a scene: the clock to the second, the
    // place in the text, the errors.
    const SYSTEMTIME t = m_pDoc->GetCurTotalTime();
    // The time becomes seconds, 01:02:03 giving 3723, and is shifted up by 40 bits; the letter
    // index starts at bit 20 and the error count at bit 0. Two states are only compared for
    // equality. The caller must have checked m_pDoc.
    const ULONGLONG seconds = (t.wHour * 60ULL + t.wMinute) * 60ULL + t.wSecond;
    return seconds << 40 ^ static_cast<ULONGLONG>(m_pDoc->GetLetterIndex()) << 20 ^
           m_pDoc->GetCurBadChar();
}

void CMainWnd::DrawTypingKey()
{
    if (!m_pBaseInput || !m_pBaseInput->GetHandle() || !m_pDoc)
        return;
    // UpdateWindow paints at once instead of waiting for the queue, so a typed key shows without
    // delay. Recording the state and the time afterwards keeps the next tick from drawing the same
    // thing again.
    m_pBaseInput->Invalidate(FALSE);
    m_pBaseInput->UpdateWindow();
    m_nShownState = TypingViewState();
    m_nLastFrame = GetTickCount64();
    m_bFramePending = 0;
}

void CMainWnd::DrawTypingTick()
{
    if (!m_pBaseInput || !m_pDoc)
        return;
    const ULONGLONG state = TypingViewState();
    const int moving = m_pBaseInput->HasScene();
    // Without a scene, a tick draws only if the clock, the position or the errors have changed, or
    // if an earlier change is still waiting to be drawn.
    if (!moving && !m_bFramePending && state == m_nShownState)
        return;
    // The state is recorded even if the frame is put off below. From then on m_bFramePending alone
    // remembers that a drawing is owed.
    m_nShownState = state;
    // A moving scene gets every other display refresh: it glides as
    // smoothly to the eye, for half the drawing.
    const unsigned period = moving ? 2 * m_nFramePeriod : m_nFramePeriod;
    const ULONGLONG now = GetTickCount64();
    // Too early for a frame: at 60 Hz the period is 16 ms, or 32 ms with a scene, and a later tick
    // will draw instead.
    if (now - m_nLastFrame < period) {
        m_bFramePending = 1;
        return;
    }
    m_bFramePending = 0;
    m_nLastFrame = now;
    m_pBaseInput->Invalidate(FALSE);
}

// Keyboard panel

int CMainWnd::IsKeyboardOut()
{
    // The toggle button's check is the record of whether the panel is out. SlideKeyboard sets it
    // before the motion starts, so during a slide this already gives the final state.
    TK::CSkin* toggle = GetSkinByID(ID_KEYBOARD_TOGGLE);
    return toggle && toggle->GetCheck() ? 1 : 0;
}

void CMainWnd::MovePanel(int out)
{
    // Moves the panel in one jump, unlike SlideKeyboard. The distance is relative, so two calls
    // with the same value would shift the panel twice.
    if (TK::CSkin* toggle = GetSkinByID(ID_KEYBOARD_TOGGLE))
        toggle->SetCheck(out);
    if (!out)
        ShowSkin(ID_PANEL, 0);
    const int dy = out ? PANEL_SLIDE : -PANEL_SLIDE;
    // The panel, its edge and the toggle move together, as they also do in the slide.
    for (int id : {ID_PANEL, ID_PANEL_EDGE, ID_KEYBOARD_TOGGLE})
        if (TK::CSkin* skin = GetSkinByID(id)) {
            skin->DestRect().top += dy;
            TK::CRect moved;
            skin->MoveSkin(moved);
        }
    FitToElements();
    ShowSkin(ID_PANEL, out);
    ShowSkin(ID_KEYBOARD, out);
    if (m_pKeyboard)
        m_pKeyboard->Invalidate(FALSE);
}

void CMainWnd::FitToElements()
{
    Relayout();
    // Starts empty, and UnionRect ignores empty rectangles, so the first element sets the bounds.
    // DestRect holds a width and a height, which are turned into edges here: left 10 and width 100
    // give a right edge of 110.
    TK::CRect all;
    for (size_t i = 0; i < Size(); ++i)
        if (const TK::CSkin* skin = GetSkin(i)) {
            const TK::CRect& dest = skin->DestRect();
            all.UnionRect(all, TK::CRect(dest.left, dest.top, dest.left + dest.right,
                                         dest.top + dest.bottom));
        }
    ClientToScreen(&all);
    CWnd::MoveWindow(&all, FALSE);
}

void CMainWnd::OnShowKeyboard()
{
    SlideKeyboard(!IsKeyboardOut());
}

void CMainWnd::SlideKeyboard(int show)
{
    // A second request during a slide is dropped, since the panel would otherwise start from a
    // halfway position.
    if (m_bMoveKeyboard)
        return;
    // The typing timer rests during the slide; OnSlideDone starts it again unless the lesson is
    // paused.
    EnableTimer(0);
    if (TK::CSkin* toggle = GetSkinByID(ID_KEYBOARD_TOGGLE))
        toggle->SetCheck(show);
    // The -1 ends the list of moving elements.
    SetMoveSkins(ID_PANEL, ID_PANEL_EDGE, ID_KEYBOARD_TOGGLE, -1);
    // When sliding out, the panel must be visible before it moves. When sliding in, it stays
    // visible until OnSlideDone hides it.
    if (show) {
        ShowSkin(ID_KEYBOARD, 1);
        ShowSkin(ID_PANEL, 1);
    }
    m_bMoveKeyboard = 1;
    SetTypingViewDraw(0);
    // Positive steps move the panel down and out, negative ones up and in. Nine steps of 20 pixels
    // cover 180 pixels in about 135 ms.
    SetTimerParam(8, TK::CSize(0, show ? SLIDE_STEP : -SLIDE_STEP), SLIDE_ELAPSE, SLIDE_TIMER);
    StartMove();
    if (m_pDoc)
        m_pDoc->GetWinPos()->m_nShowKeyboard = show ? 1 : 0;
}

void CMainWnd::StopMove(DWORD timer)
{
    CSkinWnd::StopMove(timer);
    // The last step's layout follows this call; the rest waits for it.
    PostMessageW(m_hWnd, WM_SLIDE_DONE, 0, 0);
}

void CMainWnd::OnSlideDone()
{
    SetFocus();
    // The check set at the start of the slide tells which way it went, so no separate direction
    // has to be kept.
    const int out = IsKeyboardOut();
    ShowSkin(ID_KEYBOARD, out);
    ShowSkin(ID_PANEL, out);
    if (m_pKeyboard) {
        // Disabled, the drawn keyboard takes no mouse clicks or keys.
        m_pKeyboard->EnableWindow(FALSE);
        m_pKeyboard->Invalidate(FALSE);
    }
    // Only now may another slide begin, and the typing view draws again.
    m_bMoveKeyboard = 0;
    SetTypingViewDraw(1);
    if (!m_bPause)
        EnableTimer(1);
    SavePlacement();
}

LRESULT CMainWnd::MessageLoop(UINT msg, WPARAM wParam, LPARAM lParam)
{
    // The window's private message is taken out here; all others go on to the base class.
    if (msg == WM_SLIDE_DONE) {
        OnSlideDone();
        return 0;
    }
    return CSkinWnd::MessageLoop(msg, wParam, lParam);
}

// Notification area

void CMainWnd::OnToTray()
{
    if (!m_pTray)
        return;
    // The icon is added before the window is hidden, because it is then the user's way back.
    m_pTray->AddIcon(LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(107)), L"Tastiro");
    ShowWindow(SW_HIDE);
    SetPause(1);
}

void CMainWnd::OnShowFromTray()
{
    // Removes the icon and shows the window again; the pause set by OnToTray stays in force.
    DeleteTrayIcon();
    ShowWindow(SW_SHOW);
}

void CMainWnd::DeleteTrayIcon()
{
    if (m_pTray)
        m_pTray->DeleteIcon(TRAY_ICON);
}

int CMainWnd::OnNotifyTray(WPARAM wParam, LPARAM lParam)
{
    // wParam carries the icon's id and lParam the mouse message. Notices for another icon are
    // answered with 0.
    if (wParam != TRAY_ICON)
        return 0;
    if (lParam == WM_LBUTTONDOWN) {
        ShowWindow(SW_SHOW);
        DeleteTrayIcon();
    } else if (lParam == WM_RBUTTONDOWN) {
        // Without being the foreground window, the owner of a tray menu does not see the menu
        // close when the user clicks elsewhere.
        SetForegroundWindow(m_hWnd);
        HMENU menu = CreatePopupMenu();
        AppendMenuW(menu, MF_STRING, CMD_SHOW, L"Show");
        AppendMenuW(menu, MF_STRING, ID_ABOUT, L"About..");
        AppendMenuW(menu, MF_STRING, ID_OPTIONS, L"Options..");
        AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
        AppendMenuW(menu, MF_STRING, ID_CLOSE, L"Exit");
        SetMenuDefaultItem(menu, CMD_SHOW, FALSE);
        POINT cursor = {};
        GetCursorPos(&cursor);
        // The choice is not returned here but arrives as a command, so the entries share
        // OnCommand's cases with the buttons and keys.
        TrackPopupMenu(menu, TPM_RIGHTALIGN | TPM_RIGHTBUTTON, cursor.x, cursor.y, 0, m_hWnd,
                       nullptr);
        // A popup menu that is not attached to a window is not freed with it, so it is destroyed
        // after each use.
        DestroyMenu(menu);
    }
    return 1;
}

// Keyboard layouts

int CMainWnd::OnInputLangChange(UINT charset, HKL layout)
{
    CheckLayout();
    return CSkinWnd::OnInputLangChange(charset, layout);
}

void CMainWnd::CheckLayout()
{
    if (!m_pDoc || !m_pKeyboard || !m_pTreeLesson)
        return;
    // Compares the active layout with the one the lessons are for. Nothing happens if it cannot be
    // read, is the same, or is not enabled in the options.
    wchar_t klid[KL_NAMELENGTH] = {};
    if (!TK::GetActiveKlid(klid))
        return;
    COptions* options = m_pDoc->GetOptions();
    if (std::wcscmp(klid, options->m_KLID.GetW()) == 0 || !options->m_Layouts.IsEnable(klid))
        return;
    SetPause(1);
    // The new KLID must be set before the lessons are reloaded, as they belong to a layout. The
    // trees, headers and typing view are then refreshed from the reloaded lessons, and the
    // keyboard's key texts before the lesson's keys are marked on it.
    m_pDoc->SetKLID(klid);
    ReloadLessons();
    FillTreeCourse(0, 1);
    FillTreeCourse(1, 1);
    ShowTreeLesson();
    RefreshLessonTree();
    SetHeadersLayout();
    if (m_nViewMode == MODE_STATISTIC)
        RefreshStatistics(m_pDoc->GetCurrent());
    RefreshLesson();
    if (m_pBaseInput)
        m_pBaseInput->RefreshLevel();
    m_pKeyboard->RefreshTextKey();
    m_pKeyboard->SetShowHands(0);
    ShowLessonKeys();
    Invalidate(FALSE);
}
