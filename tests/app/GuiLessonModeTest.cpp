// The lessons mode of the main window inside the whole program: the user's
// own lessons created, renamed, edited, saved, typed and deleted through the
// lesson tree and the editor, with the keys going through the program's
// message loop and its key tables; names that cannot be lesson files, texts
// a lesson cannot hold whole and a failed save.
#include "tests/app/MainSkin.h"
#include "tests/app/ProgramRun.h"
#include "tests/app/UserFixtures.h"
#include "tests/support/BuildPaths.h"
#include "tests/support/LayoutSimulator.h"
#include "tests/support/MsgBoxRecorder.h"
#include "tests/support/ShellFileOpRecorder.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestText.h"

#include "app/core/MainWnd.h"
#include "app/core/TastiroDoc.h"

#include "tkbase/IniTable.h"
#include "tktutor/model/Lesson.h"
#include "tktutor/views/TreeLesson.h"
#include "tktutor/views/ViewLesson.h"
#include "tktutor/views/ViewTreeLesson.h"
#include "tkui/Panel.h"

#include <gtest/gtest.h>
#include <shlobj.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

// The thread's messages through the program's own filter for `ms`.
void Pump(DWORD ms = 30) { TKTest::PumpProgram(ms); }

// A key pressed on `window` (with Ctrl held when `ctrl`), as the message
// loop gets it from the keyboard.
void Key(HWND window, UINT vk, bool ctrl = false)
{
    BYTE state[256] = {};
    GetKeyboardState(state);
    const BYTE before = state[VK_CONTROL];
    // Posted key messages do not change the thread's key state, so Ctrl is set here for code that
    // asks for it. The high bit means held down; without `ctrl` the entry is cleared, whatever it
    // was before.
    state[VK_CONTROL] = ctrl ? 0x80 : 0;
    SetKeyboardState(state);
    // Repeat count 1 in the low word, the scan code from bit 16 on: F4 with scan code 0x3E gives
    // 0x003E0001. The key-up message adds the two top bits, for a key that was down and is now
    // released.
    const LPARAM lParam = 1 | static_cast<LPARAM>(MapVirtualKeyW(vk, 0)) << 16;
    PostMessageW(window, WM_KEYDOWN, vk, lParam);
    PostMessageW(window, WM_KEYUP, vk, lParam | 0xC0000000);
    // The messages are only posted so far. They have to be handled before the Ctrl entry is put
    // back, or a Ctrl+N would arrive as a plain N.
    Pump();
    state[VK_CONTROL] = before;
    SetKeyboardState(state);
}

void Type(HWND window, const std::wstring& text)
{
    // The low byte of VkKeyScanW is the key, the high byte the Shift state, which is dropped here.
    // A capital would therefore be typed as its small letter; the texts passed in are small
    // letters and spaces.
    for (wchar_t c : text)
        Key(window, c == L' ' ? VK_SPACE : LOBYTE(VkKeyScanW(c)));
}

void Command(TK::CWnd* view, UINT id)
{
    // Sent, so the command itself is done when this returns; the pump then handles whatever it
    // posted.
    SendMessageW(view->GetHandle(), WM_COMMAND, id, 0);
    Pump();
}

// The tree of the active tab, so the handle has to be asked for again after a change of tab. Null
// when no tree is active.
HWND TreeOf(CMainWnd& window)
{
    TK::CTreeLesson* tree = window.GetTreeLesson()->ActiveTree();
    return tree ? tree->GetHandle() : nullptr;
}

std::wstring ItemText(HWND tree, HTREEITEM item)
{
    // Zeroed first, so an item that cannot be read, such as a null one, gives an empty text.
    // Longer texts are cut at 255 characters, as the size includes the terminator.
    wchar_t text[256] = {};
    TVITEMW tv = {};
    tv.mask = TVIF_TEXT | TVIF_HANDLE;
    tv.hItem = item;
    tv.pszText = text;
    tv.cchTextMax = 256;
    TreeView_GetItem(tree, &tv);
    return text;
}

// The texts of the top-level items, in order.
std::vector<std::wstring> Items(HWND tree)
{
    std::vector<std::wstring> texts;
    for (HTREEITEM item = TreeView_GetRoot(tree); item; item = TreeView_GetNextSibling(tree, item))
        texts.push_back(ItemText(tree, item));
    return texts;
}

