/*
 * Shows a sample text, partly typed, in a live typing view and lets the user switch its animation.
 * OnInitDialog builds the view from the options: scene and font before the window is made, text,
 * marks and colours after it. OnCommand stores the switch in the options and applies it to the
 * view at once. The view reads its error marks from m_Marks, so that vector must outlive it.
 */
#include "app/dialogs/DlgWizardView.h"

#include "app/core/AppPaths.h"
#include "app/core/Options.h"
#include "app/core/TastiroDoc.h"

#include "tktutor/views/BaseInput.h"
#include "tktutor/views/LevelKX.h"

#include <cstring>

namespace {

// Four characters typed, the first of them mistyped.
const char SAMPLE_TEXT[] = "Tastiro";
const unsigned long SAMPLE_TYPED = 4;

} // namespace

CDlgWizardView::CDlgWizardView(CDlgWizard* wizard, CTastiroDoc* doc)
    : CDlgWizardChild(IDD, wizard, doc)
{
}

CDlgWizardView::~CDlgWizardView()
{
    // m_Marks is declared after m_pView and would be destroyed first. The view goes here, while
    // the marks it was given still exist.
    m_pView.reset();
}

INT_PTR CDlgWizardView::OnInitDialog()
{
    const COptions* options = m_pDoc->GetOptions();
    CheckDlgButton(m_hWnd, ID_ANIMATION, options->m_nAnimation ? BST_CHECKED : BST_UNCHECKED);
    TK::CLevelKX* scene = new TK::CLevelKX;
    wchar_t path[MAX_PATH];
    if (GetPathSceneFile(path, L"0110"))
        scene->Load(path);
    m_pView.reset(new TK::CBaseInput);
    m_pView->SetLevel(scene);
    // One mark for each of the seven characters and one for the ending zero, eight in all. The
    // view gets a pointer into this vector, which is not resized afterwards.
    m_Marks.assign(std::strlen(SAMPLE_TEXT) + 1, 0);
    m_Marks[0] = 1;
    m_pView->SetNameFont(options->m_Font.GetW());
    // Left, top, width and height: 380 by 170 pixels at 15, 15.
    RECT rect = {VIEW_LEFT, VIEW_TOP, VIEW_RIGHT - VIEW_LEFT, VIEW_BOTTOM - VIEW_TOP};
    if (m_pView->Create(GetModuleHandleW(nullptr), m_hWnd, 0, rect, ID_VIEW) != 1) {
        m_pView.reset();
        return 0;
    }
    m_pView->SetFlagDraw(1);
    m_pView->SetpStatError(m_Marks.data());
    m_pView->SetMainText(SAMPLE_TEXT, SAMPLE_TYPED);
    m_pView->SetTypeLetterZone(options->m_nTypeLetterZone);
    m_pView->SetFlagAnimation(options->m_nAnimation);
    m_pView->SetSimpleColors(options->m_nColour1, options->m_nColour2, options->m_nColour3,
                             options->m_nColour4);
    m_pView->ShowWindow(SW_SHOW);
    return 1;
}

void CDlgWizardView::OnTranslate()
{
    SetText(ID_GROUP, "Animation");
    SetText(ID_ANIMATION, "EnableDisable");
}

INT_PTR CDlgWizardView::OnCommand(UINT code, UINT id, HWND control)
{
    if (id != ID_ANIMATION)
        return CDlgWizardChild::OnCommand(code, id, control);
    COptions* options = m_pDoc->GetOptions();
    const int on = IsDlgButtonChecked(m_hWnd, ID_ANIMATION) == BST_CHECKED ? 1 : 0;
    options->m_nAnimation = on;
    // The option is stored even when the page has no view to show it.
    if (m_pView) {
        m_pView->SetFlagAnimation(on);
        // The typed strip's colours follow the animation flag.
        m_pView->SetSimpleColors(options->m_nColour1, options->m_nColour2, options->m_nColour3,
                                 options->m_nColour4);
        m_pView->Invalidate(FALSE);
    }
    return 1;
}

INT_PTR CDlgWizardView::OnSize(UINT type, int, int)
{
    // The view keeps its own place and lays its text out for its own size.
    if (m_pView && m_pView->GetHandle()) {
        RECT client = {};
        GetClientRect(m_pView->GetHandle(), &client);
        m_pView->OnSize(type, client.right, client.bottom);
    }
    return 0;
}

void CDlgWizardView::OnDestroy()
{
    m_pView.reset();
    CDlgWizardChild::OnDestroy();
}
