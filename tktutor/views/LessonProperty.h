// The read-only character table of a lesson: each distinct character of
// its text with its count and share, most frequent first, between two
// total rows, in a rich edit control.
#pragma once

#include "tkbase/Platform.h"
#include "tkbase/String.h"
#include "tktutor/Export.h"
#include "tkui/Edit.h"

#include <string>

namespace TK {

class CLesson;

class TKTUTOR_API CLessonProperty : public CEdit {
public:
    enum { ID = 2031, TABLE_SIZE = 8191 };

    CLessonProperty();
    ~CLessonProperty() override;

    using CEdit::Create;
    // Read-only rich text with both scroll bars, identifier 2031, the
    // selection hidden, the caption format as the default.
    int Create(HINSTANCE instance, HWND parent, DWORD style, RECT& rect, DWORD id) override;

    void SetpLesson(CLesson* lesson) { m_pLesson = lesson; }
    void SetCaptionTable(const wchar_t* character, const wchar_t* count, const wchar_t* share,
                         const wchar_t* total);
    // Empty and disabled; 1.
    int EmptyText();
    // The table of the lesson's text, while the control is enabled.
    void UpdateProperty();

    // The table's text and where its rows of characters begin and end.
    std::wstring BuildTable(const wchar_t* text, size_t* rowsBegin, size_t* rowsEnd) const;

private:
    void SetCaptionFont();
    void SetDefFont();

    CLesson* m_pLesson; // not owned
    CString m_Character;
    CString m_Count;
    CString m_Share;
    CString m_Total;
};

} // namespace TK
