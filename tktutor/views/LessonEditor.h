// The lesson text editor: an edit control that shows the selected lesson's
// text and saves it. A text the lesson cannot hold whole (too long, or
// with characters the ANSI code page lacks) is saved only after the
// learner has been told what would be kept and agreed; a failed save is
// reported and leaves the edits unsaved.
#pragma once

#include "tkbase/Platform.h"
#include "tkbase/String.h"
#include "tktutor/Export.h"
#include "tkui/Edit.h"

#include <string>

namespace TK {

class CLesson;

// The texts the editor tells the learner with; set by its owner from the
// interface language.
struct SLessonEditorTexts {
    CString tooLong;     // the text is cut; followed by where it would end
    CString charsLost;   // followed by the characters that would change
    CString keepAsk;     // whether to save what would be kept
    CString saveFailed;  // followed by the file's path
};

class TKTUTOR_API CLessonEditor : public CEdit {
public:
    enum { ID = 2030 };

    CLessonEditor();
    ~CLessonEditor() override;

    using CEdit::Create;
    // The edit control with a vertical scroll bar, identifier 2030 whatever
    // `id` says, reporting text changes.
    int Create(HINSTANCE instance, HWND parent, DWORD style, RECT& rect, DWORD id) override;

    void SetpLesson(CLesson* lesson) { m_pLesson = lesson; }
    CLesson* GetpLesson() const { return m_pLesson; }
    void SetDlgConfirm(const wchar_t* caption, const wchar_t* text);
    void SetTexts(const SLessonEditorTexts& texts) { m_Texts = texts; }
    // Empty and disabled; 1.
    int EmptyText();
    // The whole text of the control, however long.
    std::wstring GetAllText();

    // Gives the text to the lesson and writes its file, then shows the
    // text as the lesson now holds it. 1 when saved; 0 without a lesson,
    // when the learner declined a text that would not be kept whole, or
    // when the file could not be written (reported; the lesson keeps its
    // old text and the editor the edits).
    int SaveLesson();
    // Asks with the confirmation box whether to save; 1 when saved.
    int TrySaveLesson();

    // What the lesson would hold of `text`, and a description of what
    // would be lost (empty when all of it is kept).
    static std::wstring KeptText(const wchar_t* text);
    std::wstring DescribeLoss(const std::wstring& text, const std::wstring& kept) const;

protected:
    CLesson* m_pLesson; // not owned
    CString m_ConfirmCaption;
    CString m_ConfirmText;
    SLessonEditorTexts m_Texts;
};

} // namespace TK
