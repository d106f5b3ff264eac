/*
 * Keeps the table that maps keystrokes to window keys or commands, as a fixed array of entries.
 * The constructor fills it with the default bindings, and configuration lines then edit it.
 * read_key_config loads the file into a static buffer, and apply_config splits the buffer into
 * lines and picks out `key NAME = BINDING`. apply_line then resolves the name and the keystroke,
 * drops the target's defaults the first time the user binds it, takes the stroke away from other
 * entries in the same layer, and appends the new entry. lookup answers a keystroke, and
 * binding_item and print_bindings turn the table back into text.
 */
#include "shell/keyboard.h"

#include <strings.h>

#include <cstring>

#include "calc/key_family.h"
#include "shell/platform/key_stroke.h"

namespace qv {

// Targets below kKeyCount are catalogue keys and the next kKeyCommandCount are commands; any other
// value, kNoTarget included, gives "?".
const char* key_target_name(KeyTarget target) {
    if (target >= 0 && target < kKeyCount) return kKeyCatalogue[target].name;
    if (target >= kKeyCount && target < kKeyTargetCount)
        return kKeyCommandNames[target - kKeyCount];
    return "?";
}

KeyTarget find_key_target(const char* name) {
    // Command names are tried before key names, so a command would win over a key of the same
    // name.
    for (int c = 0; c < kKeyCommandCount; ++c)
        if (strcasecmp(name, kKeyCommandNames[c]) == 0) return kKeyCount + c;
    const KeyInfo* key = find_key(name);
    return key ? key_target(key->id) : kNoTarget;
}

Keymap::Keymap() {
    for (int i = 0; i < kDefaultBindingCount && count_ < kMaxBindings; ++i) {
        const DefaultBinding& d = kDefaultBindings[i];
        entries_[count_++] = Entry{d.stroke, d.target, d.after_store, 0};
    }
}

// A register-layer entry is returned as soon as it is met, but only when `registers` is set. Among
// plain entries the last match wins. So with registers false, a stroke bound by default to one key
// and later appended for another resolves to the later one.
KeyTarget Keymap::lookup(KeyStroke stroke, bool registers) const {
    KeyTarget found = kNoTarget;
    for (int i = 0; i < count_; ++i) {
        const Entry& e = entries_[i];
        if (e.stroke != stroke) continue;
        if (e.after_store) {
            if (registers) return e.target;
        } else {
            found = e.target;
        }
    }
    return found;
}

// Strokes come in table order, and the search stops once `capacity` strokes are found.
int Keymap::strokes_of(KeyTarget target, KeyStroke* out, int capacity) const {
    int n = 0;
    for (int i = 0; i < count_ && n < capacity; ++i)
        if (entries_[i].target == target) out[n++] = entries_[i].stroke;
    return n;
}

// The layer is derived from the target's family rather than from the entries; a command target is
// never in the register layer.
bool Keymap::after_store(KeyTarget target) const {
    return target >= 0 && target < kKeyCount &&
           key_info(static_cast<KeyId>(target)).family == KeyFamily::Register;
}

void Keymap::remove_at(int i) {
    // Later entries shift down to keep their order, which lookup's last-plain-match rule and
    // strokes_of's ordering depend on.
    for (int j = i + 1; j < count_; ++j) entries_[j - 1] = entries_[j];
    --count_;
}

bool Keymap::apply_line(const char* name, const char* binding, const char* file, int line,
                        std::FILE* messages) {
    const KeyTarget target = find_key_target(name);
    if (target == kNoTarget) {
        std::fprintf(messages, "quorvel: %s:%d: no key is named '%s', line ignored\n", file, line,
                     name);
        return false;
    }
    KeyStroke stroke = 0;
    if (!parse_key_stroke(binding, stroke)) {
        std::fprintf(messages, "quorvel: %s:%d: '%s' is no keystroke, line ignored\n", file, line,
                     binding);
        return false;
    }
    // A register key's new binding goes into the register layer, so it only competes with strokes
    // in that layer.
    const bool registers = after_store(target);
    // The first line for a key replaces its defaults.
    if (!user_bound_[target]) {
        user_bound_[target] = true;
        for (int i = count_ - 1; i >= 0; --i)
            if (entries_[i].target == target && entries_[i].line == 0) remove_at(i);
    }
    // The stroke leaves whatever had it in the same layer.
    for (int i = count_ - 1; i >= 0; --i) {
        const Entry& e = entries_[i];
        if (e.stroke != stroke || e.after_store != registers) continue;
        // A clash is reported only when an earlier configuration line gave this stroke to a
        // different target. Clashes with defaults and repeats for the same target pass silently.
        if (e.line > 0 && e.target != target) {
            char text[32];
            key_stroke_text(stroke, text, sizeof text);
            std::fprintf(messages,
                         "quorvel: %s:%d: %s is bound to %s again on line %d, which wins\n", file,
                         e.line, text, key_target_name(target), line);
        }
        // A repeated line for the same target and stroke is removed as well, so the new entry
        // never duplicates it.
        remove_at(i);
    }
    // The capacity check comes after the removals, so a rebinding that freed a slot still fits.
    if (count_ >= kMaxBindings) {
        std::fprintf(messages, "quorvel: %s:%d: too many bindings, line ignored\n", file, line);
        return false;
    }
    entries_[count_++] = Entry{stroke, target, registers, line};
    return true;
}

void binding_item(const Keymap& keymap, KeyTarget target, char* out, size_t size) {
    KeyStroke strokes[8];
    // At most 8 strokes are listed; any further ones are left out of the item.
    const int n = keymap.strokes_of(target, strokes, 8);
    // With a zero size nothing is written, not even the terminator.
    if (size == 0) return;
    out[0] = '\0';
    if (n == 0) return;
    // snprintf returns the length it wanted, so `used` can exceed `size` after truncation; the
    // loop test and the final check then stop any further writes.
    size_t used = static_cast<size_t>(std::snprintf(out, size, "%s (", key_target_name(target)));
    for (int i = 0; i < n && used < size; ++i) {
        char text[32];
        key_stroke_text(strokes[i], text, sizeof text);
        used +=
            static_cast<size_t>(std::snprintf(out + used, size - used, "%s%s", i ? " " : "", text));
    }
    if (used < size) std::snprintf(out + used, size - used, ")");
}

namespace {

// Writes `items` after `heading` as one paragraph wrapped at 78 columns.
void print_paragraph(const char* heading, const char* const* items, int count, std::FILE* out) {
    // fprintf's return value, the number of characters written, starts the column count after "
    // heading:".
    int column = std::fprintf(out, "  %s:", heading);
    for (int i = 0; i < count; ++i) {
        // The width includes the trailing comma, except for the last item. At column 70, "sin
        // (F2)," is 9 wide: 70 + 1 + 9 = 80 exceeds 78, so the item wraps to a three-space indent.
        // An item longer than a whole line still prints on its own line.
        const int width = static_cast<int>(std::strlen(items[i])) + (i + 1 < count ? 1 : 0);
        if (column + 1 + width > 78) {
            std::fputs("\n   ", out);
            column = 3;
        }
        column += std::fprintf(out, " %s%s", items[i], i + 1 < count ? "," : "");
    }
    std::fputc('\n', out);
}

}  // namespace

void print_bindings(const Keymap& keymap, std::FILE* out) {
    // The item texts are static because `list` points into them until print_paragraph has used
    // them.
    static char items[kKeyTargetCount][96];
    const char* list[kKeyTargetCount];
    // Families are printed in their numeric order, and a family's keys in catalogue order. Keys
    // without bindings are skipped, and a family with none gets no heading.
    for (int f = 0; f < kKeyFamilyCount; ++f) {
        int n = 0;
        for (int k = 0; k < kKeyCount; ++k) {
            if (static_cast<int>(kKeyCatalogue[k].family) != f) continue;
            binding_item(keymap, k, items[k], sizeof items[k]);
            if (items[k][0]) list[n++] = items[k];
        }
        if (n == 0) continue;
        char heading[64];
        std::snprintf(
            heading, sizeof heading, "%s%s", kKeyFamilyNames[f],
            static_cast<KeyFamily>(f) == KeyFamily::Register ? " (right after sto or rcl)" : "");
        print_paragraph(heading, list, n, out);
    }
    int n = 0;
    // Command items sit after the keys in the same buffer, at kKeyCount plus the command's index.
    for (int c = 0; c < kKeyCommandCount; ++c) {
        binding_item(keymap, kKeyCount + c, items[kKeyCount + c], sizeof items[0]);
        if (items[kKeyCount + c][0]) list[n++] = items[kKeyCount + c];
    }
    if (n > 0) print_paragraph("Commands", list, n, out);
}

namespace {

// Strips spaces and tabs at both ends and CR or LF at the end, so CRLF files also parse; it writes
// a terminator into the buffer and returns a pointer inside it.
char* trim(char* s) {
    while (*s == ' ' || *s == '\t') ++s;
    char* e = s + std::strlen(s);
    while (e > s && (e[-1] == ' ' || e[-1] == '\t' || e[-1] == '\r' || e[-1] == '\n')) --e;
    *e = '\0';
    return s;
}

}  // namespace

void Keymap::apply_config(const char* text, const char* file, std::FILE* messages) {
    int number = 0;
    const char* p = text;
    while (*p) {
        const char* end = std::strchr(p, '\n');
        const size_t length = end ? static_cast<size_t>(end - p) : std::strlen(p);
        // Every line is counted, not just key lines, so the numbers in messages match the file.
        ++number;
        char line[512];
        // A line longer than 511 characters is cut before parsing.
        const size_t n = length < sizeof line - 1 ? length : sizeof line - 1;
        std::memcpy(line, p, n);
        line[n] = '\0';
        // Moves past the newline. A last line without one ends the loop at the terminator.
        p += length + (end ? 1 : 0);
        char* s = trim(line);
        // "key NAME = BINDING": the name runs to the first '=' (no key name
        // holds one), the binding is what follows ("=" itself included).
        if (std::strncmp(s, "key", 3) != 0 || (s[3] != ' ' && s[3] != '\t')) continue;
        // `key` must be followed by a space or a tab, so a word like "keyboard" is not read as a
        // key line.
        char* eq = std::strchr(s + 3, '=');
        if (eq == nullptr) {
            std::fprintf(messages, "quorvel: %s:%d: a key line is 'key NAME = BINDING', ignored\n",
                         file, number);
            continue;
        }
        *eq = '\0';
        char* name = trim(s + 3);
        char* binding = trim(eq + 1);
        // Lines such as "key = F2" or "key sin =" are rejected here, before apply_line runs.
        if (*name == '\0' || *binding == '\0') {
            std::fprintf(messages, "quorvel: %s:%d: a key line is 'key NAME = BINDING', ignored\n",
                         file, number);
            continue;
        }
        // The result is not needed; apply_line has already written its own message.
        apply_line(name, binding, file, number, messages);
    }
}

void read_key_config(const char* path, Keymap& keymap, std::FILE* messages) {
    std::FILE* f = std::fopen(path, "r");
    // A missing or unreadable file leaves the defaults and writes no message.
    if (f == nullptr) return;
    static char text[64 * 1024];
    // At most 64 KiB minus one byte is read, and the rest of a longer file is ignored.
    const size_t n = std::fread(text, 1, sizeof text - 1, f);
    std::fclose(f);
    // The terminator stops apply_config's scan at the end of what was read.
    text[n] = '\0';
    keymap.apply_config(text, path, messages);
}

}  // namespace qv
