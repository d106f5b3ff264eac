// The state as text, and back: a strict reader that takes the text whole or
// not at all.
#include "calc/state_text.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace {

// Indexed by the AngleMode value. Each is written as "angle <name>" and read back by exact match
// on the whole line.
const char* const kAngleNames[kAngleModeCount] = {"rad", "deg", "grad"};
// Indexed by level, X 0 to T 3. The reader checks only the first letter.
const char* const kLevelNames[kLevelCount] = {"X", "Y", "Z", "T"};
// A value line whose flag byte sets any bit outside this mask is read as damaged.
constexpr unsigned kFlagBits = BCD_NEG | BCD_EXPNEG | BCD_SATURATED | BCD_INVALID;

// ---- writing -------------------------------------------------------------------------

struct Writer {
    char* out;
    int size;
    // Characters written so far. It is kept below size, so out stays terminated.
    int length = 0;

    // Appends at length. If the text is cut, vsnprintf still terminates it and length is clamped
    // to size - 1, so every later line writes nothing. For example, with size 10 and length 6, a
    // 7-character line writes 3 characters and leaves length at 9.
    void line(const char* format, ...) __attribute__((format(printf, 2, 3))) {
        va_list args;
        va_start(args, format);
        const int n = std::vsnprintf(out + length, size - length, format, args);
        va_end(args);
        if (n > 0) length = length + n < size ? length + n : size - 1;
    }
};

// Writes "<name><extra> <colour> <two hex flag digits> <NumberText>". During an entry, X's own
// text is the typed one, so the NumberText is rebuilt from its number.
void write_value(Writer& w, const char* name, const char* extra, const StackRegister& r,
                 bool typed) {
    char text[kTextSize];
    if (typed)  // X during an entry: its text is the typed one; the value is its number's
        bcd_to_number_text(text, r.number);
    else
        std::memcpy(text, r.text, kTextSize);
    w.line("%s%s %d %02X %s\n", name, extra, r.colour_index, r.number.flags, text);
}

// ---- reading -------------------------------------------------------------------------

struct Reader {
    // p is the next unread character and end is one past the text.
    const char* p;
    const char* end;
    // The first failure reason; fail never replaces it.
    const char* why = nullptr;

    // The next line without its end, or false at the end of the text.
    bool next(char* line, int size) {
        if (p >= end) return fail("cut short");
        const char* stop = static_cast<const char*>(std::memchr(p, '\n', end - p));
        // A last line without its newline counts as cut short, so every line, "end" included, must
        // end with one.
        if (stop == nullptr) return fail("cut short");
        const long n = stop - p;
        // The test is n >= size, which keeps room for the terminator. A 160-byte buffer takes
        // lines of up to 159 characters.
        if (n >= size) return fail("line too long");
        std::memcpy(line, p, n);
        line[n] = '\0';
        // An embedded NUL would make the later string reads see a shorter line, so it is refused.
        if (std::memchr(line, '\0', n) != nullptr) return fail("NUL byte");
        p = stop + 1;
        return true;
    }
    // Returns false, so callers can return fail(...) in one step.
    bool fail(const char* reason) {
        if (why == nullptr) why = reason;
        return false;
    }
};

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// A NumberText: sign, d0, point, 57 digits, E, sign, 4 digits.
bool is_number_text(const char* t) {
    // The digits sit at 3 to 59, E at 60, the exponent sign at 61 and the exponent digits at 62 to
    // 65.
    if (std::strlen(t) != 66) return false;
    if (t[0] != '+' && t[0] != '-') return false;
    if (!is_digit(t[1]) || t[2] != '.') return false;
    for (int i = 3; i < 60; ++i)
        if (!is_digit(t[i])) return false;
    if (t[60] != 'E' || (t[61] != '+' && t[61] != '-')) return false;
    for (int i = 62; i < 66; ++i)
        if (!is_digit(t[i])) return false;
    return true;
}

// "<colour> <flags> <NumberText>" into r (text and number).
bool read_value(Reader& in, const char* rest, StackRegister& r) {
    int colour = -1;
    unsigned flags = 0;
    char text[kTextSize] = {};
    char tail = 0;
    // Exactly three fields must match. The trailing %c matches only when more text follows the
    // NumberText, which makes the count 4. %2x reads at most two hex digits, and %79s fits the
    // buffer.
    if (std::sscanf(rest, "%d %2x %79s %c", &colour, &flags, text, &tail) != 3)
        return in.fail("bad value line");
    if (colour < 0 || colour >= kColourCount) return in.fail("bad colour");
    if (flags & ~kFlagBits) return in.fail("bad flag byte");
    if (!is_number_text(text)) return in.fail("bad NumberText");
    BcdNumber n;
    number_text_to_bcd(text, n);
    // The text carries the signs; a negative zero keeps its sign from the flags.
    const unsigned signs = BCD_NEG | BCD_EXPNEG;
    const bool zero = n.mant[0] == 0;
    // The sign bits of the flag byte must equal those parsed from the text, except that for a zero
    // the mantissa sign bit is not compared.
    if ((n.flags & signs & ~(zero ? BCD_NEG : 0u)) != (flags & signs & ~(zero ? BCD_NEG : 0u)))
        return in.fail("flag byte disagrees with the NumberText");
    // The flag byte replaces n's flags whole, so the saturated and invalid bits come from the
    // file.
    n.flags = static_cast<std::uint8_t>(flags);
    std::memcpy(r.text, text, kTextSize);
    r.number = n;
    r.colour_index = colour;
    return true;
}

