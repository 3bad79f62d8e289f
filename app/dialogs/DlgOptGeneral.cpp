/*
 * Edits the typing view's options directly in the COptions object given to the page and shows the
 * result in a live typing view. Fill copies the options into the controls; OnCommand goes the
 * other way, writing the option first and then calling UpdatePreview and Changed. OnInitDialog
 * creates the preview, and UpdatePreview does nothing while the preview has no window. The four
 * colour buttons are painted here, on WM_DRAWITEM, from the same option fields that ChooseColour
 * changes.
 */
#include "app/dialogs/DlgOptGeneral.h"

#include "app/core/AppPaths.h"
#include "app/core/Options.h"
#include "app/core/TastiroApp.h"
#include "app/core/TastiroDoc.h"
#include "app/dialogs/DlgOption.h"
#include "app/res/Resource.h"

#include "tktutor/views/BaseInput.h"
#include "tktutor/views/LevelKX.h"
#include "tkui/CommonDlg.h"

#include <cwchar>

namespace {

enum {
    ID_ANIMATION_GROUP = 4108,
    ID_ANIMATION = 4013,
    ID_COLOUR1 = 4097,
    ID_COLOUR2 = 4098,
    ID_COLOUR3 = 4101,
    ID_COLOUR4 = 4102,
    ID_COLOURS_GROUP = 4103,
    ID_ZONE_GROUP = 4107,
    ID_ZONE_COMMON = 4105,
    ID_ZONE_KEY = 4106,
    ID_FONT_LABEL = 4061,
    ID_FONT = 4060,
};

// The colour controls with their labels.
const int COLOUR_CONTROLS[] = {ID_COLOURS_GROUP, ID_COLOUR1, ID_COLOUR2, ID_COLOUR3, ID_COLOUR4,
                               4099, 4100, 4109, 4110};

// A solid brush, deleted when it goes.
class CSolidBrush {
public:
    explicit CSolidBrush(COLORREF colour) : m_hBrush(CreateSolidBrush(colour)) {}
    ~CSolidBrush() { DeleteObject(m_hBrush); }
    // Two copies would delete the same GDI handle, so there is no copying.
    CSolidBrush(const CSolidBrush&) = delete;
    CSolidBrush& operator=(const CSolidBrush&) = delete;
    HBRUSH Get() const { return m_hBrush; }

private:
    HBRUSH m_hBrush;
};

} // namespace

CDlgOptGeneral::CDlgOptGeneral(CDlgOption* frame, COptions* options)
    : CDlgOptionChild(IDD, frame, options), m_pPreview(nullptr)
{
}

CDlgOptGeneral::~CDlgOptGeneral()
{
    // The view's window goes before the page's.
    delete m_pPreview;
}

INT_PTR CDlgOptGeneral::OnInitDialog()
{
    RECT place = {};
    GetWindowRect(Item(IDC_OPT_TYPING_PLACE), &place);
    // From screen to page coordinates, both corners at once. The rectangle made next holds a width
    // and a height in its last two fields: a place of 10, 20, 210, 120 gives 10, 20, 200, 100.
    MapWindowPoints(nullptr, m_hWnd, reinterpret_cast<POINT*>(&place), 2);
    RECT rect = {place.left, place.top, place.right - place.left, place.bottom - place.top};
    m_pPreview = new TK::CBaseInput;
    TK::CLevelKX* scene = new TK::CLevelKX;
    wchar_t path[MAX_PATH];
    if (GetPathSceneFile(path, L"0110"))
        scene->Load(path);
    m_pPreview->SetLevel(scene);
    // Set before Create, so that a Fill with the same font finds the name already in the view and
    // UpdatePreview skips the font set-up.
    m_pPreview->SetNameFont(m_pOptions->m_Font.GetW());
    if (m_pPreview->Create(GetModuleHandleW(nullptr), m_hWnd, WS_VISIBLE, rect, ID_PREVIEW) != 1)
        return 1;
    // The learner's lesson at the place reached, with one mistyped
    // character behind it when there is room, so that every colour shows.
    CTastiroDoc* doc = m_pFrame->GetpDoc();
    // A copy: the document's text goes when another user is activated.
    m_Text = doc->GetTextA();
    const size_t length = m_Text.size();
    // At most three characters count as typed: a text of 10 gives index 3, one of 2 gives 2, an
    // empty one 0.
    const unsigned long index = static_cast<unsigned long>(length > 3 ? 3 : length);
    // One mark more than there are characters, so even an empty text has an element for data() to
    // point to. Position 1 is marked only when the index has passed it; a text of one character
    // gets no mark.
    m_Marks.assign(length + 1, 0);
    if (index > 1)
        m_Marks[1] = 1;
    m_pPreview->SetpStatError(m_Marks.data());
    m_pPreview->SetMainText(m_Text.c_str(), index);
    return 1;
}

