#include "app/dialogs/DlgResults.h"

#include "app/core/MainWnd.h"

#include "tkbase/IniTable.h"
#include "tkbase/MsgBox.h"

#include <string>

CDlgResults::CDlgResults(CMainWnd* mainWnd, CTastiroDoc* doc, TK::CLapList* list)
    : m_pMainWnd(mainWnd), m_pDoc(doc), m_pList(list)
{
}

INT_PTR CDlgResults::DoModal()
{
    const TK::CIniTable* lang = m_pMainWnd ? m_pMainWnd->GetpLangTable() : nullptr;
    auto text = [lang](const char* key) { return std::wstring(lang ? lang->GetW(key) : L""); };
    // No: the same lesson again.
    const std::wstring question = text("NextLesson") + L"?";
    const int answer = TK::MsgBox(m_pMainWnd ? m_pMainWnd->GetHandle() : nullptr,
                                  question.c_str(), text("Results").c_str(),
                                  MB_YESNO | MB_ICONQUESTION);
    return answer == IDNO ? BACK_LESSON : NEXT_LESSON;
}
