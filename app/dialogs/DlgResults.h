// The results of a finished lesson and the choice of what comes next.
// For now a plain question box (Yes: the next lesson, No: the same lesson
// again) through tkbase's MsgBox, which tests answer with their recorder;
// the results dialog with its pages takes its place behind this interface.
#pragma once

#include "tkbase/Platform.h"

class CMainWnd;
class CTastiroDoc;

namespace TK {
class CLapList;
}

class CDlgResults {
public:
    enum { BACK_LESSON = 1, NEXT_LESSON = 2 };

    // The attempt just finished is the last of `list`; none of the three is
    // owned.
    CDlgResults(CMainWnd* mainWnd, CTastiroDoc* doc, TK::CLapList* list);

    // NEXT_LESSON or BACK_LESSON; closing the box without a choice is
    // NEXT_LESSON.
    INT_PTR DoModal();

private:
    CMainWnd* m_pMainWnd;
    CTastiroDoc* m_pDoc;
    TK::CLapList* m_pList;
};
