/*
 * Builds pictures and skins for tests, records what a window receives, and reads drawings back.
 * Texts are read from an enhanced metafile: RecordTexts lets the caller draw into one, then
 * ReadRecord walks through its records and follows the text alignment. Pixels are read from the
 * screen: CClientShot converts client areas with ScreenRect and counts in its last screenshot, so
 * a shot has to be taken before counting. WriteSkin and OpenSkin belong together and take the same
 * folder and name.
 */
#include "tests/tkui/ControlKit.h"

#include "tests/support/GuiTest.h"

#include "tkui/Skin.h"

namespace TKTest {

// The band of a column is x * bands / width in whole numbers: with 150 columns and 5 colours,
// columns 0 to 29 get colour 0 and column 149 gets colour 4. There must be at least one colour,
// and the bands are equal only if the width is a multiple of their number.
BmpPicture Bands(int width, int height, const std::vector<COLORREF>& colours)
{
    BmpPicture picture = SolidPicture(width, height, 0);
    const int bands = static_cast<int>(colours.size());
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.pixels[static_cast<size_t>(y) * width + x] = colours[x * bands / width];
    return picture;
}

void CRecordingWnd::OnCommand(UINT code, UINT id, HWND control)
{
    m_Commands.push_back(SCommand{code, id, control});
}

void CRecordingWnd::OnLButtonDown(UINT, int x, int y)
{
    m_Clicks.push_back(POINT{x, y});
}

LRESULT CRecordingWnd::MessageLoop(UINT msg, WPARAM wParam, LPARAM lParam)
{
    // A kept message is answered with 0 and does not reach the base class. Anything below WM_USER
    // goes on to the base class without being kept here.
    if (msg >= WM_USER) {
        m_Messages.push_back(SMessage{msg, wParam, lParam});
        // The framework's own message still reaches its handler.
        if (msg != TK::WM_NOTIFYTRAY)
            return 0;
    }
    return CPlainWnd::MessageLoop(msg, wParam, lParam);
}

int CRecordingWnd::CountCommands(UINT id, UINT code) const
{
    int count = 0;
    for (const SCommand& command : m_Commands)
        count += command.id == id && command.code == code;
    return count;
}

int CRecordingWnd::CountMessages(UINT msg) const
{
    int count = 0;
    for (const SMessage& message : m_Messages)
        count += message.msg == msg;
    return count;
}

namespace {

// What ReadRecord carries from one record to the next; it arrives there through the LPARAM.
struct SPlayback {
    std::vector<SDrawnText> texts;
    std::vector<UINT> saved; // alignments of the saved states
    // The alignment a new device context starts with, needed for texts written before any
    // alignment is set.
    UINT align = TA_LEFT | TA_TOP;
};

int CALLBACK ReadRecord(HDC, HANDLETABLE*, const ENHMETARECORD* record, int, LPARAM data)
{
    SPlayback& play = *reinterpret_cast<SPlayback*>(data);
    switch (record->iType) {
    case EMR_SETTEXTALIGN:
        play.align = reinterpret_cast<const EMRSETTEXTALIGN*>(record)->iMode;
        break;
    case EMR_SAVEDC:
        play.saved.push_back(play.align);
        break;
    case EMR_RESTOREDC: {
        // A relative level counts back from the last saved state.
        const int level = reinterpret_cast<const EMRRESTOREDC*>(record)->iRelative;
        // The number of saved states that remain, which is also the index of the one restored.
        // With three saved, level -1 gives 2, the newest, and -3 gives 0, the oldest; the absolute
        // level 1 gives 0 as well.
        const int keep = level < 0 ? static_cast<int>(play.saved.size()) + level : level - 1;
        // A restore without a matching save, or with level 0, changes nothing.
        if (keep >= 0 && keep < static_cast<int>(play.saved.size())) {
            play.align = play.saved[static_cast<size_t>(keep)];
            // The restored state goes too, along with those saved after it, as RestoreDC does.
            play.saved.resize(static_cast<size_t>(keep));
        }
        break;
    }
    case EMR_EXTTEXTOUTW: {
        const EMREXTTEXTOUTW* out = reinterpret_cast<const EMREXTTEXTOUTW*>(record);
        // The offset counts bytes from the start of the record, so it is added to a byte pointer
        // before the cast to characters.
        const wchar_t* chars = reinterpret_cast<const wchar_t*>(
            reinterpret_cast<const BYTE*>(record) + out->emrtext.offString);
        SDrawnText text;
        // The length comes from the record; the text is not taken to end in a null.
        text.text.assign(chars, out->emrtext.nChars);
        text.at = POINT{out->emrtext.ptlReference.x, out->emrtext.ptlReference.y};
        text.align = play.align;
        play.texts.push_back(text);
        break;
    }
    default:
        break;
    }
    // Returning 0 would end the enumeration at this record.
    return 1;
}

} // namespace

std::vector<SDrawnText> RecordTexts(const std::function<void(HDC)>& draw)
{
    // Without a file name the metafile stays in memory, and without a reference device it takes
    // the display's measures.
    HDC dc = CreateEnhMetaFileW(nullptr, nullptr, nullptr, nullptr);
    if (!dc)
        return {};
    draw(dc);
    // Closing ends the recording and gives the handle that can be enumerated; the device context
    // is gone afterwards.
    HENHMETAFILE file = CloseEnhMetaFile(dc);
    SPlayback play;
    // No device context is needed, since ReadRecord only looks at the records and plays none.
    EnumEnhMetaFile(nullptr, file, &ReadRecord, &play, nullptr);
    DeleteEnhMetaFile(file);
    return play.texts;
}

// The result points into `texts`, so that vector must outlive it and stay unchanged; do not pass a
// temporary.
const SDrawnText* FindText(const std::vector<SDrawnText>& texts, const std::wstring& text)
{
    for (const SDrawnText& drawn : texts)
        if (drawn.text == text)
            return &drawn;
    return nullptr;
}

bool WriteSkin(const std::wstring& folder, const std::wstring& name,
               const std::vector<SSkinElement>& elements)
{
    TK::CSkinWnd writer;
    writer.SetName(name.c_str());
    const std::wstring pictures = folder + L"\\" + name;
    // The result is not looked at, as the folder may exist already. If it could not be made,
    // writing the first picture fails below.
    CreateDirectoryW(pictures.c_str(), nullptr);
    for (const SSkinElement& e : elements) {
        // A record of any class: plain elements carry it to the file.
        TK::CSkin* skin = new TK::CSkin;
        TK::CRect limits = e.limits;
        // The identifier links an element to its picture: element 7 is stored as "7" and its
        // picture as 7.bmp.
        skin->SetParam(std::to_wstring(e.id).c_str(), e.record, e.style, &limits);
        writer.AddSkin(skin);
        if (!WriteBmpFile(pictures + L"\\" + std::to_wstring(e.id) + L".bmp", e.picture))
            return false;
    }
    return writer.Save((folder + L"\\" + name + L".skn").c_str()) == 1;
}

bool OpenSkin(TK::CSkinWnd& wnd, const std::wstring& folder, const std::wstring& name, int x,
              int y, int width, int height)
{
    wnd.SetPath((folder + L"\\").c_str());
    wnd.SetName(name.c_str());
    if (!wnd.Load((folder + L"\\" + name + L".skn").c_str(), 0))
        return false;
    const int made = wnd.Create(0, TestWindowClass(), L"Skin", WS_POPUP | WS_VISIBLE, x, y, width,
                                height, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    // Lets the messages waiting after the creation be handled before the test looks at the window.
    PumpMessages();
    return made == 1;
}

RECT ScreenRect(HWND hwnd, const RECT& client)
{
    RECT r = client;
    // A null target means the screen, and the rectangle is passed as its two corner points. In a
    // window whose client area starts at (50, 50), {40, 30, 70, 60} becomes {90, 80, 120, 110}.
    MapWindowPoints(hwnd, nullptr, reinterpret_cast<POINT*>(&r), 2);
    return r;
}

bool CClientShot::Paint()
{
    InvalidateRect(m_hWnd, nullptr, FALSE);
    // Sends WM_PAINT straight to the window instead of waiting for the message queue, so the
    // drawing is done before the screen is taken.
    UpdateWindow(m_hWnd);
    return m_Screen.Take();
}

int CClientShot::Count(const RECT& client, COLORREF colour, int tolerance) const
{
    // The area is converted now, not when the shot was taken, so the window must not move in
    // between.
    return m_Screen.Count(ScreenRect(m_hWnd, client), colour, tolerance);
}

} // namespace TKTest
