// The default skin of the program folder opens through the toolkit with
// every element the main window and its views use, each with the pictures
// its element reads, and its layout holds at the window's sizes and while
// the keyboard panel slides out.
#include "tests/support/BuildPaths.h"
#include "tests/support/GuiTest.h"

#include "tkbase/Dib.h"
#include "tkbase/Rect.h"
#include "tkui/Button.h"
#include "tkui/OpenGL.h"
#include "tkui/Progress.h"
#include "tkui/Skin.h"
#include "tkui/SkinWnd.h"
#include "tkui/Splitter.h"

#include <gtest/gtest.h>

#include <string>
#include <typeinfo>

using TK::CRect;
using TK::CSkin;

namespace {

const int kPanelSlide = 180; // nine steps of 20 pixels

std::wstring SkinFolder()
{
    return TKTest::GetProgramFolder() + L"Skin\\";
}

// The size of a picture of the skin's folder, (0, 0) when it cannot be read.
TK::CSize PictureSize(int id)
{
    TK::CDib dib;
    if (!dib.Load((SkinFolder() + L"Default\\" + std::to_wstring(id) + L".bmp").c_str()))
        return TK::CSize(0, 0);
    return dib.GetSize();
}

int Right(const CSkin& skin)
{
    return skin.DestRect().left + skin.DestRect().right;
}

int Bottom(const CSkin& skin)
{
    return skin.DestRect().top + skin.DestRect().bottom;
}

class GuiDefaultSkin : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NE(nullptr, LoadLibraryW(L"RichEd20.dll"));
        static const wchar_t kClass[] = L"TastiroDefaultSkinTest";
        static const ATOM s_Atom = TK::CWnd::RegisterClassW(GetModuleHandleW(nullptr), kClass);
        (void)s_Atom;
        m_Wnd.SetPath(SkinFolder().c_str());
        m_Wnd.SetName(L"Default");
        ASSERT_EQ(1, m_Wnd.Load((SkinFolder() + L"Default.skn").c_str(), 0));
        ASSERT_EQ(1, m_Wnd.Create(0, kClass, L"Skin", WS_POPUP | WS_VISIBLE, 40, 40, 800, 500,
                                  nullptr, nullptr, GetModuleHandleW(nullptr), nullptr));
        TKTest::PumpMessages();
    }

    CSkin& Get(int id)
    {
        CSkin* skin = m_Wnd.GetSkinByID(id);
        if (!skin)
            ADD_FAILURE() << "no element " << id;
        static CSkin s_None;
        return skin ? *skin : s_None;
    }

    // The views of each mode share one area and lie side by side in it:
    // the typing view alone, or a left view, its splitter and a right view.
    void ExpectViewsTiled()
    {
        const CRect area = Get(303).DestRect();
        EXPECT_GT(area.right, 400);
        EXPECT_GT(area.bottom, 0);
        for (const int* trio : {kTreeEditor, kGraphTable}) {
            SCOPED_TRACE(trio[1]);
            EXPECT_EQ(area.left, Get(trio[0]).DestRect().left);
            EXPECT_EQ(Right(Get(trio[0])), Get(trio[1]).DestRect().left);
            EXPECT_EQ(Right(Get(trio[1])), Get(trio[2]).DestRect().left);
            EXPECT_EQ(area.left + area.right, Right(Get(trio[2])));
            for (int i = 0; i < 3; ++i) {
                EXPECT_EQ(area.top, Get(trio[i]).DestRect().top);
                EXPECT_EQ(area.bottom, Get(trio[i]).DestRect().bottom);
                EXPECT_GT(Get(trio[i]).DestRect().right, 0);
            }
        }
    }

    static constexpr int kTreeEditor[3] = {301, 500, 302};
    static constexpr int kGraphTable[3] = {305, 501, 306};
    TK::CSkinWnd m_Wnd;
};

} // namespace

