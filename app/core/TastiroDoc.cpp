/*
 * Loads, changes and saves one user's typing data, and finds the lesson text that goes with it.
 * Load resets the document and reads statistics, options and placement in that order; LoadLessons
 * then fills two libraries from folders chosen by m_Options.m_KLID. The place in a lesson is held
 * by the current lap list, so text getters combine that list with the library its course ID
 * selects. They repair the place before using it, so a getter here can change the statistics.
 * m_DamagedFile carries an incomplete read over to the next Save, which must copy that file aside
 * before it overwrites anything.
 */
#include "app/core/TastiroDoc.h"

#include "app/core/AppPaths.h"

#include "tkbase/Files.h"
#include "tkbase/MsgBox.h"
#include "tkbase/PictureFile.h"
#include "tkbase/SafeSave.h"
#include "tkbase/Serialize.h"

#include <shlwapi.h>

#include <cstring>
#include <cwchar>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// Save writes this number. LoadStatistics also takes 1 and 2, where options and placement come
// before the statistics, and where version 1 holds a single lap list.
const unsigned short STATISTICS_FILE_VERSION = 3;
const unsigned short FILE_VERSION = 1; // of the options and placement files

// The layouts whose lessons are the English ones.
const wchar_t* const ENGLISH_KLIDS[] = {L"00000409", L"00000809", L"00010409",
                                        L"00020409", L"00030409", L"00040409"};

// An input file with a buffer of 64 KiB: statistics files hold millions of
// values, read a few bytes at a time.
class CInFile {
public:
    explicit CInFile(const wchar_t* path) : m_Buffer(64 * 1024)
    {
        // The buffer is handed over before open, because a file buffer that is already open may
        // ignore the request.
        m_Stream.rdbuf()->pubsetbuf(m_Buffer.data(), static_cast<std::streamsize>(m_Buffer.size()));
        m_Stream.open(path, std::ios::in | std::ios::binary);
    }
    bool IsOpen() const { return m_Stream.is_open(); }
    std::istream& Stream() { return m_Stream; }

private:
    std::vector<char> m_Buffer; // outlives the stream that uses it
    std::ifstream m_Stream;
};

bool Exists(const std::wstring& path)
{
    // A folder has attributes too, so a name taken by a folder counts as existing and FreeCopyName
    // passes over it.
    return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// The first free name for a copy of `path`: path + ".damaged", then
// path + ".2.damaged" and so on; empty when none is free.
std::wstring FreeCopyName(const std::wstring& path)
{
    // For "a.sta" the names tried are "a.sta.damaged", "a.sta.2.damaged" and so on up to
    // "a.sta.999.damaged".
    for (int n = 1; n < 1000; ++n) {
        const std::wstring name =
            path + (n == 1 ? std::wstring() : L"." + std::to_wstring(n)) + L".damaged";
        if (!Exists(name))
            return name;
    }
    return std::wstring();
}

// A record after its file's 16-bit version, when the file opens and the
// version is not 0.
template <typename Record>
void LoadVersionedFile(const wchar_t* path, Record& record)
{
    CInFile file(path);
    if (!file.IsOpen())
        return;
    // This is the file's version, not the record's. The record reads its own version next, inside
    // Serialize, so both numbers must be consumed in this order.
    const unsigned short version = TK::SerializeUS(file.Stream());
    if (file.Stream() && version != 0)
        record.Serialize(file.Stream());
}

template <typename Record>
int SaveVersionedFile(const wchar_t* path, const Record& record)
{
    return TK::SafeSave(path, [&record](std::ostream& out) {
        // A placement file therefore begins with 1 from here, followed by the 6 that CWinPos
        // writes for itself.
        TK::SerializeUS(out, FILE_VERSION);
        record.Serialize(out);
        return true;
    });
}

} // namespace

CTastiroDoc::CTastiroDoc(const CHeaderDoc* header) : m_pLangTable(nullptr)
{
    // Reset does not touch the header, so a given header can be copied in afterwards.
    Reset();
    if (header)
        m_Header = *header;
}

CTastiroDoc::~CTastiroDoc() = default;

void CTastiroDoc::Reset()
{
    m_Options.Reset();
    // Clear comes first and CreateKLIDDef second; the other way round, the new list for the active
    // layout would be cleared away again.
    m_Statistics.Clear();
    m_Statistics.CreateKLIDDef();
}

