// Copy and paste: the copied text, the check of pasted text, and what a
// paste does to the stack and the window (headless backend).
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "headless_window.h"
#include "shell/clipboard.h"

namespace {

// A NumberText from a sign, d0 followed by d1.., and a signed exponent.
std::string number_text(char sign, const std::string& digits, int exponent) {
    // Builds the 66-character display form of a number: sign, first digit, a point, the next 57
    // digits zero-padded, then E and a signed four-digit exponent. For example, '+', "602", 23
    // gives "+6.02" followed by 55 zeros and "E+0023".
    std::string t(1, sign);
    t += digits[0];
    t += '.';
    std::string rest = digits.substr(1);
    // This pads to 57 digits after the point, so every source carries 58 significant digits.
    // Callers pass at most 58 digits, so nothing here is cut off.
    rest.resize(57, '0');
    t += rest;
    char e[8];
    // %+05d always writes the sign and pads with zeros to five characters, so 23 becomes "+0023"
    // and -17 becomes "-0017".
    std::snprintf(e, sizeof e, "E%+05d", exponent);
    return t + e;
}

// These are 58 significant digits of one seventh, with the last digit rounded up from 8 to 9.
const std::string kSeventh58 = "1428571428571428571428571428571428571428571428571428571429";

struct CopyCase {
    char sign;
    std::string digits;
    int exponent;
    // This is the expected copy text. Per the cases below, exponents 0 through 20 are written out
    // in full and others take exponent form; trailing zeros are dropped in both forms, and the
    // exponent has no padding.
    std::string copied;
};

// The 1, 20 and 1, 21 pair marks where plain form stops: 21 digits are written out, but 22 are
// not. The 25, -1 case shows that even a small negative exponent uses exponent form.
const CopyCase kCopyCases[] = {
    {'+', "5", 0, "5"},
    {'-', "12345", -17, "-1.2345E-17"},
    {'+', "602", 23, "6.02E+23"},
    {'+', "0", 0, "0"},
    {'+', "1", -9999, "1E-9999"},
    {'-', "9999999999999999999999999999999999999999999999999999999999", 9999,
     "-9.999999999999999999999999999999999999999999999999999999999E+9999"},
    {'+', kSeventh58, -1, "1.428571428571428571428571428571428571428571428571428571429E-1"},
    {'+', "1" + std::string(56, '0') + "1", 3, "1000." + std::string(53, '0') + "1"},
    {'+', "1024", 3, "1024"},
    {'-', "123456", 2, "-123.456"},
    {'+', "1", 20, "100000000000000000000"},
    {'+', "1", 21, "1E+21"},
    {'-', "25", -1, "-2.5E-1"},
};

}  // namespace

// Each case makes a round trip: display text to copy text, then through a paste, then back to
// display text. All 58 digits must survive the trip.
TEST(CopyText, AllDigitsPlainOrExponentAndReadableBack) {
    for (const CopyCase& c : kCopyCases) {
        const std::string source = number_text(c.sign, c.digits.substr(0, 58), c.exponent);
        char out[qv::kCopyTextSize];
        qv::number_text_to_copy_text(source.c_str(), out, sizeof out);
        EXPECT_EQ(out, c.copied) << source;
        // C's reader (as Python's float) takes the whole text ...
        char* end = nullptr;
        // Only the end pointer matters here. If strtod stopped early, part of the copied text
        // would be lost to other programs.
        std::strtod(out, &end);
        EXPECT_EQ(*end, '\0') << out;
        // ... and a paste gives back every digit.
        BcdNumber back{};
        ASSERT_TRUE(qv::parse_pasted_number(out, back)) << out;
        // 66 characters plus the terminator.
        char text[67];
        bcd_to_number_text(text, back);
        EXPECT_EQ(std::string(text), source) << out;
    }
}

