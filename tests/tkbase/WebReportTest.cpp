/*
 * Checks the addresses that the report functions build, the page addresses they start from, and a
 * message box helper. Each sending test runs its calls while a recorder collects the addresses
 * that would be opened, then splits a recorded address into decoded name and value pairs or
 * compares it as raw text. A test that sends once goes through a helper expecting exactly one
 * address; one that expects none or several keeps its own recorder. The check string of the
 * statistics has its digits permuted, so it is restored before it is cut into parts.
 */
#include "tests/support/MsgBoxRecorder.h"
#include "tests/support/QueryText.h"
#include "tests/support/ShellExecRecorder.h"
#include "tests/support/TestText.h"

#include "tkbase/Platform.h"
#include "tkbase/WebReport.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using TKTest::CShellExecRecorder;
using TKTest::QueryFields;
using Fields = std::vector<std::pair<std::wstring, std::wstring>>;

namespace {

const wchar_t PAGE[] = L"https://www.tastiro.example/contacts.html";
// Every character that could end or add a parameter, line breaks, and
// characters beyond ASCII (one of them outside the basic plane).
const wchar_t AWKWARD[] = L"a&b=c #d?e\r\nf+g%h/\u00e4\u20ac\U0001F600";

// The single address opened by `send`.
template <typename Send>
std::wstring Opened(Send send)
{
    // Must exist before `send` runs. It is local, so each call counts just its own addresses.
    CShellExecRecorder opened;
    send();
    EXPECT_EQ(1u, opened.Targets().size());
    // EXPECT_EQ does not stop the function, so an empty list must not be indexed; the caller then
    // gets an empty string.
    return opened.Targets().empty() ? std::wstring() : opened.Targets()[0];
}

// The inverse of the digit permutation agreed with the statistics page.
std::wstring RestoreDigits(std::wstring text)
{
    // The character at index d stands for digit d, so the index found is the original digit: '7'
    // is at 0 and gives '0', '4' is at 9 and gives '9'.
    const std::wstring image = L"7390618254";
    for (wchar_t& c : text) {
        size_t digit = image.find(c);
        if (c >= L'0' && c <= L'9' && digit != std::wstring::npos)
            c = static_cast<wchar_t>(L'0' + digit);
    }
    return text;
}

} // namespace

TEST(WebReport, PagesComeFromTheConfiguredSite)
{
    std::wstring site = TASTIRO_TEST_WEB_SITE;
    // The setting may end in slashes, while GetWebSite is expected without them; otherwise the
    // page addresses would hold a double slash.
    while (!site.empty() && site.back() == L'/')
        site.pop_back();
    EXPECT_EQ(site, TK::GetWebSite());
    EXPECT_EQ(site + L"/contacts.html", TK::GetWebPage(TK::WEB_PAGE_CONTACTS));
    EXPECT_EQ(site + L"/statistics.html", TK::GetWebPage(TK::WEB_PAGE_STATISTICS));
}

TEST(WebReport, SendBugsEncodesEveryValue)
{
    std::wstring address = Opened([] { TK::SendBugs(PAGE, L"1.2.0.0", AWKWARD); });
    // Every field, the first included, brings its own '&', hence the "?&".
    const std::wstring start = std::wstring(PAGE) + L"?&errors=1&ver=1.2.0.0&text=";
    EXPECT_EQ(start, address.substr(0, start.size()));
    EXPECT_EQ((Fields{{L"errors", L"1"}, {L"ver", L"1.2.0.0"}, {L"text", AWKWARD}}),
              QueryFields(address))
        << TKTest::Narrow(address);
    // PAGE holds none of these characters, so a hit can come only from an unencoded value. A raw
    // '#' would end the query early.
    EXPECT_EQ(std::wstring::npos, address.find_first_of(L" \r\n#", 0)) << TKTest::Narrow(address);

    // An empty or null value drops its whole field, name included.
    address = Opened([] { TK::SendBugs(PAGE, L"", L"text"); });
    EXPECT_EQ(std::wstring(PAGE) + L"?&errors=1&text=text", address);
    address = Opened([] { TK::SendBugs(PAGE, nullptr, nullptr); });
    EXPECT_EQ(std::wstring(PAGE) + L"?&errors=1", address);
}

