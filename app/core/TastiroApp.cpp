/*
 * Runs the program from start-up through the message loop to exit, and does the file work behind
 * the user operations. InitInstance first makes a Guest document, then reads the settings, which
 * name the user, whose options in turn name the language, so these steps can't be swapped. A user
 * is three files, found from the setting "UserPath" and the nick in a header. Saving goes by the
 * header held in the document, so header and contents must change together. LoadUser falls back to
 * Guest when a nick fails, which is why its callers treat 0 as "another user is loaded" and not as
 * "nothing happened".
 */
#include "app/core/TastiroApp.h"

#include "app/core/AppPaths.h"
#include "app/core/MainWnd.h"
#include "app/dialogs/DialogHooks.h"

#include "tkbase/FileOperation.h"
#include "tkbase/Files.h"
#include "tkbase/MsgError.h"
#include "tkbase/Platform.h"

#include "tkui/Edit.h"
#include "tkui/Wnd.h"

#include <commctrl.h>
#include <shlwapi.h>

#include <cwchar>
#include <vector>

namespace {

// True for a folder as well as for a file.
bool Exists(const wchar_t* path)
{
    return GetFileAttributesW(path) != INVALID_FILE_ATTRIBUTES;
}

bool FolderExists(const wchar_t* path)
{
    const DWORD attributes = GetFileAttributesW(path);
    // Both tests are needed: INVALID_FILE_ATTRIBUTES has all bits set, so for a missing path the
    // directory bit alone would look set.
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// The three files of a nick in one place.
struct CUserFiles {
    wchar_t sta[MAX_PATH];
    wchar_t opt[MAX_PATH];
    wchar_t pla[MAX_PATH];

    int Make(const std::wstring& folder, const CHeaderDoc& header)
    {
        return header.GetFileNames(folder.c_str(), sta, opt, pla);
    }
};

// The old single file: folder\nick with ".usr" added. A nick with an
// extension of its own gets none added; its file is an old one only when
// that extension is ".usr", so that no other user's file is taken for one.
bool GetOldFile(const std::wstring& folder, const wchar_t* nick, wchar_t* path)
{
    // `path` must hold MAX_PATH characters. A folder of 259 still fits with its terminator; from
    // 260 on the copy below would overrun.
    if (folder.size() >= MAX_PATH)
        return false;
    std::wcscpy(path, folder.c_str());
    if (!PathAppendW(path, nick))
        return false;
    // With the nick "anna" this gives "anna.usr", which passes the comparison below. "j.smith"
    // already has the extension ".smith", stays as it is and is refused. When the path is too long
    // for the extension it also stays unchanged, and the comparison refuses it.
    PathAddExtensionW(path, L".usr");
    return _wcsicmp(PathFindExtensionW(path), L".usr") == 0;
}

std::wstring ExistsText(const wchar_t* nick)
{
    return L"User '" + std::wstring(nick) + L"' already exist in the list.";
}

int CALLBACK AddFixedFace(const LOGFONTW* font, const TEXTMETRICW* metric, DWORD, LPARAM param)
{
    // The low bit set means a variable pitch.
    if (!(metric->tmPitchAndFamily & TMPF_FIXED_PITCH))
        reinterpret_cast<std::vector<std::wstring>*>(param)->push_back(font->lfFaceName);
    // Nonzero asks for the next face; 0 would end the listing here.
    return 1;
}

// The wait cursor while it lives.
class CWaitCursor {
public:
    // SetCursor returns the cursor it replaces, which the destructor puts back, so an early return
    // from the scope restores it too.
    CWaitCursor() : m_hPrevious(SetCursor(LoadCursorW(nullptr, IDC_WAIT))) {}
    ~CWaitCursor() { SetCursor(m_hPrevious); }
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;

private:
    HCURSOR m_hPrevious;
};

} // namespace

CTastiroApp::CTastiroApp()
    : m_pMainWnd(nullptr), m_hInstance(nullptr), m_hDialogBrush(nullptr), m_hRichEdit(nullptr)
{
}

CTastiroApp::~CTastiroApp()
{
    // The main window first: its views point into the document. Then the
    // document, whose libraries use the language table.
    delete m_pMainWnd;
    m_pDoc.reset();
    if (m_hDialogBrush)
        DeleteObject(m_hDialogBrush);
    // Last of all, because the window code of rich edit controls lives in this library and must
    // stay loaded while such windows exist.
    if (m_hRichEdit)
        FreeLibrary(m_hRichEdit);
}

// Start-up

int CTastiroApp::InitInstance(HINSTANCE instance, HINSTANCE, LPSTR, int)
{
    m_hInstance = instance;
    // Made once and kept, so a second start-up in the same process reuses the brush instead of
    // leaking one.
    if (!m_hDialogBrush)
        m_hDialogBrush = CreateSolidBrush(0xFFFDFD);
    // A missing library is reported, but the start-up goes on.
    if (!LoadLib())
        TK::CMsgError(L"CTastiroApp::LoadLib()", L"::LoadLibrary(RichEd20)");

    // Before the settings, because a newly created settings file takes its "User" from the
    // document's header.
    CreateDocument();
    delete m_pMainWnd;
    m_pMainWnd = new CMainWnd;
    m_pMainWnd->SetpDoc(m_pDoc.get());
    m_pMainWnd->SetpApp(this);

    InitIniFile();
    // A copy: loading may change the setting.
    const std::wstring user = GetIniValue("User");
    // The user before the language: the language name is read from the options just loaded.
    LoadUser(user.c_str());
    LoadLanguage(GetLanguageName());
    if (IsIniValue("ShowWizard", L"1"))
        RunWizard();

    {
        // The block ends before Run, so the wait cursor is gone when the message loop starts.
        CWaitCursor wait;
        if (!LoadResourceApp()) {
            TK::CMsgError(L"CTastiroApp::InitInstance()", L"LoadResourceApp()");
            return 0;
        }
        SwitchCapsLockOff();
        if (!CreateWnd(instance, SW_SHOW)) {
            TK::CMsgError(L"CTastiroApp::InitInstance()", L"CreateWnd()");
            return 0;
        }
        // Compared with 1 because IsIniValue gives -1 for a missing key, which would count as true
        // by itself.
        if (IsIniValue("ShowSelectUser", L"1") == 1)
            SelectUser();
        if (!m_pMainWnd->CreateAccelerators()) {
            TK::CMsgError(L"CTastiroApp::InitInstance()", L"CreateAccelerators()");
            return 0;
        }
        if (IsIniValue("ShowWizard", L"1") && !m_pDoc->GetWinPos()->m_nShowKeyboard)
            m_pMainWnd->SlideKeyboard(1);
        // Cleared only here because the setting is read twice: before the window exists, to run
        // the wizard, and just above, to slide the keyboard in. A start-up that fails earlier
        // leaves it at 1, so the wizard comes again next time.
        SetIniValue("ShowWizard", L"0");
    }
    // The exit code is the quit message's; a failed save in ExitInstance is reported there and
    // doesn't change it.
    const int code = Run();
    ExitInstance();
    return code;
}

// The desktop serves as parent because InitInstance calls this before the main window has been
// created.
void CTastiroApp::RunWizard()
{
    ::RunWizard(GetDesktopWindow(), this);
    SaveUser();
    SetIniValue("User", GetCurrentUser());
    SaveIniFile();
}

void CTastiroApp::SelectUser()
{
    std::wstring nick;
    if (::RunSelectUser(m_pMainWnd->GetHandle(), this, nick) != 1)
        return;
    // LoadUser doesn't write the setting "User" when it succeeds, so this choice holds for the
    // present run and the next start loads the stored user. The result isn't tested: after a
    // failure the document holds Guest, and the window has to take over those options just the
    // same.
    LoadUser(nick.c_str());
    SaveIniFile();
    m_pMainWnd->ApplyOptions();
}

int CTastiroApp::LoadLib()
{
    if (!m_hRichEdit)
        m_hRichEdit = LoadLibraryW(L"RichEd20");
    InitCommonControls();
    INITCOMMONCONTROLSEX controls = {sizeof(controls), 0xFF};
    InitCommonControlsEx(&controls);
    // Tells of the rich edit library alone; the results of the common controls calls are not
    // looked at.
    return m_hRichEdit ? 1 : 0;
}

int CTastiroApp::CreateWnd(HINSTANCE instance, int show)
{
    if (!m_pMainWnd) {
        TK::CMsgError(L"CTastiroApp::CreateWnd", L"m_pMainWnd");
        return 0;
    }
    // A class registered before (a second start-up in one process) is
    // fine.
    if (!TK::CWnd::RegisterClassW(instance, L"TASTIRO") &&
        GetLastError() != ERROR_CLASS_ALREADY_EXISTS) {
        TK::CMsgError(L"CTastiroApp::CreateWnd()", L"RegisterClass()");
        return 0;
    }
    if (!m_pMainWnd->Create(0, L"TASTIRO", L"Tastiro", WS_OVERLAPPEDWINDOW, 0, 0, 200, 200,
                            nullptr, nullptr, instance, nullptr)) {
        TK::CMsgError(L"CTastiroApp::CreateWnd()", L"m_pMainWnd->Create()");
        return 0;
    }
    // LoadIconW returns a shared icon, so it is not destroyed. The same one serves as the large
    // and the small icon.
    HICON icon = LoadIconW(instance, MAKEINTRESOURCEW(107));
    m_pMainWnd->SetIcon(icon, TRUE);
    m_pMainWnd->SetIcon(icon, FALSE);
    m_pMainWnd->SetWindowTextW(L"Tastiro");
    m_pMainWnd->ShowWindow(show);
    // Paints at once, since the message loop doesn't run yet.
    m_pMainWnd->UpdateWindow();
    return 1;
}

int CTastiroApp::LoadResourceApp()
{
    if (!m_pDoc || !m_pMainWnd)
        return 0;
    // Needs the user's options, so LoadUser must have run before.
    CheckFont();
    m_pDoc->LoadLessons();
    if (!m_pMainWnd->LoadSkins()) {
        TK::CMsgError(L"CTastiroApp::LoadResourceApp()", L"m_pMainWnd->LoadSkins()");
        return 0;
    }
    return 1;
}

void CTastiroApp::CheckFont()
{
    if (!m_pDoc)
        return;
    const std::vector<std::wstring> faces = GetFixedFaces();
    // A reference into the options: the replacement below changes the user's own setting and is
    // written with the next SaveUser.
    TK::CString& font = m_pDoc->GetOptions()->m_Font;
    for (const std::wstring& face : faces)
        if (face == font.GetW())
            return;
    if (!faces.empty())
        font = faces.front().c_str();
}

std::vector<std::wstring> CTastiroApp::GetFixedFaces()
{
    std::vector<std::wstring> faces;
    // The zeroed face name asks for all faces of the character set; AddFixedFace then drops those
    // of variable pitch. It runs inside the EnumFontFamiliesExW call, so handing it the address of
    // a local vector is sound.
    LOGFONTW wanted = {};
    wanted.lfCharSet = ANSI_CHARSET;
    wanted.lfPitchAndFamily = 1;
    HDC screen = GetDC(nullptr);
    EnumFontFamiliesExW(screen, &wanted, AddFixedFace, reinterpret_cast<LPARAM>(&faces), 0);
    ReleaseDC(nullptr, screen);
    return faces;
}

void CTastiroApp::SwitchCapsLockOff()
{
    if (GetKeyState(VK_CAPITAL))
        TK::PressKey(VK_CAPITAL, 0);
    // The thread's key table follows only as key messages are read from the queue, so the pressed
    // key doesn't show in it yet. Clearing the entry makes Caps Lock read as off from now on.
    BYTE state[256] = {};
    if (GetKeyboardState(state)) {
        state[VK_CAPITAL] = 0;
        SetKeyboardState(state);
    }
}

void CTastiroApp::LoadLanguage(const wchar_t* name)
{
    wchar_t path[MAX_PATH];
    // A null or empty name keeps the texts loaded so far.
    if (name && *name && GetPathLanguageFile(path, name))
        m_LangTable.Load(path);
}

const wchar_t* CTastiroApp::GetLanguageName() const
{
    return m_pDoc ? m_pDoc->GetOptions()->m_Language.GetW() : L"";
}

// Message loop

int CTastiroApp::Run()
{
    MSG msg = {};
    // GetMessageW gives 0 for WM_QUIT and -1 for an error, so "> 0" ends the loop on both; a plain
    // truth test would run on after an error.
    while (GetMessageW(&msg, nullptr, 0, 0) > 0)
        ProcessMessage(&msg);
    return static_cast<int>(msg.wParam);
}

void CTastiroApp::ProcessMessage(MSG* msg)
{
    HWND main = m_pMainWnd ? m_pMainWnd->GetHandle() : nullptr;
    // Accelerators come before TranslateMessage, so a key used as a command doesn't also produce a
    // typed character.
    if (PreTranslate(msg, main))
        return;
    // The engine translates the main window's key-downs itself.
    if (!m_pMainWnd || !m_pMainWnd->IsOwnTypingKey(msg))
        TranslateMessage(msg);
    DispatchMessageW(msg);
    // A layout asked for in a lesson tree or an edit field reaches the main
    // window only this way.
    if (msg->message == WM_INPUTLANGCHANGEREQUEST && m_pMainWnd &&
        (m_pMainWnd->IsLessonTree(msg->hwnd) ||
         dynamic_cast<TK::CEdit*>(TK::CWnd::GetpWnd(msg->hwnd))))
        m_pMainWnd->CheckLayout();
}

int CTastiroApp::PreTranslate(MSG* msg, HWND main)
{
    // Only the key-down of Ctrl itself is swallowed. Combinations still work, because
    // TranslateAcceleratorW asks the key state for Ctrl and doesn't depend on this message being
    // dispatched.
    if (msg->message == WM_KEYDOWN && msg->wParam == VK_CONTROL)
        return 1;
    // Mouse, paint and timer messages skip the walk below, as do key messages without a window.
    if (msg->message < WM_KEYFIRST || msg->message > WM_KEYLAST || !msg->hwnd)
        return 0;
    CMainWnd* owner = dynamic_cast<CMainWnd*>(TK::CWnd::GetpWnd(main));
    if (owner && owner->IsLessonTree(msg->hwnd))
        owner->Invalidate(FALSE);
    // Up through the parents only: an owned top-level window ends the walk.
    for (HWND window = msg->hwnd; window;) {
        // The innermost window is asked first, so a child's accelerator wins over its parent's for
        // the same key. A window without an object is passed over and the walk goes on.
        TK::CWnd* object = TK::CWnd::GetpWnd(window);
        if (object && object->TranslateAcceleratorW(msg))
            return 1;
        // For a top-level window GetParent returns the owner. Without the WS_CHILD test, a key
        // typed in a dialog would go on to the main window's accelerators.
        if (window == main || !(GetWindowLongW(window, GWL_STYLE) & WS_CHILD))
            break;
        window = GetParent(window);
    }
    return 0;
}

int CTastiroApp::CreateDocument()
{
    m_pDoc.reset(new CTastiroDoc);
    m_pDoc->SetpLangTable(&m_LangTable);
    return 1;
}

int CTastiroApp::ExitInstance()
{
    const int saved = SaveUser();
    if (!saved)
        TK::CMsgError(L"CTastiroApp::ExitInstance()", L"SaveUser()");
    // Written even when the user could not be saved.
    SaveIniFile();
    return saved;
}

// Settings file

void CTastiroApp::InitIniFile()
{
    wchar_t path[MAX_PATH];
    GetPathIniFile(path);
    if (!Exists(path)) {
        CreateIniFile(path);
        return;
    }
    m_IniTable.Load(path);
    UpdateIniFile();
}

void CTastiroApp::CreateIniFile(const wchar_t* path)
{
    wchar_t user[MAX_PATH];
    if (!GetPathDefaultUser(user)) {
        TK::CMsgError(L"CTastiroApp::CreateIniFile()", L"GetPathAppData");
        return;
    }
    // The folder is made before the settings name it. If that fails, no keys are created and no
    // file is written here.
    if (!TK::CreateDir(user)) {
        TK::CMsgError(L"CTastiroApp::CreateIniFile()", L"CreateDirectory");
        return;
    }
    if (!m_pDoc)
        return;
    // CreateKey takes no section, so each key has to follow the section it belongs to.
    m_IniTable.CreateSection("[Wizard]");
    m_IniTable.CreateKey("ShowWizard", L"1");
    m_IniTable.CreateSection("[CurrentUser]");
    m_IniTable.CreateKey("User", GetCurrentUser());
    m_IniTable.CreateSection("[ShowDialog]");
    m_IniTable.CreateKey("ShowSelectUser", L"0");
    m_IniTable.CreateSection("[PathToUserData]");
    m_IniTable.CreateKey("UserPath", user);
    if (!m_IniTable.Save(path))
        TK::CMsgError(L"CTastiroApp::CreateIniFile()", L"Save");
}

void CTastiroApp::UpdateIniFile()
{
    // A key missing from its section is appended with the section again:
    // lookups ignore sections, and without the key its setting could never
    // be written.
    auto missing = [this](const char* section, const char* key) {
        // Is gives -1 for a missing entry whatever value it is compared with, so the values passed
        // here don't matter. A null section means that only the key is looked for.
        return (section && m_IniTable.Is(section, L"H") == -1) || m_IniTable.Is(key, L"") == -1;
    };
    if (missing(nullptr, "ShowSelectUser")) {
        m_IniTable.CreateSection("[ShowDialog]");
        m_IniTable.CreateKey("ShowSelectUser", L"0");
    }
    if (missing("[PathToUserData]", "UserPath")) {
        wchar_t user[MAX_PATH];
        if (!GetPathDefaultUser(user)) {
            TK::CMsgError(L"CTastiroApp::UpdateIniFile()", L"GetPathAppData");
            return;
        }
        m_IniTable.CreateSection("[PathToUserData]");
        m_IniTable.CreateKey("UserPath", user);
    }
    // A settings file without this key gets "1", so the wizard runs at this start.
    if (missing("[Wizard]", "ShowWizard")) {
        m_IniTable.CreateSection("[Wizard]");
        m_IniTable.CreateKey("ShowWizard", L"1");
    }
    if (missing(nullptr, "User")) {
        m_IniTable.CreateSection("[CurrentUser]");
        // GetCurrentUser returns null without a document, hence the fixed nick.
        m_IniTable.CreateKey("User", m_pDoc ? GetCurrentUser() : L"Guest");
    }
    SaveIniFile();
}

int CTastiroApp::IsIniValue(const char* key, const wchar_t* value) const
{
    return m_IniTable.Is(key, value ? value : L"");
}

void CTastiroApp::SetIniValue(const char* key, const wchar_t* value)
{
    // Set leaves a missing key missing, so the keys must have been created by CreateIniFile,
    // UpdateIniFile or CreateIniKey.
    m_IniTable.Set(key, value);
    SaveIniFile();
}

int CTastiroApp::SaveIniFile()
{
    wchar_t path[MAX_PATH];
    return GetPathIniFile(path) && m_IniTable.Save(path);
}

void CTastiroApp::SetDefaultUserPath()
{
    wchar_t user[MAX_PATH];
    if (GetPathDefaultUser(user))
        SetIniValue("UserPath", user);
}

// Users

int CTastiroApp::LoadUser(const wchar_t* nick)
{
    if (!m_pDoc)
        return 0;
    // A copy: the nick may be the settings' own value, which changes below.
    const std::wstring named(nick ? nick : L"");
    // Must come before GetUserPath below, which reads the setting again. A folder that can't be
    // reached is replaced by the default one in the saved settings, not just for this run.
    if (!FolderExists(GetIniValue("UserPath")))
        SetDefaultUserPath();
    const std::wstring folder = GetUserPath();
    if (LoadNamedUser(folder, named.c_str()))
        return 1;

    // The Guest user instead; with the Guest header, so that what is saved
    // later goes to Guest's files and never to another user's.
    SetIniValue("User", L"Guest");
    const CHeaderDoc guest;
    m_pDoc->SetHeader(guest);
    CUserFiles files;
    files.Make(folder, guest);
    if (!m_pDoc->Load(files.sta, files.opt, files.pla))
        TK::CMsgError(L"CTastiroApp::LoadUser()", L"m_pDoc->Load()");
    // Returns 0 even when Guest loaded well: ActivateUser relies on it to keep the failed nick out
    // of the setting "User".
    return 0;
}

int CTastiroApp::LoadNamedUser(const std::wstring& folder, const wchar_t* nick)
{
    CHeaderDoc named;
    named.SetNick(nick);
    CUserFiles files;
    if (!files.Make(folder, named))
        return 0;

    // An old single file becomes the three files; it goes only once they
    // are written.
    wchar_t old[MAX_PATH];
    // The order of the tests protects the old file: DeleteFileW is reached only after the contents
    // were loaded and then saved as three files.
    if (GetOldFile(folder, nick, old) && Exists(old) && m_pDoc->Load(old, nullptr, nullptr) &&
        SaveUser())
        DeleteFileW(old);

    // A user without files gets the document's present contents, when the
    // document's own user has no files either: existing files are never
    // replaced by contents not read from them.
    if (!Exists(files.sta)) {
        // At a first start the document is Guest and Guest has no files, so they are written here
        // and read back below. Asked for "anna" without files while Guest has some, nothing is
        // written, the check below fails and LoadUser turns to Guest.
        CUserFiles own;
        if (own.Make(folder, *m_pDoc->GetHeader()) && !Exists(own.sta))
            SaveUser();
    }
    // Loading a user without files would leave the document with another
    // user's header and empty statistics.
    if (!Exists(files.sta) || !m_pDoc->Load(files.sta, files.opt, files.pla))
        return 0;
    // The nick inside the file counts too, since SaveUser builds its paths from it. One that can't
    // name files would make later saves fail.
    return CHeaderDoc::GetNickError(m_pDoc->GetHeader()->GetNick()) ? 0 : 1;
}

int CTastiroApp::SaveUser()
{
    if (!m_pDoc)
        return 0;
    const std::wstring folder = GetUserPath();
    CUserFiles files;
    // Before ReviseFolder, so a refused nick doesn't cause a folder to be made.
    if (!files.Make(folder, *m_pDoc->GetHeader()))
        return 0;
    TK::ReviseFolder(folder.c_str());
    return m_pDoc->Save(files.sta, files.opt, files.pla);
}

int CTastiroApp::LoadUsers(CHeaderDocList& list)
{
    list.clear();
    std::unique_ptr<TK::CFileOperation> found(new TK::CFileOperation);
    found->Load(GetUserPath().c_str(), L".sta");
    for (int i = 0; i < found->m_nCount; ++i) {
        std::unique_ptr<CHeaderDoc> header(new CHeaderDoc);
        if (!header->Load(found->m_Path[i].c_str()))
            TK::CMsgError(L"CTastiroApp::LoadUsers()", L"pHeaderDoc->Load()");
        // A header that could not be read is reported but still listed, so the list has one entry
        // for each file found.
        list.push_back(std::move(header));
    }
    return 1;
}

int CTastiroApp::CheckNick(const CHeaderDoc* header)
{
    const wchar_t* error = CHeaderDoc::GetNickError(header->GetNick());
    // Set in both cases, so an accepted nick also clears the reason left by an earlier one.
    m_UserError = error ? error : L"";
    return error ? 0 : 1;
}

int CTastiroApp::DeleteUser(const CHeaderDoc* header)
{
    m_UserError.clear();
    CUserFiles files;
    if (!header || !CheckNick(header) || !files.Make(GetUserPath(), *header))
        return 0;
    // The statistics file goes first. LoadUsers lists users by that file and LoadNamedUser
    // requires it, so once it is gone the user no longer appears, even if a later deletion fails.
    // A file that is already missing counts as a failure as well.
    for (const wchar_t* path : {files.sta, files.opt, files.pla})
        if (!DeleteFileW(path)) {
            TK::CMsgError(L"CTastiroApp::DeleteUser()", L"DeleteFile");
            return 0;
        }
    return 1;
}

int CTastiroApp::CreateUser(const CHeaderDoc* header)
{
    m_UserError.clear();
    const std::wstring folder = GetUserPath();
    CUserFiles files;
    if (!header || !CheckNick(header) || !files.Make(folder, *header))
        return 0;
    // A statistics file without its placement file is a user too.
    if (Exists(files.pla) || Exists(files.sta)) {
        m_UserError = ExistsText(header->GetNick());
        return 0;
    }
    // A separate document, so the current user's one stays as it is.
    CTastiroDoc created(header);
    TK::ReviseFolder(folder.c_str());
    return created.Save(files.sta, files.opt, files.pla);
}

int CTastiroApp::ChangeUser(const CHeaderDoc* edited, const CHeaderDoc* old)
{
    m_UserError.clear();
    if (!edited || !old || !CheckNick(old) || !CheckNick(edited))
        return 0;
    const std::wstring folder = GetUserPath();
    CUserFiles oldFiles, newFiles;
    if (!oldFiles.Make(folder, *old) || !newFiles.Make(folder, *edited))
        return 0;
    // "anna" to "bob" is renamed with different files: written anew, then the old ones deleted.
    // "anna" to "Anna" is renamed with the same files: they are overwritten in place, and neither
    // the existence check nor the deletion may run, as both would hit the user's own files. With
    // an unchanged nick only the other header data changes.
    const bool renamed = std::wcscmp(edited->GetNick(), old->GetNick()) != 0;
    // Nicks that differ in case alone name the same files.
    const bool sameFiles = _wcsicmp(edited->GetNick(), old->GetNick()) == 0;
    if (!sameFiles && (Exists(newFiles.pla) || Exists(newFiles.sta))) {
        m_UserError = ExistsText(edited->GetNick());
        return 0;
    }
    // The change goes through a document of its own, and the new files are written before the old
    // ones are deleted, so a failure up to there leaves the old user's files in place when the
    // nicks name different files.
    CTastiroDoc moved;
    if (!moved.Load(oldFiles.sta, oldFiles.opt, oldFiles.pla))
        return 0;
    moved.SetHeader(*edited);
    if (!moved.Save(newFiles.sta, newFiles.opt, newFiles.pla))
        return 0;
    // The open document must follow the rename; otherwise the next SaveUser would bring back files
    // under the old nick.
    if (m_pDoc && std::wcscmp(old->GetNick(), GetCurrentUser()) == 0)
        m_pDoc->SetHeader(*edited);
    if (renamed) {
        if (!sameFiles)
            DeleteUser(old);
        SetIniValue("User", edited->GetNick());
    }
    return 1;
}

const wchar_t* CTastiroApp::GetCurrentUser() const
{
    return m_pDoc ? m_pDoc->GetHeader()->GetNick() : nullptr;
}

int CTastiroApp::ActivateUser(const wchar_t* nick)
{
    // Compared with the document: the user chosen at start-up is current
    // without being the setting "User".
    if (!m_pDoc || !nick || _wcsicmp(nick, GetCurrentUser()) == 0)
        return 0;
    // Copied because `nick` may point to text that saving and loading replace.
    const std::wstring chosen(nick);
    // Loading replaces the document's contents, so a failed save stops here rather than lose the
    // current user's work.
    if (!SaveUser()) {
        TK::CMsgError(L"CTastiroApp::ActivateUser()", L"SaveUser()");
        return 0;
    }
    // When it fails, LoadUser has already set "User" to Guest. The result is 1 in both cases,
    // since the document no longer holds the former user.
    if (LoadUser(chosen.c_str()))
        SetIniValue("User", chosen.c_str());
    return 1;
}

int CTastiroApp::MoveUserPath(const wchar_t* folder)
{
    if (!folder || !*folder)
        return 0;
    const std::wstring old = GetUserPath();
    // The same folder: nothing to move (a file copied onto itself, then
    // deleted as moved, would be lost).
    if (_wcsicmp(old.c_str(), folder) == 0)
        return 1;
    const wchar_t* caption = L"Wrong User Path";
    if (!TK::MoveFiles(old.c_str(), folder, L".sta", caption) ||
        !TK::MoveFiles(old.c_str(), folder, L".opt", caption) ||
        !TK::MoveFiles(old.c_str(), folder, L".pla", caption))
        return 0;
    // SaveUser, LoadUser and LoadUsers read the folder from this setting at each call, so from
    // here on they work in the new one.
    SetIniValue("UserPath", folder);
    return 1;
}
