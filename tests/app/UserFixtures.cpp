/*
 * Builds the bytes of user records by appending their fields to a CRecordBytes in file order.
 * Smaller records are nested as raw bytes: attempts go into a list, lists into a statistics
 * record, and that record follows the header in a statistics file. The fields carry no tags, so
 * adding or moving one shifts whatever comes after it.
 */
#include "tests/app/UserFixtures.h"

#include "tests/support/Bytes.h"

#include "app/core/AppPaths.h"

namespace TKTest {

std::string HeaderRecord(const wchar_t* nick, const wchar_t* fullName,
                         const wchar_t* description, const wchar_t* picture)
{
    return CRecordBytes().US(1).Str(nick).Str(fullName).Str(description).Str(picture);
}

std::string AnnHeader()
{
    return HeaderRecord(L"Ann", L"Ann Lee", L"Types daily", L"C:\\ann.ico");
}

std::string DefaultOptionsV9(const wchar_t* klid, std::initializer_list<const wchar_t*> layouts)
{
    CRecordBytes record;
    record.US(9).Str(L"English").Str(L"Default").Str(L"Type #1")
        .US(1).US(0).US(1).Str(L"").US(1).Str(L"").US(0).US(1)
        .Str(L"Courier New").Str(klid)
        .US(1).US(static_cast<unsigned>(layouts.size()));
    for (const wchar_t* layout : layouts)
        record.US(1).Str(layout).US(1);
    record.US(0).US(0).US(1).UL(0xFFFFFF).UL(0).US(2).UL(0x646464).UL(0x0000FF);
    return record;
}

std::string DefaultWinPosV6()
{
    CRecordBytes record;
    record.US(6).US(200).US(200).US(657).US(325).US(0).US(450).US(300);
    // The about, options and results rectangles, four edges each. Zero edges are what
    // CWinPos::GetRect takes as never placed.
    for (int i = 0; i < 12; ++i)
        record.US(0);
    record.US(0).US(0).US(0).US(0).US(0);
    return record;
}

std::string EmptyLapRecord()
{
    return LapRecord(0);
}

std::string LapRecord(unsigned good)
{
    CRecordBytes record;
    record.US(2).US(good).US(0).US(0).US(0).US(good ? 60 : 0).US(0);
    record.US(good ? 2024 : 0).US(good ? 3 : 0).US(good ? 15 : 0);
    record.US(1).US(0); // letter statistics: version 1, no letters
    return record;
}

// `count` is written as given and not checked against `attempts`: two LapRecord strings joined
// together need a count of 2, or a reader loses its place.
std::string ListV7(const wchar_t* klid, const std::string& attempts, unsigned count,
                   unsigned lessonID, unsigned letterIndex, unsigned course)
{
    return CRecordBytes()
        .US(7).US(count).Raw(attempts)
        .US(0).Raw(EmptyLapRecord())
        .US(lessonID).US(letterIndex).US(1)
        .Str(klid)
        .US(0)
        .US(course);
}

std::string StatisticsV3(std::initializer_list<std::string> lists, const wchar_t* klid)
{
    CRecordBytes record;
    record.US(3).US(static_cast<unsigned>(lists.size()));
    for (const std::string& list : lists)
        record.Raw(list);
    record.Str(klid);
    return record;
}

std::string StatisticsFile(const std::string& header, const std::string& statistics)
{
    return CRecordBytes().Raw(header).US(3).Raw(statistics);
}

CAppFolders::CAppFolders()
{
    SetAppFolders(m_Base.Path().c_str(), m_Program.Path().c_str());
}

CAppFolders::~CAppFolders()
{
    // This body runs before m_Program and m_Base are destroyed, so the program stops using the
    // temporary paths while their objects still exist.
    SetAppFolders(nullptr, nullptr);
}

} // namespace TKTest