TEST_F(GuiDefaultSkin, EveryElementWithItsPictures)
{
    const struct {
        int id;
        const std::type_info& type;
    } elements[] = {
        {303, typeid(TK::COpenGL)},   {304, typeid(TK::COpenGL)},   {550, typeid(TK::CProgress)},
        {551, typeid(TK::CProgress)}, {553, typeid(TK::CProgress)}, {500, typeid(TK::CSplitter)},
        {501, typeid(TK::CSplitter)}, {600, typeid(TK::CButton)},   {601, typeid(TK::CButton)},
        {602, typeid(TK::CButton)},   {604, typeid(TK::CButton)},   {605, typeid(TK::CButton)},
        {606, typeid(TK::CButton)},   {607, typeid(TK::CButton)},   {608, typeid(TK::CButton)},
        {609, typeid(TK::CButton)},
    };
    for (const auto& e : elements) {
        SCOPED_TRACE(e.id);
        CSkin& skin = Get(e.id);
        EXPECT_TRUE(typeid(skin) == e.type);
        EXPECT_NE(nullptr, skin.GetHandle());
    }
    for (int id : {301, 302, 305, 306, 352, 355})
        EXPECT_NE(nullptr, Get(id).GetHandle()) << id;

    // The typing view, the charts and the tables read colours, one per pixel.
    const struct {
        int id;
        int pixels;
    } colours[] = {{303, 8}, {305, 8}, {306, 8}, {301, 2}};
    for (const auto& c : colours) {
        const TK::CSize size = Get(c.id).GetDib().GetSize();
        EXPECT_EQ(c.pixels, size.cx * size.cy) << c.id;
    }
    EXPECT_GE(Get(304).GetDib().GetSize().cx, 17) << "a keyboard scheme has 17 colours at least";

    // Buttons: five pictures of the button's size; bars: four slices.
    for (int id : {600, 601, 602, 604, 605, 606, 607, 608, 609}) {
        SCOPED_TRACE(id);
        const TK::CSize size = Get(id).GetDib().GetSize();
        EXPECT_EQ(5 * Get(id).DestRect().right, size.cx);
        EXPECT_EQ(Get(id).DestRect().bottom, size.cy);
        EXPECT_GE(size.cy, 24);
    }
    for (int id : {550, 551, 553})
        EXPECT_EQ(4, static_cast<TK::CProgress&>(Get(id)).GetPictures()) << id;

    // What the views add from the skin's folder: tab strips, panels and their
    // buttons, tabs (five pictures of three slices each, 26 high like a tab),
    // the table header.
    EXPECT_EQ(26, PictureSize(1000).cy);
    const TK::CSize panel = PictureSize(700);
    EXPECT_GT(panel.cx, 0);
    for (int id : {701, 702, 703, 750, 751, 800}) {
        const TK::CSize size = PictureSize(id);
        EXPECT_EQ(0, size.cx % 5) << id;
        EXPECT_GT(size.cx, 0) << id;
        EXPECT_EQ(panel.cy, size.cy) << id << ": the panel's row is as high as its buttons";
    }
    for (int id = 1001; id <= 1007; ++id) {
        const TK::CSize size = PictureSize(id);
        EXPECT_EQ(0, size.cx % 15) << id;
        EXPECT_GT(size.cx, 0) << id;
        EXPECT_EQ(26, size.cy) << id;
    }
}

TEST_F(GuiDefaultSkin, LayoutAtTheWindowsSizes)
{
    RECT client;
    GetClientRect(m_Wnd.GetHandle(), &client);
    ASSERT_EQ(800, client.right);
    ExpectViewsTiled();
    // The bars in one row under the views, in order, none over another.
    const CRect views = Get(303).DestRect();
    EXPECT_LT(views.top + views.bottom, Get(550).DestRect().top);
    EXPECT_LT(Right(Get(550)), Get(551).DestRect().left);
    EXPECT_LT(Right(Get(551)), Get(553).DestRect().left);
    EXPECT_LE(Right(Get(553)), client.right);
    EXPECT_EQ(0, Get(304).DestRect().bottom) << "the panel is in as stored";
    EXPECT_EQ(client.bottom, Bottom(Get(355)));
    EXPECT_EQ(client.bottom, Bottom(Get(607)));

    // The main window's smallest size, 600 x 265.
    m_Wnd.Resize(600 - 800, 265 - 500, 1);
    TKTest::PumpMessages();
    GetClientRect(m_Wnd.GetHandle(), &client);
    ASSERT_EQ(600, client.right);
    ASSERT_EQ(265, client.bottom);
    ExpectViewsTiled();
    EXPECT_GE(Get(303).DestRect().bottom, 120) << "room for a line of text and the clock";
    EXPECT_LT(Right(Get(550)), Get(551).DestRect().left);
    EXPECT_GT(Get(550).DestRect().right, 100);
    EXPECT_LT(Right(Get(602)), Get(608).DestRect().left) << "the title band's buttons apart";
    EXPECT_LT(Right(Get(609)), Get(605).DestRect().left);
    // The splitters stand within their own limits.
    for (int id : {500, 501}) {
        const CRect limits = Get(id).MinMaxRect();
        EXPECT_GE(Right(Get(id)), limits.left) << id;
        EXPECT_LE(Right(Get(id)), client.right - limits.right) << id;
    }
}

TEST_F(GuiDefaultSkin, KeyboardPanelSlidesOut)
{
    RECT before;
    GetClientRect(m_Wnd.GetHandle(), &before);
    const int keyboardTop = Get(304).DestRect().top;
    m_Wnd.SetMoveSkins(352, 355, 607, -1);
    m_Wnd.SetTimerParam(8, TK::CSize(0, 20), 5, 77);
    m_Wnd.StartMove();
    RECT after = before;
    ASSERT_TRUE(TKTest::PumpUntil([&] {
        GetClientRect(m_Wnd.GetHandle(), &after);
        return after.bottom == before.bottom + kPanelSlide;
    }));
    TKTest::PumpMessages();
    EXPECT_EQ(keyboardTop, Get(304).DestRect().top);
    EXPECT_EQ(kPanelSlide, Get(304).DestRect().bottom);
    EXPECT_EQ(Bottom(Get(304)), Get(352).DestRect().top);
    EXPECT_EQ(after.bottom, Bottom(Get(355)));
    // The keyboard's side margins grew with it; the views stayed.
    for (int id : {31, 32})
        EXPECT_EQ(kPanelSlide, Get(id).DestRect().bottom) << id;
    ExpectViewsTiled();
}