// Searches the top level only and returns the first match, or null. The tests look an item up by
// name again after steps that may rebuild the list.
HTREEITEM Find(HWND tree, const std::wstring& text)
{
    for (HTREEITEM item = TreeView_GetRoot(tree); item; item = TreeView_GetNextSibling(tree, item))
        if (ItemText(tree, item) == text)
            return item;
    return nullptr;
}

int IconOf(HWND tree, HTREEITEM item)
{
    TVITEMW tv = {};
    tv.mask = TVIF_IMAGE | TVIF_HANDLE;
    tv.hItem = item;
    TreeView_GetItem(tree, &tv);
    return tv.iImage;
}

std::wstring WindowText(HWND window)
{
    // One character more for the terminator GetWindowTextW writes; the second resize cuts to the
    // number copied. For "ab" that is 3, then 2. An empty window still gets a buffer of 1, so that
    // there is a first element to point to.
    std::wstring text(static_cast<size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<size_t>(GetWindowTextW(window, &text[0], static_cast<int>(text.size()))));
    return text;
}

bool DeleteEnabled(CMainWnd& window)
{
    TK::CPanel* panel = window.GetTreeLesson()->GetpPanel(1);
    return panel && panel->GetEnableCtrl(TK::CViewTreeLesson::ID_DELETE);
}

// Answers the next confirmation box (caption `caption`) with `button`.
std::wstring g_ConfirmCaption;
UINT g_ConfirmButton;
int g_nConfirms;
// Runs from the message loop of the box itself while the call that opened it is waiting. A tick
// that comes before the box is there does nothing and the next one tries again. The answer is
// posted, so this callback has returned before the box closes; the counter lets the test see that
// exactly one question came.
void CALLBACK AnswerConfirm(HWND, UINT, UINT_PTR, DWORD)
{
    HWND box = FindWindowW(L"#32770", g_ConfirmCaption.c_str());
    if (!box)
        return;
    ++g_nConfirms;
    PostMessageW(box, WM_COMMAND, g_ConfirmButton, 0);
}

class GuiLessonMode : public testing::Test {
protected:
    GuiLessonMode()
    {
        TKTest::WriteMainSkin(m_Folders.Program(), L"Default");
        TKTest::WriteScene(m_Folders.Program());
        TKTest::WriteLesson(m_Folders.Program(), "ab ab");
        // The shipped English texts, so that messages can be told apart.
        const std::wstring language = m_Folders.Program() + L"\\Language";
        SHCreateDirectoryExW(nullptr, language.c_str(), nullptr);
        CopyFileW((TKTest::GetProgramFolder() + L"\\Language\\English.ini").c_str(),
                  (language + L"\\English.ini").c_str(), FALSE);
        m_English.Load((language + L"\\English.ini").c_str());
        SHCreateDirectoryExW(nullptr, UserFolder().c_str(), nullptr);
    }

    int Run(std::function<void(CMainWnd&)> steps) { return TKTest::RunProgram(std::move(steps)); }

    std::wstring UserFolder() const
    {
        return m_Folders.Program() + L"\\Lessons\\LocalLanguage\\En\\User";
    }
    std::wstring UserFile(const std::wstring& name) const
    {
        return UserFolder() + L"\\" + name + L".txt";
    }
    std::wstring Text(const char* key) const { return m_English.GetW(key); }

    // Lessons mode on the user's tab.
    void OpenUserTab(CMainWnd& window)
    {
        Key(window.GetHandle(), VK_F4);
        // A failed assertion leaves only this helper, so the callers wrap it in
        // ASSERT_NO_FATAL_FAILURE to stop their own steps too.
        ASSERT_EQ(CMainWnd::MODE_EDITOR, window.GetViewMode());
        Command(window.GetTreeLesson(), TK::CViewTreeLesson::ID_TAB_USER);
        ASSERT_EQ(1u, window.GetTreeLesson()->GetActiveNumTab());
        ASSERT_TRUE(IsWindowVisible(TreeOf(window)));
    }

    TKTest::CLayoutSimulator m_Layouts;
    TKTest::CAppFolders m_Folders;
    TK::CIniTable m_English;
};

} // namespace