void CDlgOptGeneral::OnTranslate()
{
    static const struct {
        int id;
        const char* key;
    } texts[] = {
        {ID_ANIMATION_GROUP, "Animation"}, {ID_ANIMATION, "EnableDisable"},
        {4099, "Background"},              {4100, "Text"},
        {4109, "CorrectLetter"},           {4110, "MistakenLetter"},
        {ID_COLOURS_GROUP, "Colours"},     {ID_ZONE_GROUP, "LetterZone"},
        {ID_ZONE_COMMON, "Common"},        {ID_ZONE_KEY, "KeyColour"},
        {ID_FONT_LABEL, "Font"},
    };
    for (const auto& text : texts)
        SetText(text.id, text.key);
}

void CDlgOptGeneral::Fill()
{
    Check(ID_ANIMATION, m_pOptions->m_nAnimation);
    // A zone value other than 2 shows as the common zone; OnCommand writes back only 1 or 2.
    Check(ID_ZONE_COMMON, m_pOptions->m_nTypeLetterZone != 2);
    Check(ID_ZONE_KEY, m_pOptions->m_nTypeLetterZone == 2);
    HWND fonts = Item(ID_FONT);
    SendMessageW(fonts, CB_RESETCONTENT, 0, 0);
    // A face that comes twice is added once: the search from -1 covers the whole box and ignores
    // case.
    for (const std::wstring& face : CTastiroApp::GetFixedFaces())
        if (SendMessageW(fonts, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                         reinterpret_cast<LPARAM>(face.c_str())) == CB_ERR)
            SendMessageW(fonts, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(face.c_str()));
    // When no entry matches, the box stays without a selection and the option keeps its name.
    // Selecting by message sends the page no notification, so this never reaches the font case of
    // OnCommand.
    SendMessageW(fonts, CB_SELECTSTRING, static_cast<WPARAM>(-1),
                 reinterpret_cast<LPARAM>(m_pOptions->m_Font.GetW()));
    ShowColours();
    UpdatePreview(1);
}

void CDlgOptGeneral::ShowColours()
{
    const int show = m_pOptions->m_nAnimation ? SW_HIDE : SW_SHOW;
    for (int id : COLOUR_CONTROLS)
        ::ShowWindow(Item(id), show);
}

void CDlgOptGeneral::UpdatePreview(int newFont)
{
    if (!m_pPreview || !m_pPreview->GetHandle())
        return;
    m_pPreview->SetFlagAnimation(m_pOptions->m_nAnimation);
    m_pPreview->SetSimpleColors(m_pOptions->m_nColour1, m_pOptions->m_nColour2,
                                m_pOptions->m_nColour3, m_pOptions->m_nColour4);
    m_pPreview->SetTypeLetterZone(m_pOptions->m_nTypeLetterZone);
    // `newFont` only permits the font set-up; it is still skipped when the view already has this
    // face. The name has to be in the view before CreateGL runs.
    if (newFont && std::wcscmp(m_pPreview->GetNameFont(), m_pOptions->m_Font.GetW()) != 0) {
        m_pPreview->SetNameFont(m_pOptions->m_Font.GetW());
        m_pPreview->CreateGL();
        // The text is laid out again for the new face.
        RECT client = {};
        m_pPreview->GetClientRect(&client);
        // The window keeps its size, so no WM_SIZE would come by itself; OnSize is called by hand
        // with the present one.
        m_pPreview->OnSize(SIZE_RESTORED, client.right, client.bottom);
    }
    m_pPreview->Invalidate(FALSE);
}

COLORREF* CDlgOptGeneral::Colour(UINT id) const
{
    switch (id) {
    case ID_COLOUR1:
        return &m_pOptions->m_nColour1;
    case ID_COLOUR2:
        return &m_pOptions->m_nColour2;
    case ID_COLOUR3:
        return &m_pOptions->m_nColour3;
    case ID_COLOUR4:
        return &m_pOptions->m_nColour4;
    // Null marks an id that is no colour button; MessageLoop relies on this to pick out the
    // controls it paints.
    default:
        return nullptr;
    }
}

