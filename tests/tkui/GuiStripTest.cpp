// Tab strips and button panels of a skinned element on real windows: where
// the tabs and buttons stand, what a click on a tab checks, the element's
// layout of its strips and the area left for its content.
#include "tests/support/GuiTest.h"
#include "tests/support/MouseInput.h"
#include "tests/support/Screenshot.h"
#include "tests/support/TempDir.h"
#include "tests/tkui/ControlKit.h"

#include "tkui/Button.h"
#include "tkui/Panel.h"
#include "tkui/PanelList.h"
#include "tkui/Static.h"
#include "tkui/Tab.h"
#include "tkui/TabCtrl.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using TK::CButton;
using TK::CRect;
using TK::CTab;
using TK::CTabCtrl;
using TKTest::CScreenshot;
using TKTest::PlacedRect;

namespace {

// Each state of a picture, and each background, has its own colour, so counting a colour in a
// screenshot tells which picture was drawn where.
const COLORREF kNormal = RGB(0, 160, 0);
const COLORREF kPressed = RGB(0, 0, 255);
const COLORREF kDisabled = RGB(0, 255, 255);
const COLORREF kBack = RGB(150, 60, 0);
const COLORREF kPanelBack = RGB(60, 0, 150);

// A view-like element: keeps the commands its children send.
class CElement : public TK::CStatic {
public:
    // The identifier is stored before the base class handles the command, so a test can read back
    // who sent it, the latest at the end.
    void OnCommand(UINT code, UINT id, HWND control) override
    {
        m_Ids.push_back(id);
        TK::CStatic::OnCommand(code, id, control);
    }
    std::vector<UINT> m_Ids;
};

// SetUp makes the windows and writes the pictures, and the tests add the strips. The parent is
// declared before the element, so it is destroyed after it and the element's destructor still
// finds its parent window.
class GuiStrip : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_Parent.Open(50, 50, 600, 300));
        // The element covers (20, 20) to (520, 220) of the parent: (70, 70)
        // of the screen.
        RECT rect = {20, 20, 500, 200};
        ASSERT_EQ(1, m_Element.Create(GetModuleHandleW(nullptr), m_Parent.GetHandle(), WS_VISIBLE,
                                      rect, 300));
        // Five states stand side by side in one file: a tab state is 150 / 5 = 30 wide, a box
        // state 100 / 5 = 20, which makes a box button 20 x 20.
        m_Tab = Picture(L"tab.bmp", 150, 26);
        m_Box = Picture(L"box.bmp", 100, 20);
        m_Back = m_Folder.File(L"back.bmp");
        ASSERT_TRUE(TKTest::WriteBmpFile(m_Back, TKTest::SolidPicture(10, 30, kBack)));
        m_PanelBack = m_Folder.File(L"panel.bmp");
        ASSERT_TRUE(TKTest::WriteBmpFile(m_PanelBack, TKTest::SolidPicture(10, 20, kPanelBack)));
    }

    // A strip of five pictures: focus (magenta), normal, pressed, hover,
    // disabled.
    std::wstring Picture(const wchar_t* name, int width, int height)
    {
        const std::wstring path = m_Folder.File(name);
        // EXPECT is used because ASSERT needs a function that returns void. A picture that could
        // not be written fails the test here but does not stop it.
        EXPECT_TRUE(TKTest::WriteBmpFile(
            path, TKTest::Bands(width, height, {RGB(255, 0, 255), kNormal, kPressed,
                                                RGB(255, 255, 0), kDisabled})));
        return path;
    }

    // Gives null after a failed EXPECT, so a caller that goes on to use the strip has to assert
    // the result first.
    CTabCtrl* AddThreeTabs()
    {
        CTabCtrl* strip = m_Element.AddTabCtrl(GetModuleHandleW(nullptr), 2002);
        EXPECT_NE(nullptr, strip);
        if (!strip)
            return nullptr;
        EXPECT_EQ(1, strip->SetBackImg(m_Back.c_str()));
        EXPECT_EQ(30, strip->GetHeight()) << "without tabs, the background's height";
        // The tabs have no text, so their area is one solid colour and its pixels can be counted
        // exactly.
        for (DWORD id : {2003u, 2004u, 2005u})
            EXPECT_NE(nullptr, m_Element.AddTab(id, m_Tab.c_str(), nullptr));
        return strip;
    }

    // Lets the element lay out its strips, as a resize does.
    void Layout()
    {
        // Windows reports a size only when it changes, and the element is already 500 x 200. One
        // pixel more and then back again makes two real resizes, the last of which leaves the
        // wanted size.
        m_Element.MoveWindow(20, 20, 500, 201, FALSE);
        m_Element.MoveWindow(20, 20, 500, 200, TRUE);
        // Paints the parent and its children at once, so that a screenshot taken right after shows
        // the new layout.
        RedrawWindow(m_Parent.GetHandle(), nullptr, nullptr,
                     RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    }

    TKTest::CPlainWnd m_Parent;
    CElement m_Element;
    TKTest::CTempDir m_Folder;
    std::wstring m_Tab, m_Box, m_Back, m_PanelBack;
};

} // namespace