TEST(WebReport, SendFeedBackKeepsItsParameterOrder)
{
    std::wstring address =
        Opened([] { TK::SendFeedBack(PAGE, L"Nice", L"0.1.0.0", L"", L""); });
    // The text is passed before the version but is sent last; the empty name and mail leave no
    // field.
    EXPECT_EQ(std::wstring(PAGE) + L"?&feedback=1&ver=0.1.0.0&text=Nice", address);

    address = Opened(
        [] { TK::SendFeedBack(PAGE, AWKWARD, L"0.1.0.0", L"Ann & Bob", L"ann@mail.example"); });
    EXPECT_EQ((Fields{{L"feedback", L"1"},
                      {L"name", L"Ann & Bob"},
                      {L"mail", L"ann@mail.example"},
                      {L"ver", L"0.1.0.0"},
                      {L"text", AWKWARD}}),
              QueryFields(address))
        << TKTest::Narrow(address);
}

TEST(WebReport, SendStatisticsSendsTheResultWithItsCheckString)
{
    // Without seconds there is neither a check string nor a time.
    std::wstring address = Opened(
        [] { TK::SendStatistics(PAGE, L"12", L"Ann", L"40", L"200", L"95", L"", L"300"); });
    EXPECT_EQ(std::wstring(PAGE) + L"?&n=Ann&w=40&a=95&l=300", address);

    SYSTEMTIME before, after;
    // The clock may move on to the next second during the call, so the time in the check string
    // may match either reading.
    GetSystemTime(&before);
    address = Opened(
        [] { TK::SendStatistics(PAGE, L"12", L"Ann", L"40", L"200", L"95", L"75", L"300"); });
    GetSystemTime(&after);
    Fields fields = QueryFields(address);
    // Must stop here on failure: begin() + 1 and fields[0] below need a filled list.
    ASSERT_EQ(6u, fields.size()) << TKTest::Narrow(address);
    EXPECT_EQ((Fields{{L"n", L"Ann"}, {L"w", L"40"}, {L"a", L"95"}, {L"l", L"300"}, {L"t", L"75"}}),
              Fields(fields.begin() + 1, fields.end()));
    ASSERT_EQ(L"r", fields[0].first);

    // Marker, random digit, UTC minutes and seconds, code, then length,
    // accuracy, speed and time padded to 4, 3, 4 and 4 digits.
    const std::wstring check = RestoreDigits(fields[0].second);
    // 23 characters in all. The fixed offsets below rely on this: minutes at 2, seconds at 4, the
    // rest from 6.
    ASSERT_EQ(1u + 1 + 4 + 2 + 4 + 3 + 4 + 4, check.size()) << TKTest::Narrow(check);
    EXPECT_EQ(L'5', check[0]);
    EXPECT_GE(check[1], L'1');
    EXPECT_LE(check[1], L'9');
    const int minutes = std::stoi(check.substr(2, 2));
    const int seconds = std::stoi(check.substr(4, 2));
    EXPECT_TRUE((minutes == before.wMinute && seconds == before.wSecond) ||
                (minutes == after.wMinute && seconds == after.wSecond))
        << TKTest::Narrow(check);
    EXPECT_EQ(L"12" L"0300" L"095" L"0040" L"0075", check.substr(6));

    // Values longer than their width stay whole.
    address = Opened(
        [] { TK::SendStatistics(PAGE, L"1", L"", L"123456", L"", L"1000", L"99999", L"12345"); });
    fields = QueryFields(address);
    ASSERT_EQ(L"r", fields.at(0).first);
    // Padding is a minimum width, so nothing is cut: accuracy 1000 takes four places instead of
    // three. The code "1" gets no padding.
    EXPECT_EQ(L"1" L"12345" L"1000" L"123456" L"99999", RestoreDigits(fields[0].second).substr(6));
}

TEST(WebReport, ConvertNumPermutesDigitsOnly)
{
    // A writable array, because ConvertNum changes the text in place.
    wchar_t text[] = L"0123456789 x-";
    TK::ConvertNum(text);
    EXPECT_STREQ(L"7390618254 x-", text);
    TK::ConvertNum(nullptr);
}

