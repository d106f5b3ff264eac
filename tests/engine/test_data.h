// The one reader of the engine's reference test data (tests/engine/data,
// tests/calc/data), written by the generators in tools/ through
// tools/test_data.py. One case per line:
//
//     operation operand... -> result [flags] [allowance]
//     ln +1.5E+0000 -> +4.05465108108164381978013115464349136571990423462494928E-0001 00
//     sin 6.6e-1 -> 6.13e-1 r56.9
//
// flags: the result's flag byte as two hex digits; allowance: an accuracy
// band (u<n>, r<d>, a<d>, read by the test that uses it). Lines starting with
// '#' are comments; "@name value" lines are directives (@source names the
// generator). Also the one parser of decimal texts into sign, digits and
// exponent, used where a reference has more digits than a BcdNumber.
#pragma once

#include <cctype>
#include <fstream>
#include <istream>
#include <sstream>
#include <string>
#include <vector>

namespace test_data {

// One case line.
struct Case {
    std::string operation;
    std::vector<std::string> operands;
    std::string result;
    int flags = -1;          // -1: the line gives none
    std::string allowance;   // empty: the line gives none
    std::string line;        // the whole line, for failure messages
};

// A data file: its directives in order and its cases.
struct File {
    std::vector<std::pair<std::string, std::string>> directives;
    std::vector<Case> cases;
    std::vector<std::string> errors;  // malformed lines, with their numbers
};

inline bool is_flag_byte(const std::string& w) {
    return w.size() == 2 && std::isxdigit(static_cast<unsigned char>(w[0])) &&
           std::isxdigit(static_cast<unsigned char>(w[1]));
}

// Reads the lines of `in`; `path` names it in the errors.
inline File parse(std::istream& in, const std::string& path) {
    File f;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream s(line);
        if (line[0] == '@') {
            std::string name, value;
            s >> name;
            std::getline(s >> std::ws, value);
            f.directives.emplace_back(name.substr(1), value);
            continue;
        }
        std::vector<std::string> w;
        for (std::string t; s >> t;) w.push_back(t);
        std::size_t arrow = 0;
        while (arrow < w.size() && w[arrow] != "->") ++arrow;
        const std::size_t rest = arrow + 2 <= w.size() ? w.size() - arrow - 2 : 0;
        if (arrow < 2 || arrow + 2 > w.size() || rest > 2) {
            f.errors.push_back(path + ":" + std::to_string(number) + ": " + line);
            continue;
        }
        Case c;
        c.operation = w[0];
        c.operands.assign(w.begin() + 1, w.begin() + arrow);
        c.result = w[arrow + 1];
        std::size_t i = arrow + 2;
        if (i < w.size() && is_flag_byte(w[i])) c.flags = std::stoi(w[i++], nullptr, 16);
        if (i < w.size()) c.allowance = w[i++];
        if (i < w.size()) {
            f.errors.push_back(path + ":" + std::to_string(number) + ": " + line);
            continue;
        }
        c.line = line;
        f.cases.push_back(c);
    }
    return f;
}

// Reads path relative to the source tree.
inline File read(const std::string& path) {
    std::ifstream in(std::string(QV_SOURCE_DIR) + "/" + path);
    if (!in) {
        File f;
        f.errors.push_back(path + ": cannot be read");
        return f;
    }
    return parse(in, path);
}

// The cases of one operation, in file order.
inline std::vector<Case> cases_of(const File& f, const std::string& operation) {
    std::vector<Case> out;
    for (const Case& c : f.cases)
        if (c.operation == operation) out.push_back(c);
    return out;
}

// A decimal value as sign, digit string and the power of ten of its first
// digit; parsed from "+d.ddd...E+nnnn" or plain text such as "-12.5e-7".
struct Decimal {
    bool neg = false;
    std::string digits;  // no leading zeros; empty for zero
    int exponent = 0;
};

inline Decimal parse_decimal(const std::string& t) {
    Decimal d;
    std::size_t i = 0;
    if (t[i] == '+' || t[i] == '-') d.neg = t[i++] == '-';
    int point = -1, count = 0;
    for (; i < t.size() && t[i] != 'E' && t[i] != 'e'; ++i) {
        if (t[i] == '.') {
            point = count;
            continue;
        }
        d.digits += t[i];
        ++count;
    }
    if (point < 0) point = count;
    const int e = i < t.size() ? std::stoi(t.substr(i + 1)) : 0;
    const std::size_t lead = d.digits.find_first_not_of('0');
    if (lead == std::string::npos) return Decimal{};
    d.exponent = e + point - 1 - int(lead);
    d.digits = d.digits.substr(lead);
    return d;
}

}  // namespace test_data
