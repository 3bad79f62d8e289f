/*
 * Implements a string that owns one heap buffer and stores no length. Assignments and loading
 * replace the buffer through New, which releases the old one first, so a source inside the old
 * text must be copied before New runs. The terminating 0 alone marks the end, so the code that
 * fills a new buffer must also write it. Records carry a 16-bit count followed by the units.
 */
#include "tkbase/String.h"

#include "tkbase/Platform.h"
#include "tkbase/Serialize.h"
#include "tkbase/TextCopy.h"

#include <cstring>
#include <cwchar>
#include <functional>
#include <istream>
#include <ostream>
#include <string>
#include <utility>

namespace TK {

namespace {

// The work area of the narrow conversion, in characters; the last one
// always stays 0.
const size_t kNarrowWorkArea = 8192;

} // namespace

CString::CString() : m_pText(nullptr)
{
    // Needs m_pText to be null already, because New starts by deleting the old buffer.
    Init();
}

CString::CString(const CString& other) : m_pText(nullptr)
{
    Init();
    *this = other;
}

CString::CString(const wchar_t* text) : m_pText(nullptr)
{
    const size_t n = text ? std::wcslen(text) : 0;
    if (n)
        Assign(text, n);
    else
        Init();
}

CString::~CString()
{
    Free();
}

bool CString::New(size_t n)
{
    Free();
    // New(0) and Init call each other only one level deep: Init asks for New(1), which allocates 4
    // units and returns true.
    if (n == 0) {
        Init();
        return false;
    }
    m_pText = new wchar_t[2 * n + 2];
    return true;
}

void CString::Init()
{
    New(1);
    m_pText[0] = 0;
}

void CString::Free()
{
    delete[] m_pText;
    m_pText = nullptr;
}

void CString::Assign(const wchar_t* text, size_t n)
{
    if (New(n)) {
        std::memcpy(m_pText, text, n * sizeof(wchar_t));
        m_pText[n] = 0;
    }
}

bool CString::PointsIntoText(const wchar_t* text) const
{
    // std::less gives a total order even for pointers into other objects.
    std::less_equal<const wchar_t*> le;
    // The end is included, so a pointer to the terminating 0 also counts as inside.
    return le(m_pText, text) && le(text, m_pText + GetLength());
}

CString& CString::operator=(const wchar_t* text)
{
    if (!text) {
        Empty();
    } else if (PointsIntoText(text)) {
        // New releases the buffer first, so copy through a second string.
        CString copy;
        copy.Assign(text, std::wcslen(text));
        // The old buffer passes to the local copy, whose destructor releases it after the text has
        // been read.
        std::swap(m_pText, copy.m_pText);
    } else {
        Assign(text, std::wcslen(text));
    }
    return *this;
}

CString& CString::operator=(const CString& other)
{
    // Without this test, Assign would read from the buffer that New has just released.
    if (&other != this)
        Assign(other.m_pText, other.GetLength());
    return *this;
}

CString& CString::operator=(const char* text)
{
    wchar_t work[kNarrowWorkArea] = {};
    size_t length = 0;
    // Counting may reach 8192, one more than the limit below, so that FitLength sees the text is
    // too long and cuts it.
    while (text && length < kNarrowWorkArea && text[length])
        ++length;
    size_t cut = FitLength(text, length, kNarrowWorkArea - 1);
    int converted = 0;
    if (cut > 0) {
        // MB_PRECOMPOSED is refused when the ANSI code page is UTF-8.
        DWORD flags = GetACP() == CP_UTF8 ? 0 : MB_PRECOMPOSED;
        converted = MultiByteToWideChar(CP_ACP, flags, text, static_cast<int>(cut), work,
                                        static_cast<int>(kNarrowWorkArea - 1));
    }
    // A failed conversion gives 0 units, and Assign then leaves the empty string.
    Assign(work, converted > 0 ? static_cast<size_t>(converted) : 0);
    return *this;
}

bool CString::operator==(const wchar_t* text) const
{
    return std::wcscmp(m_pText, text ? text : L"") == 0;
}

bool CString::operator==(const CString& other) const
{
    return std::wcscmp(m_pText, other.m_pText) == 0;
}

unsigned int CString::GetLength() const
{
    return static_cast<unsigned int>(std::wcslen(m_pText));
}

void CString::Empty()
{
    New(0);
}

void CString::Serialize(std::ostream& out) const
{
    unsigned short n = static_cast<unsigned short>(GetLength() & 0xFFFF);
    SerializeUS(out, n);
    for (unsigned short i = 0; i < n; ++i)
        SerializeUS(out, static_cast<unsigned short>(m_pText[i]));
}

void CString::Serialize(std::istream& in)
{
    unsigned short n = SerializeUS(in);
    if (!in) {
        Empty();
        return;
    }
    if (!StreamHolds(in, 2ull * n)) {
        // A cut record: room only for the units that are really there.
        std::wstring units;
        while (units.size() < n) {
            unsigned short unit = SerializeUS(in);
            if (!in)
                break;
            units.push_back(static_cast<wchar_t>(unit));
        }
        Assign(units.data(), units.size());
        RecordDamaged(in);
        return;
    }
    // A count of 0 ends here, with the empty string already set up by New.
    if (!New(n))
        return;
    unsigned short i = 0;
    for (; i < n; ++i) {
        unsigned short unit = SerializeUS(in);
        if (!in)
            break;
        m_pText[i] = static_cast<wchar_t>(unit);
    }
    // After a failed read, i is the number of good units, so the 0 lands right behind them; after
    // a full read it is n, which the buffer has room for.
    m_pText[i] = 0;
}

} // namespace TK
