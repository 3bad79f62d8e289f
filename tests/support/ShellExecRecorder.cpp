/*
 * Swaps in a handler that notes each target and opens nothing. Nested recorders form a chain
 * through g_pActive, and the innermost gets the calls, so they must end in reverse order of
 * creation.
 */
#include "tests/support/ShellExecRecorder.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

namespace TKTest {

namespace {
CShellExecRecorder* g_pActive = nullptr;
}

CShellExecRecorder::CShellExecRecorder(int result) : m_nResult(result)
{
    m_pPrevious = TK::SetShellExecHandler(&CShellExecRecorder::Record);
    m_pOuter = g_pActive;
    g_pActive = this;
}

CShellExecRecorder::~CShellExecRecorder()
{
    g_pActive = m_pOuter;
    TK::SetShellExecHandler(m_pPrevious);
}

int CShellExecRecorder::Record(const wchar_t* target)
{
    if (!g_pActive)
        return UnexpectedShellExec(target);
    // The text is copied, so it may outlive the caller's buffer.
    g_pActive->m_Targets.push_back(target);
    return g_pActive->m_nResult;
}

int UnexpectedShellExec(const wchar_t* target)
{
    ADD_FAILURE() << "Unexpected ShellExec: " << Narrow(target);
    return 0;
}

} // namespace TKTest