void CDlgOptGeneral::ChooseColour(UINT id)
{
    // `id` must be one of the four colour buttons, since the pointer is used unchecked; OnCommand
    // calls this for no other.
    COLORREF* colour = Colour(id);
    static COLORREF custom[16]; // the dialog's own colours, for the run
    CHOOSECOLORW choose = {};
    choose.lStructSize = sizeof(choose);
    choose.hwndOwner = m_hWnd;
    choose.rgbResult = *colour;
    choose.lpCustColors = custom;
    choose.Flags = CC_RGBINIT | CC_FULLOPEN;
    // Cancel, or Ok on the colour already set, leaves without calling Changed.
    if (!TK::ChooseColourDlg(&choose) || choose.rgbResult == *colour)
        return;
    *colour = choose.rgbResult;
    InvalidateRect(Item(static_cast<int>(id)), nullptr, FALSE);
    UpdatePreview(0);
    Changed();
}

void CDlgOptGeneral::DrawColourButton(const DRAWITEMSTRUCT* item)
{
    const COLORREF* colour = Colour(item->CtlID);
    RECT rect = item->rcItem;
    const UINT state = (item->itemState & ODS_SELECTED) ? DFCS_PUSHED : 0;
    DrawFrameControl(item->hDC, &rect, DFC_BUTTON, DFCS_BUTTONPUSH | state);
    // The swatch lies 4 pixels inside the button and the focus frame 2 pixels outside the swatch.
    // On a button of 0, 0, 40, 20 the swatch is 4, 4, 36, 16 and the focus frame 2, 2, 38, 18.
    InflateRect(&rect, -4, -4);
    CSolidBrush brush(colour ? *colour : 0);
    FillRect(item->hDC, &rect, brush.Get());
    FrameRect(item->hDC, &rect, static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH)));
    if (item->itemState & ODS_FOCUS) {
        InflateRect(&rect, 2, 2);
        DrawFocusRect(item->hDC, &rect);
    }
}

INT_PTR CDlgOptGeneral::MessageLoop(UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_DRAWITEM) {
        const DRAWITEMSTRUCT* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        if (Colour(item->CtlID)) {
            DrawColourButton(item);
            return 1;
        }
    }
    return CDlgOptionChild::MessageLoop(msg, wParam, lParam);
}

INT_PTR CDlgOptGeneral::OnCommand(UINT code, UINT id, HWND control)
{
    switch (id) {
    case ID_ANIMATION:
        m_pOptions->m_nAnimation = IsChecked(ID_ANIMATION);
        ShowColours();
        break;
    case ID_ZONE_COMMON:
    case ID_ZONE_KEY:
        // Read from one button of the pair, so it does not matter which of the two sent the
        // command.
        m_pOptions->m_nTypeLetterZone = IsChecked(ID_ZONE_KEY) ? 2 : 1;
        break;
    case ID_COLOUR1:
    case ID_COLOUR2:
    case ID_COLOUR3:
    case ID_COLOUR4:
        ChooseColour(id);
        return 1;
    case ID_FONT: {
        // Taken once the user has settled on an entry, not while the list is being browsed.
        if (code != CBN_SELENDOK)
            return 0;
        HWND fonts = Item(ID_FONT);
        const LRESULT chosen = SendMessageW(fonts, CB_GETCURSEL, 0, 0);
        wchar_t face[LF_FACESIZE] = {};
        // The length is checked before the text is fetched, because CB_GETLBTEXT has no size
        // limit: `face` has room for 31 characters and the terminating null.
        if (chosen == CB_ERR ||
            SendMessageW(fonts, CB_GETLBTEXTLEN, static_cast<WPARAM>(chosen), 0) >= LF_FACESIZE)
            return 1;
        SendMessageW(fonts, CB_GETLBTEXT, static_cast<WPARAM>(chosen),
                     reinterpret_cast<LPARAM>(face));
        m_pOptions->m_Font = face;
        UpdatePreview(1);
        Changed();
        return 1;
    }
    default:
        return CDlgOptionChild::OnCommand(code, id, control);
    }
    // Shared by the animation and zone cases. The colour and font cases return earlier, as they
    // can end with nothing changed.
    UpdatePreview(0);
    Changed();
    return 1;
}