TEST_F(GuiStrip, TabsStandSideBySideAndTheStripFillsTheRest)
{
    // The parent begins at (50, 50), so the cursor is off the tabs and none of them draws its
    // hover picture.
    TKTest::MouseMove(5, 5);
    CTabCtrl* strip = AddThreeTabs();
    ASSERT_NE(nullptr, strip);
    ASSERT_EQ(3u, strip->GetCount());
    // The rectangles here are x, y, width and height. Each tab starts where the last one ends: 0,
    // 129, 258, and the strip's width is 3 * 129 = 387.
    EXPECT_EQ(CRect(0, 0, 129, 26), PlacedRect(*strip->GetTab(0)));
    EXPECT_EQ(CRect(129, 0, 129, 26), PlacedRect(*strip->GetTab(1)));
    EXPECT_EQ(CRect(258, 0, 129, 26), PlacedRect(*strip->GetTab(2)));
    EXPECT_EQ(387, strip->GetWidht());
    EXPECT_EQ(26, strip->GetHeight());
    EXPECT_EQ(m_Element.GetHandle(), GetParent(strip->GetTab(0)->GetHandle()))
        << "tabs are windows of the element, not of the strip";

    Layout();
    // The strip's own window gets what the tabs leave of the element's width: 500 - 387 = 113.
    EXPECT_EQ(CRect(387, 0, 113, 26), PlacedRect(*strip));
    RECT content;
    m_Element.GetPosChild(content);
    // The last value stays at the element's 200 although the top has moved to 26, so it is not the
    // height of the area left, which is 174.
    EXPECT_EQ(CRect(0, 26, 500, 200), CRect(content));

    CScreenshot screen;
    ASSERT_TRUE(screen.Take());
    // On the screen the tabs run from 70 to 70 + 387 = 457 and the strip's background from there
    // to 570, both 26 high.
    EXPECT_EQ(387 * 26, screen.Count(RECT{70, 70, 457, 96}, kNormal, 2));
    EXPECT_EQ(113 * 26, screen.Count(RECT{457, 70, 570, 96}, kBack, 2)) << "the background";

    // A missing picture adds nothing.
    EXPECT_EQ(nullptr, m_Element.AddTab(2006, m_Folder.File(L"none.bmp").c_str(), L"X"));
    EXPECT_EQ(3u, strip->GetCount());
    EXPECT_EQ(387, strip->DestRect().left);
}

TEST_F(GuiStrip, ClickOnATabChecksItAlone)
{
    CTabCtrl* strip = AddThreeTabs();
    ASSERT_NE(nullptr, strip);
    Layout();
    // Index 0 means either the first tab or none, so only GetCheck on the tab itself tells the two
    // apart.
    EXPECT_EQ(0u, m_Element.GetActiveTab()) << "none checked reads as the first";

    // The second tab covers x from 70 + 129 = 199 to 328 on the screen, so 259 lies well inside
    // it.
    TKTest::MouseClick(70 + 129 + 60, 80);
    // Takes the cursor off the tab before the screenshot, or the hover picture could stand in for
    // the pressed one.
    TKTest::MouseMove(5, 5);
    ASSERT_FALSE(m_Element.m_Ids.empty());
    EXPECT_EQ(2004u, m_Element.m_Ids.back()) << "the tab's command reaches the element";
    EXPECT_EQ(1u, m_Element.GetActiveTab());
    EXPECT_EQ(0, strip->GetTab(0)->GetCheck());
    // A checked tab answers 0x1000, not 1, so a comparison with BST_CHECKED would fail.
    EXPECT_EQ(0x1000, strip->GetTab(1)->GetCheck());
    CScreenshot screen;
    ASSERT_TRUE(screen.Take());
    // The tab's middle (its pressed picture) and the others' normal one.
    EXPECT_GT(screen.Count(RECT{199 + 10, 70, 328 - 10, 96}, kPressed, 2), 100 * 26);
    EXPECT_EQ(0, screen.Count(RECT{70, 70, 199, 96}, kPressed, 2));
    EXPECT_EQ(0, screen.Count(RECT{328, 70, 457, 96}, kPressed, 2));

    // SetActiveTab takes an index, while SetCheck below takes an identifier.
    m_Element.SetActiveTab(2);
    EXPECT_EQ(2u, m_Element.GetActiveTab());
    EXPECT_EQ(0, strip->GetTab(1)->GetCheck());
    strip->SetCheck(static_cast<DWORD>(9999));
    EXPECT_EQ(0u, strip->GetCheckNum()) << "an unknown identifier unchecks all";
    EXPECT_EQ(strip->GetTab(2), m_Element.GetChildSkin(2005));
}

