// The lesson editor panel: tab 0 edits the selected lesson's text (with a
// save button that is enabled while there are unsaved changes), tab 1
// shows the table of its characters. It tells its parent when a lesson was
// saved (3004) or the tab changed (3013).
#pragma once

#include "tkbase/Platform.h"
#include "tktutor/Export.h"
#include "tktutor/views/LessonEditor.h"
#include "tktutor/views/LessonProperty.h"
#include "tkui/Static.h"

namespace TK {

class CLesson;
class CTabCtrl;
class CViewTreeLesson;

class TKTUTOR_API CViewLesson : public CStatic {
public:
    enum {
        ID_TABS = 2032,
        ID_TAB_TEXT = 2033,
        ID_TAB_PROPERTIES = 2034,
        ID_TEXT_PANEL = 2035,
        ID_PROPERTY_PANEL = 2036,
        ID_SAVE = 800,
        CMD_SWITCH_FOCUS = 3007,
        CMD_SAVED = 3004,
        CMD_TAB_CHANGED = 3013,
    };

    CViewLesson();
    ~CViewLesson() override;

    using CStatic::Create;
    // The hidden panel window with the editor and the table in it.
    int Create(HINSTANCE instance, HWND parent, DWORD style, RECT& rect, DWORD id) override;
    // The tab strip with the background "1000.bmp" of `skinFolder` (with
    // its trailing backslash); null when it cannot be made.
    CTabCtrl* CreateTabs(HINSTANCE instance, const wchar_t* skinFolder);
    // Panel 0 with the save button (disabled), panel 1 without buttons.
    void AddTextPanel(HINSTANCE instance, const wchar_t* skinFolder);
    void AddPropertyPanel(HINSTANCE instance, const wchar_t* skinFolder);
    // The editor and the table to the area under the strips.
    void Update();

    void SetpLesson(CLesson* lesson);
    CLesson* GetpLesson() const { return m_Editor.GetpLesson(); }
    // Shows the text in the editor (no unsaved changes then) and updates
    // the table.
    void SetText(const wchar_t* text);
    // Empties and disables the editor and the table; nothing to save.
    void EmptyText();
    BOOL EnableWindow(BOOL enable) override;
    BOOL IsWindowEnabled() override;
    void UpdateProperty() { m_Property.UpdateProperty(); }
    // Whether there are unsaved changes (the save button is enabled).
    int GetWasEdit();
    // 1 when the lesson was saved (the save button is then disabled).
    int SaveLesson();
    int TrySaveLesson();
    void SetDlgConfirm(const wchar_t* caption, const wchar_t* text);
    void SetEditorTexts(const SLessonEditorTexts& texts) { m_Editor.SetTexts(texts); }
    void SetCaptionProperties(const wchar_t* character, const wchar_t* count, const wchar_t* share,
                              const wchar_t* total);
    void SetpViewTreeLesson(CViewTreeLesson* view) { m_pViewTreeLesson = view; }
    void SetActiveNumTab(unsigned long tab) { m_nActiveTab = tab; }
    unsigned long GetActiveNumTab() const { return m_nActiveTab; }
    virtual void SetActiveTab(unsigned long tab);
    LRESULT GetText(wchar_t* buffer, DWORD size) { return m_Editor.GetText(buffer, size); }
    CLessonEditor& Editor() { return m_Editor; }
    CLessonProperty& Property() { return m_Property; }

    HWND SetFocus() override;
    // The editor on tab 0, the table on tab 1, then the panel itself.
    BOOL ShowWindow(int cmdShow) override;
    int OnSize(UINT type, int width, int height) override;
    void OnCommand(UINT code, UINT id, HWND control) override;
    virtual void OnChangedTab(unsigned long tab);
    virtual void OnSwitchFocus();

protected:
    void EnableSave(BOOL enable);
    void SendParent(UINT command);

    CLessonEditor m_Editor;
    CLessonProperty m_Property;
    CViewTreeLesson* m_pViewTreeLesson; // not owned
    unsigned long m_nActiveTab;
};

} // namespace TK
