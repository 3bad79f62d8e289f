/*
 * Puts static functions in place of three dialog handlers; they log each request and answer from
 * values set beforehand. Handlers that fail the test are installed during static initialisation,
 * and a CCommonDlgRecorder swaps in its own for its lifetime. The handlers get no context
 * argument, so they find their recorder through g_pRecorder. Nested recorders must be destroyed in
 * reverse order, since each puts back what it found.
 */
#include "tests/support/CommonDlgRecorder.h"

#include <gtest/gtest.h>

#include <shlobj.h>

namespace TKTest {

namespace {

// The innermost living recorder, or null. The recorder's handlers use it without a test, so they
// may run only while one lives.
CCommonDlgRecorder* g_pRecorder = nullptr;

BOOL UnexpectedOpenFile(OPENFILENAMEW*)
{
    ADD_FAILURE() << "unexpected Open dialog";
    return FALSE;
}

LPITEMIDLIST UnexpectedBrowseFolder(BROWSEINFOW* info)
{
    ADD_FAILURE() << "unexpected folder browser";
    return nullptr;
}

BOOL UnexpectedChooseColour(CHOOSECOLORW*)
{
    ADD_FAILURE() << "unexpected colour dialog";
    return FALSE;
}

// Every program linking this starts with the unexpected handlers.
const bool g_bInstalled = [] {
    TK::SetOpenFileHandler(UnexpectedOpenFile);
    TK::SetBrowseFolderHandler(UnexpectedBrowseFolder);
    TK::SetChooseColourHandler(UnexpectedChooseColour);
    return true;
}();

// Splits a list whose texts each end in a null and which ends with an empty text: "All\0*.*\0\0"
// gives "All" and "*.*". A null filter gives no texts.
std::vector<std::wstring> FilterTexts(const wchar_t* filter)
{
    std::vector<std::wstring> texts;
    for (const wchar_t* at = filter; at && *at; at += texts.back().size() + 1)
        texts.emplace_back(at);
    return texts;
}

} // namespace

CCommonDlgRecorder::CCommonDlgRecorder()
    : m_pOpenFile(TK::SetOpenFileHandler(OpenFile)),
      m_pBrowseFolder(TK::SetBrowseFolderHandler(BrowseFolder)),
      m_pChooseColour(TK::SetChooseColourHandler(ChooseColour)), m_pOuter(g_pRecorder)
{
    (void)g_bInstalled;
    // The initialiser list has already saved the previous recorder in m_pOuter.
    g_pRecorder = this;
}

CCommonDlgRecorder::~CCommonDlgRecorder()
{
    g_pRecorder = m_pOuter;
    TK::SetOpenFileHandler(m_pOpenFile);
    TK::SetBrowseFolderHandler(m_pBrowseFolder);
    TK::SetChooseColourHandler(m_pChooseColour);
}

BOOL CCommonDlgRecorder::OpenFile(OPENFILENAMEW* ofn)
{
    CCommonDlgRecorder& self = *g_pRecorder;
    OpenFileCall call{ofn->hwndOwner, ofn->lStructSize, FilterTexts(ofn->lpstrFilter),
                      ofn->nFilterIndex, ofn->Flags, ofn->nMaxFile,
                      ofn->lpstrFile ? ofn->lpstrFile : L"",
                      ofn->lpstrInitialDir ? ofn->lpstrInitialDir : L""};
    self.m_OpenCalls.push_back(call);
    // The terminator needs a unit too: a buffer of 260 takes a path of 259, and a longer one
    // counts as cancelled. The call is logged either way.
    if (self.m_File.empty() || !ofn->lpstrFile || self.m_File.size() >= ofn->nMaxFile)
        return FALSE;
    self.m_File.copy(ofn->lpstrFile, self.m_File.size());
    ofn->lpstrFile[self.m_File.size()] = 0;
    return TRUE;
}

LPITEMIDLIST CCommonDlgRecorder::BrowseFolder(BROWSEINFOW* info)
{
    CCommonDlgRecorder& self = *g_pRecorder;
    self.m_FolderCalls.push_back(BrowseFolderCall{info->hwndOwner, info->pidlRoot != nullptr,
                                                  info->lpszTitle ? info->lpszTitle : L"",
                                                  info->ulFlags, info->lpfn != nullptr});
    if (self.m_Folder.empty())
        return nullptr;
    // The caller frees it with CoTaskMemFree, as the shell's own.
    LPITEMIDLIST folder = nullptr;
    // The path must resolve in the shell; one that doesn't looks like a cancelled dialog.
    if (FAILED(SHParseDisplayName(self.m_Folder.c_str(), nullptr, &folder, 0, nullptr)))
        return nullptr;
    return folder;
}

BOOL CCommonDlgRecorder::ChooseColour(CHOOSECOLORW* cc)
{
    CCommonDlgRecorder& self = *g_pRecorder;
    // Logged before the answer overwrites the starting colour.
    self.m_ColourCalls.push_back(cc->rgbResult);
    if (!self.m_bColour)
        return FALSE;
    cc->rgbResult = self.m_Colour;
    return TRUE;
}

} // namespace TKTest
