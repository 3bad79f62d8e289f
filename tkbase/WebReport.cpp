/*
 * Reports bugs, feedback and results by opening a web address whose query carries the data; no
 * answer is read back. Each sender checks the page's scheme, fills a CAddress field by field and
 * calls Open last, which hands the address to ShellExec. The address has a fixed limit, and once a
 * piece does not fit nothing more is added, so the order of the AddField calls decides what is
 * lost first. SendStatistics also puts in a check string whose digits ConvertNum replaces.
 */
#include "tkbase/WebReport.h"

#include "tkbase/MsgBox.h"
#include "tkbase/Platform.h"
#include "tkbase/ShellExec.h"
#include "tkbase/TimeText.h"

#include <cwchar>

#ifndef TASTIRO_WEB_SITE
#error "TASTIRO_WEB_SITE must name the product web site"
#endif

namespace TK {

namespace {

const size_t ADDRESS_SIZE = 4096; // units of an address, its 0 included

// The agreement with the statistics page: the first digit of every check
// string, and the digit permutation that page inverts.
const wchar_t CHECK_MARKER = L'5';
// The position is the digit and the character there its image, so "05" becomes "71". Each digit
// occurs once, which is what makes the exchange reversible.
const wchar_t DIGIT_IMAGE[] = L"7390618254";

// Looks only at the scheme, ignoring case; the rest of the address is not examined.
bool IsWebAddress(const wchar_t* address)
{
    return address && (_wcsnicmp(address, L"http://", 7) == 0 ||
                       _wcsnicmp(address, L"https://", 8) == 0);
}

bool IsUnreserved(unsigned long c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
           c == '-' || c == '.' || c == '_' || c == '~';
}

// The percent-encoded UTF-8 form of one code point.
std::wstring EncodeCodePoint(unsigned long c)
{
    if (IsUnreserved(c))
        return std::wstring(1, static_cast<wchar_t>(c));
    // Four bytes are enough, since a surrogate pair reaches at most 0x10FFFF. For example, U+00E9
    // gives C3 A9 and so "%C3%A9", and U+4E2D gives E4 B8 AD.
    unsigned char bytes[4];
    size_t count;
    if (c < 0x80) {
        bytes[0] = static_cast<unsigned char>(c);
        count = 1;
    } else if (c < 0x800) {
        bytes[0] = static_cast<unsigned char>(0xC0 | (c >> 6));
        bytes[1] = static_cast<unsigned char>(0x80 | (c & 0x3F));
        count = 2;
    } else if (c < 0x10000) {
        bytes[0] = static_cast<unsigned char>(0xE0 | (c >> 12));
        bytes[1] = static_cast<unsigned char>(0x80 | ((c >> 6) & 0x3F));
        bytes[2] = static_cast<unsigned char>(0x80 | (c & 0x3F));
        count = 3;
    } else {
        bytes[0] = static_cast<unsigned char>(0xF0 | (c >> 18));
        bytes[1] = static_cast<unsigned char>(0x80 | ((c >> 12) & 0x3F));
        bytes[2] = static_cast<unsigned char>(0x80 | ((c >> 6) & 0x3F));
        bytes[3] = static_cast<unsigned char>(0x80 | (c & 0x3F));
        count = 4;
    }
    std::wstring out;
    for (size_t i = 0; i < count; ++i) {
        out += L'%';
        out += L"0123456789ABCDEF"[bytes[i] >> 4];
        out += L"0123456789ABCDEF"[bytes[i] & 15];
    }
    return out;
}

// An address built up to ADDRESS_SIZE - 1 units: a value that does not fit
// is cut before the first character whose encoded form would not fit, and
// nothing is added after it.
class CAddress {
public:
    explicit CAddress(const wchar_t* page) : m_Text(page ? page : L""), m_bFull(false) {}

    // Adds the text whole or not at all; text must not be null. A text that does not fit closes
    // the address for everything after it, even for shorter pieces.
    void AddText(const wchar_t* text)
    {
        const size_t length = std::wcslen(text);
        if (m_bFull || m_Text.size() + length > LIMIT)
            m_bFull = true;
        else
            m_Text += text;
    }

    // Adds `name` and the encoded `value`, only when the value is not empty.
    void AddField(const wchar_t* name, const wchar_t* value)
    {
        if (!value || !*value)
            return;
        AddText(name);
        // When the name did not fit, m_bFull is already set and the value is skipped with it.
        for (const wchar_t* p = value; *p && !m_bFull; ++p) {
            unsigned long c = *p;
            // Reading p[1] stays inside the text, because *p is not 0 and p[1] is at worst the
            // terminating 0.
            if (c >= 0xD800 && c <= 0xDBFF && p[1] >= 0xDC00 && p[1] <= 0xDFFF) {
                // D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600. The extra step of p passes
                // over the low half.
                c = 0x10000 + ((c - 0xD800) << 10) + (p[1] - 0xDC00);
                ++p;
            } else if (c >= 0xD800 && c <= 0xDFFF) {
                c = 0xFFFD; // half a pair has no UTF-8 form
            }
            const std::wstring encoded = EncodeCodePoint(c);
            // Tests the whole encoded character, so a cut never leaves part of a percent sequence
            // behind.
            if (m_Text.size() + encoded.size() > LIMIT)
                m_bFull = true;
            else
                m_Text += encoded;
        }
    }