TEST(PasteText, AcceptsNumbersOnly) {
    struct Case {
        const char* pasted;
        const char* number;  // null: refused
    };
    const Case kCases[] = {
        {"6.02E23", "+6.020000000000000000000000000000000000000000000000000000000E+0023"},
        {" -.5\n", "-5.000000000000000000000000000000000000000000000000000000000E-0001"},
        {"1e-5", "+1.000000000000000000000000000000000000000000000000000000000E-0005"},
        {"+007.", "+7.000000000000000000000000000000000000000000000000000000000E+0000"},
        {"-0", "+0.000000000000000000000000000000000000000000000000000000000E+0000"},
        // every digit counts, rounded to 58; beyond the range the value
        // saturates or underflows as a typed one does
        {"1E99999", "+9.999999999999999999999999999999999999999999999999999999999E+9999"},
        {"10E9999", "+9.999999999999999999999999999999999999999999999999999999999E+9999"},
        {"9.9999999999999999999999999999999999999999999999999999999999E9999",
         "+9.999999999999999999999999999999999999999999999999999999999E+9999"},
        {"-9.9999999999999999999999999999999999999999999999999999999994E9999",
         "-9.999999999999999999999999999999999999999999999999999999999E+9999"},
        {"0.5E-9999", "+0.000000000000000000000000000000000000000000000000000000000E+0000"},
        {"123456789012345678901234567890123456789012345678901234567890123456789",
         "+1.234567890123456789012345678901234567890123456789012345679E+0068"},
        {"1234567890123456789012345678901234567890123456789012345678",
         "+1.234567890123456789012345678901234567890123456789012345678E+0057"},
        {"0.000000000000000000000000000000000000000000000000000000001",
         "+1.000000000000000000000000000000000000000000000000000000000E-0057"},
        {"hello", nullptr},
        {"", nullptr},
        {" \n", nullptr},
        {"1,5", "+1.500000000000000000000000000000000000000000000000000000000E+0000"},
        {"-0,25e1", "-2.500000000000000000000000000000000000000000000000000000000E+0000"},
        {"1,000,000", nullptr},
        {"1,5.2", nullptr},
        {",", nullptr},
        {"12abc", nullptr},
        {"1 2", nullptr},
        {"E5", nullptr},
        {".", nullptr},
        {"-", nullptr},
        {"1E", nullptr},
        {"1e+", nullptr},
        {"1.2.3", nullptr},
        {"--1", nullptr},
    };
    for (const Case& c : kCases) {
        // Starting from kOne lets the test show that a refused paste leaves the value
        // byte-for-byte untouched.
        BcdNumber value = kOne;
        // Per the cases, surrounding whitespace is allowed. A lone comma counts as the decimal
        // point, but a comma with a dot or with a second comma is refused. Minus zero becomes plus
        // zero. The 69-digit integer rounds at the 58th digit, turning ...678|90 into ...679 with
        // exponent 68.
        const bool accepted = qv::parse_pasted_number(c.pasted, value);
        char text[67];
        bcd_to_number_text(text, value);
        if (c.number) {
            EXPECT_TRUE(accepted) << '"' << c.pasted << '"';
            EXPECT_STREQ(text, c.number) << '"' << c.pasted << '"';
        } else {
            EXPECT_FALSE(accepted) << '"' << c.pasted << '"';
            EXPECT_EQ(std::memcmp(&value, &kOne, sizeof value), 0)
                << "refused text changed the value";
        }
    }
}

