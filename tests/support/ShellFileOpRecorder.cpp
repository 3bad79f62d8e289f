/*
 * Takes the place of the shell file operation handler, notes each request, then performs it
 * quietly or returns a preset answer, depending on the constructor used. Nested recorders are
 * chained through g_pActive and must be destroyed in reverse order.
 */
#include "tests/support/ShellFileOpRecorder.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

namespace TKTest {

namespace {

CShellFileOpRecorder* g_pActive = nullptr;

std::wstring FirstPath(const wchar_t* list)
{
    // Shell path lists separate their entries with null characters, so building a string from the
    // pointer stops after the first path. The target list may be null, as for a delete, and gives
    // an empty string.
    return list ? std::wstring(list) : std::wstring();
}

} // namespace

CShellFileOpRecorder::CShellFileOpRecorder()
    : m_bPerform(true), m_nResult(0), m_bAborted(false)
{
    m_pPrevious = TK::SetShellFileOpHandler(&CShellFileOpRecorder::Record);
    m_pOuter = g_pActive;
    g_pActive = this;
}

CShellFileOpRecorder::CShellFileOpRecorder(int result, bool aborted)
    : m_bPerform(false), m_nResult(result), m_bAborted(aborted)
{
    m_pPrevious = TK::SetShellFileOpHandler(&CShellFileOpRecorder::Record);
    m_pOuter = g_pActive;
    g_pActive = this;
}

CShellFileOpRecorder::~CShellFileOpRecorder()
{
    g_pActive = m_pOuter;
    TK::SetShellFileOpHandler(m_pPrevious);
}

int CShellFileOpRecorder::Record(SHFILEOPSTRUCTW* operation)
{
    if (!g_pActive)
        return UnexpectedShellFileOp(operation);
    g_pActive->m_Calls.push_back(ShellFileOpCall{operation->wFunc, FirstPath(operation->pFrom),
                                                 FirstPath(operation->pTo),
                                                 operation->fFlags});
    if (!g_pActive->m_bPerform) {
        operation->fAnyOperationsAborted = g_pActive->m_bAborted ? TRUE : FALSE;
        return g_pActive->m_nResult;
    }
    // The real operation without any window, and deleting for good: the
    // recycle bin of the machine running the tests is no place for them.
    SHFILEOPSTRUCTW quiet = *operation;
    quiet.hwnd = nullptr;
    quiet.fFlags = static_cast<FILEOP_FLAGS>((quiet.fFlags & ~FOF_ALLOWUNDO) | FOF_NOCONFIRMATION |
                                             FOF_NOERRORUI | FOF_SILENT | FOF_NOCONFIRMMKDIR);
    const int result = SHFileOperationW(&quiet);
    operation->fAnyOperationsAborted = quiet.fAnyOperationsAborted;
    return result;
}

int UnexpectedShellFileOp(SHFILEOPSTRUCTW* operation)
{
    ADD_FAILURE() << "Unexpected shell file operation " << operation->wFunc << ": "
                  << Narrow(FirstPath(operation->pFrom));
    // Both the flag and the error code are set, so a caller checking either one sees a cancelled
    // operation.
    operation->fAnyOperationsAborted = TRUE;
    return ERROR_CANCELLED;
}

} // namespace TKTest