int CTastiroDoc::Load(const wchar_t* sta, const wchar_t* opt, const wchar_t* pla)
{
    Reset();
    // Forgets a damaged file from an earlier Load, which would otherwise be copied aside by a Save
    // that has nothing to do with it.
    m_DamagedFile.Empty();
    if (sta && !LoadStatistics(sta))
        return 0;
    // Read after the statistics, so that a separate options file overrides the options an older
    // statistics file carried inside.
    if (opt)
        LoadVersionedFile(opt, m_Options);
    if (pla)
        LoadVersionedFile(pla, m_WinPos);
    return 1;
}

int CTastiroDoc::LoadStatistics(const wchar_t* sta)
{
    CInFile file(sta);
    // A missing file is the normal state of a new user, so it counts as success and leaves what
    // Reset made.
    if (!file.IsOpen())
        return 1;
    std::istream& in = file.Stream();
    // Nothing after a refused header can be located, so the whole load fails here and the path is
    // remembered for KeepDamagedFile.
    if (!m_Header.Serialize(in)) {
        m_DamagedFile = sta;
        return 0;
    }
    m_Header.TakeNickFromFile(sta);
    const unsigned short version = TK::SerializeUS(in);
    // Version 0 means that no body follows the header. The stream is tested as well, so that a
    // version that could not be read goes on to be treated as damage.
    if (in && version == 0)
        return 1;
    // Version 1 and 2 files kept the options and the placement inside.
    bool whole = in && (version > 2 || (m_Options.Serialize(in) && m_WinPos.Serialize(in)));
    // A version 2 file has passed its options and placement by now and goes to the other branch,
    // where the statistics of several layouts are read.
    if (whole && version == 1) {
        // One layout's attempts and place: the active layout's.
        TK::CLapList* list = GetCurrent();
        whole = list->Serialize(in) != 0;
        // The list takes the active layout's KLID whatever its record held, since it has to stay
        // the list that GetCurrent finds.
        list->SetKLID(m_Statistics.GetKLID());
        const unsigned short lessonID = TK::SerializeUS(in);
        const unsigned short letterIndex = TK::SerializeUS(in);
        // The two numbers are stored only if the stream is still good after both reads; a file cut
        // off between them changes neither.
        whole = whole && in;
        if (whole) {
            list->SetLessonID(lessonID);
            list->SetLetterIndex(letterIndex);
        }
    } else if (whole) {
        whole = m_Statistics.Serialize(in) != 0;
    }
    if (whole)
        return 1;
    m_DamagedFile = sta;
    // Damage in a version 2 or 3 body still lets Load go on, to the options and placement files.
    // Only version 1 makes it fail, although the path is remembered in both cases.
    return version == 1 ? 0 : 1;
}

int CTastiroDoc::Save(const wchar_t* sta, const wchar_t* opt, const wchar_t* pla)
{
    // KeepDamagedFile is the last test, so no copy is made and no message shown when a path is
    // missing.
    if (!sta || !opt || !pla || !KeepDamagedFile())
        return 0;
    const int saved = TK::SafeSave(sta, [this](std::ostream& out) {
        m_Header.Serialize(out);
        TK::SerializeUS(out, STATISTICS_FILE_VERSION);
        m_Statistics.Serialize(out);
        return true;
    });
    // The && chain stops at the first failure: if the statistics are not saved, neither the
    // options nor the placement file is touched.
    return saved && SaveVersionedFile(opt, m_Options) && SaveVersionedFile(pla, m_WinPos);
}

