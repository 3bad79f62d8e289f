// A skin file creates every element class of the toolkit: each record
// becomes its control, with its window placed by its rules, on the screen.
#include "tests/support/GuiTest.h"
#include "tests/support/MouseInput.h"
#include "tests/support/Screenshot.h"
#include "tests/support/TempDir.h"
#include "tests/tkui/ControlKit.h"

#include "tkui/Button.h"
#include "tkui/Diagram.h"
#include "tkui/Edit.h"
#include "tkui/OpenGL.h"
#include "tkui/Progress.h"
#include "tkui/SkinFactory.h"
#include "tkui/Splitter.h"
#include "tkui/Static.h"
#include "tkui/Table.h"
#include "tkui/Tree.h"

#include <gtest/gtest.h>

#include <string>
#include <typeinfo>

using TK::CRect;
using TK::CSkin;

namespace {

// The picture colours differ from the grey filler and from the other button bands, so a pixel
// count for one of them counts that one element.
const COLORREF kPicture = RGB(200, 40, 40);
const COLORREF kNormal = RGB(40, 160, 40);

// Compares the exact dynamic type: a class derived from T fails here, where dynamic_cast would
// accept it. The null test comes first because typeid of a dereferenced null pointer throws
// std::bad_typeid.
template <typename T>
bool Is(CSkin* skin)
{
    return skin && typeid(*skin) == typeid(T);
}

} // namespace