// The typed text between quotes; its fields follow from it.
bool read_entry(Reader& in, const char* line, EntryState& e) {
    // "entry none" resets the entry to its default state.
    if (std::strcmp(line, "entry none") == 0) {
        e = EntryState{};
        return true;
    }
    int nonzero = -1;
    int offset = 0;
    // %n records where the text after the opening quote starts. Offset stays 0 when no quote is
    // reached, and the test catches that.
    if (std::sscanf(line, "entry %d \"%n", &nonzero, &offset) != 1 || offset == 0)
        return in.fail("bad entry line");
    if (nonzero != 0 && nonzero != 1) return in.fail("bad entry line");
    const char* text = line + offset;
    const char* close = std::strchr(text, '"');
    // The closing quote must end the line, so the typed text cannot hold a quote.
    if (close == nullptr || close[1] != '\0') return in.fail("bad entry line");
    const int length = static_cast<int>(close - text);
    if (length < 1 || length >= kTextSize) return in.fail("bad entry text");
    // [ -]digits[.digits][E[ +-]digits], at most 57 mantissa and 4 exponent digits.
    EntryState out;
    out.entry_active = true;
    out.nonzero_typed = nonzero == 1;
    out.entry_length = length;
    std::memcpy(out.entry_text, text, length);
    // The first character is the mantissa sign slot, either a space or '-'.
    if (text[0] != ' ' && text[0] != '-') return in.fail("bad entry text");
    int i = 1;
    // Scans the mantissa up to E. Digits are counted and one point is recorded at its index;
    // anything else, a second point included, is refused.
    for (; i < length && text[i] != 'E'; ++i) {
        if (is_digit(text[i])) {
            ++out.mantissa_digits;
        } else if (text[i] == '.' && out.point_index < 0) {
            out.point_index = i;
        } else {
            return in.fail("bad entry text");
        }
    }
    if (out.mantissa_digits > 57) return in.fail("bad entry text");
    // For " 12.5E-07", E is at index 5, the sign is '-', and the 2 exponent digits pass the limit
    // of 4.
    if (i < length) {
        out.exponent_index = i;
        // An E needs at least its sign slot; the exponent digits may be absent.
        if (i + 1 >= length) return in.fail("bad entry text");
        const char sign = text[i + 1];
        if (sign != ' ' && sign != '+' && sign != '-') return in.fail("bad entry text");
        if (length - (i + 2) > 4) return in.fail("bad entry text");
        for (int k = i + 2; k < length; ++k)
            if (!is_digit(text[k])) return in.fail("bad entry text");
    }
    // e changes only when the whole line is valid.
    e = out;
    return true;
}

}  // namespace

// Writes the lines in the fixed order the reader demands: version, angle, colour, armed, random, T
// to X, entry, registers from R00, then end. It returns the characters written, and a text longer
// than the buffer is cut at kStateTextSize - 1.
int state_to_text(const CalcState& s, char (&out)[kStateTextSize]) {
    Writer w{out, kStateTextSize};
    out[0] = '\0';
    w.line("quorvel state %d\n", kStateTextVersion);
    w.line("angle %s\n", kAngleNames[static_cast<int>(s.angle_mode)]);
    w.line("colour %d\n", s.selected_colour);
    // If both modes were armed, only store is written.
    w.line("armed %s\n", s.store_armed ? "store" : s.recall_armed ? "recall" : "none");
    w.line("random %u\n", static_cast<unsigned>(s.random_state));
    for (int level = kLevelCount - 1; level >= 0; --level)
        write_value(w, kLevelNames[level], "", s.levels[level], level == 0 && s.entry.entry_active);
    if (s.entry.entry_active)
        w.line("entry %d \"%.*s\"\n", s.entry.nonzero_typed ? 1 : 0, s.entry.entry_length,
               s.entry.entry_text);
    else
        w.line("entry none\n");
    for (int n = 0; n < kRegisterCount; ++n) {
        char name[8];
        std::snprintf(name, sizeof name, "R%02d", n);
        // The name R%02d gives R00, R01 and so on, followed by the register's used or free mark.
        write_value(w, name, s.register_in_use[n] ? " used" : " free", s.registers[n], false);
    }
    w.line("end\n");
    return w.length;
}