TEST(PasteKey, LiftsTheStackAndEndsAPendingEntry) {
    // The first three clicks leave 7 in Y and an unfinished 4 being typed in X.
    HeadlessWindow w;
    w.click("PaintBox7");  // 7
    w.click("enterkey");
    w.click("PaintBox4");  // 4, still being typed
    w.platform.set_clipboard_text("6.02E23\n");
    // The paste acts on the press. The release is sent as well, as a real keystroke would be.
    w.window->on_key('V' | qv::kStrokeCtrl, true);
    w.window->on_key('V' | qv::kStrokeCtrl, false);
    const Calculator& c = w.window->calculator();
    // The pending 4 is entered first, then the stack lifts. That leaves the pasted value in X, 4
    // in Y and 7 in Z, with no notice shown.
    EXPECT_FALSE(c.entry_active());
    EXPECT_STREQ(c.stack_text(0),
                 "+6.020000000000000000000000000000000000000000000000000000000E+0023");
    EXPECT_STREQ(c.stack_text(1),
                 "+4.000000000000000000000000000000000000000000000000000000000E+0000");
    EXPECT_STREQ(c.stack_text(2),
                 "+7.000000000000000000000000000000000000000000000000000000000E+0000");
    EXPECT_EQ(w.platform.panel_count(), 0);
    // X's line shows the pasted number, as after any lifting key.
    const DisplayLine& x = c.display().lines[0];
    EXPECT_STREQ(x.text, c.stack_text(0));
    EXPECT_EQ(x.form, LineForm::Number);
}

TEST(PasteKey, TextWithoutANumberShowsTheNoticeAndChangesNothing) {
    HeadlessWindow w;
    w.click("PaintBox3");  // an entry in progress stays in progress
    const Calculator& c = w.window->calculator();
    const std::string before_x = c.stack_text(0), before_y = c.stack_text(1);
    const uint64_t clock = w.platform.now_ms();
    // Both texts are refused, so the notice should appear twice.
    for (const char* text : {"hello", ""}) {
        w.platform.set_clipboard_text(text);
        w.window->on_key('V' | qv::kStrokeCtrl, true);
        w.window->on_key('V' | qv::kStrokeCtrl, false);
    }
    ASSERT_EQ(w.platform.panel_count(), 2);
    EXPECT_STREQ(w.platform.panel(0), "RC_notnum");
    // The headless clock advances by the notice's duration once per refusal. This shows that each
    // notice is held for kNotNumberAlertMs.
    EXPECT_EQ(w.platform.now_ms() - clock, 2u * qv::kNotNumberAlertMs);
    // After the notices, the panel's 364 by 200 area shows the background again.
    EXPECT_TRUE(shows_background(w, qv::kPanelAnchorX, qv::kPanelAnchorY, 364, 200));
    EXPECT_TRUE(c.entry_active());
    EXPECT_EQ(before_x, c.stack_text(0));
    EXPECT_EQ(before_y, c.stack_text(1));
}

TEST(PasteKey, OverlongClipboardTextIsRefused) {
    HeadlessWindow w;
    // A 69-digit paste is accepted above, so this refusal comes from the text's length alone, not
    // from how many digits it has.
    const std::string digits(qv::kPasteTextSize + 10, '1');
    // The clipboard has to hold the whole text; otherwise the test would be checking a shortened
    // paste.
    ASSERT_TRUE(w.platform.set_clipboard_text(digits.c_str()));
    w.window->on_key('V' | qv::kStrokeCtrl, true);
    ASSERT_EQ(w.platform.panel_count(), 1);
    EXPECT_STREQ(w.window->calculator().stack_text(0), kZeroText);
}

// A clipboard whose text comes later, as another program's does on
// Wayland: the first read answers that it is on its way.
class SlowClipboardPlatform : public qv::HeadlessPlatform {
  public:
    // Until arrived is set, every read reports kClipboardPending and records that it was asked.
    // After that, it reads like the headless clipboard.
    size_t clipboard_text(char* out, size_t size) override {
        if (!arrived) {
            asked = true;
            return qv::kClipboardPending;
        }
        return qv::HeadlessPlatform::clipboard_text(out, size);
    }
    bool asked = false;
    bool arrived = false;
};

