// Catches what tkbase's ShellExec would open while it lives: keeps every
// target and answers with a chosen result, so that no test starts a browser.
#pragma once

#include "tkbase/ShellExec.h"

#include <string>
#include <vector>

namespace TKTest {

class CShellExecRecorder {
public:
    explicit CShellExecRecorder(int result = 1);
    ~CShellExecRecorder();
    CShellExecRecorder(const CShellExecRecorder&) = delete;
    CShellExecRecorder& operator=(const CShellExecRecorder&) = delete;

    const std::vector<std::wstring>& Targets() const { return m_Targets; }

private:
    static int Record(const wchar_t* target);

    int m_nResult;
    std::vector<std::wstring> m_Targets;
    TK::ShellExecHandler m_pPrevious; // the handler to restore
    CShellExecRecorder* m_pOuter;     // the recorder to restore, not owned
};

// Installed by the test main: opening anything that no recorder expects
// fails the running test and opens nothing.
int UnexpectedShellExec(const wchar_t* target);

} // namespace TKTest
