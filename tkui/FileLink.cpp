/*
 * Handles a click on a file link by running the Open dialog on a path buffer held in the object; a
 * 0 in the buffer's first character is the sign that no path is chosen.
 */
#include "tkui/FileLink.h"

#include "tkui/CommonDlg.h"

#include <shlwapi.h>

namespace TK {

CFileLink::CFileLink() : m_SelectedPath{} {}

CFileLink::~CFileLink() {}

const wchar_t* CFileLink::GetSelectedName() const
{
    return PathFindFileNameW(m_SelectedPath);
}

void CFileLink::OnLButtonDown(UINT, int, int)
{
    // Filters are pairs of texts ending in an empty one; the kind is
    // compared exactly.
    static const wchar_t kAll[] = L"All Files\0*\0";
    static const wchar_t kIcon[] = L"Icon Files\0*.ico\0";
    // The dialog reads this buffer as its initial file name, so it must start empty.
    m_SelectedPath[0] = 0;
    OPENFILENAMEW ofn = {};
    ofn.lStructSize = sizeof(ofn);
    ofn.hwndOwner = GetParent(m_hWnd);
    if (m_Filter == L"All")
        ofn.lpstrFilter = kAll;
    else if (m_Filter == L"Icon")
        ofn.lpstrFilter = kIcon;
    ofn.nFilterIndex = 1;
    ofn.lpstrFile = m_SelectedPath;
    ofn.nMaxFile = MAX_PATH;
    ofn.lpstrInitialDir = m_Target.GetW();
    ofn.Flags = OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST;
    if (!OpenFileDlg(&ofn))
        m_SelectedPath[0] = 0;
    m_SelectedPath[MAX_PATH - 1] = 0;
}

} // namespace TK