TEST(PasteKey, TextOnItsWayIsPastedWhenItComes) {
    struct Case {
        const char* text;  // what finally came ("" when nothing did)
        const char* x;     // X afterwards (null: unchanged, the notice shown)
    } cases[] = {
        {"31415926535", "+3.141592653500000000000000000000000000000000000000000000000E+0010"},
        {"", nullptr},
    };
    for (const Case& k : cases) {
        // Each case gets a fresh window on the slow platform, so no pending paste carries over
        // from the previous case.
        HeadlessWindowOn<SlowClipboardPlatform> w;
        const Calculator& c = w.window->calculator();
        const std::string before = c.stack_text(0);
        w.window->on_key('V' | qv::kStrokeCtrl, true);
        w.window->on_key('V' | qv::kStrokeCtrl, false);
        EXPECT_TRUE(w.platform.asked) << k.text;
        EXPECT_EQ(before, c.stack_text(0)) << "nothing is pasted before the text comes";
        // While the text is still on its way, neither the stack nor the notice changes.
        EXPECT_EQ(w.platform.panel_count(), 0);
        w.platform.set_clipboard_text(k.text);
        w.platform.arrived = true;
        // This call finishes the paste begun by Ctrl+V. It pastes the number, or shows RC_notnum
        // when the text that came is empty.
        w.window->on_clipboard_ready();
        if (k.x) {
            EXPECT_STREQ(c.stack_text(0), k.x);
            EXPECT_EQ(w.platform.panel_count(), 0);
        } else {
            EXPECT_EQ(before, c.stack_text(0));
            ASSERT_EQ(w.platform.panel_count(), 1);
            EXPECT_STREQ(w.platform.panel(0), "RC_notnum");
        }
        // A second notice of readiness with no paste waiting does nothing.
        w.window->on_clipboard_ready();
        // No paste is waiting now, so the notice count stays at 0 or 1.
        EXPECT_EQ(w.platform.panel_count(), k.x ? 0 : 1);
    }
}

TEST(CopyKey, CopiesXOrTheNumberBeingTyped) {
    HeadlessWindow w;
    char text[qv::kCopyTextSize];
    for (const char* key :
         {"PaintBox13", "PaintBox12", "PaintBox10", "PaintBox1", "PaintBox2", "enterkey"})
        w.click(key);  // - . 0 1 2 ENTER
    // Copying acts on the press alone. The entered -.012 is copied in exponent form as -1.2E-2.
    w.window->on_key('C' | qv::kStrokeCtrl, true);
    w.platform.clipboard_text(text, sizeof text);
    EXPECT_STREQ(text, "-1.2E-2");
    for (const char* key : {"PaintBox2", "PaintBox11", "PaintBox13", "PaintBox3"})
        w.click(key);  // 2 E - 3
    w.window->on_key('C' | qv::kStrokeCtrl, true);
    w.platform.clipboard_text(text, sizeof text);
    // The number still being typed is copied as written so far, and copying leaves that entry in
    // progress.
    EXPECT_STREQ(text, "2E-3");
    EXPECT_TRUE(w.window->calculator().entry_active());
}

// X is copied as its line shows it: 56 digits rounded, trailing zeros dropped.
TEST(CopyKey, CopiesTheDisplayedDigits) {
    struct Case {
        std::vector<const char*> keys;
        const char* copied;
    } cases[] = {
        {{"PaintBox2", "enterkey", "PaintBox1", "PaintBox10", "y2x"}, "1024"},  // 2^10
        {{"PaintBox2", "enterkey", "PaintBox3", "mathdiv"},
         "6.6666666666666666666666666666666666666666666666666666667E-1"},
        {{"PaintBox1", "enterkey", "PaintBox7", "mathdiv"},
         "1.4285714285714285714285714285714285714285714285714285714E-1"},
        {{"k_pi"}, "3.141592653589793238462643383279502884197169399375105821"},
    };
    // Each case starts from a fresh window, so earlier keys leave nothing on the stack. Here X is
    // copied at 56 digits: 2/3 ends in ...667 and 1/7 in ...714. The conversion test above, in
    // contrast, kept all 58 digits.
    for (const Case& c : cases) {
        HeadlessWindow w;
        for (const char* key : c.keys) w.click(key);
        char text[qv::kCopyTextSize];
        w.window->on_key('C' | qv::kStrokeCtrl, true);
        w.platform.clipboard_text(text, sizeof text);
        EXPECT_STREQ(text, c.copied);
    }
}