// Fills a fresh initial state and copies it to out only after the end line with nothing following
// it, so out is untouched on any failure.
StateTextResult state_from_text(const char* text, std::size_t size, CalcState& out,
                                const char** why) {
    Reader in{text, text + size};
    CalcState s = initial_state();
    char line[160];
    char word[16];
    int version = 0;
    char tail = 0;
    // Since in.fail keeps an earlier reason, damaged(nullptr) reports the reason read_value or
    // read_entry recorded.
    auto damaged = [&](const char* reason) {
        in.fail(reason);
        if (why) *why = in.why;
        return StateTextResult::Damaged;
    };
    if (!in.next(line, sizeof line)) return damaged("empty");
    // The trailing %c rejects text after the version number, and the version must be at least 1.
    if (std::sscanf(line, "quorvel state %d %c", &version, &tail) != 1 || version < 1)
        return damaged("no version line");
    // A newer text is reported apart from a damaged one, with its own result and reason.
    if (version > kStateTextVersion) {
        if (why) *why = "written by a newer version";
        return StateTextResult::Newer;
    }
    // angle
    if (!in.next(line, sizeof line)) return damaged("cut short");
    bool known = false;
    for (int m = 0; m < kAngleModeCount; ++m) {
        std::snprintf(word, sizeof word, "angle %s", kAngleNames[m]);
        if (std::strcmp(line, word) == 0) {
            s.angle_mode = static_cast<AngleMode>(m);
            known = true;
        }
    }
    if (!known) return damaged("bad angle line");
    // colour
    int colour = -1;
    if (!in.next(line, sizeof line)) return damaged("cut short");
    if (std::sscanf(line, "colour %d %c", &colour, &tail) != 1 || colour < 0 ||
        colour >= kColourCount)
        return damaged("bad colour line");
    s.selected_colour = colour;
    // armed
    if (!in.next(line, sizeof line)) return damaged("cut short");
    // Both modes stay unarmed, as in initial_state, unless the line names one.
    if (std::strcmp(line, "armed store") == 0)
        s.store_armed = true;
    else if (std::strcmp(line, "armed recall") == 0)
        s.recall_armed = true;
    else if (std::strcmp(line, "armed none") != 0)
        return damaged("bad armed line");
    // random
    unsigned long random = 0;
    int used = 0;
    if (!in.next(line, sizeof line)) return damaged("cut short");
    // %n confirms nothing follows the number. line[7] is the first character after "random ", and
    // it is checked because %lu accepts a leading minus. The limit check refuses values above 32
    // bits.
    if (std::sscanf(line, "random %lu%n", &random, &used) != 1 || line[used] != '\0' ||
        random > 0xFFFFFFFFul || line[7] == '-')
        return damaged("bad random line");
    s.random_state = static_cast<std::uint32_t>(random);
    // T, Z, Y, X
    for (int level = kLevelCount - 1; level >= 0; --level) {
        if (!in.next(line, sizeof line)) return damaged("cut short");
        const char* name = kLevelNames[level];
        // Levels must come T, Z, Y, X, as the writer emits them, each line starting with its
        // letter and a space.
        if (line[0] != name[0] || line[1] != ' ') return damaged("levels out of order");
        if (!read_value(in, line + 2, s.levels[level])) return damaged(nullptr);
    }
    // entry
    if (!in.next(line, sizeof line)) return damaged("cut short");
    if (!read_entry(in, line, s.entry)) return damaged(nullptr);
    // While an entry is active, X's text becomes the typed text, zero-filled past its end so it
    // stays terminated.
    if (s.entry.entry_active) {  // X shows the typed text
        std::memset(s.levels[0].text, 0, kTextSize);
        std::memcpy(s.levels[0].text, s.entry.entry_text, s.entry.entry_length);
    }
    // registers
    for (int n = 0; n < kRegisterCount; ++n) {
        if (!in.next(line, sizeof line)) return damaged("cut short");
        char name[8];
        std::snprintf(name, sizeof name, "R%02d ", n);
        // Compares four characters, "R05 " for example, trailing space included.
        if (std::strncmp(line, name, 4) != 0) return damaged("registers out of order");
        const char* rest = line + 4;
        if (std::strncmp(rest, "used ", 5) == 0)
            s.register_in_use[n] = true;
        else if (std::strncmp(rest, "free ", 5) != 0)
            return damaged("bad register line");
        // rest + 5 skips "used " or "free ".
        if (!read_value(in, rest + 5, s.registers[n])) return damaged(nullptr);
    }
    if (!in.next(line, sizeof line) || std::strcmp(line, "end") != 0) return damaged("no end line");
    // Any byte after the end line's newline makes the whole text damaged.
    if (in.p != in.end) return damaged("text after the end line");
    out = s;
    return StateTextResult::Ok;
}