TEST(WebReport, OnlyWebAddressesAreOpened)
{
    // One recorder spans all the calls, since Opened would demand an address from each.
    CShellExecRecorder opened;
    for (const wchar_t* page : {L"C:\\Windows\\notepad.exe", L"file:///C:/x.html",
                                L"javascript:alert(1)", L"", L"httpx://h/p"}) {
        TK::SendBugs(page, L"1", L"t");
        TK::SendFeedBack(page, L"t", L"1", L"n", L"m");
        TK::SendStatistics(page, L"1", L"n", L"1", L"1", L"1", L"1", L"1");
    }
    TK::SendBugs(nullptr, L"1", L"t");
    EXPECT_TRUE(opened.Targets().empty());

    // The scheme is matched without regard to case.
    TK::SendBugs(L"HTTP://h/p", L"", L"");
    TK::SendBugs(L"http://h/p", L"", L"");
    EXPECT_EQ(2u, opened.Targets().size());
}

TEST(WebReport, LongTextsAreCutAtACharacterToFitTheAddress)
{
    struct Case {
        const char* name;
        std::wstring text;
        size_t unitsPerCharacter;
    };
    const Case cases[] = {
        {"ASCII", std::wstring(5000, L'a'), 1},
        {"two bytes", std::wstring(2000, L'\u00e4'), 1},
        {"surrogate pairs", [] {
             std::wstring text;
             for (int i = 0; i < 1000; ++i)
                 text += L"\U0001F600";
             return text;
         }(), 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::wstring address = Opened([&] { TK::SendBugs(PAGE, L"1", c.text.c_str()); });
        EXPECT_LE(address.size(), 4095u);
        // A cut should waste less than one encoded character. The longest here, a surrogate pair,
        // is four UTF-8 bytes or 12 units as %XX, so at least 4084 units are used.
        EXPECT_GT(address.size(), 4080u);
        Fields fields = QueryFields(address);
        ASSERT_EQ(3u, fields.size());
        const std::wstring& sent = fields[2].second;
        EXPECT_LT(sent.size(), c.text.size());
        // An odd count would mean that half a surrogate pair was sent.
        EXPECT_EQ(0u, sent.size() % c.unitsPerCharacter);
        EXPECT_EQ(c.text.substr(0, sent.size()), sent);
    }
}

TEST(WebReport, AnAddressAtItsLimitIsKeptWholeAndOneUnitMoreIsCut)
{
    // Each "a" adds one unit to the address: find the text that fills it.
    const size_t base = Opened([] { TK::SendBugs(PAGE, L"1", L"a"); }).size();
    const size_t limit = 4095; // units, without the terminating 0
    // Guards the unsigned subtraction below against wrapping round.
    ASSERT_LT(base, limit);
    // `base` already counts one "a", hence the + 1: with a base of 70, 4026 letters give 69 + 4026
    // = 4095.
    const std::wstring fits(limit - base + 1, L'a');
    const struct {
        std::wstring text;
        size_t sent; // units of the text that reach the address
    } cases[] = {
        {fits, fits.size()},
        {fits + L"a", fits.size()},
        {fits.substr(1), fits.size() - 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.size());
        const std::wstring address = Opened([&] { TK::SendBugs(PAGE, L"1", c.text.c_str()); });
        Fields fields = QueryFields(address);
        ASSERT_EQ(3u, fields.size());
        EXPECT_EQ(c.text.substr(0, c.sent), fields[2].second);
        // base - 1 is the length with an empty text value, so the three cases give 4095, 4095 and
        // 4094 units.
        EXPECT_EQ(base - 1 + c.sent, address.size());
    }
}

TEST(WebReport, CallMessageBoxShowsTheNumber)
{
    TKTest::CMsgBoxRecorder boxes(IDOK);
    TK::CallMessageBox("Value", -42);
    ASSERT_EQ(1u, boxes.Calls().size());
    EXPECT_EQ(L"-42", boxes.Calls()[0].text);
    EXPECT_EQ(L"Value", boxes.Calls()[0].caption);
    EXPECT_EQ(static_cast<UINT>(MB_OK), boxes.Calls()[0].Buttons());
}
