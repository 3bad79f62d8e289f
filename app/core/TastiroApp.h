// The application object: owns the main window, the current user's
// document, the settings table of "tastiro.ini" and the interface-language
// table. It runs the start-up, the message loop and the shutdown, and the
// user operations (load, save, list, create, rename, delete, switch users,
// move the user-data folder).
#pragma once

#include "app/core/HeaderDoc.h"
#include "app/core/TastiroDoc.h"

#include "tkbase/IniTable.h"
#include "tkbase/Platform.h"
#include "tkui/StringTable.h"

#include <memory>
#include <string>
#include <vector>

class CMainWnd;

class CTastiroApp {
public:
    CTastiroApp();
    // The document, the main window, the dialog brush, "RichEd20".
    virtual ~CTastiroApp();
    CTastiroApp(const CTastiroApp&) = delete;
    CTastiroApp& operator=(const CTastiroApp&) = delete;

    // The whole run: start-up, message loop, shutdown. The exit code: the
    // quit message's, or 0 when start-up failed (reported). The command
    // line and `show` are not used.
    int InitInstance(HINSTANCE instance, HINSTANCE previous, LPSTR commandLine, int show);
    // "RichEd20" and the common controls; 0 when the library is missing.
    int LoadLib();
    // Registers "TASTIRO", creates and shows the main window; 0 after a
    // report on failure.
    int CreateWnd(HINSTANCE instance, int show);
    // Font check, lesson libraries, skin; 0 after a report on failure.
    int LoadResourceApp();
    // The fixed-pitch faces of the ANSI character set, in the order the
    // system lists them; an options font that is not one of them becomes
    // the first. Nothing changes when there is none.
    void CheckFont();
    // The fixed-pitch faces of the ANSI character set, as the system lists
    // them (CheckFont and the options dialog offer these).
    static std::vector<std::wstring> GetFixedFaces();
    // Caps Lock off: the key is pressed when it is on, and the thread's
    // keyboard state is cleared of it.
    static void SwitchCapsLockOff();
    // The texts of program folder + "Language\" + name + ".ini"; a missing
    // file leaves the table as it was.
    void LoadLanguage(const wchar_t* name);
    // The language of the user's options; an empty text without a document.
    const wchar_t* GetLanguageName() const;
    // The message loop until WM_QUIT; its wParam.
    int Run();
    // One message of the loop: filtered, translated, dispatched.
    void ProcessMessage(MSG* msg);
    // The loop's filter of one message before it is dispatched: 1 when the
    // message is taken (the key-down of Ctrl itself, or a key that an
    // accelerator table of the target window or one of its parents up to
    // `main` translated), else 0.
    static int PreTranslate(MSG* msg, HWND main);

    HINSTANCE GetInstance() const { return m_hInstance; }
    // The background of the program's dialogs (0xFFFDFD).
    HBRUSH GetDialogBrush() const { return m_hDialogBrush; }

    // The document of start-up: the Guest header, default options, the
    // language table for its lesson libraries. Returns 1.
    int CreateDocument();
    CTastiroDoc* GetDoc() { return m_pDoc.get(); }
    CMainWnd* GetMainWnd() { return m_pMainWnd; }
    TK::CStringTable* GetLangTable() { return &m_LangTable; }

    // At the end of the run: the current user, then the settings file. A
    // user that cannot be saved is reported (CMsgError); 0 then, else 1.
    int ExitInstance();

    // The settings file "tastiro.ini": created with its four sections when
    // missing, else loaded and completed (UpdateIniFile).
    void InitIniFile();
    void CreateIniFile(const wchar_t* path);
    // Appends what is missing: a key of the four sections, or the section
    // headers "[PathToUserData]" and "[Wizard]". Then saves the file.
    void UpdateIniFile();
    const wchar_t* GetIniValue(const char* key) const { return m_IniTable.GetW(key); }
    // 1 when the key has this value, 0 when not, -1 when the key is missing.
    int IsIniValue(const char* key, const wchar_t* value) const;
    void CreateIniKey(const char* key, const wchar_t* value) { m_IniTable.CreateKey(key, value); }
    // Changes an existing key only, then saves the file.
    void SetIniValue(const char* key, const wchar_t* value);
    // Crash-safe; 0 when the file could not be written (the old one stays).
    int SaveIniFile();
    // "UserPath" = application-data folder + "User" (the folder is not made).
    void SetDefaultUserPath();

    // Loads the user `nick` from the user-data folder, converting an old
    // ".usr" file first. A user that cannot be loaded (a nick that cannot
    // name files, no statistics file, a refused file) makes "User" "Guest"
    // and loads the Guest user instead; 0 then, 1 when `nick` was loaded.
    int LoadUser(const wchar_t* nick);
    // The document's files under its own header's nick, with the user-data
    // folder made when missing; 1 when all three were written.
    int SaveUser();
    // The headers of every ".sta" file of the user-data folder; returns 1.
    int LoadUsers(CHeaderDocList& list);
    // Deletes the user's ".sta", ".opt" and ".pla" files; 0 at the first
    // that cannot be deleted.
    int DeleteUser(const CHeaderDoc* header);
    // Writes a new user with default options and empty statistics; 0 when
    // the nick cannot name files or is a user's already (GetUserError).
    int CreateUser(const CHeaderDoc* header);
    // Gives the user `old` the header `edited`; a changed nick moves the
    // files to the new nick and becomes the setting "User". 0, with
    // nothing changed, when a nick cannot name files, the new nick is
    // another user's (GetUserError), or the old files cannot be read or the
    // new ones written.
    int ChangeUser(const CHeaderDoc* edited, const CHeaderDoc* old);
    // The current user's nick; none without a document.
    const wchar_t* GetCurrentUser() const;
    // Saves the current user and loads `nick`, which becomes the setting
    // "User". 1 when the document now holds another user (the main window
    // applies the options then); 0 when `nick` is the current user already,
    // or when the current user could not be saved (reported, and kept).
    int ActivateUser(const wchar_t* nick);
    // Moves the user files into `folder`, which becomes "UserPath" when
    // all of them were moved; 0 otherwise.
    int MoveUserPath(const wchar_t* folder);
    // Why CreateUser, ChangeUser or DeleteUser refused a user, for the
    // dialogs; empty after a success.
    const wchar_t* GetUserError() const { return m_UserError.c_str(); }

private:
    // The setting "UserPath".
    std::wstring GetUserPath() const { return GetIniValue("UserPath"); }
    // Steps of LoadUser before the fallback to Guest; 1 when `nick` loaded.
    int LoadNamedUser(const std::wstring& folder, const wchar_t* nick);
    // 1 when `header`'s nick can name files; else 0 with the reason kept.
    int CheckNick(const CHeaderDoc* header);

    // The first-run wizard when the settings ask for it (InitInstance 7).
    void RunWizard();
    // The user chosen at start-up when the settings ask for it (step 12).
    void SelectUser();

    CMainWnd* m_pMainWnd; // owned; made in InitInstance, none until then
    TK::CStringTable m_LangTable;
    TK::CIniTable m_IniTable;  // the settings
    std::unique_ptr<CTastiroDoc> m_pDoc; // uses m_LangTable, so it goes first
    std::wstring m_UserError;
    HINSTANCE m_hInstance;
    HBRUSH m_hDialogBrush; // owned
    HMODULE m_hRichEdit;   // owned
};
