// Catches the shell file operations of tkbase's ShellFileOp while it lives:
// keeps each operation, and either carries it out without any shell window
// (no confirmation, no progress, no error box, no recycle bin) or answers
// with a chosen result, so that no test waits for a click.
#pragma once

#include "tkbase/ShellFileOp.h"

#include <string>
#include <vector>

namespace TKTest {

struct ShellFileOpCall {
    UINT func;          // FO_RENAME, FO_DELETE, ...
    std::wstring from;  // the first path of each list
    std::wstring to;
    FILEOP_FLAGS flags; // as the caller gave them
};

class CShellFileOpRecorder {
public:
    // Carries the operations out.
    CShellFileOpRecorder();
    // Carries nothing out and answers `result`, with the aborted flag set
    // when `aborted` is true (as when the user cancels).
    CShellFileOpRecorder(int result, bool aborted);
    ~CShellFileOpRecorder();
    CShellFileOpRecorder(const CShellFileOpRecorder&) = delete;
    CShellFileOpRecorder& operator=(const CShellFileOpRecorder&) = delete;

    const std::vector<ShellFileOpCall>& Calls() const { return m_Calls; }

private:
    static int Record(SHFILEOPSTRUCTW* operation);

    bool m_bPerform;
    int m_nResult;
    bool m_bAborted;
    std::vector<ShellFileOpCall> m_Calls;
    TK::ShellFileOpHandler m_pPrevious; // the handler to restore
    CShellFileOpRecorder* m_pOuter;     // the recorder to restore, not owned
};

// Installed by the test main: a shell file operation that no recorder
// expects fails the running test and does nothing.
int UnexpectedShellFileOp(SHFILEOPSTRUCTW* operation);

} // namespace TKTest