    // Opens the address; only web addresses that fit whole are opened.
    void Open() const
    {
        // The constructor takes the page uncut, so the length must be tested here too: an overlong
        // page is not opened.
        if (IsWebAddress(m_Text.c_str()) && m_Text.size() <= LIMIT)
            ShellExec(m_Text.c_str());
    }

private:
    static const size_t LIMIT = ADDRESS_SIZE - 1;

    std::wstring m_Text;
    // Once set it is never cleared, so no later field can follow a cut one.
    bool m_bFull;
};

// `value` right-aligned in `width` characters, padded with the digit 0
// (longer values stay whole).
std::wstring PadLeft(const wchar_t* value, size_t width)
{
    // With width 4, "57" becomes "0057" and null becomes "0000", while "12345" stays as it is.
    std::wstring text(value ? value : L"");
    if (text.size() < width)
        text.insert(0, width - text.size(), L'0');
    return text;
}

bool IsEmpty(const wchar_t* text)
{
    return !text || !*text;
}

} // namespace

const wchar_t* GetWebSite()
{
    // Built once on the first call, so the returned pointer stays valid for later callers. The
    // empty wide literal in front makes the joined site literal wide.
    static const std::wstring s_Site = [] {
        std::wstring site(L"" TASTIRO_WEB_SITE);
        while (!site.empty() && site.back() == L'/')
            site.pop_back();
        return site;
    }();
    return s_Site.c_str();
}

std::wstring GetWebPage(const wchar_t* page)
{
    // No separator is added and the site has lost its trailing slashes, so page must bring its own
    // leading slash.
    return std::wstring(GetWebSite()) + (page ? page : L"");
}

void SendBugs(const wchar_t* page, const wchar_t* version, const wchar_t* text)
{
    if (!IsWebAddress(page))
        return;
    CAddress address(page);
    address.AddText(L"?&errors=1");
    address.AddField(L"&ver=", version);
    // The text comes last, so a long one is cut without costing the version.
    address.AddField(L"&text=", text);
    address.Open();
}

void SendFeedBack(const wchar_t* page, const wchar_t* text, const wchar_t* version,
                  const wchar_t* name, const wchar_t* mail)
{
    if (!IsWebAddress(page))
        return;
    CAddress address(page);
    address.AddText(L"?&feedback=1");
    address.AddField(L"&name=", name);
    address.AddField(L"&mail=", mail);
    address.AddField(L"&ver=", version);
    address.AddField(L"&text=", text);
    address.Open();
}

void SendStatistics(const wchar_t* page, const wchar_t* code, const wchar_t* name,
                    const wchar_t* wpm, const wchar_t* cpm, const wchar_t* accuracy,
                    const wchar_t* seconds, const wchar_t* length)
{
    if (!IsWebAddress(page))
        return;
    std::wstring check;
    // Without seconds the check string stays empty, and AddField then leaves out its field.
    if (!IsEmpty(seconds)) {
        wchar_t random[NUMBER_TEXT_SIZE] = {};
        GetRand(random, 9);
        // Must be zeroed, since GetCurRecordTime appends; its four digits and the 0 fit in 8
        // units.
        wchar_t time[8] = {};
        GetCurRecordTime(time);
        // The order and widths are part of the format. Length 250, accuracy 98, wpm 45 and seconds
        // 60 end the string as "0250" "098" "0045" "0060", before ConvertNum changes the digits.
        check = std::wstring(1, CHECK_MARKER) + random + time + (code ? code : L"") +
                PadLeft(length, 4) + PadLeft(accuracy, 3) + PadLeft(wpm, 4) + PadLeft(seconds, 4);
        ConvertNum(&check[0]);
    }
    CAddress address(page);
    address.AddText(L"?");
    address.AddField(L"&r=", check.c_str());
    address.AddField(L"&n=", name);
    address.AddField(L"&w=", wpm);
    address.AddField(L"&a=", accuracy);
    address.AddField(L"&l=", length);
    address.AddField(L"&t=", seconds);
    address.Open();
}

void ConvertNum(wchar_t* text)
{
    // Works in place and keeps the length; characters other than 0 to 9 stay unchanged, and null
    // is accepted.
    for (wchar_t* p = text; p && *p; ++p) {
        if (*p >= L'0' && *p <= L'9')
            *p = DIGIT_IMAGE[*p - L'0'];
    }
}

void CallMessageBox(const char* caption, int value)
{
    std::wstring title;
    if (caption && *caption) {
        // The length -1 makes the count include the terminating 0, so "Info" gives 5. A failure
        // gives 0 and leaves the title empty.
        int size = MultiByteToWideChar(CP_ACP, 0, caption, -1, nullptr, 0);
        if (size > 1) {
            title.resize(static_cast<size_t>(size));
            MultiByteToWideChar(CP_ACP, 0, caption, -1, &title[0], size);
            // Drops the converted terminating 0, which would otherwise count as part of the title.
            title.resize(static_cast<size_t>(size - 1));
        }
    }
    MsgBox(nullptr, std::to_wstring(value).c_str(), title.c_str(), MB_OK);
}

} // namespace TK