TEST_F(GuiLessonMode, AUserLessonIsCreatedRenamedEditedSavedTypedAndDeleted)
{
    TKTest::CShellFileOpRecorder shell;
    TKTest::CMsgBoxRecorder boxes(IDOK);
    EXPECT_EQ(0, Run([&](CMainWnd& window) {
        ASSERT_NO_FATAL_FAILURE(OpenUserTab(window));
        HWND tree = TreeOf(window);
        TK::CViewLesson* editor = window.GetViewLesson();
        EXPECT_TRUE(Items(tree).empty());
        EXPECT_FALSE(IsWindowEnabled(editor->Editor().GetHandle())) << "nothing selected";

        // Ctrl+N three times: each new lesson opens its name for editing.
        for (int i = 0; i < 3; ++i) {
            Key(tree, 'N', true);
            // Null unless a label is being edited, so this proves that the new lesson opened its
            // name.
            HWND edit = TreeView_GetEditControl(tree);
            ASSERT_NE(nullptr, edit) << i;
            // TRUE cancels the editing, and the lesson keeps the name it was created with. The
            // renames below pass FALSE, which hands the entered text to the program.
            TreeView_EndEditLabelNow(tree, TRUE);
            Pump();
        }
        // In the order of their file names.
        EXPECT_EQ((std::vector<std::wstring>{L"New(1)", L"New(2)", L"New"}), Items(tree));
        for (const wchar_t* name : {L"New", L"New(1)", L"New(2)"})
            EXPECT_TRUE(TKTest::FileExists(UserFile(name))) << TKTest::Narrow(name);
        EXPECT_TRUE(DeleteEnabled(window));

        // Names that cannot be this lesson's file are refused and said why.
        const struct {
            const wchar_t* name;
            const char* reason;
        } refused[] = {
            {L"..\\..\\..\\Skin\\Default", "LessonNameChars"},
            {L"a/b", "LessonNameChars"},
            {L"v1.2", "LessonNameChars"},
            {L"NUL", "LessonNameDevice"},
            {L"drill ", "LessonNameEnd"},
            {L"New", "LessonNameTaken"},
        };
        for (const auto& c : refused) {
            // Each name starts with an empty record, so the one call expected below belongs to it.
            boxes.Clear();
            HWND edit = TreeView_EditLabel(tree, Find(tree, L"New(2)"));
            ASSERT_NE(nullptr, edit);
            SetWindowTextW(edit, c.name);
            TreeView_EndEditLabelNow(tree, FALSE);
            Pump();
            ASSERT_EQ(1u, boxes.Calls().size()) << TKTest::Narrow(c.name);
            EXPECT_EQ(Text("LessonNameCap"), boxes.Calls()[0].caption);
            EXPECT_EQ(static_cast<UINT>(MB_ICONWARNING), boxes.Calls()[0].Icon());
            // The reason, an empty line, then the name as it was entered, including the trailing
            // space of "drill ".
            EXPECT_EQ(Text(c.reason) + L"\r\n\r\n" + c.name, boxes.Calls()[0].text);
            EXPECT_NE(nullptr, Find(tree, L"New(2)")) << "the item keeps its name";
        }
        EXPECT_TRUE(shell.Calls().empty()) << "nothing reached the shell";
        EXPECT_TRUE(TKTest::FileExists(UserFile(L"New(2)")));

        // A name typed into the label: Space and Delete are the name's.
        boxes.Clear();
        HWND edit = TreeView_EditLabel(tree, Find(tree, L"New(2)"));
        ASSERT_NE(nullptr, edit);
        // The label opens with its whole text selected, so Delete empties it. Had the key reached
        // the tree instead, it would have gone to the lesson, and the shell would have recorded a
        // deletion.
        Key(edit, VK_DELETE);
        Type(edit, L"drill one");
        Key(edit, VK_RETURN);
        EXPECT_TRUE(boxes.Calls().empty());
        HTREEITEM drill = Find(tree, L"drill one");
        ASSERT_NE(nullptr, drill);
        EXPECT_TRUE(TKTest::FileExists(UserFile(L"drill one")));
        EXPECT_FALSE(TKTest::FileExists(UserFile(L"New(2)")));
        // The refused names left no call behind, so the rename is the first one. The deletion at
        // the end is found at index 1.
        ASSERT_EQ(1u, shell.Calls().size());
        EXPECT_EQ(static_cast<UINT>(FO_RENAME), shell.Calls()[0].func);

        // Edited in the editor and saved with Ctrl+S.
        TreeView_SelectItem(tree, drill);
        Pump();
        HWND text = editor->Editor().GetHandle();
        EXPECT_TRUE(IsWindowEnabled(text));
        EXPECT_EQ(0, editor->GetWasEdit());
        // Replaces the selection as typing would, so the editor learns of the change. The line
        // break is stored as a single space, which makes eight characters in the file: "fj fj jf".
        SendMessageW(text, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(L"fj fj\r\njf"));
        Pump();
        EXPECT_EQ(1, editor->GetWasEdit()) << "typing enables the save button";
        Key(text, 'S', true);
        EXPECT_EQ(0, editor->GetWasEdit());
        EXPECT_EQ("fj fj jf", TKTest::ReadFileBytes(UserFile(L"drill one")));
        EXPECT_EQ(L"fj fj jf", WindowText(text)) << "the line break comes back as a space";

        // The character table of the lesson.
        Command(editor, TK::CViewLesson::ID_TAB_PROPERTIES);
        HWND table = editor->Property().GetHandle();
        EXPECT_TRUE(IsWindowVisible(table));
        EXPECT_FALSE(IsWindowVisible(text));
        const std::wstring rows = WindowText(table);
        // "fj fj jf" has f three times, j three times and two spaces. 3 of 8 is 37.5%, 2 of 8 is
        // 25.0%.
        for (const wchar_t* row : {L"\tf\t|\t3\t|\t37.5%", L"\tj\t|\t3\t|\t37.5%", L"\tSP\t|\t2\t|\t25.0%",
                                   L"\tTotal\t|\t8\t|\t100%"})
            EXPECT_NE(std::wstring::npos, rows.find(row)) << TKTest::Narrow(row);
        EXPECT_EQ(1, window.GetpDoc()->GetWinPos()->m_nEditorTab);
        Command(editor, TK::CViewLesson::ID_TAB_TEXT);

        // Space in the tree starts the selected lesson; typed in typing mode.
        SetFocus(tree);
        Key(tree, VK_SPACE);
        CTastiroDoc* doc = window.GetpDoc();
        EXPECT_EQ(1u, doc->GetCourseID());
        EXPECT_STREQ(L"drill one", doc->GetCurrentLesson()->GetName());
        EXPECT_EQ(TK::CTreeLesson::ICON_ACTIVE, IconOf(tree, drill));
        Key(window.GetHandle(), VK_F2);
        EXPECT_EQ(CMainWnd::MODE_LESSON, window.GetViewMode());
        Type(window.GetHandle(), L"ffj");  // the first key ends the pause
        // Of "ffj" the first f is used up by the pause. The other two keys match the start of "fj
        // fj jf", so two letters are passed and both are good.
        EXPECT_EQ(2u, doc->GetLetterIndex());
        EXPECT_EQ(2u, doc->GetCurGoodChar());

        // Deleted with Delete: to the recycle bin, the shell asking first.
        ASSERT_NO_FATAL_FAILURE(OpenUserTab(window));
        tree = TreeOf(window);
        TreeView_SelectItem(tree, Find(tree, L"drill one"));
        Pump();
        SetFocus(tree);
        Key(tree, VK_DELETE);
        ASSERT_EQ(2u, shell.Calls().size());
        EXPECT_EQ(static_cast<UINT>(FO_DELETE), shell.Calls()[1].func);
        EXPECT_EQ(UserFile(L"drill one"), shell.Calls()[1].from);
        EXPECT_TRUE(shell.Calls()[1].flags & FOF_ALLOWUNDO);
        EXPECT_FALSE(shell.Calls()[1].flags & FOF_NOCONFIRMATION);
        EXPECT_FALSE(TKTest::FileExists(UserFile(L"drill one")));
        EXPECT_EQ((std::vector<std::wstring>{L"New(1)", L"New"}), Items(tree));
        // The deleted lesson was the one being typed, so the document has to have moved to
        // another.
        EXPECT_STRNE(L"drill one", doc->GetCurrentLesson()->GetName());
        Key(window.GetHandle(), VK_F12);
    }));
}