TEST_F(GuiStrip, PanelsOfButtonsUnderTheStrip)
{
    AddThreeTabs();
    TK::CPanel* course = m_Element.AddPanel(GetModuleHandleW(nullptr), 2005);
    ASSERT_NE(nullptr, course);
    // The height is what the tabs leave of the element: 200 - 26 = 174. It holds until the next
    // layout.
    EXPECT_EQ(CRect(0, 26, 500, 174), PlacedRect(*course)) << "the element's area under the tabs";
    ASSERT_EQ(1, course->LoadBitmapW(m_PanelBack.c_str(), 1));
    CButton* speed = course->AddCheckBox(701, m_Box.c_str());
    CButton* accuracy = course->AddCheckBox(702, m_Box.c_str());
    CButton* remove = course->AddButton(751, m_Box.c_str());
    ASSERT_TRUE(speed && accuracy && remove);
    EXPECT_EQ(nullptr, course->AddButton(752, m_Folder.File(L"none.bmp").c_str()));
    // The y of 26 is the panel's top in the element, so the buttons are placed in the element's
    // coordinates, not from the panel's corner.
    EXPECT_EQ(CRect(0, 26, 20, 20), PlacedRect(*speed)) << "size from the picture";
    EXPECT_EQ(CRect(20, 26, 20, 20), PlacedRect(*accuracy));
    EXPECT_EQ(CRect(40, 26, 20, 20), PlacedRect(*remove));
    EXPECT_NE(0u, speed->GetFlag(CButton::STATE_CHECKTYPE));
    EXPECT_EQ(0u, remove->GetFlag(CButton::STATE_CHECKTYPE));

    TK::CPanel* letters = m_Element.AddPanel(GetModuleHandleW(nullptr), 2006);
    ASSERT_NE(nullptr, letters);
    ASSERT_EQ(1, letters->LoadBitmapW(m_PanelBack.c_str(), 1));
    // This identifier is already used by a button of the first panel. Looking it up through the
    // element finds the first one, so this button is reached through its own pointer.
    CButton* letter = letters->AddCheckBox(702, m_Box.c_str());
    ASSERT_NE(nullptr, letter);
    EXPECT_EQ(accuracy, m_Element.GetChildSkin(702)) << "the first panel's, in panel order";
    EXPECT_EQ(letters, m_Element.GetpPanel(1));
    EXPECT_EQ(nullptr, m_Element.GetpPanel(2));

    Layout();
    // The layout moves the panel's window behind its three buttons, 3 * 20 = 60, and gives it
    // their height. The width stays 500 and is not cut to the 440 left.
    EXPECT_EQ(CRect(60, 26, 500, 20), PlacedRect(*course)) << "to the right of its buttons";
    RECT content;
    m_Element.GetPosChild(content);
    EXPECT_EQ(CRect(0, 46, 500, 200), CRect(content)) << "under the tabs and the panels";

    course->SetCheck(701, 1);
    course->EnableCtrl(751, FALSE);
    EXPECT_FALSE(course->GetEnableCtrl(751));
    EXPECT_TRUE(course->GetEnableCtrl(701));
    // An unknown identifier reads as disabled, the same answer as for a button that is switched
    // off.
    EXPECT_FALSE(course->GetEnableCtrl(799));
    m_Element.ShowPanel(0);
    CScreenshot screen;
    ASSERT_TRUE(screen.Take());
    // The first button is at (0, 26) of the element, so at (70, 96) of the screen, and fills 20 *
    // 20 = 400 pixels.
    EXPECT_EQ(400, screen.Count(RECT{70, 96, 90, 116}, kPressed, 2)) << "701 checked";
    EXPECT_EQ(400, screen.Count(RECT{90, 96, 110, 116}, kNormal, 2));
    EXPECT_EQ(400, screen.Count(RECT{110, 96, 130, 116}, kDisabled, 2)) << "751 disabled";
    EXPECT_EQ(20 * 20, screen.Count(RECT{130, 96, 150, 116}, kPanelBack, 2));

    // The other panel: its one button stands where 701 stood.
    m_Element.ShowPanel(1);
    // The panel's window and its buttons are hidden separately, so both are checked.
    EXPECT_FALSE(IsWindowVisible(speed->GetHandle()));
    EXPECT_FALSE(IsWindowVisible(course->GetHandle()));
    EXPECT_TRUE(IsWindowVisible(letter->GetHandle()));
    ASSERT_TRUE(screen.Take());
    EXPECT_EQ(400, screen.Count(RECT{70, 96, 90, 116}, kNormal, 2));
    // This was the place of button 751. The second panel has one button, so its background already
    // starts at 90.
    EXPECT_EQ(20 * 20, screen.Count(RECT{110, 96, 130, 116}, kPanelBack, 2));

    // A click on a panel button reaches the element as its command.
    TKTest::MouseClick(80, 106);
    ASSERT_FALSE(m_Element.m_Ids.empty());
    // At this place the first panel has 701, so 702 shows that the click went to the second
    // panel's button.
    EXPECT_EQ(702u, m_Element.m_Ids.back());

    // The handle is kept beforehand, so the check after the removal needs nothing from the button
    // object.
    const HWND button = letter->GetHandle();
    m_Element.RemovePanels();
    EXPECT_EQ(nullptr, m_Element.GetpPanel(0));
    EXPECT_FALSE(IsWindow(button)) << "the panels and their buttons are gone";
    m_Element.GetPosChild(content);
    EXPECT_EQ(26, content.top);
}

