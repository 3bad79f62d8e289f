// Catches tkui's common dialogs (Open, Browse for folder, Colour) while it
// lives: keeps what each was asked and answers as told, so that no test
// waits for a person. A dialog that no recorder expects fails the running
// test and is cancelled (installed for every program that links this).
#pragma once

#include "tkbase/Platform.h"
#include "tkui/CommonDlg.h"

#include <string>
#include <vector>

namespace TKTest {

struct OpenFileCall {
    HWND owner;
    DWORD structSize;
    std::vector<std::wstring> filter; // the texts of the filter, in order
    DWORD filterIndex;
    DWORD flags;
    DWORD maxFile;      // units of the file buffer
    std::wstring file;  // the buffer's text when the dialog opened
    std::wstring initialDir;
};

struct BrowseFolderCall {
    HWND owner;
    bool hasRoot;
    std::wstring title;
    UINT flags;
    bool hasCallback;
};

class CCommonDlgRecorder {
public:
    CCommonDlgRecorder();
    ~CCommonDlgRecorder();
    CCommonDlgRecorder(const CCommonDlgRecorder&) = delete;
    CCommonDlgRecorder& operator=(const CCommonDlgRecorder&) = delete;

    // The next dialogs choose this (an empty text cancels them).
    void AnswerFile(const std::wstring& path) { m_File = path; }
    void AnswerFolder(const std::wstring& path) { m_Folder = path; }
    // The colour dialog answers with this colour, or cancels when unset.
    void AnswerColour(COLORREF colour) { m_Colour = colour; m_bColour = true; }

    const std::vector<OpenFileCall>& OpenCalls() const { return m_OpenCalls; }
    const std::vector<BrowseFolderCall>& FolderCalls() const { return m_FolderCalls; }
    const std::vector<COLORREF>& ColourCalls() const { return m_ColourCalls; }

private:
    static BOOL OpenFile(OPENFILENAMEW* ofn);
    static LPITEMIDLIST BrowseFolder(BROWSEINFOW* info);
    static BOOL ChooseColour(CHOOSECOLORW* cc);

    std::wstring m_File;
    std::wstring m_Folder;
    COLORREF m_Colour = 0;
    bool m_bColour = false;
    std::vector<OpenFileCall> m_OpenCalls;
    std::vector<BrowseFolderCall> m_FolderCalls;
    std::vector<COLORREF> m_ColourCalls; // the colour each dialog started on
    TK::OpenFileHandler m_pOpenFile;     // the handlers to restore
    TK::BrowseFolderHandler m_pBrowseFolder;
    TK::ChooseColourHandler m_pChooseColour;
    CCommonDlgRecorder* m_pOuter; // the recorder to restore, not owned
};

} // namespace TKTest