TEST_F(GuiLessonMode, EditsAreAskedForKeptWholeOrReportedWhenTheyCannotBeSaved)
{
    // Both files are written before the start, so the program finds them when it lists the user's
    // lessons.
    ASSERT_TRUE(TKTest::WriteFileBytes(UserFile(L"Mine"), "ab"));
    ASSERT_TRUE(TKTest::WriteFileBytes(UserFile(L"Other"), "cd"));
    // Answers the program's message boxes. The question about unsaved edits is not among its
    // calls, so that one is answered by the AnswerConfirm timer.
    TKTest::CMsgBoxRecorder boxes(IDCANCEL);
    EXPECT_EQ(0, Run([&](CMainWnd& window) {
        ASSERT_NO_FATAL_FAILURE(OpenUserTab(window));
        HWND tree = TreeOf(window);
        TK::CViewLesson* editor = window.GetViewLesson();
        HWND text = editor->Editor().GetHandle();
        TreeView_SelectItem(tree, Find(tree, L"Mine"));
        Pump();
        SendMessageW(text, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(L"x"));
        Pump();
        ASSERT_EQ(1, editor->GetWasEdit());

        // Another lesson chosen with unsaved edits: asked first; declined,
        // the edits and the selection stay.
        g_ConfirmCaption = Text("ConfChangeLesCap");
        const struct {
            UINT button;
            const wchar_t* selected;
            const char* saved;
        } answers[] = {{IDCANCEL, L"Mine", "ab"}, {IDOK, L"Other", "xab"}};
        for (const auto& answer : answers) {
            g_ConfirmButton = answer.button;
            g_nConfirms = 0;
            const UINT_PTR timer = SetTimer(nullptr, 0, 50, AnswerConfirm);
            // Does not return until the question is answered, so the timer must already be
            // running, and it is stopped right afterwards.
            TreeView_SelectItem(tree, Find(tree, L"Other"));
            KillTimer(nullptr, timer);
            Pump();
            EXPECT_EQ(1, g_nConfirms) << answer.button;
            EXPECT_EQ(answer.selected, ItemText(tree, TreeView_GetSelection(tree)));
            EXPECT_EQ(answer.saved, TKTest::ReadFileBytes(UserFile(L"Mine")));
            EXPECT_EQ(answer.button == IDCANCEL ? 1 : 0, editor->GetWasEdit());
        }
        EXPECT_EQ(L"cd", WindowText(text));

        // A text longer than a lesson holds: said so, saved only when agreed.
        const std::wstring longText = std::wstring(8195, L'k');
        // Puts the caret before "cd". With 8195 letters inserted there the text has 8197
        // characters, the second number of the message; the first, 8191, is what a lesson holds.
        SendMessageW(text, EM_SETSEL, 0, 0);
        SendMessageW(text, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(longText.c_str()));
        Pump();
        Command(editor, TK::CViewLesson::ID_SAVE);
        ASSERT_EQ(1u, boxes.Calls().size());
        EXPECT_NE(std::wstring::npos, boxes.Calls()[0].text.find(Text("LessonTooLong") + L" (8191 / 8197)"))
            << TKTest::Narrow(boxes.Calls()[0].text);
        EXPECT_EQ("cd", TKTest::ReadFileBytes(UserFile(L"Other")));
        EXPECT_EQ(1, editor->GetWasEdit());
        boxes.SetAnswer(IDOK);
        Command(editor, TK::CViewLesson::ID_SAVE);
        // Agreeing saves the first 8191 characters. The six cut off are the last four k and "cd",
        // so only k is left in the file.
        EXPECT_EQ(std::string(8191, 'k'), TKTest::ReadFileBytes(UserFile(L"Other")));
        EXPECT_EQ(0, editor->GetWasEdit());

        // A save that fails is reported; the edits stay to be saved later.
        boxes.Clear();
        std::error_code ec;
        // With its folder gone the lesson file cannot be written, which makes the save fail. The
        // error code form keeps a failed removal from throwing through the window's callbacks.
        std::filesystem::remove_all(std::filesystem::path(UserFolder()), ec);
        SendMessageW(text, EM_SETSEL, 0, -1);
        SendMessageW(text, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(L"new text"));
        Pump();
        Command(editor, TK::CViewLesson::ID_SAVE);
        ASSERT_EQ(1u, boxes.Calls().size());
        // Position 0: the message has to begin with the failure text, and the path of the file
        // follows somewhere after it.
        EXPECT_EQ(0u, boxes.Calls()[0].text.find(Text("LessonSaveFailed")));
        EXPECT_NE(std::wstring::npos, boxes.Calls()[0].text.find(UserFile(L"Other")));
        EXPECT_EQ(MB_ICONERROR, boxes.Calls()[0].Icon());
        EXPECT_EQ(1, editor->GetWasEdit());
        EXPECT_EQ(L"new text", WindowText(text));
        Key(window.GetHandle(), VK_F12);
    }));
}