int CTastiroDoc::KeepDamagedFile()
{
    if (m_DamagedFile.IsEmpty())
        return 1;
    const std::wstring source(m_DamagedFile.GetW());
    // Gone already: it was kept aside by whoever removed it.
    if (!Exists(source)) {
        m_DamagedFile.Empty();
        return 1;
    }
    // The copy must hold every byte of the damaged file, or the file stays
    // as it is and the save is refused.
    const size_t MAX_KEPT_BYTES = size_t(1) << 30;
    std::vector<unsigned char> bytes;
    const std::wstring copy = FreeCopyName(source);
    // The tests run from left to right: without a free name nothing is read, and without a
    // complete read nothing is written. On failure m_DamagedFile stays set, so the next Save tries
    // again.
    if (copy.empty() || !TK::ReadWholeFile(source.c_str(), MAX_KEPT_BYTES, bytes) ||
        !TK::SafeSave(copy.c_str(), bytes.data(), bytes.size()))
        return 0;
    const std::wstring text = L"The statistics file could not be read completely:\n" + source +
                              L"\n\nIt is kept unchanged as:\n" + copy;
    TK::MsgBox(nullptr, text.c_str(), L"", MB_OK | MB_ICONWARNING);
    // Cleared only after the copy exists; from here on Save may replace the original, and it will
    // not make a second copy.
    m_DamagedFile.Empty();
    return 1;
}

void CTastiroDoc::SetKLID(const wchar_t* klid)
{
    // The KLID is kept in two places that must agree: the options choose the lesson folder, the
    // statistics choose the lap list. Lessons already loaded stay until LoadLessons runs again.
    m_Options.m_KLID = klid;
    m_Statistics.SetKLID(klid);
}

int CTastiroDoc::LoadLessons()
{
    // The libraries get the table before they are filled, because it supplies their section names.
    m_StandardLessons.SetpLangTable(m_pLangTable);
    m_UserLessons.SetpLangTable(m_pLangTable);
    m_StandardLessons.Clear();
    m_UserLessons.Clear();
    wchar_t standard[MAX_PATH], local[MAX_PATH], user[MAX_PATH];
    if (!GetPathProgram(standard))
        return 0;
    std::wcscpy(local, standard);
    PathAppendW(standard, L"Lessons\\MultiLanguage\\Standart");
    PathAppendW(local, L"Lessons\\LocalLanguage");
    bool english = false;
    // Six English layouts share the folder "En"; another layout uses its KLID as folder name, for
    // example "00000407".
    for (const wchar_t* klid : ENGLISH_KLIDS)
        english = english || m_Options.m_KLID == klid;
    PathAppendW(local, english ? L"En" : m_Options.m_KLID.GetW());
    if (!english)
        TK::ReviseFolder(local);

    // Both folders feed one library in turn, shared character lessons alternating with lessons in
    // the layout's language. Lesson IDs are positions in this library, so a changed order could
    // make a saved ID point to another lesson.
    m_StandardLessons.LoadCurrent(standard, L"Letter");
    m_StandardLessons.LoadCurrent(local, L"Syllable");
    m_StandardLessons.LoadCurrent(standard, L"Capital");
    m_StandardLessons.LoadCurrent(local, L"Words");
    m_StandardLessons.LoadCurrent(standard, L"DigitSymbol");
    m_StandardLessons.LoadCurrent(local, L"Text");
    if (TK::CLesson* addition = m_StandardLessons.LoadCurrent(local, L"Addition"))
        addition->SetSection(2);

    // The user's lessons lie inside the layout's folder, so each layout folder has its own set.
    std::wcscpy(user, local);
    PathAppendW(user, L"User");
    TK::ReviseFolder(user);
    m_UserLessons.LoadRecursive(user, L"User");
    m_StandardLessons.SetPathUser(user);
    m_UserLessons.SetPathUser(user);
    // Must come last: the lesson IDs loaded with the statistics can be checked only once the size
    // of the new libraries is known.
    ReviseLessonID();
    return 1;
}

TK::CLessonList* CTastiroDoc::GetCurrentLessonList()
{
    return GetCourseID() == 1 ? &m_UserLessons : &m_StandardLessons;
}

unsigned long CTastiroDoc::GetLessonCount()
{
    return GetCurrentLessonList()->GetCount();
}

TK::CLesson* CTastiroDoc::GetCurrentLesson()
{
    TK::CLapList* list = GetCurrent();
    // IDs count from 0, so with 20 lessons 19 is the last valid one and 20 is repaired. In the
    // standard course it becomes 1, in a user course that has lessons 0.
    if (list->GetLessonID() >= GetLessonCount()) {
        unsigned long id = 1;
        if (list->GetCourseID() == 1) {
            id = 0;
            if (m_UserLessons.GetCount() == 0) {
                list->SetCourseID(0);
                id = 1;
            }
        }
        list->SetLessonID(id);
    }
    // The library is asked for again because the repair above may have moved the list from course
    // 1 to course 0.
    return GetCurrentLessonList()->Get(list->GetLessonID());
}

