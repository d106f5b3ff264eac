// The same program in C++11 through the reference overloads of
// <quorvel/engine.h>: engine_example_cxx OP A [B] prints the result's
// number text.
#include <quorvel/engine.h>

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: engine_example_cxx OP A [B]\n");
        return 2;
    }
    const std::string op = argv[1];
    BcdNumber a, b, r;
    // Both operands are read before the operation name is checked, so a non-number operand gets
    // this message and status 2 even when OP is also unknown; B is read only when a fourth
    // argument is present.
    if (bcd_from_text(argv[2], a) != 0 || (argc > 3 && bcd_from_text(argv[3], b) != 0)) {
        std::fprintf(stderr, "engine_example_cxx: an operand is not a number\n");
        return 2;
    }
    if (op == "add") bcd_add(a, b, r);
    else if (op == "sub") bcd_sub(a, b, r);
    else if (op == "mul") bcd_mul(a, b, r);
    else if (op == "div") bcd_div(a, b, r);
    else if (op == "pow") bcd_pow(a, b, r);
    else if (op == "sqrt") bcd_sqrt(a, r);
    else if (op == "ln") bcd_ln(a, r);
    else if (op == "exp") bcd_exp(a, r);
    else if (op == "sin") bcd_sin(a, r);
    else {
        std::fprintf(stderr, "engine_example_cxx: unknown operation %s\n", op.c_str());
        return 2;
    }
    // The extra byte beyond BCD_TEXT_LENGTH holds the terminating null that %s needs.
    char text[BCD_TEXT_LENGTH + 1];
    bcd_to_number_text(text, r);
    // An invalid result still prints its number text, with " invalid" appended, and still exits 0.
    std::printf("%s%s\n", text, (r.flags & BCD_INVALID) ? " invalid" : "");
    return 0;
}
