// The header of a user profile: nick, full name, description and picture.
// The nick names the user's files, so only nicks that make a plain file name
// inside the user-data folder are used for files (GetNickError).
#pragma once

#include "tkbase/String.h"

#include <iosfwd>
#include <memory>
#include <vector>

class CHeaderDoc {
public:
    enum { MAX_NICK_LENGTH = 64 }; // characters

    // The Guest header.
    CHeaderDoc();
    virtual ~CHeaderDoc();
    CHeaderDoc(const CHeaderDoc&) = default;
    CHeaderDoc& operator=(const CHeaderDoc&) = default;

    // Reads the header record at the start of the file (a statistics file
    // starts with it). 1 whenever the file opens, also when the record is
    // refused (the header then stays as it was); 0 when it does not open.
    // The nick is the file's (TakeNickFromFile) either way.
    virtual int Load(const wchar_t* path);
    // The file's name decides whose data it holds: the nick becomes the
    // name of `path` without its folder and last extension, whatever the
    // header inside says (a file copied or renamed by hand), so that saving
    // never writes another user's files.
    void TakeNickFromFile(const wchar_t* path);
    // Record: version (1), nick, full name, description, picture.
    virtual void Serialize(std::ostream& out) const;
    // 0, with the stream failed, when the record is refused (version 0,
    // after the box "Wrong version file: *.usr") or damaged; the header
    // changes only when it is read whole.
    virtual int Serialize(std::istream& in);

    // The user's three files: folder\nick + ".sta", ".opt" and ".pla", into
    // buffers of MAX_PATH characters. 0 with empty buffers when the nick
    // cannot name a file (GetNickError), the folder is not a full path, or a
    // path does not fit.
    int GetFileNames(const wchar_t* folder, wchar_t* sta, wchar_t* opt, wchar_t* pla) const;

    // Null when `nick` can name the user's files; otherwise the reason, a
    // fixed text the dialogs can show. Refused: the empty nick, more than
    // MAX_NICK_LENGTH characters, path separators and the other characters
    // Windows forbids in file names, control characters, a trailing dot, and
    // the device names (CON, NUL, COM1...), also with an extension.
    static const wchar_t* GetNickError(const wchar_t* nick);

    const wchar_t* GetNick() const { return m_Nick.GetW(); }
    const wchar_t* GetFullName() const { return m_FullName.GetW(); }
    const wchar_t* GetDescription() const { return m_Description.GetW(); }
    const wchar_t* GetPicture() const { return m_Picture.GetW(); }
    void SetNick(const wchar_t* nick) { m_Nick = nick; }
    void SetFullName(const wchar_t* name) { m_FullName = name; }
    void SetDescription(const wchar_t* text) { m_Description = text; }
    void SetPicture(const wchar_t* path) { m_Picture = path; }

private:
    TK::CString m_Nick;
    TK::CString m_FullName;
    TK::CString m_Description;
    TK::CString m_Picture; // full path of the user's icon file
};

// The known users, as LoadUsers fills it; the list owns the headers.
typedef std::vector<std::unique_ptr<CHeaderDoc>> CHeaderDocList;
