/* A C program built against the installed engine, as a library user would
 * write it: engine_example OP A [B] prints the number text of the result.
 * OP is add, sub, mul, div, pow (two operands), sqrt, ln, exp or sin (one,
 * in radians). Exit status 2 for bad usage or an operand that is not a
 * number. */
#include <quorvel/engine.h>
#include <stdio.h>
#include <string.h>

typedef void (*Unary)(const BcdNumber *, BcdNumber *);
typedef void (*Binary)(const BcdNumber *, const BcdNumber *, BcdNumber *);

static const struct {
    const char *name;
    Unary unary;
    Binary binary;
} kOps[] = {
    {"add", NULL, bcd_add}, {"sub", NULL, bcd_sub},   {"mul", NULL, bcd_mul},
    {"div", NULL, bcd_div}, {"pow", NULL, bcd_pow},   {"sqrt", bcd_sqrt, NULL},
    {"ln", bcd_ln, NULL},   {"exp", bcd_exp, NULL},   {"sin", bcd_sin, NULL},
};

int main(int argc, char **argv) {
    BcdNumber a, b, r;
    char text[BCD_TEXT_LENGTH + 1];
    size_t i;
    if (argc < 3) {
        fprintf(stderr, "usage: engine_example OP A [B]\n");
        return 2;
    }
    for (i = 0; i < sizeof kOps / sizeof kOps[0]; ++i)
        if (strcmp(argv[1], kOps[i].name) == 0) break;
    if (i == sizeof kOps / sizeof kOps[0] || argc != (kOps[i].unary ? 3 : 4)) {
        fprintf(stderr, "engine_example: unknown operation or wrong operand count\n");
        return 2;
    }
    if (bcd_from_text(argv[2], &a) != 0 || (argc == 4 && bcd_from_text(argv[3], &b) != 0)) {
        fprintf(stderr, "engine_example: an operand is not a number\n");
        return 2;
    }
    if (kOps[i].unary)
        kOps[i].unary(&a, &r);
    else
        kOps[i].binary(&a, &b, &r);
    bcd_to_number_text(text, &r);
    printf("%s%s\n", text, (r.flags & BCD_INVALID) ? " invalid" : "");
    return 0;
}
