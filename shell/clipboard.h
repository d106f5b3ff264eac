// Copy and paste of numbers through the system clipboard: the text form
// other programs read, the check of pasted text, and the stack effect of a
// paste. The platform moves the text; nothing here touches the clipboard.
#pragma once

#include <cstddef>

#include "calc/calculator.h"
#include "engine/bcd.h"

namespace qv {

// Room for any copied number: sign, 58 digits, point, "E-9999", NUL.
constexpr size_t kCopyTextSize = 72;
// The longest clipboard text a paste reads; longer text is refused.
constexpr size_t kPasteTextSize = 256;
// The alert of a paste that holds no number, and how long it stays.
inline constexpr const char* kNotNumberAlert = "RC_notnum";
constexpr int kNotNumberAlertMs = 2000;

// Writes a NumberText as a plain number that Python's float(), C's strtod
// and spreadsheets read: every significant digit of the 58 kept, trailing
// zeros dropped; up to 21 integer digits written out, otherwise an unpadded
// exponent. "-1.2345000…0E-0017" gives "-1.2345E-17", "+1.024…0E+0003"
// gives "1024"; zero gives "0".
void number_text_to_copy_text(const char* number_text, char* out, size_t size);

// What Ctrl+C copies: X's value as its line shows it (rounded to 56
// significant digits, so 2^10 copies as 1024), or, during an entry, the value
// typed so far (the entry is not ended).
void copy_text_of_x(const Calculator& calc, char* out, size_t size);

// Reads pasted text as one number: optional blanks, a sign, digits with at
// most one point (at least one digit), an optional exponent letter with an
// optional sign and at least one digit, optional blanks. A comma is the
// decimal point when it is the only one and there is no point ("1,5" is
// 1.5). "6.02E23", " -.5\n", "1,5" and a copied NumberText pass; "hello",
// "1,000,000", "1,5.2", "12abc" and "" do not.
// Returns false, leaving `value` alone, for anything else.
bool parse_pasted_number(const char* text, BcdNumber& value);

}  // namespace qv