unsigned short CTastiroDoc::GetLessonLength()
{
    TK::CLesson* lesson = GetCurrentLesson();
    // A lesson that cannot be had counts as length 0, which leaves 0 as the only valid letter
    // index.
    return lesson ? lesson->GetLength() : 0;
}

unsigned short CTastiroDoc::ReviseLetterIndex()
{
    // Getting the length runs GetCurrentLesson, which repairs the lesson ID. Callers rely on this
    // when they use GetLessonID straight afterwards.
    const unsigned short length = GetLessonLength();
    if (GetLetterIndex() > length)
        GetCurrent()->SetLetterIndex(0);
    return length;
}

const wchar_t* CTastiroDoc::GetTextW()
{
    ReviseLetterIndex();
    return GetCurrentLessonList()->GetTextW(GetLessonID(), 0);
}

const char* CTastiroDoc::GetTextA()
{
    ReviseLetterIndex();
    return GetCurrentLessonList()->GetTextA(GetLessonID(), 0);
}

const wchar_t* CTastiroDoc::GetCurrentLetter()
{
    ReviseLetterIndex();
    return GetCurrentLessonList()->GetTextW(GetLessonID(), GetLetterIndex());
}

const wchar_t* CTastiroDoc::GetNextLetter()
{
    const unsigned short length = GetLessonLength();
    unsigned long next = GetCurrent()->GetLetterIndexNext();
    // An index equal to the length is allowed and stands at the end of the text. With length 5, a
    // next index of 5 is kept and 6 becomes 0.
    if (next > length) {
        next = 0;
        GetCurrent()->SetLetterIndex(0);
    }
    return GetCurrentLessonList()->GetTextW(GetLessonID(), next);
}

void CTastiroDoc::SetLetterIndex(unsigned long index)
{
    if (index <= GetLessonLength())
        GetCurrent()->SetLetterIndex(index);
}

int CTastiroDoc::SetLesson(unsigned long id)
{
    // The ID is stored unchecked; GetCurrentLesson repairs it on the next use. The letter index
    // goes back to 0 because the old one belonged to another text.
    GetCurrent()->SetLessonID(id);
    GetCurrent()->SetLetterIndex(0);
    return 1;
}

void CTastiroDoc::SetNextLesson()
{
    // An empty library has no neighbouring ID to offer, so the place then stays as it is.
    if (GetLessonCount() > 0)
        SetLesson(GetCurrentLessonList()->GetNextID(GetLessonID()));
}

void CTastiroDoc::SetPrevLesson()
{
    if (GetLessonCount() > 0)
        SetLesson(GetCurrentLessonList()->GetPrevID(GetLessonID()));
}

void CTastiroDoc::GetLessonSymbols(wchar_t* out)
{
    if (GetLessonCount() > 0)
        GetCurrentLessonList()->GetUniSymbols(GetLessonID(), out);
}

void CTastiroDoc::ReviseLessonID()
{
    // Choosing the library has made the current list the statistics revise.
    TK::CLessonList* lessons = GetCurrentLessonList();
    // Passes the highest valid ID, 19 for 20 lessons. An empty library is left out, since count
    // minus 1 would not be an ID.
    if (lessons->GetCount() > 0)
        m_Statistics.ReviseLessonID(lessons->GetCount() - 1, lessons->GetLastID());
}

void CTastiroDoc::AddBadChar()
{
    TK::CLapList* list = GetCurrent();
    list->AddStatError(static_cast<int>(list->GetLetterIndex()), 1);
    list->AddBadChar();
}

void CTastiroDoc::ResetLap()
{
    GetCurrent()->ResetLap();
    GetCurrentLessonList()->RemoveText(GetLessonID());
}

short* CTastiroDoc::NewStatError()
{
    const char* text = GetTextA();
    // The length is counted in bytes of the narrow text, and GetTextA has repaired the place
    // before it is measured. Without a text the marks get length 0.
    return GetCurrent()->NewStatError(text ? static_cast<int>(std::strlen(text)) : 0);
}
