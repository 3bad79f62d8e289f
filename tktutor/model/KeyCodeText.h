// The key-code text of key-code lessons: their files and file names hold
// key positions instead of characters, three characters per key press (the
// shift flag, "0" without and "1" with Shift, then the scan code in two
// hexadecimal digits), so that one set of files serves every layout. The
// lesson itself and the course generator both write through this class.
#pragma once

#include "tktutor/Export.h"

#include <cstddef>

namespace TK {

class TKTUTOR_API CKeyCodeText {
public:
    enum {
        GROUP_CHARS = 3, // characters of one key press
        ORDER_CHARS = 2, // the order prefix of a lesson's file name
        MAX_ORDER = 99,
    };

    // Writes the group of one key press (the low byte of `scan`, lower-case
    // digits) and a terminating zero: `out` holds GROUP_CHARS + 1 units.
    static void WriteGroup(wchar_t* out, unsigned scan, bool shift);
    // Reads the group at `text`: 1 with its key, 0 when the group is
    // incomplete or its digits are not hexadecimal (either case is read).
    // Any shift flag but "0" means Shift.
    static int ReadGroup(const wchar_t* text, unsigned* scan, bool* shift);
    // A key-code lesson's file name without its extension: `order` in two
    // digits, then the key codes `keyCodes`. 0 (and an empty `out`) when
    // the order is over MAX_ORDER or the name does not fit `size` units.
    static int WriteName(wchar_t* out, size_t size, unsigned order, const wchar_t* keyCodes);
};

} // namespace TK