TEST_F(GuiStrip, StripsNeedTheElementsWindow)
{
    // It is never created, so it has no window that could be the parent of a strip, and each call
    // answers with null or 0.
    TK::CStatic windowless;
    EXPECT_EQ(nullptr, windowless.AddTabCtrl(GetModuleHandleW(nullptr), 1));
    EXPECT_EQ(nullptr, windowless.AddPanel(GetModuleHandleW(nullptr), 2));
    EXPECT_EQ(nullptr, windowless.AddTab(3, m_Tab.c_str(), L"x"));
    EXPECT_EQ(0u, windowless.GetActiveTab());

    // A tab strip not yet made has no parent for its tabs.
    CTabCtrl loose;
    EXPECT_EQ(nullptr, loose.AddTab(4, m_Tab.c_str(), L"x"));
    TK::CPanel panel;
    EXPECT_EQ(nullptr, panel.AddButton(5, m_Box.c_str()));

    // A second tab strip replaces the first with its tabs.
    CTabCtrl* first = AddThreeTabs();
    ASSERT_NE(nullptr, first);
    // Taken while the first strip still exists, because adding the second one removes its tabs.
    const HWND tab = first->GetTab(0)->GetHandle();
    CTabCtrl* second = m_Element.AddTabCtrl(GetModuleHandleW(nullptr), 2012);
    EXPECT_EQ(second, m_Element.GetTabCtrl());
    EXPECT_FALSE(IsWindow(tab));
}

TEST(GuiPanelList, WalksStopAtAnEmptyEntry)
{
    TKTest::CPlainWnd parent;
    ASSERT_TRUE(parent.Open(50, 50, 200, 100));
    TK::CPanelList list;
    EXPECT_EQ(0, list.GetHeight());
    EXPECT_EQ(nullptr, list.Get(0));
    // The list takes over the panels made with new, and the test does not delete them.
    auto* panel = new TK::CPanel;
    RECT rect = {5, 0, 100, 30};
    ASSERT_EQ(1, panel->Create(GetModuleHandleW(nullptr), parent.GetHandle(), WS_VISIBLE, rect, 1));
    list.AddPanel(panel);
    // An empty entry is accepted and ends the walks of SetDest and ShowPanel, though a panel
    // follows it.
    list.AddPanel(nullptr);
    auto* after = new TK::CPanel;
    RECT other = {7, 0, 100, 30};
    ASSERT_EQ(1, after->Create(GetModuleHandleW(nullptr), parent.GetHandle(), WS_VISIBLE, other, 2));
    list.AddPanel(after);
    list.SetDest(CRect(0, 40, 150, 0));
    EXPECT_EQ(CRect(5, 40, 150, 0), panel->DestRect()) << "its own x, its own height (none)";
    EXPECT_EQ(CRect(7, 0, 100, 30), after->DestRect()) << "after the empty entry: untouched";
    // No panel has index 5, so the panel before the empty entry is hidden and none is shown. The
    // one behind it keeps its state.
    list.ShowPanel(5);
    EXPECT_FALSE(IsWindowVisible(panel->GetHandle()));
    EXPECT_TRUE(IsWindowVisible(after->GetHandle()));
    list.Clear();
    EXPECT_EQ(0u, list.Size());
}