TEST(GuiSkinFactory, EveryElementClassFromASkinFile)
{
    // Loading the library registers the rich edit window classes, so it has to happen before any
    // window of such a class is made.
    ASSERT_NE(nullptr, LoadLibraryW(L"RichEd20.dll"));
    const TKTest::BmpPicture any = TKTest::SolidPicture(4, 4, RGB(90, 90, 90));
    // Each record holds id, stored rectangle, class bits joined with placement bits, and picture.
    // The 1 x 1 button and the bar of height 1 leave those sizes to their bitmaps.
    const std::vector<TKTest::SSkinElement> elements = {
        {0, CRect(0, 0, 0, 0), CSkin::CLASS_PLAIN | 0x33, any},
        // The picture drags the window: its clicks go to the window.
        {101, CRect(10, 10, 40, 30), CSkin::CLASS_PICTURE | 0x111,
         TKTest::SolidPicture(40, 30, kPicture)},
        {102, CRect(60, 10, 1, 1), CSkin::CLASS_BUTTON | 0x2011,
         TKTest::Bands(150, 30, {RGB(255, 0, 255), kNormal, RGB(0, 0, 255), RGB(255, 255, 0),
                                 RGB(0, 255, 255)})},
        {103, CRect(100, 10, 120, 1), CSkin::CLASS_PROGRESS | 0x11,
         TKTest::SolidPicture(40, 20, RGB(0, 0, 200))},
        {104, CRect(230, 10, 6, 60), CSkin::CLASS_SPLITTER | 0x211, any},
        {105, CRect(10, 50, 100, 100), CSkin::CLASS_TREE | 0x11, any},
        {106, CRect(120, 50, 100, 100), CSkin::CLASS_EDIT | 0x11, any},
        {107, CRect(230, 80, 150, 100), CSkin::CLASS_TABLE | 0x11, any},
        {108, CRect(10, 160, 150, 100), CSkin::CLASS_CHART | 0x11, any},
        {109, CRect(170, 160, 100, 80), CSkin::CLASS_OPENGL | 0x11, any},
    };
    TKTest::CTempDir folder;
    ASSERT_TRUE(TKTest::WriteSkin(folder.Path(), L"all", elements));
    TK::CSkinWnd wnd;
    // The window's corner at (100, 100) is the offset between the element coordinates below and
    // the screen coordinates used later.
    ASSERT_TRUE(TKTest::OpenSkin(wnd, folder.Path(), L"all", 100, 100, 400, 300));
    ASSERT_EQ(elements.size(), wnd.Size());

    EXPECT_TRUE(Is<CSkin>(wnd.GetSkinByID(0)));
    // The plain element is only a record with a rectangle; the elements in the table below each
    // have a child window.
    EXPECT_EQ(nullptr, wnd.GetSkinByID(0)->GetHandle());
    EXPECT_TRUE(Is<TK::CStatic>(wnd.GetSkinByID(101)));
    EXPECT_TRUE(Is<TK::CButton>(wnd.GetSkinByID(102)));
    EXPECT_TRUE(Is<TK::CProgress>(wnd.GetSkinByID(103)));
    EXPECT_TRUE(Is<TK::CSplitter>(wnd.GetSkinByID(104)));
    EXPECT_TRUE(Is<TK::CTree>(wnd.GetSkinByID(105)));
    EXPECT_TRUE(Is<TK::CEdit>(wnd.GetSkinByID(106)));
    EXPECT_TRUE(Is<TK::CTable>(wnd.GetSkinByID(107)));
    EXPECT_TRUE(Is<TK::CDiagram>(wnd.GetSkinByID(108)));
    EXPECT_TRUE(Is<TK::COpenGL>(wnd.GetSkinByID(109)));

    // Rectangles are x, y, width, height. Button 102 gets 150 / 5 = 30 pixels of width from its
    // five-band bitmap, and bar 103 takes its height of 20 from its picture but keeps its stored
    // width of 120. The splitter and the chart are expected to be made hidden.
    const struct {
        unsigned short id;
        CRect placed;
        bool visible;
    } placed[] = {
        {101, {10, 10, 40, 30}, true},   {102, {60, 10, 30, 30}, true},
        {103, {100, 10, 120, 20}, true}, {104, {230, 10, 6, 60}, false},
        {105, {10, 50, 100, 100}, true}, {106, {120, 50, 100, 100}, true},
        {107, {230, 80, 150, 100}, true}, {108, {10, 160, 150, 100}, false},
        {109, {170, 160, 100, 80}, true},
    };
    for (const auto& p : placed) {
        SCOPED_TRACE(p.id);
        CSkin* skin = wnd.GetSkinByID(p.id);
        ASSERT_NE(nullptr, skin->GetHandle());
        EXPECT_EQ(wnd.GetHandle(), GetParent(skin->GetHandle()));
        EXPECT_EQ(p.placed, TKTest::PlacedRect(*skin));
        // IsWindowVisible also requires the parent to be visible, and it returns any nonzero value
        // for true, hence the comparison with FALSE.
        EXPECT_EQ(p.visible, IsWindowVisible(skin->GetHandle()) != FALSE);
    }
    auto* bar = static_cast<TK::CProgress*>(wnd.GetSkinByID(103));
    EXPECT_EQ(4, bar->GetPictures()) << "a skin's bar has four slices";
    bar->AddStep(50);

    // The picture, the button and the bar on the screen.
    RedrawWindow(wnd.GetHandle(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    // RDW_UPDATENOW has the paint messages handled before RedrawWindow returns, so the screenshot
    // sees finished drawing.
    TKTest::CScreenshot screen;
    ASSERT_TRUE(screen.Take());
    // Screen edges are window offset plus placement: 100 + 10 = 110 on the left and 110 + 40 = 150
    // on the right. An exact count means that every pixel of the element is drawn.
    EXPECT_EQ(40 * 30, screen.Count(RECT{110, 110, 150, 140}, kPicture, 2));
    // An untouched button shows the second band of its bitmap.
    EXPECT_EQ(30 * 30, screen.Count(RECT{160, 110, 190, 140}, kNormal, 2));
    // The bar covers 120 x 20 = 2400 pixels, so more than 1000 blue ones show that a good part of
    // it has filled.
    EXPECT_GT(screen.Count(RECT{200, 110, 320, 130}, RGB(0, 0, 200), 2), 1000);

    // Dragging the picture drags the window.
    TKTest::MouseDrag(POINT{130, 125}, POINT{160, 145}, 5);
    RECT moved;
    GetWindowRect(wnd.GetHandle(), &moved);
    // The drag covers (30, 20), so the corner goes from (100, 100) to (130, 120).
    EXPECT_EQ(130, moved.left);
    EXPECT_EQ(120, moved.top);
}

// Asks the factory directly, without a skin file or a window.
TEST(GuiSkinFactory, RegisteredClasses)
{
    // The table keeps references because std::type_info can't be copied; the objects that typeid
    // names live until the program ends.
    struct {
        DWORD elementClass;
        const std::type_info& type;
    } const classes[] = {
        {CSkin::CLASS_PLAIN, typeid(CSkin)},          {CSkin::CLASS_PICTURE, typeid(TK::CStatic)},
        {CSkin::CLASS_BUTTON, typeid(TK::CButton)},   {CSkin::CLASS_PROGRESS, typeid(TK::CProgress)},
        {CSkin::CLASS_SPLITTER, typeid(TK::CSplitter)}, {CSkin::CLASS_TREE, typeid(TK::CTree)},
        {CSkin::CLASS_EDIT, typeid(TK::CEdit)},       {CSkin::CLASS_TABLE, typeid(TK::CTable)},
        {CSkin::CLASS_CHART, typeid(TK::CDiagram)},   {CSkin::CLASS_OPENGL, typeid(TK::COpenGL)},
    };
    for (const auto& c : classes) {
        SCOPED_TRACE(c.elementClass);
        CSkin* skin = TK::NewSkinOfClass(c.elementClass);
        ASSERT_NE(nullptr, skin);
        EXPECT_TRUE(typeid(*skin) == c.type);
        // The factory hands ownership to its caller, so each element is deleted here through the
        // base class.
        delete skin;
    }
    // A class the factory doesn't know gives null rather than a plain element, so callers have to
    // check the result.
    EXPECT_EQ(nullptr, TK::NewSkinOfClass(0x5000000)) << "left to the owning window";
    EXPECT_EQ(nullptr, TK::NewSkinOfClass(0xC000000));
}
